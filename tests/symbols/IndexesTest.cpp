// The drawing index, the interior-view symbol and the index pointer.
#include "kernel/Symbols.h"
#include "support/Fixture.h"

namespace {

using DrawingIndex = EntityTest<TDbSymbDrawingIndex>;
using InteriorView = EntityTest<TDbInSight>;

TEST_F(DrawingIndex, TheScaleTextKeepsItsDistanceInProportion) {
  Edit([](TDbSymbDrawingIndex& index) { index.SetRadius(400, 1), index.SetScaleXDist(700, 1); });
  for (const auto& [diameter, radius, distance] : {std::tuple{"1000", 500, 875}, {"abc", 0, 0}, {"14", 7, 9}}) {
    Set({{"Diameter", diameter}});
    EXPECT_EQ(Kernel().GetRadius(1), radius);
    EXPECT_EQ(Kernel().GetScaleXDist(1), distance);
  }
}

TEST_F(DrawingIndex, TheScaleTextsDistanceNeverOverflows) {
  Set({{"Diameter", "4e307"}});
  EXPECT_DOUBLE_EQ(Kernel().GetScaleXDist(1), 2e307 / 7 * 9);
  Set({{"Diameter", "0"}});
  EXPECT_EQ(Kernel().GetScaleXDist(1), 0);
  Edit([](TDbSymbDrawingIndex& index) { index.SetRadius(1e-4, 1), index.SetScaleXDist(9, 1); });
  const long announced = host::state.writesAnnounced;
  EXPECT_EQ(Write("Diameter", "1e308"), "E_INVALIDARG");
  EXPECT_EQ(host::state.writesAnnounced, announced);
  EXPECT_EQ(std::pair(Kernel().GetRadius(1), Kernel().GetScaleXDist(1)), std::pair(1e-4, 9.0));
}

TEST_F(DrawingIndex, AScaleTextThatIsOffIsLockedOnlyInThePalette) {
  EXPECT_EQ(LockedRows(), "");
  Set({{"ShowScale", "否"}});
  EXPECT_EQ(LockedRows(), "ScaleText ScaleStyle ScaleHeight");
  EXPECT_EQ(RoundTrip("ScaleText", "1:5"), "1:5");
}

TEST_F(InteriorView, WhiteSpaceIsStoredButIsNoDrawingNumber) {
  for (const auto& [label, flag] : {std::pair{" 5 ", 1}, {" \t　", 0}, {"A-3", 1}, {"", 0}}) {
    EXPECT_EQ(RoundTrip("DrawingLabel", label), label);
    EXPECT_EQ(Kernel().hasMapNo, flag) << label;
  }
}

class IndexPointer : public EntityTest<TDbSymbIndexPointer> {
 protected:
  IndexPointer() { Set({{"Height", "4"}, {"UpText", "五个汉字宽"}}); }

  double Line() const { return Kernel().GetExtendLineLen(true); }
};

TEST_F(IndexPointer, TheLineGrowsWithHeightAndStyleButNeverShrinks) {
  const std::tuple<const char*, Value, double> steps[] = {{"DimStyle", "Standard", 0}, {"ExtendLine", "有", 20},
                                                          {"Height", "6", 30},         {"Height", "2", 30},
                                                          {"Scale", 10, 30},           {"FontStyle", "Standard", 30},
                                                          {"ExtendLine", "有", 30},    {"DimStyle", "Standard", 100},
                                                          {"ExtendLine", "无", 0}};
  for (const auto& [name, value, length] : steps) {
    Set({{name, value}});
    EXPECT_EQ(Line(), length) << name << " = " << value.ToString();
  }
}

TEST_F(IndexPointer, AMultiLineNoteCountsWithItsPageWidthAndADigit) {
  Set({{"ExtendLine", "有"}, {"DownText", "这一行文字比它的页宽长得多"}, {"DownPageWidth", "30"}});
  EXPECT_EQ(Write("DimStyle", "none such"), "E_ACCESSDENIED");
  EXPECT_EQ(Line(), 20);
  Set({{"Height", "4"}});
  EXPECT_EQ(Line(), 32);
}

TEST_F(IndexPointer, WithNothingToMeasureTheLineHasItsLeastLength) {
  Set({{"Scale", 0}, {"ExtendLine", "有"}});
  EXPECT_EQ(Line(), g_dIndexPointerBaseLen);
  Set({{"ExtendLine", "无"}, {"Scale", 1}, {"UpText", ""}, {"UpPageWidth", "30"}, {"ExtendLine", "有"}});
  EXPECT_EQ(Line(), g_dIndexPointerBaseLen);
}

TEST_F(IndexPointer, MultiLineReplacesThePageWidth) {
  EXPECT_EQ(RoundTrip("UpPageWidth", "-300"), "300.0");
  Set({{"UpTextType", "多行文字"}});
  // "五个汉字宽" and a spare digit at a height of 4 on a drawing of 1:100: five full characters and a half one.
  EXPECT_EQ(Kernel().GetTextWidthUp(0), 5.5 * 4 * 100);
  EXPECT_EQ(LockedRows(), "DownPageWidth");
  Set({{"UpTextType", "单行文字"}, {"DownTextType", "other"}});
  EXPECT_EQ(LockedRows(), "UpPageWidth");
}

TEST_F(IndexPointer, CodesOutsideTheListsReadAsEmptyTexts) {
  Set({{"AlignType", "末端对齐"}, {"OldStyle", "标注可出圈"}});
  EXPECT_EQ(Kernel().GetTextAlign(), 3);
  EXPECT_EQ(Kernel().GetOldStyle(), 3);
  Edit([](TDbSymbIndexPointer& pointer) { pointer.SetTextAlign({}), pointer.SetOldStyle(4); });
  EXPECT_EQ(Read("AlignType"), "");
  EXPECT_EQ(Read("OldStyle"), "");
}

TEST_F(IndexPointer, PaletteRulesOfItsOwn) {
  Edit([](TDbSymbIndexPointer& pointer) { pointer.SetIndexPointer(0); });
  EXPECT_EQ(Name(1025), "剖切索引");
}

}  // namespace
