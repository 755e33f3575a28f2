// What a room's hatch needs of the host: its pattern names, its colour object and its colour control.
#pragma once

#include "common/Text.h"

namespace orvane::room {

// The patterns of the host's pattern file, in file order, as last read.
const std::vector<std::wstring>& HatchPatternNames();
// Reads the file again. A file that is missing or cannot be opened leaves the names as they are.
void ReadHatchPatternNames() noexcept;

HRESULT ColourToVariant(const AcCmColor& colour, VARIANT* value);
// E_INVALIDARG for a VARIANT that holds no colour object.
Result<AcCmColor> ColourFromVariant(const VARIANT& value);

// The ProgID of the control with which the palette edits a colour object.
HRESULT GetColourControl(BSTR* progId);

}  // namespace orvane::room
