/*
 * Checks how a stair of two to four flights stays consistent when one of its properties is edited.
 * Most tests lay out a known stair directly in the kernel with Start, write through the property
 * wrapper, and read the counts, widths and landings back as one string. The edits under test
 * re-divide the height over the flights, copy flights under symmetry, trade steps for landings
 * when the number of flights changes, and hold landings and rails to the flights beside them. A
 * write that cannot be met must be refused with the whole stair unchanged. Start sets only
 * flights, symmetry, step height and counts, so landing sizes set before it survive it.
 */
#include "kernel/MultiFlightStairs.h"
#include "stairs/Edits.h"

namespace {

using Stair = TDbRectCornerStair;

// Flights and landings 1200 wide, steps of 150 by 280.
class RectCornerStair : public EntityTest<Stair> {
 protected:
  // Sets the kernel directly, so none of the wrapper's re-division runs. Under symmetry the
  // mirrored counts must be given here as well: three flights give 10 8 10 6 and four give 10 8 10
  // 8. A count beyond the last flight is stored too and shows up in Steps.
  void Start(int flights, bool symmetric, std::array<int, 4> steps = {10, 8, 12, 6}) {
    Edit([&](Stair& stair) {
      stair.SetStairNum(flights);
      stair.SetSymmetry(symmetric);
      stair.SetStepHeight(150);
      stair.SetStepNum1(steps[0]);
      stair.SetStepNum2(steps[1]);
      stair.SetStepNum3(steps[symmetric && flights >= 3 ? 0 : 2]);
      stair.SetStepNum4(steps[symmetric && flights == 4 ? 1 : 3]);
    });
  }

  std::string Steps() const { return ReadAll({"StepNum1", "StepNum2", "StepNum3", "StepNum4"}); }
  std::string Widths() const {
    return ReadAll({"StairWidthOne", "StairWidthTwo", "StairWidthThree", "StairWidthFour"});
  }
  std::string LandingWidths() const { return ReadAll({"SlabWidthOne", "SlabWidthTwo", "SlabWidthThree"}); }
  std::string LandingLengths() const { return ReadAll({"SlabSizeOne", "SlabSizeTwo", "SlabSizeThree"}); }

  // Names the stair that Start lays out, for a row that fails.
  static std::string Layout(int flights, bool symmetric) {
    return std::to_string(flights) + " flights" + (symmetric ? ", symmetric" : "");
  }
};

using RectCornerStairInMetres = MetreTest<Stair>;

TEST_F(RectCornerStair, HeightAndStepHeightDivideInDifferentWays) {
  // The two writes place the remainder differently. For 32 steps on three free flights, a new
  // stair height gives 10 12 10, with both spare steps in flight two, while a new step height
  // gives 10 11 11. Four symmetric flights cannot hold 31 steps: the one write ends at 28, the
  // other at 30.
  const std::tuple<int, bool, int, const char*, const char*, const char*> cases[] = {
      // flights, symmetric, steps wanted, the answer of either write, by the stair's height, by the step height
      {2, true, 31, "S_OK", "15 16 12 6", "15 16 12 6"},  {3, true, 32, "S_OK", "10 12 10 6", "10 12 10 6"},
      {3, false, 32, "S_OK", "10 12 10 6", "10 11 11 6"}, {3, false, 31, "S_OK", "10 11 10 6", "10 10 11 6"},
      {4, true, 31, "S_OK", "7 7 7 7", "7 8 7 8"},        {4, false, 31, "S_OK", "7 7 7 10", "7 7 7 10"},
      {4, false, 7, kRefusal, "10 8 12 6", "10 8 12 6"},  // four flights need 8 steps
  };
  for (const auto& [flights, symmetric, steps, answer, byHeight, byStepHeight] : cases) {
    SCOPED_TRACE(Layout(flights, symmetric) + ", " + std::to_string(steps) + " steps wanted");
    Start(flights, symmetric);
    EXPECT_EQ(Write("StairHeight", 150 * steps), answer);
    EXPECT_EQ(Steps(), byHeight);
    // The layout is made again because the first write has changed the counts.
    Start(flights, symmetric);
    // Keeps the stair's height and asks for the step height that yields the wanted count. Two
    // flights of 10 and 8 are 2700 high, and 2700 / 31 asks for 31 steps.
    EXPECT_EQ(Write("StepHeight", Number("StairHeight") / steps), answer);
    EXPECT_EQ(Steps(), byStepHeight);
  }
}

TEST_F(RectCornerStair, OnlyTheFirstTwoFlightsRoundTheStepHeight) {
  Start(3, false);
  Set({{"StepNum1", 11}, {"StepNum4", 20}});
  // The height of 30 * 150 = 4500 is spread over 11 + 8 + 12 = 31 steps. 145.161 is rounded to
  // 145.16, so the stair ends at 31 * 145.16 = 4499.96. Flight four is absent, so its 20 is stored
  // without a new division.
  EXPECT_EQ(ReadAll({"StepHeight", "StairHeight", "StepNum4"}), "145.16 4499.96 20");
  Start(3, false);
  Set({{"StepNum3", 10}});
  // The exact quotient over 10 + 8 + 10 = 28 steps, compared without a tolerance because this edit
  // does not round.
  EXPECT_EQ(Number("StepHeight"), 4500.0 / 28);
}

TEST_F(RectCornerStair, RefusesACountWhoseStepHeightRoundsToNothing) {
  Start(3, false);
  // The stair is 30 * 0.01 = 0.3 high. With 100 steps in flight one there are 120 in all, and 0.3
  // / 120 = 0.0025 rounds to 0. Flight three takes the same 100 because its step height is not
  // rounded.
  Edit([](Stair& stair) { stair.SetStepHeight(0.01); });
  ExpectOutcomes(*this, {{"StepNum1", 100, kRefusal}, {"StepNum2", 100, kRefusal}});
  EXPECT_EQ(Steps() + ", " + Read("StepHeight"), "10 8 12 6, 0.01");
  EXPECT_EQ(RoundTrip("StepNum3", 100), "100");
}

TEST_F(RectCornerStair, AHeightThatOverflowsIsNotRedivided) {
  // Several steps of 1e308 add up to more than a double can hold, so there is no finite height to
  // divide again and the step height must stay as it is.
  Edit([](Stair& stair) { stair.SetStepHeight(1e308); });
  ExpectOutcomes(*this, {{"StepNum1", 9, kRefusal},
                         {"StepNum3", 9, kRefusal},
                         {"StairNum", "共两跑", kRefusal},
                         {"IsSmmetry", "是", kRefusal}});
  EXPECT_EQ(Number("StepHeight"), 1e308);
}

TEST_F(RectCornerStair, AnEditKeepsTheHeightThatTheSymmetryImplies) {
  Start(3, true);
  // Breaks the mirror behind the wrapper's back: the counts are now 10 8 12 although the stair is
  // symmetric, and the height is read from them as 30 * 150 = 4500.
  Edit([](Stair& stair) { stair.SetStepNum3(12); });
  EXPECT_EQ(Read("StairHeight"), "4500");
  Set({{"StepNum3", 11}});
  // The edit starts from the mirrored counts 10 8 10, thus from 28 * 150 = 4200, and not from the
  // 4500 just read. Over 11 + 8 + 11 = 30 steps this makes 140 a step.
  EXPECT_EQ(Steps() + ", " + Read("StairHeight"), "11 8 11 6, 4200");
}

TEST_F(RectCornerStairInMetres, RoundsAndBoundsInMillimetres) {
  Set({{"StairHeight", 4.5}, {"StepNum1", 11}});
  // 4500 / 31 is rounded to 145.16 mm and only then turned into metres. Two decimals of a metre
  // would have given 0.15.
  EXPECT_EQ(Read("StepHeight"), "0.14516");
  ExpectOutcomes(*this, {{"StairWidthOne", 0.25, kRefusal}, {"StairWidthTwo", 0.3, "0.3"}});
}

TEST_F(RectCornerStair, SymmetryCopiesTheFirstTwoFlightsAndKeepsTheHeight) {
  Start(4, false);
  Set({{"StairWidthOne", 1000},
       {"StairWidthTwo", 1100},
       {"SlabWidthOne", 1300},
       {"SlabSizeTwo", 1400},
       {"StepNum4", 10}});
  Set({{"IsSmmetry", "是"}});
  // The count of 10 in flight four had made 40 steps of 135. Symmetry replaces flights three and
  // four by copies, which leaves 36 steps, and the step height makes up for it so that the height
  // stays 5400.
  EXPECT_EQ(Steps() + ", " + Widths() + ", " + Read("StairHeight"), "10 8 10 8, 1000 1100 1000 1100, 5400");
  EXPECT_EQ(LandingWidths() + ", " + LandingLengths(), "1300 1300 1200, 1200 1400 1400");
  // Under symmetry a count written to flight three or four also reaches its twin, so 9 lands in
  // flights one and three and 6 in two and four. The width of flight three does not reach flight
  // one: 900 stays until the edits that follow bring back 1000.
  Set({{"StepNum3", 9}, {"StepNum2", 7}, {"StairWidthThree", 900}, {"StepNum4", 6}});
  EXPECT_EQ(Steps() + ", " + Widths(), "9 6 9 6, 1000 1100 900 1100");
  Set({{"StepNum1", 5}, {"IsSmmetry", "否"}});
  EXPECT_EQ(Steps() + ", " + Widths(), "5 6 5 6, 1000 1100 1000 1100");
}

TEST_F(RectCornerStair, AnotherNumberOfFlightsTradesStepsForLandings) {
  // A landing's size sets how many steps are traded. For a second landing, one length is split in
  // two if each half is at least 1200: 3000 gives 1500 twice. From 1400, flight two gives up 4
  // steps of 280, and (1400 + 1120) / 2 = 1260. Going back, flight two regains the whole steps in
  // 1260, which are 4, and flight one those in a width of 1500, which are 5.
  struct Case {
    int from;
    double firstLength, firstWidth;
    std::array<int, 4> steps;
    const char *to, *stepsAfter, *lengths, *widths;
  };
  const Case cases[] = {
      {2, 3000, 1300, {10, 8, 12, 6}, "共三跑", "10 8 10 6", "1500 1500 1200", "1300 1300 1500"},
      {2, 1400, 1300, {10, 8, 12, 6}, "共三跑", "10 4 10 6", "1260 1260 1200", "1300 1300 1500"},
      {2, 1400, 1300, {10, 3, 12, 6}, "共三跑", "10 3 10 6", "1400 1260 1200", "1300 1200 1500"},  // no room
      {2, 1400, 2600, {10, 8, 12, 6}, "共四跑", "10 4 10 4", "1260 1260 1260", "1300 1300 1300"},
      {2, 1400, 1300, {4, 3, 12, 6}, "共四跑", "4 3 4 3", "1400 1260 1200", "1300 1200 1500"},  // no room
      {3, 1400, 1300, {10, 8, 12, 6}, "共四跑", "6 8 6 8", "1400 1260 1200", "1210 1210 1210"},
      {3, 1400, 1300, {10, 8, 12, 6}, "共两跑", "10 12 12 6", "1400 1260 1200", "1300 1200 1500"},
      {4, 1400, 1300, {10, 8, 12, 6}, "共两跑", "15 12 12 6", "1400 1260 1200", "1300 1200 1500"},
      {4, 1400, 1300, {10, 8, 12, 6}, "共三跑", "15 8 15 6", "1400 1260 1200", "1300 1200 1500"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(&each - cases);
    // All landings are sized on four free flights, where none is absent or a copy. The second
    // Start then changes the flights and counts and leaves the landings alone.
    Start(4, false);
    Set({{"SlabSizeOne", each.firstLength}, {"SlabSizeTwo", 1260}, {"SlabSizeThree", 1200}});
    Set({{"SlabWidthOne", each.firstWidth}, {"SlabWidthTwo", 1200}, {"SlabWidthThree", 1500}});
    Start(each.from, false, each.steps);
    const std::string height = Read("StairHeight");
    EXPECT_EQ(RoundTrip("StairNum", each.to), each.to);
    EXPECT_EQ(Steps(), each.stepsAfter);
    EXPECT_EQ(LandingLengths(), each.lengths);
    EXPECT_EQ(LandingWidths(), each.widths);
    EXPECT_EQ(ReadAll({"StairHeight", "IsSmmetry"}), height + " 是");
  }
}

TEST_F(RectCornerStair, ANumberOfFlightsThatIsNoChangeOrDoesNotFitChangesNothing) {
  Start(3, false);
  // Joining flight two with a landing of 280 * 248 would make 8 + 248 = 256 steps, and 1e308 gives
  // a count that no integer holds. Both must be refused before anything is stored.
  for (const double length : {280.0 * 248, 1e308}) {
    Set({{"SlabSizeTwo", length}});
    const std::string before = Snapshot();
    Set({{"StairNum", "共三跑"}, {"StairNum", "abc"}});
    EXPECT_EQ(Write("StairNum", "共两跑"), kRefusal);
    EXPECT_EQ(Snapshot(), before);
  }
}

// The widths of flights three and four have no least, so the landings bound by them may be negative; a landing that
// goes then takes steps from its flight.
TEST_F(RectCornerStair, NoEditLeavesAFlightWithFewerThanTwoSteps) {
  struct Case {
    int flights;
    bool symmetric;
    std::vector<std::pair<Key, Value>> before;
    const char* name;
    Value value;
  };
  const Case refused[] = {
      // Flight two takes the length of landing two: 8 - 8 steps, 8 - 7.
      {3, false, {{"StairWidthThree", -3000}, {"SlabSizeTwo", -2240}}, "StairNum", "共两跑"},
      {3, false, {{"StairWidthThree", -3000}, {"SlabSizeTwo", -1961}}, "StairNum", "共两跑"},
      {4, false, {{"StairWidthThree", -3000}, {"SlabSizeTwo", -1961}}, "StairNum", "共两跑"},
      // Flight one takes the width of landing three: 10 - 9.
      {4, false, {{"SlabSizeTwo", 1200}, {"StairWidthFour", -3000}, {"SlabWidthThree", -2521}}, "StairNum", "共两跑"},
      {4, false, {{"StairWidthFour", -3000}, {"SlabWidthThree", -2521}}, "StairNum", "共三跑"},
      {3, false, {}, "StepNum1", 1},
      {2, false, {}, "StepNum2", 0},
      {2, false, {}, "StepNum3", -1},
      {4, true, {}, "StepNum4", 1},
      // 3 steps for two flights, 7 for four.
      {2, false, {}, "StairHeight", 450},
      {4, false, {}, "StepHeight", 800},
  };
  for (const Case& each : refused) {
    SCOPED_TRACE(&each - refused);
    Start(each.flights, each.symmetric);
    for (const auto& [key, value] : each.before) ASSERT_EQ(Write(key, value), "S_OK");
    const std::string before = Snapshot();
    // Counts the announced writes to show that a refusal comes before the entity is opened for
    // change, and is not a change taken back.
    const long announced = host::state.writesAnnounced;
    EXPECT_EQ(Write(each.name, each.value), kRefusal);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(host::state.writesAnnounced, announced);
  }

  // Two steps are enough; a part of a step is not counted.
  Start(3, false);
  // -1700 / 280 is -6.07, cut to -6, so flight two keeps 8 - 6 = 2 steps. The height of 4500 over
  // 10 + 2 steps gives 375.
  Set({{"StairWidthThree", -3000}, {"SlabSizeTwo", -1700}, {"StairNum", "共两跑"}});
  EXPECT_EQ(Steps() + ", " + ReadAll({"StepHeight", "StairHeight"}), "10 2 12 6, 375 4500");
  Start(4, false);
  // -2240 / 280 is exactly -8, so flight one keeps 10 - 8 = 2 steps and flight three copies it.
  // The height of 5400 over 12 steps gives 450.
  Set({{"StairWidthFour", -3000}, {"SlabWidthThree", -2240}, {"StairNum", "共三跑"}});
  EXPECT_EQ(Steps() + ", " + ReadAll({"StepHeight", "StairHeight"}), "2 8 2 6, 450 5400");
}

TEST_F(RectCornerStair, LandingsAreNeverSmallerThanTheirFlights) {
  Start(4, false);
  Set({{"SlabSizeTwo", 1600}, {"StairWidthOne", 1500}, {"StairWidthThree", 1100}, {"StairWidthFour", 1000}});
  EXPECT_EQ(LandingLengths(), "1500 1600 1500");
  // A landing that is too small is raised to the width of its flight, while a flight narrower than
  // 300 is refused. The bounds come from different flights: landing two may not be shorter than
  // flight three is wide (1100), nor landing three narrower than flight four (1000).
  ExpectOutcomes(*this, {{"StairWidthOne", 299, kRefusal},
                         {"SlabSizeOne", 800, "1500"},
                         {"SlabSizeTwo", 900, "1100"},
                         {"SlabWidthThree", 0, "1000"},
                         {"SlabWidthTwo", 0, "1200"},
                         {"SlabSizeThree", 2000, "2000"}});
  Start(4, true);
  Set({{"StairWidthOne", 1300}, {"StairWidthTwo", 1250}});
  EXPECT_EQ(Widths() + ", " + LandingLengths() + ", " + LandingWidths(),
            "1300 1250 1300 1250, 1500 1300 1300, 1250 1250 1250");
  // Under symmetry a landing's copy passes the edit on to its twin: width two also sets width one,
  // and length three also sets length two.
  Set({{"SlabWidthTwo", 1400}, {"SlabSizeThree", 1700}});
  EXPECT_EQ(LandingLengths() + ", " + LandingWidths(), "1500 1700 1700, 1400 1400 1250");
  Start(2, true);
  Set({{"SlabWidthTwo", 2000}});
  // Landing two is absent with two flights, so the 2000 written to it is not kept. It reads 1250,
  // the width of flight two, and landing one keeps its 1400.
  EXPECT_EQ(LandingWidths(), "1400 1250 1250");
}

TEST_F(RectCornerStair, RailsAreBoundByTheFlightAtTheirEnd) {
  const std::tuple<int, bool, int> lastFlights[] = {
      {2, true, 8}, {3, false, 12}, {3, true, 10}, {4, false, 6}, {4, true, 8}};
  for (const auto& [flights, symmetric, steps] : lastFlights) {
    SCOPED_TRACE(Layout(flights, symmetric) + ", " + std::to_string(steps) + " steps in the last");
    Start(flights, symmetric);
    // The rail may be drawn in by less than half the run of the last flight. With 8 steps the run
    // is 7 * 280 = 1960, so -979 is taken, while -980 is ignored without an error and the old
    // value stays.
    const int bound = -140 * (steps - 1);
    Set({{"RailOutDistDown", bound + 1}, {"RailOutDistDown", bound}});
    EXPECT_EQ(Number("RailOutDistDown"), bound + 1);
  }
  ExpectOutcomes(*this, {{"RailOutDist", -1260, "60"},
                         {"RailOutDist", -1259, "-1259"},
                         {"StairWidthTwo", 1000, "1000"},
                         {"RailDistToSide", -900, "-900"},
                         {"RailDistToSide", 500, "-900"}});
}

TEST_F(RectCornerStair, ThePaletteHidesAbsentFlightsAndCopies) {
  Set({{"LeftBeam", "有"}, {"HasOutRail", "有"}});
  const std::tuple<int, bool, std::string> cases[] = {
      {2, false,
       "IsSmmetry StairWidthThree StairWidthFour StepNum3 StepNum4 SlabWidthTwo SlabSizeTwo SlabWidthThree "
       "SlabSizeThree "},
      {3, false, "StairWidthFour StepNum4 SlabWidthThree SlabSizeThree "},
      {3, true, "StairWidthThree StairWidthFour StepNum3 StepNum4 SlabWidthTwo SlabWidthThree SlabSizeThree "},
      {4, true, "StairWidthThree StairWidthFour StepNum3 StepNum4 SlabWidthTwo SlabSizeThree "},
      {4, false, ""},
  };
  for (const auto& [flights, symmetric, hidden] : cases) {
    Start(flights, symmetric);
    EXPECT_EQ(HiddenRows(), hidden + "TextLayer");
  }
  // Works on the last case, four free flights, where no landing row was hidden, so the landing
  // rows that vanish here do so because of HasSlab.
  Set({{"HasSlab", "无"}, {"StairFlag", "首层"}});
  EXPECT_EQ(HiddenRows(),
            "TextDown HasRailConnect SlabThickness SlabWidthOne SlabSizeOne SlabWidthTwo SlabSizeTwo SlabWidthThree "
            "SlabSizeThree TextLayer");
}

}  // namespace
