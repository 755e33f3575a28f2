// The free-form, pyramid and gable roofs, and the dormer.
#include "kernel/Roofs.h"
#include "support/Fixture.h"

namespace {

using FreeFormRoof = EntityTest<TDbSlopeRoof>;
using PyramidRoof = EntityTest<TDbCuspRoof>;
using GableRoof = EntityTest<TDbDualSlopeRoof>;
using Dormer = EntityTest<TDbDormer>;

// Cookies run three to a vertex, so 7 is Y of vertex 2 and makes that vertex current. Cookie 12
// lies past the four vertices; it fails and leaves vertex 2 current.
TEST_F(FreeFormRoof, VertexAndSlopeFollowTheElementReadLast) {
  EXPECT_EQ(Element(2, 7).ToString(), "6000");
  EXPECT_EQ(Element(2, 12).result, E_INVALIDARG);
  EXPECT_EQ(Read("Vertex"), "(9000, 6000, 3000)");
  Set({{"SlopeAngle", 45}, {"Vertex", Value::Point({1, 2, 3})}});
  EXPECT_DOUBLE_EQ(Kernel().GetSlopeAngle(2), pi / 4);
  EXPECT_EQ(Write("SlopeAngle", -INFINITY), "E_INVALIDARG");
  // The Z of 3 in the written vertex is dropped: the elevation is one value for the whole outline
  // and stays 3000.
  EXPECT_EQ(ReadAll({"SlopeAngle", "Elevation"}), "45 3000");

  // Writing an element moves the current vertex too. Cookie 4 is Y of vertex 1, whose slope is
  // still 30.
  EXPECT_EQ(SetElement(2, 4, -5), S_OK);
  EXPECT_EQ(InOrder({RoundTrip("Elevation", 7), Read("SlopeAngle")}), "7 30");
  EXPECT_EQ(Elements(*this, 2), "顶点 X, 顶点 Y, 顶点 Z: (0 0 7) (9000 -5 7) (1 2 7) (0 6000 7)");
  EXPECT_TRUE(host::state.temporaryVectors.empty());
  EXPECT_EQ(Choices(1) + " " + Element(1, 0).ToString(), "E_NOTIMPL (empty)");
}

// The current vertex is kept as an index, which can outlive the outline. Both properties must
// check it against the outline as it is now, and do so before a write is announced.
TEST_F(FreeFormRoof, ACurrentVertexThatIsGoneIsRefused) {
  Element(2, 0);
  Edit([](TDbSlopeRoof& roof) { roof.SetOutline({}, {}); });
  EXPECT_EQ(ReadAll({"Vertex", "SlopeAngle", "Elevation"}), "E_INVALIDARG E_INVALIDARG 0");
  const long announced = host::state.writesAnnounced;
  EXPECT_EQ(InOrder({Write("SlopeAngle", 10), Write("Vertex", Value::Point({1, 2, 3}))}), "E_INVALIDARG E_INVALIDARG");
  EXPECT_EQ(host::state.writesAnnounced, announced);
}

TEST_F(PyramidRoof, BadSizesAreIgnoredOnceItIsOpen) {
  const std::string before = Snapshot();
  const double tolerance = LumGeLib::_DIST_SNAP;
  // A length of exactly the tolerance is already too small, and an overhang of −tolerance already
  // too negative; half of that still passes and reads as 0.
  Set({{"Height", 0}, {"Radius", tolerance}, {"SlabThick", -1}, {"EavesLen", -tolerance}});
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(RoundTrip("EavesLen", -tolerance / 2), "0");
  Set({{"Height", 1}, {"Radius", 2}, {"SlabThick", 3}, {"EavesLen", 4}, {"Rotate", 90}});
  EXPECT_EQ(ReadAll({"Height", "Radius", "SlabThick", "EavesLen"}), "1 2 3 4");
  EXPECT_DOUBLE_EQ(Kernel().GetRotation(), pi / 2);
}

TEST_F(PyramidRoof, TheNumberOfSidesDoesNotWrap) {
  EXPECT_EQ(RoundTrip("SideNum", 255), "255");
  // The answers matter here, not just the value read afterwards: in eight bits −1 would wrap to
  // 255, which is what the roof holds already, and 260 would wrap to 4.
  EXPECT_EQ(InOrder({Write("SideNum", 260), Write("SideNum", -1)}), "E_ACCESSDENIED E_ACCESSDENIED");
  EXPECT_EQ(Read("SideNum"), "255");
}

TEST_F(GableRoof, TheAnglesFollowTheHeightWhereTheyCan) {
  Set({{"LeftSlopeAng", 20}});
  EXPECT_EQ(ReadAll({"LeftSlopeAng", "RightSlopeAng"}), "20 45");
  // An angle of 95 is taken as it comes, while a height or slab of 0 is dropped.
  Set({{"RightSlopeAng", 95}, {"RoofHeight", 0}, {"SlabThick", 0}});
  EXPECT_EQ(ReadAll({"LeftSlopeAng", "RightSlopeAng", "RoofHeight", "SlabThick"}), "20 95 3000 200");

  // Each angle is atan(height / span): 1000 / 1000 gives 45° and 1000 / 1732 gives 30°.
  Edit([](TDbDualSlopeRoof& roof) { roof.leftSpan = 1000, roof.rightSpan = 1000 * std::sqrt(3); });
  Set({{"RoofHeight", 1000}});
  EXPECT_EQ(ReadAll({"LeftSlopeAng", "RightSlopeAng"}), "45 30");
  // One span of 0 keeps both angles as they were, though the right one could be worked out as
  // atan(500 / 1732) = 16°. The height is still stored.
  Edit([](TDbDualSlopeRoof& roof) { roof.leftSpan = 0; });
  Set({{"RoofHeight", 500}});
  EXPECT_EQ(ReadAll({"LeftSlopeAng", "RightSlopeAng", "RoofHeight"}), "45 30 500");
}

// The limit flag swaps the rows: without it the height is hidden, with it the angles are locked. A
// locked row still accepts a write through the property, as the 10 shows.
TEST_F(GableRoof, TheHeightLimitBindsThePaletteAlone) {
  EXPECT_EQ(HiddenRows() + "/" + LockedRows(), "RoofHeight/");
  Edit([](TDbDualSlopeRoof& roof) { roof.SetHeightLim(1); });
  EXPECT_EQ(HiddenRows() + "/" + LockedRows(), "/LeftSlopeAng RightSlopeAng");
  EXPECT_EQ(RoundTrip("LeftSlopeAng", 10), "10");
  EXPECT_EQ(Editable("Elev") + " " + Shown("Elev"), "host host");
}

TEST_F(Dormer, TheTypeDecidesWhichSlopeValueIsEditable) {
  EXPECT_EQ(Choices("DormerType") + " " + Picked("DormerType", 5),
            "三角坡=0 双坡=1 三坡=2 梯形坡=3 平顶窗=4 untouched");
  const std::pair<const char*, const char*> locked[] = {
      {"三坡", "SlopeGrade SlopeHeight"}, {"梯形坡", "SlopeGrade"}, {"平顶窗", "SlopeHeight"}};
  for (const auto& [type, rows] : locked) {
    EXPECT_EQ(RoundTrip("DormerType", type), type);
    EXPECT_EQ(LockedRows(), rows);
  }
  // An unknown text leaves the type alone, and SlopeHeight takes −1 even though its row is locked
  // for this type.
  EXPECT_EQ(InOrder({RoundTrip("DormerType", "?"), RoundTrip("SlopeHeight", -1)}), "平顶窗 -1");
  EXPECT_EQ(Editable("Label"), "host");
}

// Every field gets a value of its own, so a write that lands in a neighbouring field shows up in
// the final read. DormerType is never written and must keep its default.
TEST_F(Dormer, AWriteLeavesTheRestOfItsRecordAlone) {
  const std::initializer_list<Key> sizes = {"WallWidth",  "WallHeight",  "WallThickness", "WinWidth",    "WinHeight",
                                            "SlopeGrade", "SlopeHeight", "SlabThickness", "ExtendEaves", "ExtendHill"};
  const std::initializer_list<Key> layers = {"RoofLayer",  "CeilingLayer", "SlabLayer", "WallLayer",
                                             "FrameLayer", "GlassLayer",   "TextLayer"};
  for (int number = 0; const Key& size : sizes) Write(size, ++number);
  for (std::string name = "A"; const Key& layer : layers) {
    // The layer is added to the drawing before its name is written to the dormer.
    drawing.AddLayer(client::Widen(name).c_str());
    Write(layer, name);
    ++name[0];
  }
  EXPECT_EQ(ReadAll(sizes) + " " + Read("DormerType") + " " + ReadAll(layers),
            "1 2 3 4 5 6 7 8 9 10 双坡 A B C D E F G");
}

TEST_F(Dormer, OffersTheDrawingsTextStyles) {
  drawing.AddTextStyle(L"宋体");
  EXPECT_EQ(Choices("TextStyle"), "Standard=0 宋体=1");
}

}  // namespace
