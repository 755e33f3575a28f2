#include "kernel/Walls.h"
#include "support/Fixture.h"

namespace {

using Column = EntityTest<TDbColumn>;
using ColumnInMetres = MetreTest<TDbColumn>;

TEST_F(Column, AChangeOfShapeKeepsTheDiameter) {
  Set({{"Deep", 300}, {"SectionShapeText", "正六边形"}});
  EXPECT_EQ(ReadAll({"SideLength", "Diameter", "Rotation"}), "250 500 0");
  Set({{"Width", 300}});
  EXPECT_EQ(Read("Diameter"), "600");
  Set({{"SectionShapeText", "正三角形"}});
  EXPECT_EQ(Number("Diameter"), 600);
  EXPECT_NEAR(Number("SideLength"), 600 * std::cos(pi / 6), 1e-9);  // the side of a triangle in a circle of 600
  const TADSGePoint3d first = *Kernel().GetOutlinePoly()[0];
  EXPECT_NEAR(std::atan2(first.y, first.x), 7 * pi / 6 - 2 * pi, 1e-12);
  Set({{"SectionShapeText", "圆形"}, {"Diameter", 500}, {"Rotation", 30}, {"Deep", 900}});
  EXPECT_EQ(ReadAll({"Diameter", "Rotation", "SectionArea", "SectionPerimeter"}), "500 0 0.20 1.5708");
  Set({{"SectionShapeText", "矩形"}});
  EXPECT_EQ(ReadAll({"Width", "Deep"}), "500 300");
}

TEST_F(Column, ASectionBeyondTheLargestNumberIsRefused) {
  Set({{"SectionShapeText", "正三角形"}, {"SideLength", 1.7e308}});
  const long announced = host::state.writesAnnounced;
  EXPECT_EQ(Write("SectionShapeText", "圆形"), "E_INVALIDARG");
  EXPECT_EQ(host::state.writesAnnounced, announced);
  EXPECT_EQ(ReadAll({"SectionShapeText", "SideLength"}), "正三角形 1.7e+308");
  Set({{"SectionShapeText", "正六边形"}});
  EXPECT_NEAR(Number("SideLength") / (1.7e308 / std::sqrt(3)), 1, 1e-12);
  Set({{"SectionShapeText", "正八边形"}});
  const double side = Number("SideLength");
  EXPECT_EQ(Write("SideLength", 1.7e308), "E_INVALIDARG");
  EXPECT_EQ(Number("SideLength"), side);
}

TEST_F(Column, RotationIsAbsoluteAndOfAnySize) {
  Edit([](TDbColumn& column) { column.SetLocation({1000, 2000}); });
  Set({{"Width", 400}, {"Deep", 600}, {"Rotation", 90}, {"Rotation", 90}});
  EXPECT_EQ(ReadAll({"Width", "Deep", "Rotation"}), "400 600 90");
  EXPECT_NEAR(Kernel().GetOutlinePoly()[0]->Distance2d({1300, 1800}), 0, 1e-9);
  Set({{"SectionShapeText", "正八边形"}, {"Rotation", 1e300}});
  EXPECT_EQ(RoundTrip("Rotation", -720 + 20), "20");
  EXPECT_EQ(Read("Diameter"), "400");
}

TEST_F(Column, WhatCannotBeBuiltIsIgnored) {
  EXPECT_EQ(RoundTrip("Width", 0), "500");
  EXPECT_EQ(RoundTrip("Deep", -1), "500");
  EXPECT_EQ(RoundTrip("SectionShapeText", "工字形"), "异形柱");
  EXPECT_EQ(RoundTrip("Width", 600), "500");
  Calls();
  const long announced = host::state.writesAnnounced;
  EXPECT_EQ(RoundTrip("SectionShapeText", "矩形"), "异形柱");
  EXPECT_EQ(Calls(), "");
  EXPECT_EQ(host::state.writesAnnounced, announced) << "an ignored change leaves no undo step";
}

TEST_F(Column, UpdatesTheCornersOnceItIsClosed) {
  const std::tuple<const char*, Value, const char*> cases[] = {{"Width", 0, "UpdateCorners"},
                                                               {"Rotation", 5, "UpdateCorners"},
                                                               {"Style", "木", "UpdateCorners"},
                                                               {"Type", "矮柱", "UpdateCorners"},
                                                               {"Insulate", "有", "UpdateCorners"},
                                                               {"InsulateThick", 500, "UpdateCorners"},
                                                               {"InsulateThick", -0.005, "UpdateCorners"},
                                                               {"InsulateThick", 500.02, ""},
                                                               {"InsulateThick", -0.01, ""},
                                                               {"Height", 2800, ""},
                                                               {"TopFace", "无", ""}};
  for (const auto& [name, value, calls] : cases) {
    Set({{name, value}});
    EXPECT_EQ(Calls(), calls) << name;
  }
  EXPECT_EQ(ReadAll({"InsulateThick", "InsulateLayer"}), "-0.005 SURFACE");
}

TEST_F(Column, TextsAndTheirCodes) {
  EXPECT_EQ(Read("Style"), "钢筋砼");
  EXPECT_EQ(RoundTrip("Style", "毛石"), "毛石");
  EXPECT_EQ(Kernel().GetMaterial(), 50);
  EXPECT_EQ(RoundTrip("Style", "木"), "毛石");
  for (const char* type : {"构造柱", "矮柱", "构造柱"}) EXPECT_EQ(RoundTrip("Type", type), type);
  EXPECT_EQ(RoundTrip("Type", ""), "普通柱");
  Edit([](TDbColumn& column) { column.SetColumnFlag(0x8004); });
  Set({{"TopFace", "anything"},
       {"BottomFace", "无"},
       {"ColumnIsHatch", "空心"},
       {"ColumnIsHatch", "x"},
       {"ColumnNumber", "Z1"}});
  EXPECT_EQ(Kernel().GetColumnFlag(), 0x8002);
  Edit([](TDbColumn& column) { column.GetXDataForWrite().SetAt(L"LnWght", 3); });
  EXPECT_EQ(ReadAll({"ColumnIsHatch", "ColumnIsOverThick", "ColumnNumber"}), "空心  Z1");
  EXPECT_EQ(Picked("Type", 7) + " " + Picked("Style", 7), "矮柱 untouched");
}

TEST_F(Column, ThePaletteFollowsTheShape) {
  const std::string never = " InsulateThick ColumnNumber ColumnIsHatch ColumnIsOverThick";
  EXPECT_EQ(Choices("SectionShapeText"),
            "矩形=7 圆形=6 正三角形=5 正五边形=4 正六边形=3 正八边形=2 正十二边形=1 异形柱=0");
  EXPECT_EQ(HiddenRows(), "Diameter SideLength" + never);
  Set({{"Deep", 600}});
  EXPECT_EQ(Choices("SectionShapeText"), "矩形=1 异形柱=0");
  Set({{"SectionShapeText", "正五边形"}});
  EXPECT_EQ(HiddenRows(), "Width Deep" + never);
  Edit([](TDbColumn& column) { column.SetSectionShape(TColumnData::kISection); });
  EXPECT_EQ(Choices("SectionShapeText"), "工字形=0");
  EXPECT_EQ(HiddenRows(), "Width Deep SideLength" + never);
  Edit([](TDbColumn& column) { column.SetSectionShape(TColumnData::kIrregular); });
  Set({{"Type", "矮柱"}});
  EXPECT_EQ(HiddenRows(), "Rotation Width Deep Diameter SideLength" + never);
  EXPECT_EQ(LockedRows(), "SectionShapeText Style");
}

TEST_F(Column, QuantitiesAreInMetres) {
  Set({{"Width", 400}, {"Deep", 600}});
  EXPECT_EQ(ReadAll({"SectionArea", "SectionPerimeter", "SideArea", "Volume"}), "0.24 2 6 0.720");
  // Around a circle of 0.6 m, 3 m high: π × 0.6 = 1.884956 m and 5.654867 m², in six significant digits.
  Set({{"SectionShapeText", "圆形"}, {"Diameter", 600}});
  EXPECT_EQ(ReadAll({"SectionArea", "SectionPerimeter", "SideArea", "Volume"}), "0.28 1.88496 5.65487 0.848");
}

TEST_F(ColumnInMetres, QuantitiesAreTheSame) {
  Set({{"Width", 0.4}, {"Deep", 0.6}});
  EXPECT_EQ(ReadAll({"SectionArea", "SectionPerimeter", "SideArea", "Volume"}), "0.24 2 6 0.720");
}

}  // namespace
