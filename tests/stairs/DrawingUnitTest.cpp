// A stair drawn in metres is the same stair drawn in millimetres, its lengths divided by 1000. Each example follows
// one of the stairs' rules by hand; it runs in both units and must give the same counts, the same answers and the same
// lengths once the unit is taken out. The lengths in metres are the decimal fractions that a user types, which binary
// numbers hold only nearly, so that quotients and sums land a hair beside the whole numbers and bounds of the rules.
#include "kernel/MultiFlightStairs.h"
#include "kernel/Stairs.h"
#include "stairs/Edits.h"

namespace {

// A double is a length in millimetres, unless it is an angle; an int is a count.
struct Edit {
  const char* name;
  Value value;
  const char* answer = "S_OK";
};

struct Example {
  const char* what;
  AcRxClass* (*kind)();
  std::vector<Edit> edits;
  std::vector<std::pair<const char*, Value>> after;  // counts, lengths in millimetres, texts
};

// Each stair starts with the kernel's defaults, in millimetres: single flights of 10 steps of 150, the straight one
// 1200 wide with treads of 280; the scissor stair 18 steps of 150; the split parallel stair 10 + 10 steps of 150 and
// 280, flights of 1200 and 1800 in a stairwell of 4400; the split three-flight stair 7 + 7 + 7; the two-flight and the
// crossing stairs 10 + 10 in a stairwell of 2500; the triangular stair 8 steps a flight; the rectangular corner stair
// three flights, not symmetric, of 8 steps of 150 by 280, its flights and landings 1200 by 1200; the multi-flight stair
// 3000 high at steps of 150; the escalator at 30 degrees with treads of 400 and landings of 1000.
const Example kExamples[] = {
    // ---- One flight: (int)(H / h + 0.5) steps of H / n.
    {"16 steps of 187.5 set to a step height of 160: (int)(3000 / 160 + 0.5) = 19 steps of 3000 / 19",
     &TDbArcStair::desc,
     {{"StairHeight", 3000.0}, {"StepNum", 16}, {"StepHeight", 160.0}},
     {{"StepNum", 19}, {"StepHeight", 3000.0 / 19}, {"StairHeight", 3000.0}}},
    {"3600 high, a step height of 800: 3600 / 800 + 0.5 = 5 steps of 720, though 3.6 / 0.8 + 0.5 falls short of 5",
     &TDbArcStair::desc,
     {{"StairHeight", 3600.0}, {"StepHeight", 800.0}},
     {{"StepNum", 5}, {"StepHeight", 720.0}}},
    {"the same for the free-form flight",
     &TDbCurveStair::desc,
     {{"StairHeight", 3600.0}, {"StepHeight", 800.0}},
     {{"StepNum", 5}, {"StepHeight", 720.0}, {"StairHeight", 3600.0}}},
    {"1500 high, a step height of 160: (int)(9.375 + 0.5) = 9 steps of 1500 / 9",
     &TDbLineStair::desc,
     {{"StepHeight", 160.0}},
     {{"StepNum", 9}, {"StepHeight", 1500.0 / 9}}},
    {"a step height of 1000: (int)(1.5 + 0.5) = 2 steps of 750, a half going up",
     &TDbLineStair::desc,
     {{"StepHeight", 1000.0}},
     {{"StepNum", 2}, {"StepHeight", 750.0}}},
    {"a step height of 1001 makes one step, and a height of 200 too: refused",
     &TDbLineStair::desc,
     {{"StepHeight", 1001.0, kRefusal}, {"StairHeight", 200.0, kRefusal}},
     {{"StepNum", 10}, {"StepHeight", 150.0}}},
    {"a height of 1600: (int)(10.67 + 0.5) = 11 steps of 1600 / 11",
     &TDbLineStair::desc,
     {{"StairHeight", 1600.0}},
     {{"StepNum", 11}, {"StepHeight", 1600.0 / 11}, {"StairHeight", 1600.0}}},
    {"a side beam exactly half as wide as the flight is refused, a little less is not",
     &TDbLineStair::desc,
     {{"BeamThickness", 600.0, kRefusal}, {"BeamThickness", 599.0}},
     {{"BeamThickness", 599.0}}},
    {"the scissor stair, 2700 high, a step height of 40: 2700 / 40 + 0.5 = 68 steps, though 2.7 / 0.04 + 0.5 falls "
     "short",
     &TDbCrossStair::desc,
     {{"StepHeight", 40.0}},
     {{"StepSumNum", 68}, {"StepHeight", 2700.0 / 68}}},

    // ---- Two flights: n / 2 and n − n / 2 steps, and a section above the last step moves to just past the middle.
    {"a step height of 160: n = 19, flights 9 + 10 of 3000 / 19; a section at step 25 goes to 19 / 2 + 1 = 10",
     &TDbParallelStair::desc,
     {{"SectStepNum", 25}, {"StepHeight", 160.0}},
     {{"StepNum1", 9}, {"StepNum2", 10}, {"StepHeight", 3000.0 / 19}, {"SectStepNum", 10}}},
    {"a height of 3300: n = 22, flights 11 + 11 of 150",
     &TDbParallelStair::desc,
     {{"StairHeight", 3300.0}},
     {{"StepNum1", 11}, {"StepNum2", 11}, {"StepHeight", 150.0}}},
    {"a total of 3, or a height of 500 that gives 3, is refused",
     &TDbParallelStair::desc,
     {{"StepTotalNum", 3, kRefusal}, {"StairHeight", 500.0, kRefusal}},
     {{"StepNum1", 10}, {"StepNum2", 10}, {"StepHeight", 150.0}}},
    {"1050 high, a step height of 300: 3.5 + 0.5 goes up to 4, flights 2 + 2 of 262.5",
     &TDbParallelStair::desc,
     {{"StairHeight", 1050.0}, {"StepHeight", 300.0}},
     {{"StepNum1", 2}, {"StepNum2", 2}, {"StepHeight", 262.5}}},
    {"rails on 9 + 11 steps with treads of 280 may pull back less than 0.5 × 280 × 9 = 1260: −1260 is ignored",
     &TDbParallelStair::desc,
     {{"StepNum1", 9}, {"LayerDist", -1259.0}, {"LayerDist", -1260.0}, {"RotationDist", -1260.0}},
     {{"LayerDist", -1259.0}, {"RotationDist", 60.0}}},
    {"2 × 1100 + 1400 flights fit a stairwell of 3600 exactly, and not one of 3599",
     &TDbParallelStair::desc,
     {{"StairWidth", 1100.0}, {"StairWidth2", 1400.0}, {"SpaceWidth", 3599.0, kRefusal}, {"SpaceWidth", 3600.0}},
     {{"SpaceWidth", 3600.0}}},
    {"a rail stands at least −0.5 × (2200 − 900 − 1200) = −50 from the edge, and less than half a flight",
     &TDbParallelStair::desc,
     {{"RailDistToSide", -50.0}, {"RailDistToSide", -51.0}, {"RailDistToSide", 600.0}},
     {{"RailDistToSide", -50.0}}},
    {"the split three-flight stair, 3150 high, a step height of 100: 31.5 + 0.5 = 32 steps, flights 10 + 10 + 12",
     &TDbDoubleMulStair::desc,
     {{"StepHeight", 100.0}},
     {{"StepTotalNum", 32}, {"StepNum1", 10}, {"StepNum2", 10}, {"StepNum3", 12}, {"StepHeight", 98.4375}}},
    {"the split corner stair's landing may be as wide as its side flights, not narrower",
     &TDbCornerStair::desc,
     {{"SlabSize", 1199.0, kRefusal}, {"SlabSize", 1200.0}},
     {{"SlabSize", 1200.0}}},
    {"the two-flight stair: in a stairwell of 2400 a flight of 1200 fits and 1201 does not; its beam may be 600",
     &TDbRectStair::desc,
     {{"SpaceWidth", 2400.0},
      {"StairWidth", 1201.0, kRefusal},
      {"StairWidth", 1200.0},
      {"BeamThickness", 601.0, kRefusal},
      {"BeamThickness", 600.0}},
     {{"StairWidth", 1200.0}, {"BeamThickness", 600.0}}},
    {"the crossing stair's rails on 11 + 12 steps with treads of 260 pull back less than 260 × 11 × 0.5 = 1430",
     &TDbScissorsStair::desc,
     {{"StepWidth", 260.0}, {"StepTotalNum", 23}, {"RotationDist", -1429.0}, {"RotationDist", -1430.0}},
     {{"StepNum1", 11}, {"StepNum2", 12}, {"RotationDist", -1429.0}}},

    // ---- Three flights round a well, each of (int)(H / h + 0.5) / 3 steps.
    {"a height of 1000 at steps of 150: 7 steps, 2 a flight, of 1000 / 2 / 3",
     &TDbTriangleStair::desc,
     {{"StairHeight", 1000.0}},
     {{"StepNum1", 2}, {"StepHeight", 1000.0 / 6}}},
    {"a height of 800 gives one step a flight, which is ignored",
     &TDbTriangleStair::desc,
     {{"StairHeight", 800.0}},
     {{"StepNum1", 8}, {"StepHeight", 150.0}}},
    {"10 steps a flight of 100, a step height of 170: (int)(3000 / 170 + 0.5) = 18, 6 a flight of 3000 / 18",
     &TDbTriangleStair::desc,
     {{"StairHeight", 3000.0}, {"StepNum1", 10}, {"StepHeight", 170.0}},
     {{"StepNum1", 6}, {"StepHeight", 3000.0 / 18}, {"StairHeight", 3000.0}}},

    // ---- The rectangular corner stair: flights and landings trade steps when flights come and go.
    {"three flights to two: flight two takes the [1400 / 280] = 5 treads of landing two, though 1.4 / 0.28 falls short",
     &TDbRectCornerStair::desc,
     {{"StepWidth", 280.0}, {"SlabSizeTwo", 1400.0}, {"StairNum", "共两跑"}},
     {{"StepNum1", 8}, {"StepNum2", 13}, {"StepHeight", 3600.0 / 21}, {"StairHeight", 3600.0}, {"IsSmmetry", "是"}}},
    {"three flights to two over landing two of 1260: [1260 / 280] = 4 more steps, 8 + 12 of 180",
     &TDbRectCornerStair::desc,
     {{"SlabSizeTwo", 1260.0}, {"StairNum", "共两跑"}},
     {{"StepNum1", 8}, {"StepNum2", 12}, {"StepHeight", 180.0}}},
    {"two flights to three with landing one of 1300 and 6 steps of 275: 1300 + 275 × 4 = 2400 is not more than "
     "2 × 1200, so nothing is shared out and flight three copies flight one",
     &TDbRectCornerStair::desc,
     {{"StairNum", "共两跑"}, {"StepWidth", 275.0}, {"StepNum2", 6}, {"SlabSizeOne", 1300.0}, {"StairNum", "共三跑"}},
     {{"StepNum1", 8}, {"StepNum2", 6}, {"StepNum3", 8}, {"SlabSizeOne", 1300.0}, {"SlabSizeTwo", 1200.0}}},
    {"two flights to three with landing one of 1400 and 8 steps in flight two: [(1400 + 280 × 7 − 2400) / 280] = 3, "
     "flight two keeps 4 steps, the landings (1400 + 280 × 4) × 0.5 = 1260",
     &TDbRectCornerStair::desc,
     {{"StairNum", "共两跑"}, {"StepNum2", 8}, {"SlabSizeOne", 1400.0}, {"StairNum", "共三跑"}},
     {{"StepNum2", 4}, {"StepNum3", 8}, {"SlabSizeOne", 1260.0}, {"SlabSizeTwo", 1260.0}}},
    {"two flights to three with landing one of 2400, exactly twice the flight of 1200, and 2 steps in flight two: the "
     "landing halves to 1200 and 1200, and flight three copies flight one: steps of 3600 / (8 + 2 + 8) = 200",
     &TDbRectCornerStair::desc,
     {{"StairNum", "共两跑"},
      {"StepNum2", 2},
      {"StairWidthOne", 1200.0},
      {"SlabSizeOne", 2400.0},
      {"StairNum", "共三跑"}},
     {{"StepNum1", 8},
      {"StepNum2", 2},
      {"StepNum3", 8},
      {"SlabSizeOne", 1200.0},
      {"SlabSizeTwo", 1200.0},
      {"StepHeight", 200.0}}},
    {"two flights to four with landing one twice as long and as wide as the flights: it halves both ways, exactly",
     &TDbRectCornerStair::desc,
     {{"StairNum", "共两跑"}, {"SlabSizeOne", 2400.0}, {"SlabWidthOne", 2400.0}, {"StairNum", "共四跑"}},
     {{"StepNum1", 8},
      {"StepNum2", 12},
      {"StepNum3", 8},
      {"StepNum4", 12},
      {"SlabSizeOne", 1200.0},
      {"SlabSizeThree", 1200.0},
      {"SlabWidthOne", 1200.0},
      {"SlabWidthThree", 1200.0},
      {"StepHeight", 90.0}}},
    {"three flights to four leave 3 + 8 steps a side; back to three, flights one and three take the [1400 / 280] = 5 "
     "treads of landing one",
     &TDbRectCornerStair::desc,
     {{"StairNum", "共四跑"}, {"SlabWidthOne", 1400.0}, {"StairNum", "共三跑"}},
     {{"StepNum1", 8}, {"StepNum2", 8}, {"StepNum3", 8}, {"StepHeight", 150.0}, {"StairHeight", 3600.0}}},
    {"a count of flight one rounds the step height to a hundredth of a millimetre: 3600 / 26 is 138.46",
     &TDbRectCornerStair::desc,
     {{"StepNum1", 10}},
     {{"StepHeight", 138.46}, {"StairHeight", 3599.96}}},
    {"a rail at the lower end pulls back less than 0.5 × 280 × (10 − 1) = 1260: −1260 is ignored",
     &TDbRectCornerStair::desc,
     {{"StepNum1", 10}, {"RailOutDist", -1259.0}, {"RailOutDist", -1260.0}},
     {{"RailOutDist", -1259.0}}},
    {"a rail stands closer to the edge than half the narrower flight: 600 is ignored",
     &TDbRectCornerStair::desc,
     {{"RailDistToSide", 599.0}, {"RailDistToSide", 600.0}},
     {{"RailDistToSide", 599.0}}},
    {"a flight is at least 300 wide, in either unit",
     &TDbRectCornerStair::desc,
     {{"StairWidthOne", 250.0, kRefusal}, {"StairWidthOne", 300.0}},
     {{"StairWidthOne", 300.0}}},

    // ---- Stairs with schemes of their own.
    {"the multi-flight stair, 3000 high, a step height of 170: (int)(17.65 + 0.5) = 18 steps of 3000 / 18",
     &TDbMultiStair::desc,
     {{"StepHeight", 170.0}},
     {{"StepNum", 18}, {"StepHeight", 3000.0 / 18}}},
    {"the multi-flight stair at a height of 2900: (int)(19.33 + 0.5) = 19 steps of 2900 / 19",
     &TDbMultiStair::desc,
     {{"StairHeight", 2900.0}},
     {{"StepNum", 19}, {"StepHeight", 2900.0 / 19}, {"StairHeight", 2900.0}}},
    {"the multi-flight stair ignores a width of 300 or less, and a section at 0.3 × 150 = 45 or lower",
     &TDbMultiStair::desc,
     {{"StairWidth", 301.0}, {"StairWidth", 300.0}, {"SectHeight", 46.0}, {"SectHeight", 45.0}},
     {{"StairWidth", 301.0}, {"SectHeight", 46.0}}},
    {"an escalator made a moving walk slopes over the whole treads in the run: 3000 / tan 30° / 400 = 12.99, so 12",
     &TDbAutoStair::desc,
     {{"StairHeight", 3000.0}, {"StairFlagTwo", "坡道"}, {"SlopeAngle", 0.0}},
     {{"AutoStairTotalLen", 2 * 1000.0 + 12 * 400}}},
};

bool IsAngle(std::string_view name) { return name.ends_with("Angle"); }

class OneStairInEitherUnit : public DrawingTest,
                             public testing::WithParamInterface<std::tuple<Example, AcDb::UnitsValue>> {
 protected:
  OneStairInEitherUnit() : DrawingTest(std::get<1>(GetParam())) {}

  const Example& Stair() const { return std::get<0>(GetParam()); }
  // Millimetres in the drawing's unit. A length of L millimetres is written as L / 1000 metres, which is the number
  // nearest to the decimal fraction that a user types.
  double MillimetresPerUnit() const { return std::get<1>(GetParam()) == AcDb::kUnitsMeters ? 1000 : 1; }

  Value InDrawing(const char* name, const Value& value) const {
    return value.vt == VT_R8 && !IsAngle(name) ? Value(value.dblVal / MillimetresPerUnit()) : value;
  }
};

TEST_P(OneStairInEitherUnit, GivesWhatItsRuleGives) {
  SCOPED_TRACE(Stair().what);
  const Probe stair(*Stair().kind(), drawing);
  for (const auto& [name, value, answer] : Stair().edits) {
    EXPECT_EQ(stair.Write(name, InDrawing(name, value)), answer) << name << " = " << value.ToString();
  }
  for (const auto& [name, expected] : Stair().after) {
    if (expected.vt == VT_R8) {
      const double millimetres = stair.Number(name) * MillimetresPerUnit();
      EXPECT_NEAR(millimetres, expected.dblVal, 1e-9 * std::abs(expected.dblVal)) << name;
    } else {
      EXPECT_EQ(stair.Read(name), expected.ToString()) << name;
    }
  }
}

std::string NameOf(const testing::TestParamInfo<OneStairInEitherUnit::ParamType>& each) {
  const bool inMetres = std::get<1>(each.param) == AcDb::kUnitsMeters;
  return std::get<0>(each.param).kind()->name() + std::to_string(each.index / 2) +
         (inMetres ? "InMetres" : "InMillimetres");
}

INSTANTIATE_TEST_SUITE_P(, OneStairInEitherUnit,
                         testing::Combine(testing::ValuesIn(kExamples),
                                          testing::Values(AcDb::kUnitsMillimeters, AcDb::kUnitsMeters)),
                         NameOf);

}  // namespace
