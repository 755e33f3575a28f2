// The rectangle, the line pattern, the contour slope and the space truss.
#include "kernel/Surfaces.h"
#include "support/Fixture.h"

namespace {

using AnchoredRectangle = EntityTest<TDbRect>;
using LinePattern = EntityTest<TDbPolyPathArray>;
using ContourSlope = EntityTest<TDbSlope>;
using SpaceTruss = EntityTest<TDbNetshelf>;

TEST_F(AnchoredRectangle, KeepsItsBasePointWhenResized) {
  // BasePoint is a data member and the others are member functions; std::function calls both kinds
  // of pointer alike.
  const std::pair<const char*, std::function<TADSGePoint3d(const TDbRect&)>> anchors[] = {
      {"左上角", &TDbRect::GetUpLeft},
      {"右上角", &TDbRect::GetUpRight},
      {"右下角", &TDbRect::GetLowRight},
      {"左下角", &TDbRect::GetLowLeft},
      {"中心点", &TDbRect::BasePoint}};
  Set({{"Rotation", 30}, {"Elev", 450}});
  // Each round picks another base point and a larger size, from 400 by 200 up to 1200 by 600. The
  // point is read before the base type changes, so choosing a type must not move the rectangle
  // either. The rotation of 30° makes a wrong shift show in both coordinates.
  for (double size = 100; const auto& [name, point] : anchors) {
    const TADSGePoint3d before = point(Kernel());
    size += 100;
    Set({{"BaseType", name}, {"Length", 2 * size}, {"Width", size}});
    EXPECT_NEAR(point(Kernel()).Distance2d(before), 0, 1e-9) << name;
  }
  EXPECT_EQ(ReadAll({"Length", "Width", "Elev", "Rotation"}), "1200 600 450 30");
}

// The move carries the kernel's corner for the new size onto its corner as it stood, to the last digit, also for a
// rectangle off the origin.
TEST_F(AnchoredRectangle, MovesByTheDifferenceOfItsCorners) {
  const TADSGePoint3d centre = {12345.678, -987.654, 0};
  Edit([&](TDbRect& rect) { rect.BasePoint = centre; });
  Set({{"Rotation", 30}, {"BaseType", "左下角"}});
  const TADSGePoint3d before = Kernel().GetLowLeft();
  // The field is set directly, which keeps the centre and moves the corner. That yields the
  // kernel's corner for the new size; the old length is then put back so that the property makes
  // the same change itself.
  Edit([](TDbRect& rect) { rect.Length = 3000.3; });
  const TADSGePoint3d resized = Kernel().GetLowLeft();
  Edit([](TDbRect& rect) { rect.Length = 3000; });
  Set({{"Length", 3000.3}});
  // The comparison is exact, so the grouping of the sum counts: adding and subtracting in another
  // order may round the last digit differently.
  EXPECT_EQ(Kernel().BasePoint.x, centre.x + (before.x - resized.x));
  EXPECT_EQ(Kernel().BasePoint.y, centre.y + (before.y - resized.y));
}

// Holding the left corner would put the centre at 1e308 + 0.85e308, beyond the largest double of
// about 1.8e308, so the write fails before it is announced. Holding the right corner moves the
// centre down to 0.15e308, which fits, although the new corner about the old centre would not.
TEST_F(AnchoredRectangle, ItsCentreStaysANumber) {
  Edit([](TDbRect& rect) { rect.BasePoint = {1e308, 0, 0}; });
  Set({{"BaseType", "左下角"}});
  const long announced = host::state.writesAnnounced;
  EXPECT_EQ(Write("Length", 1.7e308), "E_INVALIDARG");
  EXPECT_EQ(host::state.writesAnnounced, announced);
  EXPECT_EQ(Read("Length"), "3000");
  EXPECT_EQ(Kernel().BasePoint.x, 1e308);
  Set({{"BaseType", "右上角"}, {"Length", 1.7e308}});
  EXPECT_DOUBLE_EQ(Kernel().BasePoint.x, 1e308 + 1500 - 0.85e308);
  EXPECT_DOUBLE_EQ(Kernel().GetUpRight().x, 1e308 + 1500);
}

TEST_F(AnchoredRectangle, BadSizesStopBeforeTheLock) {
  const long locks = host::state.locksTaken;
  // The smallest size is 1e-6 itself: 0.9e-6 is dropped without taking a lock, and 1e-6 is stored
  // below.
  Set({{"Length", 0}, {"Width", 0.9e-6}});
  EXPECT_EQ(host::state.locksTaken, locks);
  EXPECT_EQ(ReadAll({"Length", "Width", "Height"}), "3000 2000 1000");
  Set({{"Width", 1e-6}});
  EXPECT_EQ(Kernel().Width, 1e-6);
}

// The fallback covers stored codes and written texts, but not picks: a cookie past the end leaves
// the output untouched.
TEST_F(AnchoredRectangle, WhatIsOutsideAListCountsAsItsFirstEntry) {
  EXPECT_EQ(Choices("DiaLine") + " " + Picked("DiaLine", 4), "无=0 正对角=1 反对角=2 双对角=3 untouched");
  EXPECT_EQ(Choices("BaseType") + " " + Picked("BaseType", 5),
            "中心点=0 左上角=1 右上角=2 右下角=3 左下角=4 untouched");
  Edit([](TDbRect& rect) { rect.BaseType = rect.DiagonalType = 9; });
  EXPECT_EQ(ReadAll({"DiaLine", "BaseType"}), "无 中心点");
  Set({{"DiaLine", "?"}, {"BaseType", "?"}});
  EXPECT_TRUE(Kernel().DiagonalType == 0 && Kernel().BaseType == 0);
}

// Here the last entry is the fallback, both for a cookie out of range and for an unknown text.
TEST_F(LinePattern, AlignmentIsTwoFlags) {
  EXPECT_EQ(Choices("CellAlign") + " " + Picked("CellAlign", 7), "单元自调=0 两边对齐=1 中间对齐=2 中间对齐");
  EXPECT_EQ(RoundTrip("CellAlign", "两边对齐"), "两边对齐");
  EXPECT_EQ(RoundTrip("CellAlign", "单元自调"), "单元自调");
  EXPECT_TRUE(Kernel().IsAutoExpand());
  EXPECT_EQ(RoundTrip("CellAlign", ""), "中间对齐");
}

// The list order and the stored codes differ: 右边 has cookie 2 but code 1, and 中间 has cookie 0 but
// code 2. An unknown text stores 0, while an unknown code reads as 中间.
TEST_F(LinePattern, TheBaseLinesCookiesAreNotItsCodes) {
  EXPECT_EQ(Choices("BasePos") + " " + Picked("BasePos", 7), "中间=0 左边=1 右边=2 右边");
  for (const auto& [text, code] : {std::pair{"右边", 1}, {"中间", 2}, {"?", 0}}) {
    Set({{"BasePos", text}});
    EXPECT_EQ(Kernel().GetBaseType(), code);
  }
  Edit([](TDbPolyPathArray& pattern) { pattern.SetBaseType(5); });
  EXPECT_EQ(Read("BasePos"), "中间");
}

TEST_F(LinePattern, TheRatioIsNotClamped) {
  // The text shows two decimals, 1.5 stays above one, and a text that is no number counts as 0.
  for (const auto& [text, ratio] : {std::pair{"0.756", "0.76"}, {"1.5", "1.50"}, {"full", "0.00"}}) {
    EXPECT_EQ(RoundTrip("PicRatio", text), ratio);
  }
  EXPECT_EQ(Editable("PicRatio") + " " + Shown("PicRatio") + " " + Picked(201, 3), "host host 忽略阴影");
}

// The cookies run against the kernel's flags: cookie 0 is the on text, while off is stored as 0.
// Any other text or cookie tried here means off.
TEST_F(ContourSlope, CookieZeroSwitchesOn) {
  const std::tuple<const char*, std::string, std::string, int (TDbSlope::*)() const> switches[] = {
      {"ShowMode", "斜坡", "梯田", &TDbSlope::IsShowSlope},
      {"Reactor", "有效", "禁止", &TDbSlope::IsEnableReact},
      {"ViewType", "显示二维", "关闭二维", &TDbSlope::Has2D},
      {"Transform", "有效", "禁止", &TDbSlope::IsTransformBy}};
  for (const auto& [name, on, off, flag] : switches) {
    EXPECT_EQ(Choices(name), on + "=0 " + off + "=1");
    EXPECT_EQ(Picked(name, 7), off);
    EXPECT_EQ(RoundTrip(name, "?"), off);
    EXPECT_EQ((Kernel().*flag)(), 0) << name;
    EXPECT_EQ(RoundTrip(name, on), on);
  }
  EXPECT_FALSE(Category(Dispid("Reactor")) || Category(Dispid("Transform")));
}

// Negative and zero radii are stored as given, and an unknown text for MonoSphere reads as 否.
TEST_F(SpaceTruss, RefusesNothing) {
  Set({{"SphereRadius", -1}, {"PoleRadius", 0}, {"MonoSphere", "?"}});
  EXPECT_EQ(ReadAll({"SphereRadius", "PoleRadius", "MonoSphere", "SphereLayer"}), "-1 0 否 0");
}

}  // namespace
