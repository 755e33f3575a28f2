// The split three-flight stair (双分三跑楼梯): the side flights, the middle flight, and a second run between them.
#include "stairs/common/EvenFlights.h"
#include "typelib/stairs.h"

namespace orvane {
namespace {

using namespace stairs;
using Stair = TDbDoubleMulStair;

// The second run gets what thirds leave over.
struct ThreeFlights {
  // Each of the three flights must keep the least number of steps, so the stair needs three times
  // that.
  static constexpr int kFewest = 3 * kFewestInFlight;

  static int Total(const Stair& stair) { return stair.GetStepNum1() + stair.GetStepNum2() + stair.GetStepNum3(); }

  // The limit is on each flight after the split, not on the total, because each count is stored
  // separately. A total above 255 can therefore still be held.
  static bool Holds(int steps) { return FitBytes(SplitSteps<3>(steps)); }

  static void SetTotal(Stair& stair, int steps) {
    // For 20 steps a third is 6, so the side and middle flights get 6 each and the second run gets
    // 8. The order of the array matters: its last entry belongs to StepNum3.
    const auto counts = SplitSteps<3>(steps);
    stair.SetStepNum1(counts[0]);
    stair.SetStepNum2(counts[1]);
    stair.SetStepNum3(counts[2]);
  }
};

// The other two flights share the rest.
std::optional<std::array<int, 2>> RestOfSecondRun(const Stair& stair, int steps) {
  // The total stays as it is. With 24 steps in all and 10 asked for the second run, 14 are left, 7
  // for each of the others. The result is empty when the rest cannot be shared out.
  return SplitRest<2>(ThreeFlights::Total(stair), steps);
}

// Asks the same function as the setter, so a count that passes here is one the setter can carry
// out.
bool CannotShareWith(const Stair& stair, int steps) { return !RestOfSecondRun(stair, steps); }

void SetSecondRun(Stair& stair, int steps) {
  // The rest is worked out before anything is written. Total reads all three counts, so storing
  // the new second run first would change the sum being divided.
  if (const auto rest = RestOfSecondRun(stair, steps)) {
    stair.SetStepNum3(steps);
    stair.SetStepNum1(rest->front());
    stair.SetStepNum2(rest->back());
  }
}

constexpr auto kSideFlight = Access(&Stair::GetStairWidth, &Stair::SetStairWidth);
constexpr auto kMiddleFlight = Access(&Stair::GetMStairWidth, &Stair::SetMStairWidth);
constexpr auto kSideLanding = Access(&Stair::GetSlabWidth, &Stair::SetSlabWidth);
constexpr auto kMiddleLanding = Access(&Stair::GetSlabWidthM, &Stair::SetSlabWidthM);

// The one list of this class that offers "none" first.
constexpr Choices kNoneHave = OffOn(L"无", L"有").With(OtherCookie(L"有"));

}  // namespace

class CComDoubleMulStair : public EvenFlightsWrapper<IComDoubleMulStair, Stair, ThreeFlights> {
 public:
  // Each flight width is paired with the landing width on its own side, the same accessor that
  // SidePlatWidth and MidPlatWidth expose.
  PROPERTY(SideStairWidth, Number(WideningLanding(kSideFlight, kSideLanding)).Refusing(AfterOpen(BelowTolerance)));
  PROPERTY(MidStairWidth, Number(WideningLanding(kMiddleFlight, kMiddleLanding)).Refusing(AfterOpen(BelowTolerance)));
  PROPERTY(StepNum3, Number(&Stair::GetStepNum3, SetSecondRun).Refusing(CannotShareWith));
  PROPERTY(RailDistToSide, RailInset());
  PROPERTY(RailOutDist, RailExtension());
  PROPERTY(RailOutDistSide, Number(&Stair::GetRailDistSide, &Stair::SetRailDistSide));
  PROPERTY(HasOutsideHandrail, OuterRailing());
  PROPERTY(SidePlatLength, Number(&Stair::GetSlabSize, &Stair::SetSlabSize).Refusing(LessThan(&Stair::GetStairWidth)));
  // The bound is GetStairWidth2, a width apart from those of the side and middle flights.
  // MidPlatLength has it too, while SidePlatLength is held to the side flight.
  PROPERTY(SidePlatWidth, Number(kSideLanding).Refusing(LessThan(&Stair::GetStairWidth2)));
  PROPERTY(MidPlatLength,
           Number(&Stair::GetSlabSizeM, &Stair::SetSlabSizeM).Refusing(LessThan(&Stair::GetStairWidth2)));
  // Only the tolerance limits this one directly; no flight width is compared with it here.
  PROPERTY(MidPlatWidth, Number(kMiddleLanding).Refusing(BelowTolerance));
  PROPERTY(StartSide, StartSide(kMiddleOrSides));
  PROPERTY(SectStepNum, SectionStep());

  static Palette Describe() {
    const Rows sizes = {
        {4, kData, L"楼梯高度"},
        {6, kData, L"边梯宽度"},
        {5, kData, L"中梯宽度"},
        {33, kData, L"底标高"},
    };
    // The arrow row is added by hand after TextRows.
    const Rows arrow = {{111, kData, L"标注上楼方向", HaveNoneTexts}};
    const Rows own = {
        {57, kRails, L"有外侧扶手", HaveNoneTexts},
        {58, kRails, L"有外侧栏杆", kNoneHave, kWithOuterRail},
        {34, kRails, L"边梯扶手伸出"},
        {59, kRails, L"中梯扶手伸出"},
        {19, kLanding, L"边平台长度", kWithLandingSize},
        {13, kLanding, L"边平台宽度"},
        {14, kLanding, L"中平台长度", kWithLandingSize},
        {24, kLanding, L"中平台宽度", kWithLandingSize},
        {35, kLanding, L"平台厚度"},
        {15, kMisc},  // no property, like the next three
        {16, kMisc},
        {17, kMisc},
        {8, kMisc},
        {9, kMisc, L"上楼位置", kMiddleOrSides},
        {7, kMisc, L"楼层标记", FloorPositionTexts},
        {55, kMisc, L"剖切步数"},
    };
    const Rows secondRun = {{44, kSteps, L"二跑步数"}};
    // The count of the second run comes after the beam and layer rows, away from the two counts
    // that StepRows provides.
    const Rows rows = sizes + TextRows(89) + arrow + StepRows(L"边梯步数", L"中梯步数", kWithLandingSize) + RailRows() +
                      own + BeamAndLayerRows(kWithLandingSize) + secondRun + GeneralRows();
    return {L"双分三跑楼梯", rows, kStairPalette};
  }
};

OBJECT_ENTRY(ComDoubleMulStair, CComDoubleMulStair);

}  // namespace orvane
