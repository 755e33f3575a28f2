// The crossing stair (交叉楼梯). Despite the names, the scissor stair is CComCrossStair.
#include "stairs/common/EvenFlights.h"
#include "typelib/stairs.h"

namespace orvane {
namespace {

using namespace stairs;
using Stair = TDbScissorsStair;

// These flights cannot be aligned freely.
constexpr Choices kAlignments{{L"齐休息平台", kAtLanding, 2}, {L"齐中间", kInTheMiddle, 1}, {L"齐楼板", kAtFloor, 0}};

}  // namespace

// Takes the handling of steps from EvenFlightsWrapper, with TwoFlightsAndSection as its rule, and
// declares here what concerns the well, rails, landing and section.
class CComScissorsStair : public EvenFlightsWrapper<IComScissorsStair, Stair, TwoFlightsAndSection> {
 public:
  PROPERTY(SpaceWidth, Number(&Stair::GetSpaceWidth, &Stair::SetSpaceWidth).Refusing(BelowTolerance));
  // Two flights share the well, so each may take up at most about half: in a well of 2600, a
  // flight of 1400 is refused.
  PROPERTY(StairWidth,
           Number(&Stair::GetStairWidth, &Stair::SetStairWidth).Refusing(NotWithinHalfOf(&Stair::GetSpaceWidth)));
  PROPERTY(RailDistToSide, RailInset());
  PROPERTY(HasOutsideHandrail, OuterRailing());
  // Both extensions are measured against the shorter flight, so a pull-back that passes also suits
  // the longer one.
  PROPERTY(RotationDist, RailExtensionAtTurn().Ignoring(PullsBackHalfOf(ShorterFlight)));
  PROPERTY(LayerDist, RailExtension().Ignoring(PullsBackHalfOf(ShorterFlight)));
  // Presence of the landing goes by its size, which is why the palette tests HasLandingSize where
  // the corner stair tests HasLanding.
  PROPERTY(HasSlab, Choice(kHaveElseNone, kLandingBySize));
  PROPERTY(SlabSize, Number(&Stair::GetSlabSize, &Stair::SetSlabSize));
  // The palette row uses the same kAlignments, so the texts it offers are those this property
  // understands.
  PROPERTY(Alignment, Choice(kAlignments, &Stair::GetAlignment, &Stair::SetAlignment));
  PROPERTY(StartSide, StartSide(kLeftOrRight));
  PROPERTY(SectStepNum, SectionStep());

  static Palette Describe() {
    const Rows sizes = {
        {4, kData, L"楼梯高度"},
        {6, kData, L"梯间宽度"},
        {5, kData, L"梯段宽度"},
    };
    const Rows own = {
        {50, kRails, L"转角伸出距离"},
        {51, kRails, L"层伸出距离"},
        {56, kRails, L"有外侧扶手", HaveNoneTexts},
        {57, kRails, L"有外侧栏杆", HaveNoneTexts, kWithOuterRail},
        {13, kLanding, L"休息平台", HaveNoneTexts},
        {14, kLanding, L"平台宽度", ShownWhen(HasLandingSize), kWithLandingSize},
        {24, kLanding, L"平台厚度", ShownWhen(HasLandingSize), kWithLandingSize},
        {8, kMisc, L"踏步取齐", kAlignments, kUnlessRamp},
        {9, kMisc, L"上楼位置", kLeftOrRight},
        {7, kMisc, L"楼层标记", FloorPositionTexts},
        {55, kMisc, L"剖切步数"},
    };
    // The order of the sum is the order of the rows.
    const Rows rows = sizes + AnnotationRows(89) + StepRows(L"一跑步数", L"二跑步数", kUnlessRamp) + RailRows() + own +
                      BeamAndLayerRows(kUnlessRamp) + GeneralRows();
    return {L"交叉楼梯", rows, kStairPalette};
  }
};

OBJECT_ENTRY(ComScissorsStair, CComScissorsStair);

}  // namespace orvane
