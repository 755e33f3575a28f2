// The split parallel stair (双分平行楼梯): a middle flight between two side flights, side by side in one stairwell.
#include "stairs/common/EvenFlights.h"
#include "typelib/stairs.h"

namespace orvane {
namespace {

using namespace stairs;
using Stair = TDbParallelStair;

bool WellTooNarrow(const Stair& stair, double well) {
  // Two side flights of 1200 and a middle one of 1800 need 4200. A well of exactly that size
  // passes, with no gap left between the flights.
  return IsAbove(2 * stair.GetStairWidth() + stair.GetMStairWidth(), well);
}

bool SideFlightsDoNotFit(const Stair& stair, double width) {
  // The same sum seen from the side flights. In a well of 4800 with a middle flight of 1800, each
  // may be up to 1500 wide; the width counts twice because one value serves both.
  return BelowTolerance(width) || IsAbove(stair.GetMStairWidth() + 2 * width, stair.GetSpaceWidth());
}

bool MiddleFlightDoesNotFit(const Stair& stair, double width) {
  // With side flights of 1200 in a well of 4800, the middle flight may take up to 2400.
  return BelowTolerance(width) || IsAbove(2 * stair.GetStairWidth() + width, stair.GetSpaceWidth());
}

// A rail stands between the middle of the gap and the middle of the narrower flight.
bool RailOutOfPlace(const Stair& stair, double inset) {
  const double side = stair.GetStairWidth(), middle = stair.GetMStairWidth();
  // Half of the well is enough, as both halves are alike. For a well of 4800, a middle flight of
  // 1800 and sides of 1200, the gap is 2400 - 900 - 1200 = 300.
  const double gap = 0.5 * stair.GetSpaceWidth() - 0.5 * middle - side;
  // With those numbers an inset from -150 up to, but not including, 600 is kept. A negative inset
  // puts the rail over the gap.
  return IsBelow(inset, -0.5 * gap) || IsAtLeast(inset, 0.5 * std::min(side, middle));
}

// The side and middle parts of the landing are stored separately, but SlabSize offers them as one
// number.
constexpr auto kLandingSize = LandingInTwoParts(Access(&Stair::GetSlabSizeSide, &Stair::SetSlabSizeSide),
                                                Access(&Stair::GetSlabSizeMid, &Stair::SetSlabSizeMid));

}  // namespace

// The well and the flights check each other, so the order of writes matters: to widen a flight
// beyond the room left, enlarge the well first; to shrink the well, narrow the flights first.
class CComParallelStair : public EvenFlightsWrapper<IComParallelStair, Stair, TwoFlightsAndSection> {
 public:
  PROPERTY(SpaceWidth,
           Number(&Stair::GetSpaceWidth, &Stair::SetSpaceWidth).Refusing(BelowTolerance).Refusing(WellTooNarrow));
  PROPERTY(StairWidth, Number(&Stair::GetStairWidth, &Stair::SetStairWidth).Refusing(SideFlightsDoNotFit));
  PROPERTY(StairWidth2, Number(&Stair::GetMStairWidth, &Stair::SetMStairWidth).Refusing(MiddleFlightDoesNotFit));
  PROPERTY(RailDistToSide, RailInset().Ignoring(RailOutOfPlace));
  PROPERTY(HasOutsideHandrail, OuterRailing());
  // Both extensions are limited by the shorter flight, and a value that pulls back too far is
  // ignored rather than refused.
  PROPERTY(RotationDist, RailExtensionAtTurn().Ignoring(PullsBackHalfOf(ShorterFlight)));
  PROPERTY(LayerDist, RailExtension().Ignoring(PullsBackHalfOf(ShorterFlight)));
  PROPERTY(PlatType, PlatType());
  // The landing is an option bit here, and the rows for its type, width and thickness are shown
  // only while it is present.
  PROPERTY(HasSlab, Choice(kHaveElseNone, OptionBit(kWithLanding)));
  PROPERTY(SlabSize, Number(kLandingSize));
  PROPERTY(Alignment, Choice(StepAlignTexts, &Stair::GetAlignment, &Stair::SetAlignment));
  PROPERTY(StartSide, StartSide(kMiddleOrSides));
  PROPERTY(SectStepNum, SectionStep());

  static Palette Describe() {
    const Rows sizes = {
        {4, kData, L"楼梯高度"},
        {6, kData, L"梯间宽度"},
        {5, kData, L"边梯宽度"},
        {34, kData, L"中梯宽度"},
    };
    const Rows own = {
        {50, kRails, L"转角伸出距离"},
        {51, kRails, L"层间伸出距离"},
        {56, kRails, L"有外侧扶手", HaveNoneTexts},
        {57, kRails, L"有外侧栏杆", HaveNoneTexts, kWithOuterRail},
        {19, kLanding, L"平台类型", PlatTypeTexts, ShownWhen(HasLanding)},
        {13, kLanding, L"休息平台", HaveNoneTexts},
        {14, kLanding, L"平台宽度", ShownWhen(HasLanding)},
        {24, kLanding, L"平台厚度", ShownWhen(HasLanding)},
        {8, kMisc, L"踏步取齐", StepAlignTexts, kUnlessRamp},
        {9, kMisc, L"上楼位置", kMiddleOrSides},
        {7, kMisc, L"楼层标记", FloorPositionTexts},
        {8, kMisc},  // the alignment stands in the map twice
        {55, kMisc, L"剖切步数"},
    };
    const Rows rows = sizes + AnnotationRows(89) + StepRows(L"边梯步数", L"中梯步数", kUnlessRamp) + RailRows() + own +
                      BeamAndLayerRows(kUnlessRamp) + GeneralRows();
    return {L"双分平行楼梯", rows, kStairPalette};
  }
};

OBJECT_ENTRY(ComParallelStair, CComParallelStair);

}  // namespace orvane
