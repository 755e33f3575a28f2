// The plain stair and the three single flights.
#include "kernel/Stairs.h"
#include "support/Fixture.h"

namespace {

using PlainStair = DrawingTest;
using ArcFlight = EntityTest<TDbArcStair>;
using StraightFlight = EntityTest<TDbLineStair>;
using FreeFormFlight = EntityTest<TDbCurveStair>;

TEST_F(PlainStair, CreatesNothingButServesAnyFlight) {
  const Probe plain(*TDbStair::desc()), arc(*TDbArcStair::desc(), drawing);
  // Binding without an entity succeeds, but there is nothing behind it to read until an existing
  // flight is bound. The plain stair and the arc name the same value differently, Elevation and
  // Elev.
  EXPECT_EQ(plain.Bind({}, drawing.ModelSpace()), S_OK);
  EXPECT_EQ(plain.Read("Elevation"), "E_ACCESSDENIED");
  EXPECT_EQ(plain.Bind(arc.Id()), S_OK);
  plain.Set({{"Elevation", -450}});
  EXPECT_EQ(arc.Read("Elev"), "-450");
  EXPECT_EQ(plain.Name(1399) + " " + plain.Choices(1) + " " + plain.Picked(201, 1), "E_NOTIMPL E_NOTIMPL 投射阴影");
}

TEST_F(StraightFlight, RoundsToWholeStepsAndHasNoUpperLimit) {
  // The stair is 1500 high. 1500 / 1001 rounds to 1 step, which is refused, while 1500 / 1000 =
  // 1.5 rounds to 2 and gives 750. The count is rounded first and the step height then follows
  // from it.
  EXPECT_EQ(Write("StepHeight", 1001), "E_ACCESSDENIED");
  EXPECT_EQ(RoundTrip("StepHeight", 1000), "750");
  EXPECT_EQ(RoundTrip("StepNum", 300), "300");
  EXPECT_EQ(ReadAll({"StepHeight", "StairHeight"}), "5 1500");
  const long locks = host::state.locksTaken;
  EXPECT_EQ(InOrder({Write("StepNum", 1), Write("StairHeight", 0)}), "E_ACCESSDENIED E_ACCESSDENIED");
  EXPECT_EQ(host::state.locksTaken, locks);
  // A step height of 0, set past the wrapper, leaves nothing to divide the new height by, so the
  // write must be refused.
  Edit([](TDbStair& flight) { flight.SetStepHeight(0); });
  EXPECT_EQ(Write("StairHeight", 3000), "E_ACCESSDENIED");
}

TEST_F(StraightFlight, SideBeamsAreBitsOfThe3DFlag) {
  // Bit 1 must be set for a beam to count, bit 2 is the left beam and bit 4 the right one. Adding
  // a beam to 0 sets bit 1 as well, giving 3. In the last row bit 2 stands without bit 1, so no
  // beam is read, and removing it leaves the 2 as it is.
  const struct {
    int before;
    const char *property, *text;
    int after;
    const char* beams;
  } cases[] = {
      {1, "HasRBeam", "有", 5, "无 有"}, {5, "HasLBeam", "有", 7, "有 有"}, {7, "HasLBeam", "无", 5, "无 有"},
      {7, "HasRBeam", "?", 3, "有 无"},  {0, "HasLBeam", "有", 3, "有 无"}, {0, "HasRBeam", "无", 0, "无 无"},
      {2, "HasLBeam", "无", 2, "无 无"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(std::to_string(each.before) + " " + each.property + " " + each.text);
    Edit([&](TDbStair& flight) { flight.Set3DFlag(each.before); });
    Set({{each.property, each.text}});
    EXPECT_EQ(Kernel().Get3DFlag(), each.after);
    EXPECT_EQ(ReadAll({"HasLBeam", "HasRBeam"}), each.beams);
  }
}

TEST_F(StraightFlight, TheViewCodeKeepsBeamsAndBreakForm) {
  Set({{"HasLBeam", "有"}, {"PaoType", "双剖断"}, {"ViewCtrl", 1}});
  EXPECT_EQ(ReadAll({"ViewCtrl", "HasLBeam", "PaoType"}), "1 有 双剖断");
  EXPECT_EQ(LockedRows(), "HasLBeam HasRBeam HasAscentSlab OnGround");
  // 300 is ignored and the old code stays, whereas the 5 written further down is taken and reads
  // back as 0.
  EXPECT_EQ(RoundTrip("ViewCtrl", 300), "1");
  EXPECT_EQ(RoundTrip("ViewCtrl", 2), "2");
  EXPECT_EQ(Read("PaoType") + " " + Editable("PaoType"), "上剖断 no");
  Set({{"ViewCtrl", 5}});
  EXPECT_EQ(ReadAll({"ViewCtrl", "PaoType"}), "0 无剖断");
  EXPECT_EQ(Picked("ViewCtrl", 3) + " " + Picked("HasLBeam", 5) + " " + Picked("PaoType", 9), "E_NOTIMPL 有 上剖断");
}

TEST_F(StraightFlight, RefusesTheBoundsOfStepAndBeamWidth) {
  // The two widths treat the same bound differently: StairWidth accepts the snap distance itself,
  // while StepWidth must be larger.
  EXPECT_EQ(Write("StairWidth", LumGeLib::_DIST_SNAP), "S_OK");
  EXPECT_EQ(Write("StepWidth", LumGeLib::_DIST_SNAP), "E_ACCESSDENIED");
  Set({{"StairWidth", 1000}, {"BeamThickness", 499}});
  // Exactly half of the 1000 wide flight is refused here, though an arc flight accepts it.
  EXPECT_EQ(Write("BeamThickness", 500), "E_ACCESSDENIED");
}

TEST_F(StraightFlight, ARampLocksItsSteps) {
  Set({{"AsAscent", "是"}});
  EXPECT_EQ(LockedRows(), "StepNum StepHeight StepWidth BeamHeight BeamThickness BeamLayer StepLayer");
  EXPECT_EQ(Editable("StairHeight") + " " + Shown("StairHeight"), "host E_NOTIMPL");
}

TEST_F(ArcFlight, TheSignOfTheSweepIsTheDirection) {
  // SweepAngle is written as an amount that takes the current direction. After 逆时针, 120 is stored
  // as -120 degrees.
  Set({{"StartSide", "?"}, {"SweepAngle", 120}});
  EXPECT_DOUBLE_EQ(Kernel().GetSweepAngle(), -2 * pi / 3);
  EXPECT_EQ(ReadAll({"SweepAngle", "StartSide"}), "120 逆时针");
  // A negative amount turns the direction round: -90 on a counter-clockwise flight becomes +90,
  // which reads as 90 顺时针.
  Set({{"SweepAngle", -90}});
  EXPECT_EQ(ReadAll({"SweepAngle", "StartSide"}), "90 顺时针");
  Set({{"SweepAngle", 0}});
  // An angle of 0 has no sign to carry the side, so choosing 顺时针 is lost and the flight still
  // reads 逆时针.
  EXPECT_EQ(RoundTrip("StartSide", "顺时针"), "逆时针");
  EXPECT_EQ(Choices("StartSide"), "顺时针=1 逆时针=0");
}

TEST_F(ArcFlight, AViewDropsBeamsAndBreakForm) {
  Set({{"HasRBeam", "有"}, {"PaoType", "下剖断"}, {"ViewType", "?"}});
  EXPECT_EQ(ReadAll({"HasRBeam", "PaoType"}) + " " + LockedRows(), "有 下剖断 HasAscentSlab OnGround");
  // Switching the 3D view off clears the beams and the break form, whereas the unknown view text
  // before it left both alone.
  Set({{"ViewType", "关闭三维"}});
  EXPECT_EQ(ReadAll({"HasRBeam", "PaoType"}), "无 无剖断");
  EXPECT_EQ(LockedRows(), "HasLBeam HasRBeam HasAscentSlab OnGround BeamHeight BeamThickness BeamLayer");
  Set({{"ViewType", "关闭二维"}, {"PaoType", "?"}});
  EXPECT_EQ(ReadAll({"ViewType", "PaoType"}), "全部视图 上剖断");
}

TEST_F(ArcFlight, ABeamMayTakeHalfTheWidth) {
  // The flight is 1500 - 500 = 1000 wide, so a beam of 500 is exactly half and is still accepted.
  Set({{"RadiusIn", 500}, {"RadiusOut", 1500}, {"BeamThickness", 500}});
  EXPECT_EQ(Write("BeamThickness", 500.5), "E_ACCESSDENIED");
}

TEST_F(ArcFlight, OnlyTheWallListTakesAnUnknownCookie) {
  for (const char* name : {"HasLBeam", "OnGround", "PaoType", "StartSide"}) EXPECT_EQ(Picked(name, 9), "untouched");
  EXPECT_EQ(Picked("AlongWall", 9), "不靠墙");
}

TEST_F(FreeFormFlight, AlongWallWritesItsTwoBitsAlone) {
  // 0x1000 is the right wall and 0x800 the left. The lowest bit belongs to neither and is set here
  // to show that it survives each write. Unknown text clears both walls and leaves 0x1.
  Edit([](TDbStair& flight) { flight.StairOptionFlags = 0x1801; });
  EXPECT_EQ(Read("AlongWall"), "左右靠墙");
  for (const auto& [text, flags] : {std::pair{"右靠墙", 0x1001u}, {"左靠墙", 0x801u}, {"?", 0x1u}}) {
    Set({{"AlongWall", text}});
    EXPECT_EQ(Kernel().StairOptionFlags, flags) << text;
  }
}

TEST_F(FreeFormFlight, ABeamHasNoUpperBound) {
  EXPECT_EQ(InOrder({Write("BeamThickness", 1e6), Write("BeamThickness", 0)}), "S_OK E_ACCESSDENIED");
  // Both reasons for locking apply at once, and a row that both would lock is listed only once.
  Set({{"ViewType", "关闭三维"}, {"AsAscent", "是"}});
  EXPECT_EQ(LockedRows(), "StepNum StepHeight HasLBeam HasRBeam BeamHeight BeamThickness BeamLayer StepLayer");
}

}  // namespace
