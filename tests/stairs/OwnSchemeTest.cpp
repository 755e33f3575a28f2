// The multi-flight stair, the scissor stair and the escalator, each with a scheme of its own.
#include "kernel/Stairs.h"
#include "stairs/Edits.h"

namespace {

using MultiStair = EntityTest<TDbMultiStair>;
using MultiStairInMetres = MetreTest<TDbMultiStair>;
// Named by what it is, not by its class: the cross stair is the scissor stair (剪刀楼梯), and the scissors stair is
// the crossing stair (交叉楼梯) of the multi-flight tests.
using ScissorStair = EntityTest<TDbCrossStair>;
using Escalator = EntityTest<TDbAutoStair>;
using EscalatorInMetres = MetreTest<TDbAutoStair>;

using OwnScheme = DrawingTest;

TEST_F(OwnScheme, NeitherTextsNorTheViewCodeAreNarrowed) {
  // The three classes do not share one scheme, so the same table runs on a new probe of each.
  // Hangul and ⬆ do not exist in GBK, so a text that passed through that code page would not come
  // back whole. 256 is the first view code that a byte would turn into 0.
  for (const AcRxClass* each : {TDbMultiStair::desc(), TDbCrossStair::desc(), TDbAutoStair::desc()}) {
    SCOPED_TRACE(client::CoclassOf(*each));
    const std::initializer_list<Attempt> attempts = {
        {"TextUp", "위로 ⬆", "위로 ⬆"}, {"TextDown", "아래 ⬇", "아래 ⬇"}, {"ViewCtrl", 255, "255"},
        {"ViewCtrl", 256, kRefusal},    {"ViewCtrl", -1, kRefusal},
    };
    ExpectOutcomes(Probe(*each, drawing), attempts);
  }
}

TEST_F(MultiStair, EachSwitchHasItsBit) {
  const std::tuple<const char*, const char*, unsigned> switches[] = {
      {"OnGround", "是", 0x1},         {"AsAscent", "是", 0x2},           {"HasSlant", "有", 0x4},
      {"RailMake", "有", 0x10},        {"HasLeftBeam", "有", 0x20},       {"HasRightBeam", "有", 0x40},
      {"HasLeftHandRail", "有", 0x80}, {"HasRightHandRail", "有", 0x100}, {"AlongWall", "左靠墙", 0x800},
      {"HasArrow", "有", 0x400},
  };
  // Starting from zero lets the whole word be compared with a single bit. The third text at the
  // end of each round clears the bit again, and because the arrow's bit survives it, the arrow has
  // to come last in the table.
  Edit([](TDbMultiStair& stair) { stair.StairOptionFlags = 0; });
  for (const auto& [name, text, bit] : switches) {
    SCOPED_TRACE(name);
    EXPECT_EQ(RoundTrip(name, text), text);
    EXPECT_EQ(Kernel().StairOptionFlags, bit);
    Set({{name, "?"}});
  }
  EXPECT_EQ(Kernel().StairOptionFlags, 0x400u) << "a third text clears every switch but the arrow";
}

TEST_F(MultiStair, RefusesSomeValuesAndIgnoresOthers) {
  // A refused write names its failure, while an ignored one reads back the value from before: 1200
  // for the width, 1050 for the section's height, and 20, written one row earlier, for the
  // section's step.
  const std::initializer_list<Attempt> attempts = {
      {"StairWidth", 0, kRefusal},      {"StairWidth", 300, "1200"}, {"BeamThickness", 600, "600"},
      {"BeamThickness", 601, kRefusal}, {"RailDist", 0, "0"},        {"RailDist", -1, kRefusal},
      {"SectHeight", 45, "1050"},       {"SectHeight", 46, "46"},    {"SectStepNum", 20, "20"},
      {"SectStepNum", 21, "20"},        {"SectStepNum", 0, "20"},    {"StepNum", 256, kRefusal},
      {"StepNum", 255, "255"},
  };
  ExpectOutcomes(*this, attempts);
}

TEST_F(MultiStairInMetres, TheLeastWidthIsScaled) {
  // The limit of 300 mm is 0.3 in a drawing in metres and is itself excluded, so 0.3 is ignored
  // and 0.31 is taken.
  EXPECT_EQ(RoundTrip("StairWidth", 0.3), "1.2");
  EXPECT_EQ(RoundTrip("StairWidth", 0.31), "0.31");
}

TEST_F(MultiStair, RowsFollowFloorArrowRampAndHandrails) {
  // 顶层 is accepted as another word for the top floor but reads back as 最高层.
  EXPECT_EQ(RoundTrip("LayerType", "顶层"), "最高层");
  EXPECT_EQ(HiddenRows(), "TextUp BeamLayer TextLayer BeamHeight BeamThickness SectHeight");
  EXPECT_EQ(LockedRows(), "BeamLayer HasSlant OnGround");
  // As a ramp the stair trades SectStepNum for SectHeight and locks its step rows. Without
  // handrails the rail rows lock as well but stay visible, and the beam unlocks BeamLayer and
  // shows its own rows.
  Set({{"HasArrow", "无"}, {"AsAscent", "是"}, {"HasRightBeam", "有"}});
  Set({{"HasLeftHandRail", "无"}, {"HasRightHandRail", "无"}});
  EXPECT_EQ(HiddenRows(), "TextHeight FontStyle TextUp TextDown TextLayer SectStepNum");
  EXPECT_EQ(LockedRows(),
            "StepNum StepWidth StepHeight StepLayer RailLayer HandRailLayer RailDist RailWidth RailHeight RailMake");
  EXPECT_EQ(Shown("Elev") + " " + Editable("Elev"), "E_NOTIMPL host");
  EXPECT_EQ(Choices("LayerType") + " " + Picked("LayerType", 5), "首层=0 中间层=1 最高层=2 untouched");
}

TEST_F(ScissorStair, TheSectionStaysWithinTheSteps) {
  Set({{"SectStepNum", 12}, {"StepSumNum", 12}});
  EXPECT_EQ(Read("SectStepNum"), "12");
  // The section is checked when the number of steps is written: 12 fits 12 steps, but with 11 it
  // drops to 5, half of them rounded down. A write to the section itself is held only to a byte,
  // so 255 passes on a stair of 11 steps.
  Set({{"StepSumNum", 11}});
  EXPECT_EQ(Read("SectStepNum"), "5");
  EXPECT_EQ(RoundTrip("SectStepNum", 255), "255");
  EXPECT_EQ(InOrder({Write("SectStepNum", 300), Write("SectStepNum", -1)}), "E_ACCESSDENIED E_ACCESSDENIED");
}

TEST_F(ScissorStair, BasementAndRoofShareOneFlag) {
  const auto state = [&] { return ReadAll({"HasCeller", "HasRoof", "DownDir"}); };
  Set({{"LeftBeam", "有"}, {"RailOutSide", "有"}, {"StairFlag", "首层"}});
  EXPECT_EQ(state() + " " + HiddenRows(), "否 否 右边 TextDown TextLayer DownDir HasRoof UpDir");
  // Each of the two properties acts on its own floor only: the 否 written to HasRoof on the ground
  // floor does not undo the basement, and the one written to HasCeller on the top floor below does
  // not undo the roof.
  Set({{"DownDir", "右边"}, {"HasCeller", "?"}, {"HasRoof", "否"}});
  EXPECT_EQ(state() + " " + HiddenRows(), "是 否 右边 TextDown TextLayer HasRoof UpDir");
  Set({{"StairFlag", "顶层"}, {"HasCeller", "否"}});
  EXPECT_EQ(state() + " " + HiddenRows(), "否 是 右边 TextUp TextLayer HasCeller DownDir");
  Set({{"HasRoof", "是"}});
  EXPECT_EQ(Read("UpDir"), "左边");
  // A middle floor has neither basement nor roof, and the flag they share ends at zero.
  Set({{"StairFlag", "中间层"}, {"HasRoof", "?"}});
  EXPECT_EQ(Kernel().GetSideFlag(), 0);
}

TEST_F(ScissorStair, HasAllThreeRulesForAThirdText) {
  // The starting states are the opposite of the fallbacks, so that each rule shows: the third text
  // turns RailInside on and RailMake off, and the beams keep what they had.
  Set({{"RailInside", "无"}, {"RailMake", "有"}, {"RightBeam", "有"}});
  EXPECT_EQ(Shown("RailMake") + " " + Shown("HasOutsideHandrail"), "no no");
  for (const char* name : {"RailInside", "RailOutSide", "RailMake", "LeftBeam", "RightBeam"}) Set({{name, "abc"}});
  EXPECT_EQ(ReadAll({"RailInside", "RailOutSide", "RailMake", "LeftBeam", "RightBeam"}), "有 有 无 无 有");
  EXPECT_EQ(Choices("HasArrow") + " " + Choices("StartSide") + " " + Choices("HasRoof"),
            "有=1 无=0 左边=0 右边=1 是=0 否=1");
  EXPECT_EQ(Picked("LeftBeam", 7) + " " + Picked("HasCeller", 7) + " " + Picked("UpDir", 2), "有 否 untouched");
}

TEST_F(Escalator, TheTotalWidthIsDerived) {
  // The write of a derived width reports no failure, so the host's counter is what shows that
  // nothing was announced as changed.
  const long announced = host::state.writesAnnounced;
  EXPECT_EQ(RoundTrip("AutoStairTotalWidth", 5000), "1548");
  EXPECT_EQ(host::state.writesAnnounced, announced);
  Set({{"SingleStair", "双梯"}});
  EXPECT_EQ(Write("SpaceWidth", 0), "E_ACCESSDENIED");
  // Two escalators of 1548 make 3096, and the space between them adds the other 500.
  EXPECT_EQ(Read("AutoStairTotalWidth"), "3596");
}

TEST_F(EscalatorInMetres, OnlyTheAllowanceIsScaled) {
  Set({{"StairWidth", 1.2}});
  // The width is already in metres, so only the fixed 548 mm is converted: 1.2 + 0.548 = 1.748.
  EXPECT_EQ(Read("AutoStairTotalWidth"), "1.748");
}

TEST_F(Escalator, BecomesAWalkOfWholeSteps) {
  // At 30 degrees a height of 4500 needs a run of 4500 / tan 30° = 7794, which holds 19 whole
  // steps of 400, so 7600. The other rows have no usable run or step: an angle or step width of
  // zero, a negative step, or a count too large. They must leave the length alone.
  const struct {
    double angle, stepWidth, floorHeight, slopeLength;
  } cases[] = {{30, 400, 4500, 7600}, {0, 400, 4500, 1}, {30, 0, 4500, 1}, {30, -400, 4500, 1}, {30, 400, 1e300, 1}};
  for (const auto& each : cases) {
    // Each round goes back to 扶梯 first, since only the change to 坡道 computes a length. The 1
    // stored afterwards marks a length that was not touched.
    Set({{"StairFlagTwo", "扶梯"}, {"SlopeAngle", each.angle}, {"StairHeight", each.floorHeight}});
    Edit([&](TDbAutoStair& stair) {
      stair.SetStepWidth(each.stepWidth);
      stair.SetSlopeLength(1);
    });
    EXPECT_EQ(RoundTrip("StairFlagTwo", "坡道"), "坡道");
    EXPECT_EQ(Kernel().GetSlopeLength(), each.slopeLength) << each.angle << " " << each.stepWidth;
  }
  Set({{"StairHeight", 4500}, {"StairFlagTwo", "坡道"}});
  EXPECT_EQ(Kernel().GetSlopeLength(), 1) << "it already was a walk";
}

TEST_F(Escalator, OnlyAFlatWalkTakesATotalLength) {
  // On a slope the length follows from the height and the angle, so the total is ignored and 7600
  // stays.
  Set({{"StairFlagTwo", "坡道"}, {"AutoStairTotalLen", 12000}});
  EXPECT_EQ(Kernel().GetSlopeLength(), 7600);
  EXPECT_EQ(LockedRows(), "AutoStairTotalLen AutoStairTotalWidth StepLayer");
  Set({{"SlopeAngle", 0}});
  // The two landings take 1000 each, which leaves 10000 of the 12000 for the walk.
  EXPECT_EQ(RoundTrip("AutoStairTotalLen", 12000), "12000");
  EXPECT_EQ(Kernel().GetSlopeLength(), 10000);
  EXPECT_EQ(LockedRows(), "AutoStairTotalWidth StairFlag StepLayer");
  // Two landings of 1e308 add up to infinity; the write fails before the walk's length is changed.
  Set({{"PlatLength", 1e308}});
  EXPECT_EQ(Write("AutoStairTotalLen", 12000), "E_INVALIDARG") << "what the landings leave overflows";
  EXPECT_EQ(Kernel().GetSlopeLength(), 10000);
}

TEST_F(Escalator, RowsFollowDoublingAndArrowAndTheViewListOffersTwoCodes) {
  EXPECT_EQ(HiddenRows(), "SpaceWidth CrossAppose StepLayer TextLayer Elevation");
  Set({{"SingleStair", "双梯"}, {"StairFlag", "顶层"}});
  EXPECT_EQ(HiddenRows(), "SameDirection StepLayer TextLayer Elevation");
  // Unlike in the stairs above, the floor has no say in the text rows; only the arrow hides them.
  Set({{"SignArrow", "否"}, {"StairFlag", "中间层"}});
  EXPECT_EQ(HiddenRows(), "SameDirection TextHeight FontStyle TextUp TextDown StepLayer TextLayer Elevation");
  EXPECT_EQ(Choices("ViewCtrl"), "由楼层确定=0 关闭二维=2");
  // The list leaves out 1, but picking it still works; 3 is beyond the codes and fails.
  EXPECT_EQ(Picked("ViewCtrl", 1) + " " + Picked("ViewCtrl", 3), "1 E_NOTIMPL");
  Edit([](TDbAutoStair& stair) { stair.SetStairFlag(3); });
  EXPECT_EQ(Read("StairFlag"), "顶层");
}

}  // namespace
