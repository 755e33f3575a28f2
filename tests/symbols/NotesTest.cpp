// The arrow note, the leader note and the construction callout.
#include "kernel/Symbols.h"
#include "support/Fixture.h"

namespace {

class ArrowNote : public EntityTest<TDbSymbArrow> {
 protected:
  bool FirstInPlace() const { return Kernel().GetTextLocation(0) == Kernel().GetDefaultTextLocation(); }
  bool SecondInPlace() const { return Kernel().GetText2Location(0) == Kernel().GetDefaultText2Location(); }
};

TEST_F(ArrowNote, TextsFollowTheirDefaultPlacesUnlessDraggedAway) {
  for (const char* name : {"Height", "Text2BaseRatio"}) {
    Set({{name, "5"}});
    EXPECT_TRUE(FirstInPlace() && SecondInPlace()) << name;
  }
  EXPECT_EQ(HiddenRows(), "TextLayer");
  Edit([](TDbSymbArrow& note) { note.SetTextLocation({77, 88}); });
  Set({{"Height", "7"}, {"Text2BaseRatio", "1"}});
  EXPECT_EQ(Kernel().GetTextLocation(0), TADSGePoint3d(77, 88));
  EXPECT_TRUE(SecondInPlace());
  EXPECT_EQ(HiddenRows(), "TextLayer Text2BaseRatio");
}

// A text whose default place would lie beyond the largest number stays where it is.
TEST_F(ArrowNote, NoTextIsMovedBeyondTheLargestNumber) {
  const TADSGePoint3d first = Kernel().GetTextLocation(0), second = Kernel().GetText2Location(0);
  Set({{"Text2BaseRatio", "1e308"}, {"Height", "1.7e308"}, {"Alignment", "齐线端"}});
  EXPECT_EQ(Number("Text2BaseRatio"), 1e308);
  EXPECT_EQ(Kernel().GetTextLocation(0), first);
  EXPECT_EQ(Kernel().GetText2Location(0), second);
  // Left out of place, they count as dragged away until an alignment puts them back.
  Set({{"Height", "5"}, {"Text2BaseRatio", "1"}, {"Alignment", "在线端"}});
  EXPECT_TRUE(FirstInPlace() && SecondInPlace());
}

TEST_F(ArrowNote, AnyAlignmentTextPutsBothTextsBack) {
  for (const char* text : {"在线端", "other"}) {
    Edit([](TDbSymbArrow& note) { note.SetTextLocation({77, 88}), note.SetText2Location({77, 88}); });
    Set({{"Alignment", text}});
    EXPECT_EQ(Kernel().GetTextAlign(), 1);
    EXPECT_TRUE(FirstInPlace() && SecondInPlace()) << text;
  }
  EXPECT_EQ(HiddenRows(), "TextLayer Text2");
}

TEST_F(ArrowNote, AnUnknownAlignmentReadsAsTheEmptyText) {
  Edit([](TDbSymbArrow& note) { note.SetTextAlign(TDbSymbArrow::TArTextAlign{9}); });
  EXPECT_EQ(Read("Alignment"), "");
}

TEST_F(ArrowNote, TheSecondTextShowsWhileItIsNotEmpty) {
  Set({{"Text2", "下"}});
  EXPECT_EQ(Kernel().IsShowText2(), 1);
  Set({{"Text2", ""}});
  EXPECT_EQ(Kernel().IsShowText2(), 0);
}

using LeaderNote = EntityTest<TDbSymbMultiLeader>;

TEST_F(LeaderNote, ArrowStylesAndTheirCodes) {
  for (const auto& [text, code] : {std::pair{"点", 1}, {"无", 0}, {"十字", 3}, {"箭头", 2}}) {
    Set({{"ArrowStyle", text}});
    EXPECT_EQ(Kernel().GetArrow(), code);
  }
  Edit([](TDbSymbMultiLeader& note) { note.SetArrow(TDbSymbMultiLeader::TArrowStyle{9}); });
  Edit([](TDbSymbMultiLeader& note) { note.SetTextAlign(TDbSymbMultiLeader::TSymbMLTextAlign{9}); });
  EXPECT_EQ(Read("ArrowStyle") + Read("AlignType"), "");
}

TEST_F(LeaderNote, AMultiLineTextKeepsItsWidthAndASingleLineTextGetsOne) {
  Set({{"UpPageWidth", "-300"}, {"UpTextType", "多行文字"}, {"DownTextType", "单行文字"}});
  EXPECT_EQ(ReadAll({"UpTextType", "UpPageWidth", "DownTextType", "DownPageWidth"}), "多行文字 300.0 单行文字 0.0");
  EXPECT_EQ(LockedRows(), "DownPageWidth");
  Set({{"Height", "4"}, {"DownText", "五个汉字宽"}, {"DownTextType", "多行文字"}});
  EXPECT_EQ(Read("DownPageWidth"), "22.0");
  Set({{"Height", "0"}, {"UpText", ""}, {"UpTextType", "单行文字"}});
  EXPECT_EQ(RoundTrip("UpTextType", "多行文字"), "多行文字");
}

class Callout : public EntityTest<TDbSymbComposing> {
 protected:
  // A text of height 4 on a line of 30, with a page width of 20 and a start gap of 2.
  void Lay(double direction, bool atEnd = false) {
    Edit([=](TDbSymbComposing& callout) {
      callout.SetTextHeight(4);
      callout.SetTextBaseLen(30 * direction, 1);
      callout.SetPageWidth(20 * direction, 1);
      callout.SetDist2Line(0.5 * direction, 1);
      callout.SetSideText(atEnd);
    });
  }

  using Lengths = std::pair<double, double>;
  Lengths LineAndPage() const { return {Kernel().GetTextBaseLen(1), Kernel().GetPageWidth(1)}; }
};

TEST_F(Callout, LengthsStayConsistentInBothDirections) {
  const struct {
    const char *name, *value;
    Lengths onLine, atEnd;
  } cases[] = {
      {"Height", "8", {30, 10}, {30, 20}},
      {"TextBaseLen", "40", {40, 30}, {40, 20}},
      {"PageWidth", "25", {30, 25}, {30, 25}},
      {"Dist2Line", "1", {30, 18}, {30, 20}},
      {"Space", "3", {30, 16}, {30, 20}},
      {"TextSide", "文字在线端", {4, 20}, {30, 20}},
      {"TextSide", "文字在线上", {30, 20}, {24, 20}},
      {"TextType", "多行文字", {30, 20}, {30, 20}},
  };
  for (const double direction : {1, -1}) {
    for (const bool side : {false, true}) {
      for (const auto& [name, value, onLine, atEnd] : cases) {
        Lay(direction, side);
        Set({{name, value}});
        const auto [line, page] = side ? atEnd : onLine;
        EXPECT_EQ(LineAndPage(), Lengths(line * direction, page * direction)) << name << " " << value << " " << side;
      }
    }
    Lay(direction);
    EXPECT_EQ(ReadAll({"TextBaseLen", "PageWidth", "Dist2Line", "Space"}), "30.0 20.0 0.50 2.00");
  }
}

TEST_F(Callout, ZeroCountsAsNegativeAndIsNeverADivisor) {
  Lay(0);
  Set({{"TextBaseLen", "12"}, {"Dist2Line", "1"}});
  EXPECT_EQ(Lengths(Kernel().GetTextBaseLen(1), Kernel().GetDist2Line(1, 0)), Lengths(-12, -1));
  Lay(0);
  Set({{"TextSide", "文字在线端"}});
  EXPECT_EQ(Kernel().GetTextBaseLen(1), -4);
  Lay(1);
  Set({{"Height", "0"}});
  EXPECT_EQ(Read("Space"), "0.00");
  EXPECT_EQ(RoundTrip("Height", "5"), "5.0");
  EXPECT_EQ(LineAndPage(), Lengths(30, 30));
}

TEST_F(Callout, AValueThatWouldOverflowThePageWidthChangesNothing) {
  Lay(1);
  for (const char* name : {"Height", "Dist2Line", "Space"}) {
    EXPECT_EQ(RoundTrip(name, "1e308"), "E_INVALIDARG") << name;
    EXPECT_EQ(ReadAll({"Height", "Dist2Line", "PageWidth"}), "4.0 0.50 20.0") << name;
  }
}

TEST_F(Callout, ALineThatWouldOverflowKeepsTheTextAtItsEnd) {
  Lay(1, true);
  Set({{"Dist2Line", "1e308"}});
  const long announced = host::state.writesAnnounced;
  EXPECT_EQ(Write("TextSide", "文字在线上"), "E_INVALIDARG");
  EXPECT_EQ(host::state.writesAnnounced, announced);
  EXPECT_EQ(Read("TextSide"), "文字在线端");
  EXPECT_EQ(LineAndPage(), Lengths(30, 20));
  EXPECT_EQ(RoundTrip("Dist2Line", "1"), "1.00");
  EXPECT_EQ(RoundTrip("TextSide", "文字在线上"), "文字在线上");
  EXPECT_EQ(LineAndPage(), Lengths(28, 20));
}

TEST_F(Callout, AHugeHeightWhosePageWidthFitsIsStored) {
  Lay(1);
  Set({{"Height", "5e307"}});
  EXPECT_DOUBLE_EQ(Kernel().GetPageWidth(1), 30 - 10 * 1.25e307);
}

// W + 2·D, to the last digit: 0.1 + 2 × 0.525 reads 1.2, where (0.1 + 0.525) + 0.525 would read 1.1.
TEST_F(Callout, TheLineAroundTheTextIsThePageWidthAndTwiceTheGap) {
  Set({{"TextSide", "文字在线端"}, {"Dist2Line", "0.15"}, {"PageWidth", "0.1"}, {"TextSide", "文字在线上"}});
  EXPECT_EQ(Read("TextBaseLen"), "1.2");
}

TEST_F(Callout, TheLineAroundTheTextMayFitThoughTwiceTheGapDoesNot) {
  Lay(1, true);
  Edit([](TDbSymbComposing& callout) { callout.SetPageWidth(-1e308, 1), callout.SetDist2Line(2.5e307, 1); });
  Set({{"TextSide", "文字在线上"}});
  EXPECT_EQ(LineAndPage(), Lengths(1e308, -1e308));
}

TEST_F(Callout, TheAlignmentCodeDependsOnTheTextType) {
  Lay(-1);
  const std::tuple<const char*, const char*, int, const char*> steps[] = {
      {"TextSide", "文字在线端", 12, "右对齐"}, {"Alignment", "左对齐", 10, "左对齐"},
      {"TextType", "单行文字", 6, "右对齐"},    {"Alignment", "左对齐", 4, "左对齐"},
      {"Alignment", "右对齐", 6, "右对齐"},     {"TextType", "多行文字", 12, "右对齐"}};
  for (const auto& [name, value, code, text] : steps) {
    Set({{name, value}});
    EXPECT_EQ(Kernel().GetAlignment(), code) << value;
    EXPECT_EQ(Read("Alignment"), text) << value;
  }
  EXPECT_LT(Kernel().GetPageWidth(1), 0);
  Edit([](TDbSymbComposing& callout) { callout.SetAlignment(TGGiExplodeDrawBase::kCentre); });
  EXPECT_EQ(Read("Alignment"), "");
}

TEST_F(Callout, ThePaletteFollowsTheTextSide) {
  EXPECT_EQ(HiddenRows() + " / " + LockedRows(), "Alignment PageWidth TextLayer CirPointSize / TextType");
  Set({{"TextSide", "文字在线端"}, {"TextType", "单行文字"}});
  Edit([](TDbSymbComposing& callout) { callout.SetOtherPoint(true); });
  EXPECT_EQ(HiddenRows() + " / " + LockedRows(), "Alignment Text2BaseRatio Space TextLayer / PageWidth");
  EXPECT_EQ(Read("Space"), "");
  EXPECT_EQ(Map().size(), 16U);
  EXPECT_EQ(Name("LayoutRotation"), "布局转角");
}

}  // namespace
