// The table in the Properties palette.
#pragma once

#include "annotation/table/Parts.h"
#include "common/Palette.h"

namespace orvane::table {

PaletteOf<TDbSheet> DescribeSheet();

// Whether a property shows. That depends on the cursor, which a class's rows know nothing of.
bool IsShown(DISPID dispid, TDbSheet& sheet, const SheetCursor& cursor);

}  // namespace orvane::table
