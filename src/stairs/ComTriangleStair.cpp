// The triangular stair (三角楼梯): three flights with the same number of steps round a well.
#include "stairs/common/MultiFlight.h"
#include "typelib/stairs.h"

namespace orvane {
namespace {

using namespace stairs;
using Stair = TDbTriangleStair;

// ---- Steps

constexpr int kFlights = 3;

double GetStairHeight(const Stair& stair) { return stair.GetStepHeight() * stair.GetStepNum() * kFlights; }

// Steps that do not go into three equal flights are dropped.
int NearestStepsInFlight(double height, double stepHeight) {
  return NearestStepCount(height, stepHeight).value_or(0) / kFlights;
}

// So many steps in each flight, of that height; refused if the kernel cannot keep them.
Result<Division> Kept(int stepsInFlight, double stepHeight) {
  if (!FitsByte(stepsInFlight) || !std::isfinite(stepHeight)) return NoValue{kRefused};
  return Division{stepsInFlight, stepHeight};
}

Result<Division> ByStepsInFlight(const Stair& stair, int steps) {
  if (TooFewForAFlight(steps)) return NoValue{kRefused};
  return Kept(steps, GetStairHeight(stair) / (kFlights * steps));
}

// Unlike the other stairs, this one ignores a height or a step height that gives too few steps.
Result<Division> ByStairHeight(const Stair& stair, double height) {
  const int steps = NearestStepsInFlight(height, stair.GetStepHeight());
  if (TooFewForAFlight(steps)) return NoValue{kIgnored};
  return Kept(steps, height / steps / kFlights);
}

Result<Division> ByStepHeight(const Stair& stair, double stepHeight) {
  const int steps = NearestStepsInFlight(GetStairHeight(stair), stepHeight);
  if (TooFewForAFlight(steps)) return NoValue{kIgnored};
  return ByStepsInFlight(stair, steps);
}

// The property that re-divides the stair as `divide(stair, value)` says. A section line above the first flight moves
// to the top of the second.
constexpr auto Dividing(auto get, auto divide) {
  return Number(get,
                [divide](Stair& stair, auto value) {
                  const Division division = divide(stair, value).value;
                  stair.SetStepNum(division.steps);
                  stair.SetStepHeight(division.stepHeight);
                  if (stair.GetSectStepNum() > division.steps) stair.SetSectStepNum(2 * division.steps);
                })
      .Checking([divide](const Stair& stair, auto value) { return divide(stair, value).status; });
}

// ---- Rails

constexpr auto RailsAreConnected = HasOption(kConnectedRails);

// Connected rails have no ends to leave open, but the stair remembers the choice.
bool RailIsOpen(const Stair& stair) { return HasOption(kOpenRailEnd)(stair) && !RailsAreConnected(stair); }

bool PullsBackOverHalfAFlight(const Stair& stair, double extension) {
  return IsBelow(extension, -0.5 * stair.GetStepWidth() * stair.GetStepNum());
}

}  // namespace

class CComTriangleStair : public MultiFlightWrapper<IComTriangleStair, Stair> {
 public:
  PROPERTY(StairHeight, Dividing(GetStairHeight, ByStairHeight).Refusing(BelowTolerance));
  PROPERTY(SpaceWidth, Number(&Stair::GetSpaceWidth, &Stair::SetSpaceWidth).Refusing(IsNegative));
  PROPERTY(StairWidth, Number(&Stair::GetStairWidth, &Stair::SetStairWidth).Refusing(AfterOpen(BelowTolerance)));
  PROPERTY(StepNum1, Dividing(&Stair::GetStepNum, ByStepsInFlight));
  PROPERTY(StepHeight, Dividing(&Stair::GetStepHeight, ByStepHeight).Refusing(BelowTolerance));
  PROPERTY(RailDistToSide, RailInset());
  PROPERTY(HasRailConnect, Choice(YesNoTexts, RailsAreConnected, &Stair::SetConnectRail));
  PROPERTY(RailIsOpen, Choice(YesNoTexts, RailIsOpen, &Stair::SetOpenRail));
  PROPERTY(HasOutsideHandrail, OuterRailing());
  PROPERTY(RailOutDist, RailExtension().Refusing(PullsBackOverHalfAFlight));
  PROPERTY(HasSlab, Choice(kHaveElseNone, HasLanding, &Stair::SetShowSlab));
  PROPERTY(SlabSize, Number(&Stair::GetSlabSize, &Stair::SetSlabSize));
  PROPERTY(BeamThickness, BeamWithinHalfAFlight());
  PROPERTY(StartSide, StartSide(kClockwiseOrNot));
  PROPERTY(SectStepNum, SectionStep());

  static Palette Describe() {
    const Rows sizes = {
        {4, kData, L"楼梯高度"},
        {6, kData, L"井宽"},
        {5, kData, L"梯段宽度"},
    };
    const Rows steps = {
        {1, kSteps, L"单跑步数", kUnlessRamp},
        {3, kSteps, L"踏步高度", kUnlessRamp},
        {10, kSteps, L"踏步宽度", kUnlessRamp},
    };
    const Rows own = {
        {59, kRails, L"扶手是否连接", YesNoTexts},
        {60, kRails, L"扶手端头是否开口", YesNoTexts, ShownUnless(RailsAreConnected)},
        {50, kRails, L"伸出距离"},
        {56, kRails, L"有外侧扶手", HaveNoneTexts},
        {57, kRails, L"有外侧栏杆", HaveNoneTexts, kWithOuterRail},
        {13, kLanding, L"休息平台", HaveNoneTexts},
        {14, kLanding, L"平台宽度", ShownWhen(HasLanding), kWithLandingSize},
        {24, kLanding, L"平台厚度", ShownWhen(HasLanding), kWithLandingSize},
        {9, kMisc, L"上楼位置", kClockwiseOrNot},
        {7, kMisc, L"楼层标记", FloorPositionTexts},
        {55, kMisc, L"剖切步数"},
    };
    const Rows rows =
        sizes + AnnotationRows(89) + steps + RailRows() + own + BeamAndLayerRows(kUnlessRamp) + GeneralRows();
    return {L"三角楼梯", rows, kStairPalette};
  }
};

OBJECT_ENTRY(ComTriangleStair, CComTriangleStair);

}  // namespace orvane
