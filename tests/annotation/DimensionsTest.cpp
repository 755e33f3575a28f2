#include "kernel/Annotation.h"
#include "support/Fixture.h"

namespace {

using Dimension = EntityTest<TDbDimension2>;
using RadiusDimension = EntityTest<TDbRadiusDim>;
using AxisLabel = EntityTest<TDbAxisLabelSet>;

TEST_F(Dimension, ANewScaleLeavesTheLineInPlace) {
  Edit([](TDbDimension2& dimension) { dimension.SetDist2DimLine(800, kInDrawing); });
  for (const double scale : {2.0, 0.0, -50.0}) {
    Set({{"Scale", scale}});
    EXPECT_EQ(Number("Scale"), scale);
    EXPECT_EQ(Kernel().GetDist2DimLine(kInDrawing), 800);
  }
}

TEST_F(RadiusDimension, IsNamedByItsKind) {
  EXPECT_EQ(Choices("RadiusType"), "直径=0 半径=1");
  EXPECT_EQ(Picked("RadiusType", 5), "半径");
  Set({{"RadiusType", "直径"}});
  EXPECT_EQ(Name(1025), "直径标注");
  Set({{"RadiusType", "圆"}});
  EXPECT_EQ(Name(1025), "半径标注");
}

TEST_F(RadiusDimension, TheMeasuredTextIsNoDesignatedOne) {
  EXPECT_EQ(RoundTrip("DesText", "R=500"), "R=500");
  EXPECT_EQ(RoundTrip("DesText", Read("Text")), "");
  EXPECT_EQ(RoundTrip("DesText", ""), "");
}

TEST_F(AxisLabel, YesClearsTheHideFlag) {
  EXPECT_EQ(Choices("HideAxisText"), "是=1 否=0");
  EXPECT_EQ(Picked("HideAxisText", 7), "是");
  EXPECT_EQ(RoundTrip("HideAxisText", "yes"), "否");
  EXPECT_TRUE(Kernel().IsHideAllAxisText());
  EXPECT_EQ(RoundTrip("HideAxisText", "是"), "是");
  EXPECT_FALSE(Kernel().IsHideAllAxisText());
}

TEST_F(AxisLabel, TheTextRatioBelongsToTheDrawing) {
  Set({{"TextRatio", "2.5"}});
  EXPECT_EQ(Probe(*TDbAxisLabelSet::desc(), drawing).Read("TextRatio"), "2.5");

  host::state.applicationContext = true;
  const long locks = host::state.locksTaken;
  Set({{"TextRatio", "3"}});
  EXPECT_EQ(host::state.locksTaken - locks, 2);

  drawing.Erase(drawing.Configuration());
  const Override fallback(g_dAxisLabelTextRatio, 0.7);
  EXPECT_EQ(Write("TextRatio", "2"), "E_FAIL");
  EXPECT_EQ(Read("TextRatio"), "0.7");
}

TEST_F(AxisLabel, TheOldCircleStyleHidesTheTextRatio) {
  Set({{"CircleTextStyle", "旧圆圈样式"}});
  EXPECT_EQ(Shown("TextRatio"), "no");
  Set({{"CircleTextStyle", "随“基本设定”"}});
  EXPECT_EQ(Shown("TextRatio"), "yes");
  Edit<TDbConfig>(drawing.Configuration(), [](TDbConfig& configuration) { configuration.circleTextStyle = 1; });
  EXPECT_EQ(Shown("TextRatio"), "no");

  drawing.Erase(drawing.Configuration());
  const Override old(g_bDrawIndexOldStyle, 1);
  EXPECT_EQ(Shown("TextRatio"), "no");
  const Override outside(g_bDIOutCircleStyle, 1);
  EXPECT_EQ(Shown("TextRatio"), "yes");
}

}  // namespace
