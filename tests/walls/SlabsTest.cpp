// The balcony, the apron and the other small classes beside the wall.
#include "kernel/Walls.h"
#include "support/Fixture.h"

namespace {

using Balcony = EntityTest<TDbBalcony>;
using BalconyInMetres = MetreTest<TDbBalcony>;
using Apron = EntityTest<TDbApron>;
using FloorFrame = EntityTest<TDbFloorRect>;
using WallPatch = EntityTest<TDbWallPatch>;
using WallPatchInMetres = MetreTest<TDbWallPatch>;
using VerticalSlab = EntityTest<TDbVertSlab>;
using Slab = EntityTest<TDbSlab>;

TEST_F(Balcony, TheSlabStaysThinnerThanTheGirder) {
  std::string messages;
  host::state.messageBox = [&](const wchar_t* text) { messages += client::Narrow(text); };
  EXPECT_EQ(Write("SlabThickness", 400), "E_ACCESSDENIED");
  EXPECT_EQ(Write("GirderThickness", 100), "E_ACCESSDENIED");
  EXPECT_EQ(messages, "板厚不能大于梁厚！板厚不能大于梁厚！");
  EXPECT_EQ(RoundTrip("SlabThickness", 399), "399");
  Set({{"HasGirder", "?"}, {"SlabThickness", 120}});
  EXPECT_EQ(ReadAll({"HasGirder", "GirderThickness"}) + " " + LockedRows(), "无 120 GirderThickness");
  Set({{"HasGirder", "有"}});
  EXPECT_EQ(Read("GirderThickness"), "220");
}

TEST_F(Balcony, ClipSwitchAlwaysUpdates) {
  EXPECT_EQ(RoundTrip("RailClipInsu", "否"), "否");
  EXPECT_EQ(Calls(), "UpdateClipEntity (open)");
  EXPECT_EQ(Choices("HasGirder") + " " + Picked("HasGirder", 2), "有=1 无=0 untouched");
}

TEST_F(BalconyInMetres, ANewGirderIsStillAHundredMillimetres) {
  Set({{"HasGirder", "有"}});
  EXPECT_EQ(Read("GirderThickness"), "0.2");
}

TEST_F(Apron, OneWidthForAllSegments) {
  for (const auto& [text, width] : {std::pair{"-20", "-20.00"}, {"-", "0.00"}, {"1.2.3", "1.20"}, {"150", "150.00"}}) {
    EXPECT_EQ(RoundTrip("Dists", text), width);
  }
  for (const char* text : {"1e3", "+5", " 5", "5-", "", "５"}) {
    EXPECT_EQ(RoundTrip("Dists", text), "150.00") << '"' << text << '"';
  }
  EXPECT_EQ(ReadAll({"PathLength", "SideArea", "Volume"}), "7000.00 0.70 0.131");
  Edit([](TDbApron& apron) { apron.SetAllDists(120, 1); });
  EXPECT_EQ(Read("Dists"), "");
}

TEST_F(Apron, ASingleSegmentCannotBeClosed) {
  Set({{"CloseFlag", "是"}, {"Elev", 300}});
  EXPECT_EQ(ReadAll({"PathLength", "Elev"}) + " " + Editable("CloseFlag"), "12000.00 300 E_NOTIMPL");
  EXPECT_EQ(Kernel().GetElevationAt(2), 300);
  EXPECT_EQ(RoundTrip("CloseFlag", "x"), "否");
  Edit([](TDbApron& apron) { apron.SetOutline({{{0, 0}, {1, 0}}, false}, {}); });
  EXPECT_EQ(InOrder({RoundTrip("CloseFlag", "是"), Editable("CloseFlag")}), "否 no");
  EXPECT_EQ(Picked("CloseFlag", 7) + " " + Choices(201), "是 host");
}

TEST_F(Slab, HasNoRules) {
  EXPECT_EQ(RoundTrip("Thickness", -5), "-5");
  EXPECT_EQ(Choices(1) + " " + Editable(1) + " " + Shown(1), "E_NOTIMPL E_NOTIMPL E_NOTIMPL");
  EXPECT_EQ(Element(1, 0).result, E_NOTIMPL);
}

TEST_F(VerticalSlab, ItsEndsTravelAsElevations) {
  Set({{"EndPoint", 300}});
  EXPECT_EQ(Kernel().GetEndPoint(), TADSGePoint3d(2500, 0, 300));
  EXPECT_EQ(ReadAll({"StartPoint", "Volume"}), "0 1.500");
  EXPECT_EQ(Choices("ViewType") + " " + Picked("ViewType", 5), "显示二维=1 关闭二维=0 显示二维");
  EXPECT_EQ(RoundTrip("ViewType", ""), "关闭二维");
}

TEST_F(WallPatch, AnyTextButNoneInsulatesIt) {
  EXPECT_EQ(ReadAll({"Area", "Volume"}), "2.00 6.000");
  Set({{"Insulate", "无"}});
  EXPECT_EQ(Read("SurfLayer") + " " + HiddenRows(), "0 InsuThick");
  EXPECT_EQ(RoundTrip("Insulate", ""), "有");
  EXPECT_EQ(InOrder({Read("SurfLayer"), HiddenRows(), Calls()}), InOrder({"SURFACE", "", ""}));
}

TEST_F(WallPatchInMetres, QuantitiesAreTheSame) { EXPECT_EQ(ReadAll({"Area", "Volume"}), "2.00 6.000"); }

TEST_F(FloorFrame, TheKernelValidatesNameAndHeight) {
  EXPECT_EQ(RoundTrip("FloorName", "2-6"), "2-6");
  EXPECT_EQ(RoundTrip("FloorName", "attic"), "2-6");
  EXPECT_EQ(RoundTrip("FloorHeight", "299.6"), "300");
  EXPECT_EQ(RoundTrip("FloorHeight", "12abc"), "300");
  EXPECT_EQ(RoundTrip("CrossLen", "12abc"), "12");
  EXPECT_EQ(RoundTrip("TextHeight", "abc"), "0.0");
  EXPECT_EQ(RoundTrip("TextColor", 65537), "1");
}

TEST_F(FloorFrame, ItsTextStyleIsTypedIn) {
  const AcDbObjectId style = drawing.AddTextStyle(L"한글");
  EXPECT_EQ(RoundTrip("TextStyle", "한글"), "한글");
  drawing.Erase(style);
  EXPECT_EQ(Read("TextStyle"), "E_FAIL");
  EXPECT_EQ(Choices("TextStyle") + " " + Choices(201), "E_NOTIMPL E_NOTIMPL");
}

TEST_F(FloorFrame, TwoProductsHideTheCross) {
  for (const auto& [product, shown] : {std::pair{14, "no"}, {15, "yes"}, {16, "no"}}) {
    const Override running(g_nProductId, product);
    EXPECT_EQ(Shown("CrossLen"), shown);
  }
}

}  // namespace
