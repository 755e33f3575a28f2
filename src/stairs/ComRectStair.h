// The two-flight stair (双跑楼梯): two flights side by side across a stairwell. It can also be drawn as a ramp.
// Unlike the other classes it is declared in a header: its section position belongs to no interface, so a compiled
// client reaches the two methods only through this declaration.
#pragma once

#include "stairs/SectionPosition.h"
#include "stairs/common/EvenFlights.h"
#include "typelib/stairs.h"

namespace orvane {
namespace two_flight {

using namespace stairs;
using Stair = TDbRectStair;

// The flights give way only when one alone would be wider than the stairwell.
inline void SetWellWidth(Stair& stair, double well) {
  if (IsAbove(stair.GetStairWidth(), well)) stair.SetStairWidth(well / 2);
  stair.SetSpaceWidth(well);
}

// A rail stands between the middle of the gap and the middle of its flight.
inline bool RailOutOfPlace(const Stair& stair, double inset) {
  const double gap = stair.GetSpaceWidth() - 2 * stair.GetStairWidth();
  return IsBelow(inset, -0.5 * gap) || IsAtLeast(inset, 0.5 * stair.GetStairWidth());
}

// The longer flight, of which the second counts one step less.
inline int StepsUnderRail(const Stair& stair) {
  const int first = stair.GetStepNum1(), second = stair.GetStepNum2();
  return first > second ? first : second - 1;
}

// Without an outer handrail any text, even an unknown one, takes the outer railing away.
inline void DropLoneRailing(Stair& stair) {
  if (!stair.IsOutRail()) stair.SetAutoOutRail(0);
}

// The kernel holds the count as a number that may lie within a step; the interface gives the step.
inline int GetSectionStep(const Stair& stair) { return IntegerPart(stair.GetSectStepNum()).value_or(0); }
inline bool IsNoStep(const Stair& stair, int step) { return step < 1 || step > TwoFlights::Total(stair); }

inline constexpr auto kLandingSize = LandingInTwoParts(Access(&Stair::GetSlabSize1, &Stair::SetSlabSize1),
                                                       Access(&Stair::GetSlabSize2, &Stair::SetSlabSize2));

class CComRectStair : public EvenFlightsWrapper<IComRectStair, Stair, TwoFlights> {
 public:
  PROPERTY(SpaceWidth, Number(&Stair::GetSpaceWidth, SetWellWidth).Refusing(AfterOpen(BelowTolerance)));
  PROPERTY(StairWidth,
           Number(&Stair::GetStairWidth, &Stair::SetStairWidth).Refusing(NotWithinHalfOf(&Stair::GetSpaceWidth)));
  PROPERTY(RailDistToSide, RailInset().Ignoring(RailOutOfPlace));
  PROPERTY(HasOutHandRail, OuterRailing().Then(DropLoneRailing));
  PROPERTY(RailConnection, Choice(YesNoTexts, OptionBit(kConnectedRails)));
  PROPERTY(PlatType, PlatType());
  PROPERTY(HasSlab, Choice(kHaveElseNone, OptionBit(kWithLanding)));
  PROPERTY(SlabSize, Number(kLandingSize).Refusing(AfterOpen(IsNegative)));
  PROPERTY(AsAcsent, Choice(kYesElseNo, &Stair::IsAscent, &Stair::SetAscent));
  PROPERTY(HasAcsentSlab, Choice(kHaveElseNone, &Stair::HasSlant, &Stair::SetSlant));
  PROPERTY(OnGround, Choice(kYesElseNo, &Stair::IsOnGround, &Stair::SetOnGround));
  PROPERTY(Alignment, Choice(StepAlignTexts, &Stair::GetAlignment, &Stair::SetAlignment));
  PROPERTY(StartSide, StartSide(kLeftOrRight));
  PROPERTY(FirstRailDist, RailExtensionAtTurn().Ignoring(PullsBackHalfOf(StepsUnderRail)));
  PROPERTY(EndRailDist, RailExtension().Ignoring(PullsBackHalfOf(StepsUnderRail)));
  PROPERTY(SectHeight, Number(&Stair::GetSectElev, &Stair::SetSectElev));
  PROPERTY(SectStepNum, Number(GetSectionStep, &Stair::SetSectStepNum).Ignoring(IsNoStep));

  // In no interface, so neither scripts nor the palette reach these.
  virtual HRESULT get_SectPosition(BSTR* text) { return Get(SectPosition(), text); }
  virtual HRESULT put_SectPosition(BSTR text) { return Put(SectPosition(), text); }

  static Palette Describe() {
    const Rows sizes = {
        {4, kData, L"楼梯高度"},
        {6, kData, L"梯间宽度"},
        {5, kData, L"梯段宽度"},
    };
    const Rows own = {
        {40, kRails, L"有外侧扶手", HaveNoneTexts},
        {41, kRails, L"有外侧栏杆", HaveNoneTexts, kWithOuterRail},
        {34, kRails, L"转角扶手伸出"},
        {35, kRails, L"层间扶手伸出"},
        {39, kRails, L"扶手连接", YesNoTexts},
        {19, kLanding, L"平台类型", PlatTypeTexts, ShownWhen(HasLanding)},
        {13, kLanding, L"休息平台", HaveNoneTexts},
        {14, kLanding, L"平台宽度", ShownWhen(HasLanding)},
        {24, kLanding, L"平台厚度", ShownWhen(HasLanding)},
        {15, kMisc, L"作为坡道", YesNoTexts},
        {16, kMisc, L"防滑条", HaveNoneTexts, EditableWhen(IsRamp)},
        {17, kMisc, L"落地", YesNoTexts, EditableWhen(IsRamp)},
        {8, kMisc, L"踏步取齐", StepAlignTexts, kUnlessRamp},
        {29, kMisc},  // the section position
        {9, kMisc, L"上楼位置", kLeftOrRight},
        {7, kMisc, L"楼层标记", FloorPositionTexts},
        {37, kMisc, L"剖切高度", ShownWhen(IsRamp)},
        {42, kMisc, L"剖切步数", ShownUnless(IsRamp)},
    };
    const Rows rows = sizes + AnnotationRows(36) + StepRows(L"一跑步数", L"二跑步数", kUnlessRamp) + RailRows() + own +
                      BeamAndLayerRows(kUnlessRamp) + GeneralRows();
    return {L"双跑楼梯", rows, kStairPalette};
  }
};

}  // namespace two_flight

using two_flight::CComRectStair;

}  // namespace orvane
