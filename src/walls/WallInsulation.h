// A wall's insulation. The kernel knows left and right; of an external wall the palette says inner and outer.
#pragma once

#include "common/Forms.h"
#include "kernel/Walls.h"

namespace orvane::wall {

// Neither side, both sides, then the two single sides in the wall's own words.
Choices WallInsulateTexts(bool external);

const wchar_t* GetInsulation(const TDbWall& wall);
void SetInsulation(TDbWall& wall, TextView text);

int InsulatedSides(const TDbWall& wall);

// The display name of one side's thickness.
const wchar_t* ThicknessName(const TDbWall& wall, TWallData::Side side);

constexpr auto InsulationThickness(TWallData::Side side) {
  return With(&TDbWall::GetInsulateThick, &TDbWall::SetInsulateThick, side);
}

// The thickness of the insulated side; with both sides insulated the right one's, with neither the left one's.
double GetInsulationThickness(const TDbWall& wall);
void SetInsulationThickness(TDbWall& wall, double thickness);

}  // namespace orvane::wall
