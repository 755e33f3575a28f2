// Every stair that re-divides keeps one law: its steps times its step height make its height.
#include "support/Fixture.h"

namespace {

// One stair to test: its coclass, the properties that make up its step count, and the edits that
// bring it into the wanted form. A flight that occurs more than once in the stair is listed as
// often, as with the three equal flights of ComTriangleStair.
struct Stair {
  std::string coclass;
  std::vector<const char*> flights;  // the counts that add up to the steps
  // The property that holds the sum of the counts, where the stair has one. It is edited like a
  // count but is not added to the steps.
  const char* total = nullptr;
  std::vector<std::pair<const char*, const char*>> setUp{};
  double slack = 1e-9;  // by how much a step may miss its share of the height
};

// Half of the second decimal, the most that rounding a step height to two decimals can move it.
constexpr double kRounded = 0.005;

// The setUp edits run in order. A change of StairNum turns symmetry on, so the free stair of four
// flights has to switch it off afterwards.
const Stair kStairs[] = {
    {"ComLineStair", {"StepNum"}},
    {"ComArcStair", {"StepNum"}},
    {"ComCurveStair", {"StepNum"}},
    {"ComMultiStair", {"StepNum"}},
    {"ComCrossStair", {"StepSumNum"}},
    {"ComParallelStair", {"StepNum1", "StepNum2"}, "StepTotalNum"},
    {"ComCornerStair", {"StepNum1", "StepNum2"}, "StepTotalNum"},
    {"ComRectStair", {"StepNum1", "StepNum2"}, "StepTotalNum"},
    {"ComScissorsStair", {"StepNum1", "StepNum2"}, "StepTotalNum"},
    {"ComDoubleMulStair", {"StepNum1", "StepNum2", "StepNum3"}, "StepTotalNum"},
    {"ComTriangleStair", {"StepNum1", "StepNum1", "StepNum1"}},
    {"ComRectCornerStair", {"StepNum1", "StepNum2"}, nullptr, {{"StairNum", "共两跑"}}, kRounded},
    {"ComRectCornerStair", {"StepNum1", "StepNum2", "StepNum3"}, nullptr, {}, kRounded},
    {"ComRectCornerStair", {"StepNum1", "StepNum2", "StepNum3"}, nullptr, {{"IsSmmetry", "是"}}, kRounded},
    {"ComRectCornerStair",
     {"StepNum1", "StepNum2", "StepNum3", "StepNum4"},
     nullptr,
     {{"StairNum", "共四跑"}},
     kRounded},
    {"ComRectCornerStair",
     {"StepNum1", "StepNum2", "StepNum3", "StepNum4"},
     nullptr,
     {{"StairNum", "共四跑"}, {"IsSmmetry", "否"}},
     kRounded},
};

// Throws on an unknown name, so a misspelt row fails while its test is being set up and no null
// class is passed on.
const AcRxClass& ClassOf(const std::string& coclass) {
  for (const AcRxClass* each : client::EntityClasses()) {
    if (client::CoclassOf(*each) == coclass) return *each;
  }
  throw std::runtime_error("no class " + coclass);
}

class Redivision : public DrawingTest, public testing::WithParamInterface<Stair> {
 protected:
  // Whether the edit changed the stair. The edits are numbered, so that a failure names the step of the chain.
  bool Check(const std::string& name, const Value& value) {
    edit = "edit " + std::to_string(++edits) + ": " + name + " = " + value.ToString();
    SCOPED_TRACE(edit);
    const std::string before = probe.Snapshot();
    // The height that the stair must have afterwards: the new one if the height itself is written,
    // otherwise the one from before. It has to be read before the write.
    const double height = name == "StairHeight" ? value.dblVal : probe.Number("StairHeight");
    const std::string result = probe.Write(name, value);
    if (result != "S_OK") {
      EXPECT_EQ(result, "E_ACCESSDENIED");
      EXPECT_EQ(probe.Snapshot(), before);
    }
    // An accepted write that changes nothing counts as no change, so the law is not checked for it
    // and false is returned, just as for a refusal.
    if (probe.Snapshot() == before) return false;

    double steps = 0;
    for (const char* flight : GetParam().flights) {
      EXPECT_GE(probe.Number(flight), 2) << flight;
      steps += probe.Number(flight);
    }
    // Compares with the share of the expected height, while the next check uses the step height as
    // stored. A rounded step height may therefore miss its share, but steps and height must still
    // agree with each other.
    EXPECT_NEAR(probe.Number("StepHeight"), height / steps, GetParam().slack);
    EXPECT_NEAR(probe.Number("StairHeight"), steps * probe.Number("StepHeight"), 1e-6);
    // Counts are passed as int and heights as double, so this picks out the counts. They must be
    // stored as written, whereas a wanted step height may be adjusted to fit whole steps.
    if (value.vt == VT_I4) {
      EXPECT_EQ(probe.Number(name), value.lVal);
    }
    return true;
  }

  Probe probe{ClassOf(GetParam().coclass), drawing};
  int edits = 0;
  std::string edit;  // the last one made
};

// Each edit starts from what the one before has left. The values straddle the least totals and the kernel's bytes.
TEST_P(Redivision, AnEditKeepsTheLawOrChangesNothing) {
  for (const auto& [name, text] : GetParam().setUp) probe.Set({{name, text}});
  std::vector<const char*> counts = GetParam().flights;
  if (GetParam().total) counts.push_back(GetParam().total);

  EXPECT_TRUE(Check("StairHeight", 4321.0)) << edit;
  EXPECT_TRUE(Check("StepHeight", 110.0)) << edit;
  // The cast keeps the value an integer, which Check needs in order to compare the count read
  // back.
  for (const char* count : counts) EXPECT_TRUE(Check(count, static_cast<int>(probe.Number(count)) + 1)) << edit;
  for (const char* name : {"StairHeight", "StepHeight"}) {
    for (const double absurd : {0.0, -150.0, 1e12, 1e308}) EXPECT_FALSE(Check(name, absurd)) << edit;
  }

  // The result of Check is ignored because either outcome is allowed here; what counts are the
  // checks inside it. At 150 a step, 76650 asks for 511 steps, one more than two flights of 255
  // hold, and 114600 asks for 764, one less than three such flights.
  for (const double height : {3000.0, 460.0, 2625.0, 60000.0, 76650.0, 114600.0, 4500.0}) {
    Check("StairHeight", height);
    for (const double step : {170.0, 1000.0, 9.0, 5.0, 150.0}) Check("StepHeight", step);
    for (const char* count : counts) {
      // The list ends with 11, so the next count is tried on a stair of moderate size whenever the
      // 11 is accepted.
      for (const int steps : {-1, 0, 1, 2, 255, 256, 511, 764, 32767, 11}) Check(count, steps);
    }
    Check("StepHeight", 150.0);
  }
}

// The index keeps the names apart, since ComRectCornerStair occurs five times and test names must
// be unique.
INSTANTIATE_TEST_SUITE_P(, Redivision, testing::ValuesIn(kStairs),
                         [](const auto& each) { return each.param.coclass + std::to_string(each.index); });

using StairSizes = DrawingTest;

TEST_F(StairSizes, ZeroIsRefusedEitherBeforeTheLockOrOnceOpen) {
  using Names = std::vector<const char*>;
  // Takes the list by value and adds the sizes that these stairs refuse in common before the lock.
  const auto usualAnd = [](Names names) {
    names.insert(names.end(), {"StairHeight", "StepHeight", "StepWidth", "RailWidth", "BeamHeight", "SlabThickness"});
    return names;
  };
  const std::tuple<const char*, Names, Names> stairs[] = {
      {"ComCurveStair", {"StairHeight", "StepHeight"}, {}},
      {"ComMultiStair", {"StairHeight", "StepHeight"}, {}},
      {"ComParallelStair", usualAnd({"SpaceWidth"}), {"StairWidth", "StairWidth2", "BeamThickness"}},
      {"ComCornerStair", usualAnd({"SideStairWidth"}), {"MidStairWidth", "BeamThickness"}},
      {"ComDoubleMulStair", usualAnd({"MidPlatWidth"}), {"SideStairWidth", "MidStairWidth", "BeamThickness"}},
      {"ComRectStair", usualAnd({}), {"SpaceWidth", "StairWidth", "BeamThickness"}},
      {"ComScissorsStair", usualAnd({"SpaceWidth"}), {"StairWidth", "BeamThickness"}},
      {"ComRectCornerStair", usualAnd({}), {}}};
  for (const auto& [coclass, beforeTheLock, onceOpen] : stairs) {
    SCOPED_TRACE(coclass);
    const Probe stair(ClassOf(coclass), drawing);
    // Returns how many locks the refused write took: 0 if the value alone was enough to refuse it,
    // 1 if the entity had to be opened first. A size that moves from one group to the other fails
    // here even though the answer is the same.
    const auto locksOfRefusal = [&](const char* name) {
      const long before = host::state.locksTaken;
      EXPECT_EQ(stair.Write(name, 0), "E_ACCESSDENIED") << name;
      return host::state.locksTaken - before;
    };
    for (const char* name : beforeTheLock) EXPECT_EQ(locksOfRefusal(name), 0) << name;
    for (const char* name : onceOpen) EXPECT_EQ(locksOfRefusal(name), 1) << name;
  }
}

}  // namespace
