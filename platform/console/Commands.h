// The console's commands. Bad input is a std::runtime_error whose text is the one line that the user sees.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "host/Control.h"

namespace console {

void PrintClasses(host::Drawing& drawing);
void PrintPalette(host::Drawing& drawing, const std::string& className, std::span<const std::string> edits);
void RunScript(host::Drawing& drawing, const std::string& path);

// The class of "Wall", "TDbWall" or "ComWall", in any case.
const AcRxClass& FindClass(const std::string& name);

// "unknown class 'Wal'; nearest: Wall, Rail, Slab", or where no known name is near, "unknown class 'Xyz'; see "
// followed by the command that lists them.
std::string UnknownName(const char* kind, const std::string& name, std::vector<std::string> known,
                        const std::string& listing);

// Prints lines whose cells are aligned in columns. A line of one cell is a heading and sets no width.
void PrintTable(const std::vector<std::vector<std::string>>& lines);

}  // namespace console
