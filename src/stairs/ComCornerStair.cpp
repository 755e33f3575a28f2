// The split corner stair (双分转角楼梯): a middle flight, and two side flights that leave its landing at right angles.
#include "stairs/common/EvenFlights.h"
#include "typelib/stairs.h"

namespace orvane {
namespace {

using namespace stairs;
using Stair = TDbCornerStair;

// The accessors are used in fixed pairs: the side flight goes with the landing's width, the middle
// flight with its length. WideningLanding takes a flight and its landing size, and the bounds on
// SlabSize and SlabLength follow the same pairing, so change both together.
constexpr auto kSideFlight = Access(&Stair::GetStairWidth, &Stair::SetStairWidth);
constexpr auto kMiddleFlight = Access(&Stair::GetMStairWidth, &Stair::SetMStairWidth);
constexpr auto kLandingWidth = Access(&Stair::GetSlabSize, &Stair::SetSlabSize);
constexpr auto kLandingLength = Access(&Stair::GetSlabLength, &Stair::SetSlabLength);

// A negative extension pulls the end of a rail back. Something of the rail must be left.
constexpr auto LeavesNoRailOn(auto flight) {
  return [flight](const Stair& stair, double extension) {
    // A flight of n steps has n - 1 treads in plan, which is all that a rail can lose. With 10
    // steps of 300 that is 2700, so an extension below _DIST_SNAP - 2700 is refused, while zero
    // passes.
    return extension < LumGeLib::_DIST_SNAP - stair.GetStepWidth() * (std::invoke(flight, stair) - 1);
  };
}

}  // namespace

class CComCornerStair : public EvenFlightsWrapper<IComCornerStair, Stair, TwoFlightsAndSection> {
 public:
  PROPERTY(SideStairWidth, Number(WideningLanding(kSideFlight, kLandingWidth)).Refusing(BelowTolerance));
  // AfterOpen ties this check to the opened stair. The side flight's check has no such condition,
  // so the two can answer differently when the stair cannot be opened.
  PROPERTY(MidStairWidth, Number(WideningLanding(kMiddleFlight, kLandingLength)).Refusing(AfterOpen(BelowTolerance)));
  PROPERTY(RailDistToSide, RailInset());
  PROPERTY(HasOutsideHandrail, OuterRailing());
  PROPERTY(PlatType, PlatType());
  PROPERTY(HasSlab, Choice(kHaveElseNone, kLandingBySize));
  PROPERTY(SlabSize, Number(kLandingWidth).Refusing(LessThan(&Stair::GetStairWidth)));
  PROPERTY(SlabLength, Number(kLandingLength).Refusing(LessThan(&Stair::GetMStairWidth)));
  // Each extension is measured against one flight: this one against the second count, LayerDist
  // against the first.
  PROPERTY(RotationDist, RailExtensionAtTurn().Refusing(LeavesNoRailOn(&Stair::GetStepNum2)));
  PROPERTY(LayerDist, RailExtension().Refusing(LeavesNoRailOn(&Stair::GetStepNum1)));
  PROPERTY(StartSide, StartSide(kMiddleOrSides));
  PROPERTY(SectStepNum, SectionStep());

  static Palette Describe() {
    const Rows sizes = {
        {4, kData, L"楼梯高度"},
        {6, kData, L"边梯宽度"},
        {5, kData, L"中梯宽度"},
    };
    const Rows own = {
        {50, kRails, L"中梯扶手伸出距离"},
        {51, kRails, L"边梯扶手伸出距离"},
        {56, kRails, L"有外侧扶手", HaveNoneTexts},
        {57, kRails, L"有外侧栏杆", HaveNoneTexts, kWithOuterRail},
        {19, kLanding, L"平台类型", PlatTypeTexts, kWithLandingSize, kHidden},
        {13, kLanding, L"休息平台", HaveNoneTexts, kHidden},
        {14, kLanding, L"平台宽度", kWithLandingSize},
        {15, kLanding, L"平台长度"},
        {24, kLanding, L"平台厚度", kWithLandingSize},
        {8, kMisc},  // no property
        {9, kMisc, L"上楼位置", kMiddleOrSides},
        {7, kMisc, L"楼层标记", FloorPositionTexts},
        {55, kMisc, L"剖切步数"},
    };
    // The sizes are a list apart from the class's other rows because the shared annotation, step
    // and rail rows go between them.
    const Rows rows = sizes + AnnotationRows(89) + StepRows(L"边梯步数", L"中梯步数", kWithLandingSize) + RailRows() +
                      own + BeamAndLayerRows(kWithLandingSize) + GeneralRows();
    return {L"双分转角楼梯", rows, kStairPalette};
  }
};

OBJECT_ENTRY(ComCornerStair, CComCornerStair);

}  // namespace orvane
