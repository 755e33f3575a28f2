// The escalator (自动扶梯), single or double. As a ramp it is a moving walk.
#include "kernel/Stairs.h"
#include "stairs/common/Annotation.h"
#include "stairs/common/Division.h"
#include "typelib/stairs.h"

namespace orvane {
namespace {

using namespace stairs;

// Publishes an escalator or moving walk and its palette page. Some properties are plain kernel
// values; the total length and width are worked out from the landings, the slope and the flight
// widths. The total length can be written back on a flat walk only, while a written total width is
// dropped. Turning an escalator into a walk also refits its slope length. The same conditions,
// such as IsFlatWalk, decide which writes count and which rows can be edited, so the two must
// change together.
constexpr DISPID kViewCtrl = 32;

constexpr Choices kFloors = FloorPositionTexts.With(OtherCode(L"顶层"));
constexpr Choices kSingleOrDouble = OnFirst(L"单梯", L"双梯");
// Here the first text belongs to the cleared flag, unlike the OnFirst lists beside it, where it
// belongs to the set one.
constexpr Choices kPlacements = OffOn(L"并列", L"交叉");  // side by side, crosswise
constexpr Choices kKinds = OnFirst(L"坡道", L"扶梯");     // moving walk, escalator
// The numbers are written out because they skip 1, the view that is not offered.
constexpr Choices kOfferedViews{{L"由楼层确定", 0, 0}, {L"关闭二维", 2, 2}};

// The comparison is exact: a walk with the slightest slope is not flat.
bool IsFlatWalk(const TDbAutoStair& stair) { return IsRamp(stair) && stair.GetSlopeAngle() == 0; }
// Arrows up and down meet on a middle floor only, so only there does it matter whether they point
// the same way.
bool IsMarkedBothWays(const TDbAutoStair& stair) { return HasArrow(stair) && stair.GetStairFlag() == kMiddleFloor; }

// Each flight is wider than its steps by 548 mm.
double CalcTotalWidth(const TDbAutoStair& stair) {
  // 205.5 * 8 / 3 is 548, and 16 / 3 counts it for two flights. In millimetres, a single flight
  // with 1000 wide steps gives 1548; two of them 200 apart give 200 + 2000 + 1096 = 3296.
  const double unit = Millimetres(205.5);
  if (stair.IsSingleStair()) return stair.GetStairWidth() + unit * 8 / 3;
  return stair.GetSpaceWidth() + stair.GetStairWidth() * 2 + unit * 16 / 3;
}

// The interface has a setter, but the total follows from the widths.
void SetTotalWidth(TDbAutoStair& /*stair*/, double /*width*/) {}
// True for any width, so as the Ignoring guard it drops every write once the entity is open.
constexpr bool FollowsFromTheWidths(double /*width*/) { return true; }

double GetTotalLength(const TDbAutoStair& stair) { return 2 * stair.GetSlabSize() + stair.GetLength(); }

// The inverse of GetTotalLength: with landings of 2500, a total of 15000 leaves 10000.
double BetweenLandings(const TDbAutoStair& walk, double length) { return length - 2 * walk.GetSlabSize(); }

HRESULT CheckTotalLength(const TDbAutoStair& walk, double length) {
  // Does the same subtraction as SetTotalLength, so the number that is checked is the one that
  // would be stored.
  return Finite(BetweenLandings(walk, length)).status;
}

// The slope length can stand for the horizontal one because the property lets writes through at a
// slope of 0 only, where the two are equal.
void SetTotalLength(TDbAutoStair& walk, double length) { walk.SetSlopeLength(BetweenLandings(walk, length)); }

// Makes the slope as long as the whole steps that fit into the run from floor to floor, if they can be counted.
void FitSlopeToSteps(TDbAutoStair& stair) {
  const double gradient = std::tan(ToRadians(stair.GetSlopeAngle()));
  const double tread = stair.GetStepWidth();
  // Both values are divisors below: a level slope or a missing tread leaves the length as it is.
  if (std::abs(gradient) <= LumGeLib::_DIST_SNAP || tread <= 0) return;
  // Height over gradient is the run, and the run over the tread is the number of steps. A height
  // of 3000 at 30 degrees gives a run of 5196; with treads of 420 that is 12.37, so 12 steps and a
  // length of 5040.
  if (const auto steps = WholeNumber(stair.GetFloorHeight() / gradient / tread)) stair.SetSlopeLength(tread * *steps);
}

void SetMovingWalk(TDbAutoStair& stair, int walk) {
  // Must come before SetAscent, while the stair still shows its old kind. Writing "walk" to a walk
  // again leaves its length alone, and so does going back to an escalator.
  if (walk && !IsRamp(stair)) FitSlopeToSteps(stair);
  stair.SetAscent(walk);
}

}  // namespace

class CComAutoStair : public AnnotatedStairWrapper<IComAutoStair, TDbAutoStair> {
 public:
  // On anything but a flat walk the write is ignored; row 40 is locked by the same condition.
  PROPERTY(AutoStairTotalLen,
           Number(GetTotalLength, SetTotalLength).Ignoring(While(std::not_fn(IsFlatWalk))).Checking(CheckTotalLength));
  PROPERTY(AutoStairTotalWidth, Number(CalcTotalWidth, SetTotalWidth).Ignoring(AfterOpen(FollowsFromTheWidths)));
  PROPERTY(StairHeight, Number(&Entity::GetFloorHeight, &Entity::SetFloorHeight));
  PROPERTY(StepDist, Number(&Entity::GetStepDist, &Entity::SetStepDist));
  PROPERTY(PlatLength, Number(&Entity::GetSlabSize, &Entity::SetSlabSize));
  PROPERTY(SlopeAngle, Number(&Entity::GetSlopeAngle, &Entity::SetSlopeAngle));  // degrees in the kernel too
  PROPERTY(Elevation, Number(&Entity::GetElevation, &Entity::SetElevation));
  PROPERTY(SingleStair, Choice(kSingleOrDouble, &Entity::IsSingleStair, &Entity::SetSingleStair));
  PROPERTY(StairWidth, Number(&Entity::GetStairWidth, &Entity::SetStairWidth));
  PROPERTY(SpaceWidth, Number(&Entity::GetSpaceWidth, &Entity::SetSpaceWidth).Refusing(BelowTolerance));
  PROPERTY(CrossAppose, Choice(kPlacements, &Entity::IsCross, &Entity::SetCross));
  // The setter is SetMovingWalk, not the kernel's SetAscent, so that the slope is refitted with
  // the change of kind.
  PROPERTY(StairFlagTwo, Choice(kKinds, &Entity::IsAscent, SetMovingWalk));
  PROPERTY(StairFlag, Choice(kFloors, &Entity::GetStairFlag, &Entity::SetStairFlag));
  PROPERTY(SignArrow, Choice(YesNoTexts, &Entity::IsArrow, &Entity::SetArrow));
  PROPERTY(SameDirection, Choice(YesNoTexts, &Entity::IsSameDir, &Entity::SetSameDir));

  static Palette Describe() {
    // The gap and the placement show for a double escalator only, the text rows only with an
    // arrow. Row 41 is read-only to match the ignored writes of AutoStairTotalWidth.
    const Rows rows = {
        {40, kData, L"水平长度", EditableWhen(IsFlatWalk)},
        {41, kData, L"扶梯总宽", kReadOnly},
        {42, kData, L"楼层高度"},
        {43, kData, L"平步距离"},
        {44, kData, L"平台长度"},
        {45, kData, L"倾斜角度"},
        {46, kData, L"单双梯", kSingleOrDouble},
        {34, kData, L"梯段宽度"},
        {47, kData, L"双梯间距", ShownUnless(&Entity::IsSingleStair)},
        {50, kData, L"双梯放置方式", kPlacements, ShownUnless(&Entity::IsSingleStair)},
        {48, kData, L"标注箭头", YesNoTexts},
        {49, kData, L"标注是否同向", YesNoTexts, ShownWhen(IsMarkedBothWays)},
        {89, kData, L"文字高度", ShownWhen(HasArrow)},
        {90, kData, L"文字样式", kTextStyles, ShownWhen(HasArrow)},
        {91, kData, L"上楼文字", ShownWhen(HasArrow)},
        {92, kData, L"下楼文字", ShownWhen(HasArrow)},
        {7, kMisc, L"楼层特征", kFloors, EditableUnless(IsFlatWalk)},
        {55, kMisc, L"扶梯类型", kKinds},
        {25, kInnerLayers, L"踏步图层", kHidden, EditableUnless(IsRamp)},
        {52, kInnerLayers, L"文字图层", kHidden},
        {53, kInnerLayers, L"箭头图层"},
        {dispid::kScale, kGeneral},
        {31, kGeneral, L"布局转角"},
        {kViewCtrl, kGeneral, L"视图控制", kOfferedViews},
        {88, kGeneral, L"底标高", kHidden},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
    };
    return {L"自动扶梯", rows, kStairPalette};
  }

  // Only two views are offered, but all three can be picked.
  STDMETHODIMP GetPredefinedValue(DISPID dispid, DWORD cookie, VARIANT* value) override {
    // Picks from the full ViewCtrlTexts, not from kOfferedViews, so cookie 1 is answered too.
    // Other dispids, and a null value, go on to the common handler.
    if (dispid == kViewCtrl && value) return ViewCtrlTexts.Pick(cookie, value);
    return PaletteHandlers::GetPredefinedValue(dispid, cookie, value);
  }
};

OBJECT_ENTRY(ComAutoStair, CComAutoStair);

}  // namespace orvane
