// The scissor stair (剪刀楼梯). It takes any length that it is given.
#include "kernel/Stairs.h"
#include "stairs/common/Options.h"
#include "stairs/common/RailedStair.h"
#include "stairs/common/Redivision.h"
#include "typelib/stairs.h"

namespace orvane {
namespace {

using namespace stairs;

// Its cookies for presence are those of the single flights. A third text keeps the flag, or sets it.
constexpr Choices kPresence = OnOff(L"有", L"无").With(OtherCookie(L"有"));
// A text that is neither of the two turns the flag on here, while plain kPresence leaves the flag
// as it was. Pick between them by what an unlisted text should do.
constexpr Choices kNoneElseHave = kPresence.With(OtherText(L"有"));
constexpr Choices kStartSides = kLeftOrRight.Renumbered();

// One count for the whole stair. A section cut that would lie above the last step moves to the middle.
struct WholeStair {
  static constexpr int kFewest = kFewestInFlight;

  static int Total(const TDbCrossStair& stair) { return stair.GetStepNum(); }

  // The whole stair has a single count, so the total itself must fit a byte. The split stairs
  // check the count of each flight instead.
  static bool Holds(int steps) { return FitsByte(steps); }

  static void SetTotal(TDbCrossStair& stair, int steps) {
    stair.SetStepNum(steps);
    // The cut is compared with the new count, not the old one. Going from 20 steps to 13 with the
    // cut at 18 moves it to 6, as the division drops the half; a cut at 13 would stay, because the
    // last step still counts as inside.
    if (stair.GetSectStepNum() > steps) stair.SetSectStepNum(steps / 2);
  }
};

// ---- The way on: down to a basement from the first floor, up to the roof from the top floor. One flag serves both.

enum WayOn { kNoWayOn, kOnTheLeft, kOnTheRight };

// kNoWayOn is not in the list, so it falls under OtherCode like an unknown value and reads as the
// right side. The palette avoids showing that by hiding the side rows while there is no way on.
constexpr Choices kWayOnSides{{L"左边", kOnTheLeft}, {L"右边", kOnTheRight}, OtherCode(L"右边")};

// Returns a predicate, so that the same test serves the property setters and the visibility of
// palette rows.
constexpr auto StandsOn(FloorPosition floor) {
  return [floor](const TDbCrossStair& stair) { return stair.GetStairFlag() == floor; };
}

constexpr auto LeadsOnFrom(FloorPosition floor) {
  // The flag alone does not say where it leads. On the first floor a positive flag means a
  // basement, on the top floor a way to the roof; on a floor between, both questions are answered
  // with no, even if a flag is left over.
  return [floor](const TDbCrossStair& stair) { return StandsOn(floor)(stair) && stair.GetSideFlag() > kNoWayOn; };
}

// Runs after a write to HasCeller or HasRoof. On the first and top floors it changes nothing, so
// the flag just written there survives.
void DropWayOnBetweenFloors(TDbCrossStair& stair) {
  if (stair.GetStairFlag() != kFirstFloor && stair.GetStairFlag() != kTopFloor) stair.SetSideFlag(kNoWayOn);
}

// A write leaves alone the way on at the other end of the building.
constexpr auto WayOnFrom(FloorPosition floor) {
  const auto set = [floor](TDbCrossStair& stair, bool on) {
    // Switching on starts from the left, even if the right side had been chosen. A caller that
    // wants the right side must therefore write HasCeller or HasRoof first and the side after it.
    if (StandsOn(floor)(stair)) stair.SetSideFlag(on ? kOnTheLeft : kNoWayOn);
  };
  // The cleanup follows the setter even when the floor did not match. On a middle floor a write
  // thus only clears the flag; on the first floor a write to HasRoof changes nothing.
  return Choice(YesNoTexts, LeadsOnFrom(floor), set).Then(DropWayOnBetweenFloors);
}

// DownDir and UpDir are both built from this and share one flag, so a write to either is seen
// through the other. There is no test of the floor here; the palette rows have it.
constexpr auto WayOnSide() { return Choice(kWayOnSides, &TDbCrossStair::GetSideFlag, &TDbCrossStair::SetSideFlag); }

}  // namespace

// The height, the step height and the count all go through Redivision<WholeStair>, so that they
// agree on one count and one set of limits. Most other properties pass straight to the entity's
// getters and setters.
class CComCrossStair : public RailedStairWrapper<IComCrossStair, TDbCrossStair> {
 public:
  PROPERTY(StairHeight, Redivision<WholeStair>::StairHeight());
  PROPERTY(SpaceWidth, Number(&Entity::GetSpaceWidth, &Entity::SetSpaceWidth));
  PROPERTY(StairWidth, Number(&Entity::GetStairWidth, &Entity::SetStairWidth));
  PROPERTY(StepWidth, Number(&Entity::GetStepWidth, &Entity::SetStepWidth));
  PROPERTY(StepHeight, Redivision<WholeStair>::StepHeight());
  PROPERTY(StepSumNum, Redivision<WholeStair>::StepCount());
  PROPERTY(RailWidth, Number(&Entity::GetRailWidth, &Entity::SetRailWidth));
  PROPERTY(RailDistToSide, Number(&Entity::GetRailDistToSide, &Entity::SetRailDistToSide));
  PROPERTY(RailInside, Choice(kNoneElseHave, &Entity::IsInRail, &Entity::SetInRail));
  PROPERTY(RailMake, Choice(kHaveNone, &Entity::IsAutoRail, &Entity::SetAutoRail));
  PROPERTY(RailOutDist, Number(&Entity::GetRailDist, &Entity::SetRailDist));
  PROPERTY(RailOutSide, Choice(kNoneElseHave, &Entity::IsOutRail, &Entity::SetOutRail));
  // Backed by a flag of its own, apart from the IsOutRail that RailOutSide writes. The palette
  // shows the row for the outer railing only while IsOutRail holds.
  PROPERTY(HasOutsideHandrail, Choice(kPresence, &Entity::IsAutoOutRail, &Entity::SetAutoOutRail));
  // Left and right in the interface stand for the inner and the outer beam, as the palette labels
  // say.
  PROPERTY(LeftBeam, Choice(kPresence, OptionBit(kInnerBeam)));
  PROPERTY(RightBeam, Choice(kPresence, OptionBit(kOuterBeam)));
  PROPERTY(BeamHeight, Number(&Entity::GetBeamHeight, &Entity::SetBeamHeight));
  PROPERTY(BeamThickness, Number(&Entity::GetBeamThick, &Entity::SetBeamThick));
  PROPERTY(SlabLength1, Number(&Entity::GetSlabSize, &Entity::SetSlabSize));
  PROPERTY(SlabLength2, Number(&Entity::GetSlabSizeLR, &Entity::SetSlabSizeLR));
  PROPERTY(SlabLength3, Number(&Entity::GetSlabSizeUR, &Entity::SetSlabSizeUR));
  PROPERTY(BoardThick, Number(&Entity::GetSlabThick, &Entity::SetSlabThick));
  PROPERTY(StartSide, Choice(kStartSides, &Entity::GetStartSide, &Entity::SetStartSide));
  PROPERTY(StairFlag, Choice(FloorPositionTexts, &Entity::GetStairFlag, &Entity::SetStairFlag));
  PROPERTY(SectStepNum, SectionStep());
  PROPERTY(HasCeller, WayOnFrom(kFirstFloor));
  PROPERTY(DownDir, WayOnSide());
  PROPERTY(HasRoof, WayOnFrom(kTopFloor));
  PROPERTY(UpDir, WayOnSide());
  PROPERTY(Elevation, Number(&Entity::GetElevation, &Entity::SetElevation));
  PROPERTY(HasArrow, Choice(kPresence, &Entity::IsArrow, &Entity::SetArrow));

  static Palette Describe() {
    const Rows dimensions = {
        {4, kData, L"楼梯高度"},
        {6, kData, L"梯间宽度"},
        {5, kData, L"梯段宽度"},
        {88, kData, L"底标高"},
    };
    // Rows that depend on a setting carry the predicate for it: railings need their handrail, beam
    // sizes and the beam layer need a side beam, and the way on needs the right floor.
    const Rows others = {
        {111, kData, L"标注上楼方向", kPresence},
        {7, kSteps, L"踏步宽度"},
        {8, kSteps, L"踏步高度"},
        {9, kSteps, L"踏步数目"},
        {10, kRails, L"扶手宽度"},
        {11, kRails, L"扶手边距"},
        {39, kRails, L"有内侧扶手", kNoneElseHave},
        {13, kRails, L"有内侧栏杆", kHaveNone, ShownWhen(&Entity::IsInRail)},
        {14, kRails, L"扶手伸出距离"},
        {15, kRails, L"有外侧扶手", kNoneElseHave},
        {57, kRails, L"有外侧栏杆", kPresence, ShownWhen(&Entity::IsOutRail)},
        {34, kLanding, L"平台一长度"},
        {35, kLanding, L"平台二长度"},
        {36, kLanding, L"平台三长度"},
        {20, kSideBeams, L"内边梁", kPresence},
        {21, kSideBeams, L"外边梁", kPresence},
        {22, kSideBeams, L"边梁高度", ShownWhen(HasSideBeam)},
        {23, kSideBeams, L"边梁宽度", ShownWhen(HasSideBeam)},
        {25, kInnerLayers, L"踏步图层"},
        {26, kInnerLayers, L"边梁图层", ShownWhen(HasSideBeam), EditableWhen(HasSideBeam)},
        {27, kInnerLayers, L"栏杆图层"},
        {28, kInnerLayers, L"扶手图层"},
        {54, kInnerLayers, L"文字图层", kHidden},
        {55, kInnerLayers, L"箭头图层"},
        {50, kLanding, L"平台长度"},  // in the map, though not in the interface; Scale is the reverse
        {52, kLanding, L"平台厚度"},
        {38, kMisc, L"上楼位置", kStartSides},
        {60, kMisc, L"有地下室", YesNoTexts, ShownWhen(StandsOn(kFirstFloor))},
        {61, kMisc, L"下行一侧", kWayOnSides, ShownWhen(LeadsOnFrom(kFirstFloor))},
        {62, kMisc, L"有出屋顶", YesNoTexts, ShownWhen(StandsOn(kTopFloor))},
        {63, kMisc, L"上行一侧", kWayOnSides, ShownWhen(LeadsOnFrom(kTopFloor))},
        {31, kMisc, L"楼层特征", FloorPositionTexts},
        {40, kMisc, L"剖切步数"},
        {53, kGeneral, L"布局转角"},
        {51, kGeneral, L"视图控制", ViewCtrlTexts},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
    };
    return {L"剪刀楼梯", dimensions + TextRows(89) + others, kStairPalette};
  }
};

OBJECT_ENTRY(ComCrossStair, CComCrossStair);

}  // namespace orvane
