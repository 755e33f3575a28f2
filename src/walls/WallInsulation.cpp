/*
 * Translates between the insulation flags of a wall's two sides and the texts shown for them. The
 * flags know only left and right, while external walls are described by inner and outer, so
 * reading, writing and the thickness labels all go through OuterSide to agree on which is which.
 * The lists of choices, GetInsulation and SetInsulation share one set of text constants.
 */
#include "walls/WallInsulation.h"

namespace orvane::wall {
namespace {

using Side = TWallData::Side;
using enum TWallData::Side;

constexpr const wchar_t* kNeither = L"无";
constexpr const wchar_t* kBoth = L"双侧";
constexpr const wchar_t* kLeftOnly = L"左侧";
constexpr const wchar_t* kRightOnly = L"右侧";
constexpr const wchar_t* kInnerOnly = L"内侧";
constexpr const wchar_t* kOuterOnly = L"外侧";

// If both sides face outside, the right one counts as the outer.
Side OuterSide(const TDbWall& wall) { return wall.IsExternal(kRight) ? kRight : kLeft; }

// Gives a clear answer only when exactly one side is insulated; with none it returns left, with
// both right.
Side InsulatedSide(const TDbWall& wall) { return wall.IsInsulateOnSide(kRight) ? kRight : kLeft; }

void Insulate(TDbWall& wall, bool left, bool right) {
  wall.SetInsulateOnSide(kLeft, left);
  wall.SetInsulateOnSide(kRight, right);
}

}  // namespace

Choices WallInsulateTexts(bool external) {
  if (external) return {{kNeither}, {kBoth}, {kInnerOnly}, {kOuterOnly}, OtherCookie(kOuterOnly)};
  return {{kNeither}, {kBoth}, {kLeftOnly}, {kRightOnly}, OtherCookie(kRightOnly)};
}

int InsulatedSides(const TDbWall& wall) {
  return (wall.IsInsulateOnSide(kLeft) ? 1 : 0) + (wall.IsInsulateOnSide(kRight) ? 1 : 0);
}

const wchar_t* GetInsulation(const TDbWall& wall) {
  if (InsulatedSides(wall) != 1) return InsulatedSides(wall) == 0 ? kNeither : kBoth;
  if (!wall.IsExternal()) return InsulatedSide(wall) == kLeft ? kLeftOnly : kRightOnly;
  return InsulatedSide(wall) == OuterSide(wall) ? kOuterOnly : kInnerOnly;
}

void SetInsulation(TDbWall& wall, TextView text) {
  if (text != kInnerOnly && text != kOuterOnly) {
    Insulate(wall, text == kBoth || text == kLeftOnly, text == kBoth || text == kRightOnly);
  } else if (wall.IsExternal(kLeft) || wall.IsExternal(kRight)) {
    // With the outer side on the right, 外侧 gives true == true and insulates the right, while 内侧
    // gives false == true and insulates the left. With it on the left the results swap. A wall
    // with no outside face does not get here and keeps its sides.
    const bool right = (text == kOuterOnly) == (OuterSide(wall) == kRight);
    Insulate(wall, !right, right);
  }
  if (text != kNeither && !wall.GetLayerSurf2d().isValid()) wall.SetLayerSurf2d(KernelLayer(LAY_SURFACE));
}

const wchar_t* ThicknessName(const TDbWall& wall, Side side) {
  if (!wall.IsExternal()) return side == kLeft ? L"左侧保温厚度" : L"右侧保温厚度";
  return side == OuterSide(wall) ? L"外侧保温厚度" : L"内侧保温厚度";
}

double GetInsulationThickness(const TDbWall& wall) { return wall.GetInsulateThick(InsulatedSide(wall)); }
void SetInsulationThickness(TDbWall& wall, double thickness) { wall.SetInsulateThick(thickness, InsulatedSide(wall)); }

}  // namespace orvane::wall
