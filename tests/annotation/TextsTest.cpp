#include "kernel/Annotation.h"
#include "kernel/Texts.h"
#include "support/Fixture.h"

namespace {

using LineText = EntityTest<TDbText>;
using MultiLineText = EntityTest<TDbMText>;
using DrawingTitle = EntityTest<TDbDrawingName>;
using PromptMark = EntityTest<TDbPromptMark>;

TEST_F(LineText, HeightAndAlignmentTravelAsTexts) {
  EXPECT_EQ(RoundTrip("Height", "3.14mm"), "3.1");
  EXPECT_EQ(Kernel().GetHeight(kOnPaper), 3.14);
  Set({{"Alignment", "正中(MC)"}, {"Alignment", "正中"}});
  EXPECT_EQ(Kernel().GetAlignment(), 5);
  EXPECT_EQ(Picked("Alignment", 8), "右下(BR)");
}

TEST_F(LineText, KeepsCharactersOutsideTheCodePage) { EXPECT_EQ(RoundTrip("Text", "문 𠀀"), "문 𠀀"); }

TEST_F(LineText, TakesOnlyItsStyleFromAMultiLineWrapper) {
  drawing.AddTextStyle(L"仿宋");
  const Probe other(*TDbMText::desc());
  other.Bind(Id());
  EXPECT_EQ(other.Write("Rotation", 30), "E_ACCESSDENIED");
  EXPECT_EQ(other.Write("TextStyle", "仿宋"), "S_OK");
  EXPECT_EQ(Read("TextStyle"), "仿宋");
}

TEST_F(MultiLineText, ANewHeightKeepsTheSpacingFactor) {
  Set({{"Height", "2.5"}, {"LineSpace", "2"}, {"Height", "5"}});
  EXPECT_EQ(ReadAll({"Height", "LineSpace"}), "5.0 2.00");
  EXPECT_EQ(Kernel().GetLineSpace(kOnPaper), 10);
  EXPECT_EQ(Write("Height", "1e308"), "E_INVALIDARG");
  EXPECT_EQ(Write("LineSpace", "1e308"), "E_INVALIDARG");
  EXPECT_EQ(ReadAll({"Height", "LineSpace"}), "5.0 2.00");
}

TEST_F(MultiLineText, AHugeHeightWhoseLineSpaceFitsIsStored) {
  Set({{"Height", "100"}, {"LineSpace", "0.1"}, {"Height", "5e307"}});
  EXPECT_DOUBLE_EQ(Kernel().GetLineSpace(kOnPaper), 5e306);
  EXPECT_EQ(Read("LineSpace"), "0.10");
}

TEST_F(MultiLineText, WithoutHeightItKeepsItsLineSpace) {
  Set({{"Height", "0"}});
  Edit([](TDbMText& text) { text.SetLineSpace(6, kOnPaper); });
  EXPECT_EQ(Read("LineSpace"), "0.00");
  Set({{"Height", "4"}});
  EXPECT_EQ(Read("LineSpace"), "1.50");
}

TEST_F(MultiLineText, AlignmentCodesAreNotInTheOrderOffered) {
  EXPECT_EQ(Choices("Alignment"), "左对齐=0 右对齐=1 中心对齐=2 两端对齐=3");
  for (const auto& [text, code] : {std::pair{"右对齐", 12}, {"中心对齐", 11}, {"两端对齐", 14}, {"正中(MC)", 14}}) {
    Set({{"Alignment", text}});
    EXPECT_EQ(Kernel().GetAlignment(), code) << text;
  }
}

TEST_F(DrawingTitle, AHiddenScaleIsLockedInThePaletteOnly) {
  EXPECT_EQ(LockedRows(), "");
  EXPECT_EQ(RoundTrip("ShowScale", ""), "否");
  EXPECT_EQ(LockedRows(), "ScaleText ScaleStyle ScaleHeight");
  EXPECT_EQ(RoundTrip("ScaleText", "1:50"), "1:50");
}

TEST_F(DrawingTitle, WhatIsNotTheNationalStandardIsTraditional) {
  EXPECT_EQ(Choices("DimStyle"), "国标=0 传统=1");
  EXPECT_EQ(RoundTrip("DimStyle", ""), "传统");
  EXPECT_EQ(Picked("DimStyle", 7), "传统");
  EXPECT_EQ(RoundTrip("DimStyle", "国标"), "国标");
}

TEST_F(PromptMark, AnUnknownShapeChangesNothing) {
  Set({{"Shape", "圆形正叉"}, {"Shape", "五角星"}});
  EXPECT_EQ(Kernel().GetShape(), 6);
}

}  // namespace
