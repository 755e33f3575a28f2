/*
 * Exercises a wall's named properties against the kernel wall beneath them. Tests write through
 * the property side with Set, Write or RoundTrip and check GetBulge, GetStyle and similar on the
 * kernel object, or change the kernel with Edit and read the properties back. Calls() gives the
 * kernel calls recorded since it was last read, so a test drains it before expecting an exact
 * list. Writes within a test build on each other, so the order of steps matters.
 */
#include "kernel/Walls.h"
#include "support/Fixture.h"

namespace {

using Wall = EntityTest<TDbWall>;

const std::string kRedraw = "UpdateAssocObjectGraphics (open)";
// Kept in the order HiddenRows() lists them, because the tests compare one joined string.
const std::string kEnergyRows = "Structure AreaRatio Conductivity InertiaIndex EnUsage IOFeature";

TEST_F(Wall, RadiusBendsAnArcBetweenItsEnds) {
  EXPECT_EQ(RoundTrip("Radius", 2500), "0");
  // On a straight wall the write is dropped: no kernel call, and the row is not shown.
  EXPECT_EQ(InOrder({Calls(), Read("IsArc"), Shown("Radius")}), InOrder({"", "直墙", "no"}));
  // Over the chord of 4000 a radius of 2500 spans 2·asin(0.8); a major arc keeps the rest of the circle.
  const double minor = 2 * std::asin(0.8);
  for (const auto& [before, after] : {std::pair{pi, minor}, {4.0, 2 * pi - minor}}) {
    Edit([&](TDbWall& wall) { wall.SetBulge(before); });
    // 2000 is half the chord. It leaves the bulge alone, even at 4.0 where the actual radius is
    // about 2200, yet still redraws.
    Set({{"Radius", 2000}});
    EXPECT_EQ(Kernel().GetBulge(), before);
    EXPECT_EQ(Calls(), kRedraw);
    EXPECT_EQ(RoundTrip("Radius", 2500), "2500");
    // Bulge is the swept angle in radians: pi becomes about 1.855, while 4.0, already past a half
    // circle, becomes about 4.428.
    EXPECT_DOUBLE_EQ(Kernel().GetBulge(), after);
    // Drains the redraw left by the round trip, which would otherwise join the next pass's list.
    Calls();
  }
  EXPECT_EQ(Read("IsArc") + Shown("Radius"), "弧墙host");
}

TEST_F(Wall, MostWritesRedrawItAndInsulationThicknessesRebuildCorners) {
  const std::tuple<const char*, Value, std::string> cases[] = {{"Elevation", -5, kRedraw},
                                                               {"LeftWidth", 0, kRedraw},
                                                               {"Height", 1, kRedraw},
                                                               {"Scale", 50, kRedraw},
                                                               {"Style", "木", kRedraw},
                                                               {"Usage", "", kRedraw},
                                                               {"Insulate", "双侧", kRedraw},
                                                               {"InsuThick", 50, kRedraw + ", UpdateCorners"},
                                                               {"LeftInsuThick", -1, kRedraw + ", UpdateCorners"},
                                                               {"LayoutRotation", 90, ""},
                                                               {"TopFace", "无", ""},
                                                               {"EnUsage", "外墙", ""},
                                                               {"StemInsulate", "有", ""}};
  for (const auto& [name, value, calls] : cases) {
    Set({{name, value}});
    EXPECT_EQ(Calls(), calls) << name;
  }
  // InsuThick set both sides to 50, then LeftInsuThick changed the left alone, so these two cases
  // must keep their order.
  EXPECT_EQ(ReadAll({"LeftInsuThick", "RightInsuThick", "InsuThick"}), "-1 50 50");
  EXPECT_DOUBLE_EQ(Kernel().GetLayoutRotation(), pi / 2);
}

TEST_F(Wall, WhatTheKernelRefusesIsRefused) {
  // The limits differ: a width of 0 and a height of 1 are accepted above, but a negative width or
  // zero height is not.
  EXPECT_EQ(Write("RightWidth", -1), "E_ACCESSDENIED");
  EXPECT_EQ(Write("Height", 0), "E_ACCESSDENIED");
  EXPECT_EQ(InOrder({ReadAll({"TotalWidth", "Height"}), Calls()}), InOrder({"240 3000", ""}));
}

TEST_F(Wall, QuantitiesLeaveOutTheOpenings) {
  Edit([](TDbWall& wall) { wall.SetHoleArea(2'000'000); });
  // A face is 4000 by 3000, or 12 m², less 2 m² of openings. At 240 thick that gives 10 × 0.24 =
  // 2.4 m³ of wall and 2 × 0.24 = 0.48 m³ of opening.
  EXPECT_EQ(ReadAll({"LSurfaceArea", "RSurfaceArea", "HoleArea", "Volume", "HoleVolume"}),
            "10.00 10.00 2.00 2.400 0.480");
  // A positive bulge puts the left face on the inside of the curve, so it is the shorter one.
  Edit([](TDbWall& wall) { wall.SetBulge(1); });
  EXPECT_LT(Number("LSurfaceArea"), Number("RSurfaceArea"));
}

TEST_F(Wall, NamesTheRoomOnEachSide) {
  const Probe room(*TDbSpace::desc(), drawing);
  room.Set({{"Name", "客厅"}});
  Edit([&](TDbWall& wall) { wall.SetRightSpace(room.Id()); });
  EXPECT_EQ(ReadAll({"LeftSpace", "RightSpace"}), "E_ACCESSDENIED 客厅");
}

TEST_F(Wall, MaterialAndUsageMoveItToItsStandardLayer) {
  EXPECT_EQ(RoundTrip("Style", "混凝土"), "混凝土");
  EXPECT_EQ(Kernel().GetStyle(), 60);
  // Moving the wall to layer 0 first shows that the style write relayers it, even though the style
  // still reads 混凝土.
  Set({{"Layer", "0"}, {"Style", "木"}});
  EXPECT_EQ(ReadAll({"Style", "Layer"}), "混凝土 WALL_CONCRETE");
  Set({{"Usage", "分户墙"}, {"Usage", "卫生隔断"}});
  EXPECT_EQ(ReadAll({"Usage", "EnUsage", "Layer"}), "卫生隔断 分户墙 WALL_PARTITION");
  Set({{"Usage", "矮墙"}});
  EXPECT_EQ(LockedRows(), "Style");
  Set({{"Usage", "虚墙"}});
  EXPECT_EQ(LockedRows(),
            "Elevation LeftWidth RightWidth Height Style Insulate InsuThick LeftInsuThick RightInsuThick StemInsulate "
            "InsulateClose");
  Set({{"Usage", "外墙"}});
  // The original width of 240 does not come back once the wall has been 虚墙.
  EXPECT_EQ(ReadAll({"Usage", "TotalWidth"}), "外墙 0");
}

TEST_F(Wall, InsulationIsInnerAndOuterOnAnExternalWall) {
  const struct {
    const char *feature, *written, *read;
    // Expected insulation per kernel side, 0 being left and 1 right. With 右外 the right side is
    // outer, so writing 左侧 insulates the left and reads back as 内侧. 双内 has no outer side and keeps
    // 左侧 and 右侧.
    bool left, right;
  } cases[] = {{"双内", "右侧", "右侧", false, true}, {"双内", "内侧", "右侧", false, true},
               {"右外", "左侧", "内侧", true, false}, {"右外", "外侧", "外侧", false, true},
               {"左外", "外侧", "外侧", true, false}, {"左外", "内侧", "内侧", false, true},
               {"双外", "内侧", "内侧", true, false}, {"双外", "双侧", "双侧", true, true},
               {"双外", "?", "无", false, false}};
  Set({{"Insulate", "无"}});
  EXPECT_EQ(Read("SurfLayer"), "0");
  for (const auto& each : cases) {
    SCOPED_TRACE(std::string(each.feature) + each.written);
    Set({{"IOFeature", each.feature}});
    EXPECT_EQ(RoundTrip("Insulate", each.written), each.read);
    EXPECT_EQ(Kernel().IsInsulateOnSide(0), each.left);
    EXPECT_EQ(Kernel().IsInsulateOnSide(1), each.right);
  }
  // The last case removed the insulation, but the surface layer stays assigned.
  EXPECT_EQ(Read("SurfLayer"), "SURFACE");
  EXPECT_EQ(Choices("Insulate") + " " + Name(34) + " " + Name(35),
            "无=0 双侧=1 内侧=2 外侧=3 内侧保温厚度 外侧保温厚度");
  Set({{"IOFeature", "双内"}});
  EXPECT_EQ(Choices("Insulate") + " " + Name(34) + " " + Name(35),
            "无=0 双侧=1 左侧=2 右侧=3 左侧保温厚度 右侧保温厚度");
}

TEST_F(Wall, HiddenRowsFollowItsState) {
  EXPECT_EQ(HiddenRows(),
            "Radius " + kEnergyRows + " InsuThick LeftInsuThick RightInsuThick StemInsulate InsulateClose");
  // The energy rows appear only while this object lives, so it must outlast the checks below.
  const client::EnergyApplication energy;
  Set({{"Insulate", "左侧"}});
  EXPECT_EQ(HiddenRows(), "Radius LeftInsuThick RightInsuThick");
  Set({{"Insulate", "双侧"}, {"Usage", "卫生隔断"}});
  Edit([](TDbWall& wall) { wall.freeEnds = {}; });
  // 卫生隔断 hides the energy rows even with the application present, no free ends hides EndClose, and
  // 双侧 swaps the single thickness for one per side.
  EXPECT_EQ(HiddenRows(), "Radius EndClose " + kEnergyRows + " InsuThick");
}

TEST_F(Wall, ListsAndStrayCookies) {
  EXPECT_EQ(Choices("EndClose"), "是=0 否=1");
  EXPECT_EQ(Choices("EnUsage"), "外墙=0 分户墙=1 内墙=2");
  for (const auto& [name, text] : {std::pair{"Style", "untouched"},
                                   {"Usage", "卫生隔断"},
                                   {"TopFace", "有"},
                                   {"EndClose", "否"},
                                   {"EnUsage", "内墙"},
                                   {"IOFeature", "双外"},
                                   {"Insulate", "右侧"},
                                   {"Structure", "E_INVALIDARG"}}) {
    // Cookie 12 is beyond these lists; EndClose and EnUsage, for instance, answer with their last
    // entry.
    EXPECT_EQ(Picked(name, 12), text) << name;
  }
  Edit([](TDbWall& wall) { wall.SetWallFlag(0x85); });
  Set({{"EndClose", "否"}});
  // 否 clears only bit 0x80 and keeps the other flags: 0x85 becomes 0x05.
  EXPECT_EQ(Kernel().GetWallFlag(), 0x05);
}

TEST_F(Wall, ConstructionsComeAndGoWithTheEnergyApplication) {
  EXPECT_EQ(Choices("Structure"), " (缺省)=0");
  EXPECT_EQ(RoundTrip("Structure", "N2 轻质隔墙"), " (缺省)");
  {
    const client::EnergyApplication energy;
    EXPECT_EQ(Choices("Structure"), "N1 内砖墙(缺省)=0 N1 内砖墙=1 N2 轻质隔墙=2");
    EXPECT_EQ(Read("Structure"), "N1 内砖墙(缺省)");
    // A partial name, a default suffix on a non-default entry and a construction for another usage
    // all read as the default. W1 must come last, since the 外墙 check below depends on it.
    for (const char* text : {"N2", "N2 轻质隔墙(缺省)", "W1 外保温砖墙"}) {
      EXPECT_EQ(RoundTrip("Structure", "N1 内砖墙"), "N1 内砖墙");
      EXPECT_EQ(RoundTrip("Structure", text), "N1 内砖墙(缺省)");
    }
    Set({{"EnUsage", "外墙"}});
    // W1 reads without the default suffix because the name written last in the loop was kept and
    // is valid for this usage.
    EXPECT_EQ(ReadAll({"Structure", "Conductivity", "InertiaIndex"}), "W1 外保温砖墙 0.6 4.2");
    Set({{"EnUsage", "分户墙"}});
    EXPECT_EQ(Read("Structure"), "P1 分户砖墙(缺省)");
  }
  // The inner scope has ended the energy application, so the name is blank and the figures are
  // zero.
  EXPECT_EQ(ReadAll({"Structure", "Conductivity", "InertiaIndex"}), " (缺省) 0 0");
}

}  // namespace
