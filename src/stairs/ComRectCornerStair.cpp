// The rectangular corner stair (矩形转角楼梯): two, three or four flights round a rectangle.
#include "stairs/CornerLayout.h"
#include "stairs/common/MultiFlight.h"
#include "typelib/stairs.h"

namespace orvane {
namespace {

using namespace stairs;
using Stair = TDbRectCornerStair;

constexpr Choices FlightCountTexts{{L"共两跑", 2, 2}, {L"共三跑", 3, 1}, {L"共四跑", 4, 0}};

constexpr auto IsSymmetric = HasOption(kSymmetric);

// ---- The layout, out of the entity and back

CornerLayout LayoutOf(const Stair& stair) {
  // Reads the counts and widths of four flights and the sizes of three landings, whatever the
  // flight count. A two-flight stair thus carries its unused values through an edit, and Store has
  // something to write back for them.
  return {
      .flights = stair.GetStairNum(),
      .symmetric = IsSymmetric(stair),
      .stepHeight = stair.GetStepHeight(),
      .stepWidth = stair.GetStepWidth(),
      .steps = {stair.GetStepNum1(), stair.GetStepNum2(), stair.GetStepNum3(), stair.GetStepNum4()},
      .widths = {stair.GetStairWidth1(), stair.GetStairWidth2(), stair.GetStairWidth3(), stair.GetStairWidth4()},
      .landingWidths = {stair.GetSlabSize1(), stair.GetSlabSize2(), stair.GetSlabSize3()},
      .landingLengths = {stair.GetSlabLength1(), stair.GetSlabLength2(), stair.GetSlabLength3()},
  };
}

// The reverse of LayoutOf: writes the whole layout, changed or not. A field added to one of the
// two has to be added to the other, or an edit of it is lost.
void Store(Stair& stair, const CornerLayout& layout) {
  // The fold over the comma runs left to right, so the first setter gets values[0], the second
  // values[1] and so on. Setters must be listed in array order, and there may be no more of them
  // than values.
  const auto storeEach = [&](const auto& values, auto... setters) {
    size_t place = 0;
    (std::invoke(setters, stair, values[place++]), ...);
  };
  stair.SetStairNum(layout.flights);
  stair.SetSymmetry(layout.symmetric);
  stair.SetStepHeight(layout.stepHeight);
  storeEach(layout.steps, &Stair::SetStepNum1, &Stair::SetStepNum2, &Stair::SetStepNum3, &Stair::SetStepNum4);
  storeEach(layout.widths, &Stair::SetStairWidth1, &Stair::SetStairWidth2, &Stair::SetStairWidth3,
            &Stair::SetStairWidth4);
  storeEach(layout.landingWidths, &Stair::SetSlabSize1, &Stair::SetSlabSize2, &Stair::SetSlabSize3);
  storeEach(layout.landingLengths, &Stair::SetSlabLength1, &Stair::SetSlabLength2, &Stair::SetSlabLength3);
}

// A setter that calls `edit(layout, arguments..., value)` on a copy of the layout and stores it.
template <class Edit>
struct LayoutEdit {
  // The layout as the edit leaves it, or nothing if the edit refuses the value or its outcome is not sound.
  std::optional<CornerLayout> Edited(const Stair& stair, const auto& value) const {
    // Kept beside the edited copy because IsSound judges the outcome against the layout it started
    // from.
    const CornerLayout before = LayoutOf(stair);
    CornerLayout after = before;
    // decltype only asks for the return type and does not run the edit. An edit that returns void
    // cannot refuse by itself; one that returns a result refuses with false.
    if constexpr (std::is_void_v<decltype(edit(after, value))>) {
      edit(after, value);
    } else if (!edit(after, value)) {
      return std::nullopt;
    }
    // The second hurdle, for void edits too: a value the edit accepted is still refused if the
    // layout as a whole does not hold together.
    if (!after.IsSound(before)) return std::nullopt;
    return after;
  }

  // Asked before the write is announced.
  HRESULT Check(const Stair& stair, const auto& value) const { return Edited(stair, value) ? S_OK : kRefused; }

  // Works the edit out again instead of relying on an earlier Check. Store is reached only with a
  // complete, sound layout, so a refusal leaves the stair as it was.
  HRESULT operator()(Stair& stair, const auto& value) const {
    const auto after = Edited(stair, value);
    if (!after) return kRefused;
    Store(stair, *after);
    return S_OK;
  }

  Edit edit;
};

// Binds the leading arguments now and leaves the value for later: Editing(SetSteps, kTwo) given 12
// calls SetSteps(layout, kTwo, 12). std::invoke lets the edit be a free function or a member of
// CornerLayout. The captures are copies, so the result may outlive this call.
constexpr auto Editing(auto edit, auto... arguments) {
  const auto bound = [=](CornerLayout& layout, const auto& value) {
    return std::invoke(edit, layout, arguments..., value);
  };
  return LayoutEdit<decltype(bound)>{bound};
}

// Derived from the layout, not read from a height on the entity. Writing the height therefore has
// to go through an edit of the layout as well.
double GetStairHeight(const Stair& stair) { return LayoutOf(stair).Height(); }

// A step height is rounded to a hundredth of a millimetre, in either unit.
bool SetSteps(CornerLayout& layout, Place flight, int count) {
  // The last argument is the number of decimals: 0.00001 m and 0.01 mm are the same length, hence
  // five in a metre drawing and two otherwise.
  return layout.SetSteps(flight, count, DocGetCurMeterUnitDraw() ? 5 : 2);
}

// A flight of exactly 300 mm is still wide enough.
bool TooNarrowForAFlight(double width) { return IsBelow(width, Millimetres(300)); }

// ---- Rails

bool RailOutOfPlace(const Stair& stair, double inset) {
  // The narrower of the first two flights sets the limit: with widths of 1200 and 1000, an inset
  // of 500 or more is out of place, as it would reach the middle of the narrower flight.
  return IsAtLeast(inset, 0.5 * std::min(stair.GetStairWidth1(), stair.GetStairWidth2()));
}

// The last riser of a flight leads onto the landing or floor, so 10 steps have 9 treads.
int TreadsOfFirstFlight(const Stair& stair) { return stair.GetStepNum1() - 1; }

int TreadsOfLastFlight(const Stair& stair) {
  // Under symmetry the last flight takes its count from the flight it mirrors: the third from the
  // first, the fourth from the second. With counts of 8, 6, 8 and 6 in a symmetric four-flight
  // stair the answer is 5. A flight count outside two to four gives 0.
  switch (stair.GetStairNum()) {
    case 2: return stair.GetStepNum2() - 1;
    case 3: return (IsSymmetric(stair) ? stair.GetStepNum1() : stair.GetStepNum3()) - 1;
    case 4: return (IsSymmetric(stair) ? stair.GetStepNum2() : stair.GetStepNum4()) - 1;
    default: return 0;
  }
}

constexpr auto RailIsOpen() { return Choice(YesNoTexts, HasOption(kOpenRailEnd), &Stair::SetOpenRail); }

// ---- The palette shows neither what the stair does not have nor what the symmetry copies.

bool CanBeSymmetric(const Stair& stair) { return stair.GetStairNum() != 2; }
// Four flights include a third, hence "at least", where HasFourth asks for exactly four.
bool HasThird(const Stair& stair) { return stair.GetStairNum() >= 3; }
bool HasFourth(const Stair& stair) { return stair.GetStairNum() == 4; }
// A symmetric stair has a third flight but not one of its own, so its rows are hidden while the
// flight itself remains.
bool HasOwnThird(const Stair& stair) { return HasThird(stair) && !IsSymmetric(stair); }
bool HasOwnFourth(const Stair& stair) { return HasFourth(stair) && !IsSymmetric(stair); }
// On the first floor there is no lower flight for the rail to join, so the palette leaves out the
// rail connection.
bool HasFloorBelow(const Stair& stair) { return stair.GetStairFlag() != kFirstFloor; }

// Both conditions must hold. In a symmetric stair of three flights with landings, the second
// landing's length is shown but its width is not, because HasThird holds and HasOwnThird does not.
constexpr auto WithLandingsAnd(auto test) {
  return ShownWhen([test](const Stair& stair) { return HasLanding(stair) && test(stair); });
}

}  // namespace

// Properties that bear on how the steps, flights and landings fit together are mostly written
// through Editing, which tries the change on a copy first. Rails, beam and the like go straight to
// the entity.
class CComRectCornerStair : public MultiFlightWrapper<IComRectCornerStair, Stair> {
  using Layout = CornerLayout;

 public:
  // These re-divide the steps, and so may refuse.
  PROPERTY(StairNum, Choice(FlightCountTexts, &Stair::GetStairNum, Editing(&Layout::SetFlightCount)));
  PROPERTY(IsSmmetry, Choice(YesNoTexts, IsSymmetric, Editing(&Layout::SetSymmetric)));
  PROPERTY(StairHeight, Number(GetStairHeight, Editing(&Layout::SetHeight)).Refusing(BelowTolerance));
  PROPERTY(StepHeight, Number(&Stair::GetStepHeight, Editing(&Layout::SetStepHeight)).Refusing(BelowTolerance));
  PROPERTY(StepNum1, Number(&Stair::GetStepNum1, Editing(SetSteps, kOne)));
  PROPERTY(StepNum2, Number(&Stair::GetStepNum2, Editing(SetSteps, kTwo)));
  PROPERTY(StepNum3, Number(&Stair::GetStepNum3, Editing(SetSteps, kThree)));
  PROPERTY(StepNum4, Number(&Stair::GetStepNum4, Editing(SetSteps, kFour)));

  // The width passes two tests: the 300 mm minimum here, and the soundness of the layout once
  // SetFirstWidth has changed it.
  PROPERTY(StairWidthOne,
           Number(&Stair::GetStairWidth1, Editing(&Layout::SetFirstWidth)).Refusing(AfterOpen(TooNarrowForAFlight)));
  PROPERTY(StairWidthTwo,
           Number(&Stair::GetStairWidth2, Editing(&Layout::SetSecondWidth)).Refusing(AfterOpen(TooNarrowForAFlight)));
  // This width and the next are set on the entity directly, without a layout edit.
  PROPERTY(StairWidthThree, Number(&Stair::GetStairWidth3, &Stair::SetStairWidth3));
  PROPERTY(StairWidthFour, Number(&Stair::GetStairWidth4, &Stair::SetStairWidth4));

  // What the interface calls a landing's width the kernel calls its size, and the interface's size is its length.
  PROPERTY(HasSlab, Choice(kHaveElseNone, HasLanding, &Stair::SetShowSlab));
  PROPERTY(SlabWidthOne, Number(&Stair::GetSlabSize1, Editing(&Layout::SetLandingWidth, kOne)));
  PROPERTY(SlabWidthTwo, Number(&Stair::GetSlabSize2, Editing(&Layout::SetLandingWidth, kTwo)));
  PROPERTY(SlabWidthThree, Number(&Stair::GetSlabSize3, Editing(&Layout::SetLandingWidth, kThree)));
  PROPERTY(SlabSizeOne, Number(&Stair::GetSlabLength1, Editing(&Layout::SetLandingLength, kOne)));
  PROPERTY(SlabSizeTwo, Number(&Stair::GetSlabLength2, Editing(&Layout::SetLandingLength, kTwo)));
  PROPERTY(SlabSizeThree, Number(&Stair::GetSlabLength3, Editing(&Layout::SetLandingLength, kThree)));

  // Despite its name, RailOutDistDown is at the upper end.
  PROPERTY(RailOutDist, RailExtension().Ignoring(PullsBackHalfOf(TreadsOfFirstFlight)));
  // The limit follows the last flight, so it can change with the flight count and the symmetry,
  // while RailOutDist is held to the first flight.
  PROPERTY(RailOutDistDown,
           Number(&Stair::GetRailDistE, &Stair::SetRailDistE).Ignoring(PullsBackHalfOf(TreadsOfLastFlight)));
  PROPERTY(RailDistToSide, RailInset().Ignoring(RailOutOfPlace));
  PROPERTY(HasRailConnect, Choice(YesNoTexts, HasOption(kConnectedRails), &Stair::SetConnectRail));
  PROPERTY(HasOutsideHandrail, OuterRailing());
  PROPERTY(BeamThickness, Number(&Stair::GetBeamThick, &Stair::SetBeamThick));
  PROPERTY(StartSide, StartSide(kClockwiseOrNot));
  PROPERTY(SectStepNum, SectionStep());

  // In no interface, so neither scripts nor the palette reach these.
  virtual HRESULT get_PlatType(BSTR* text) { return Get(PlatType(), text); }
  virtual HRESULT put_PlatType(BSTR text) { return Put(PlatType(), text); }
  virtual HRESULT get_RailIsOpen(BSTR* text) { return Get(RailIsOpen(), text); }
  virtual HRESULT put_RailIsOpen(BSTR text) { return Put(RailIsOpen(), text); }

  static Palette Describe() {
    const Rows sizes = {
        {4, kData, L"楼梯高度"},
        {6, kData},  // no property, like the next
        {5, kData},
        {60, kData, L"一跑梯段宽"},
        {61, kData, L"二跑梯段宽"},
        {70, kData, L"对称", YesNoTexts, ShownWhen(CanBeSymmetric)},
        {62, kData, L"跑数", FlightCountTexts},
        {64, kData, L"三跑梯段宽", ShownWhen(HasOwnThird)},
        {66, kData, L"四跑梯段宽", ShownWhen(HasOwnFourth)},
    };
    const Rows own = {
        {1, kSteps, L"一跑步数", kUnlessRamp},
        {2, kSteps, L"二跑步数", kUnlessRamp},
        {3, kSteps, L"踏步高度", kUnlessRamp},
        {10, kSteps, L"踏步宽度", kUnlessRamp},
        {65, kSteps, L"三跑步数", ShownWhen(HasOwnThird)},
        {67, kSteps, L"四跑步数", ShownWhen(HasOwnFourth)},
        {11, kRails, L"扶手宽度"},
        {12, kRails, L"扶手边距"},
        {18, kRails, L"内侧栏杆", HaveNoneTexts},
        {59, kRails, L"扶手连接", YesNoTexts, ShownWhen(HasFloorBelow)},
        {68, kRails},  // the open rail end
        {50, kRails, L"下端伸出"},
        {56, kRails, L"外侧扶手", HaveNoneTexts},
        {57, kRails, L"外侧栏杆", HaveNoneTexts, kWithOuterRail},
        {80, kRails, L"上端伸出"},
        {13, kLanding, L"休息平台", HaveNoneTexts},
        {24, kLanding, L"平台厚度", ShownWhen(HasLanding)},
        {76, kLanding, L"平台一宽度", ShownWhen(HasLanding)},
        {71, kLanding, L"平台一长度", ShownWhen(HasLanding)},
        {72, kLanding, L"平台二宽度", WithLandingsAnd(HasOwnThird)},
        {73, kLanding, L"平台二长度", WithLandingsAnd(HasThird)},
        {74, kLanding, L"平台三宽度", WithLandingsAnd(HasFourth)},
        {75, kLanding, L"平台三长度", WithLandingsAnd(HasOwnFourth)},
        {9, kMisc, L"上楼位置", kClockwiseOrNot},
        {7, kMisc, L"楼层标记", FloorPositionTexts},
        {77, kMisc, L"剖切步数"},
    };
    // The sums fix the order of the rows in the palette: sizes first, general rows last.
    const Rows rows = sizes + AnnotationRows(89) + own + BeamAndLayerRows(kUnlessRamp) + GeneralRows();
    return {L"矩形转角楼梯", rows, kStairPalette};
  }
};

OBJECT_ENTRY(ComRectCornerStair, CComRectCornerStair);

}  // namespace orvane
