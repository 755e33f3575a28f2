// The ramp, the steps, the handrail and the arrangement along a path.
#include "kernel/Stairs.h"
#include "support/Fixture.h"

namespace {

using Ramp = EntityTest<TDbAscent>;
using HandRail = EntityTest<TDbHandRail>;
using PathArrangement = EntityTest<TDbRail>;

// Reads the two sizes straight from the kernel, where their signs show, and the two options
// through the wrapper, so that one string shows both sides of an edit. The options are worked out
// from the signs: a positive width is 平台面, and DownStep is 是 when width and height differ in sign.
class RunOfSteps : public EntityTest<TDbStep> {
 protected:
  // The signed sizes, then the two options that they stand for.
  std::string After(const char* name, const Value& value) {
    Set({{name, value}});
    return Value(Kernel().GetStepWidth()).ToString() + " " + Value(Kernel().GetStepHeight()).ToString() + " " +
           ReadAll({"BaseFace", "DownStep"});
  }
};

TEST_F(Ramp, EachSideIsAlignedByItself) {
  Set({{"Alignment_Right", "是"}});
  EXPECT_EQ(std::pair(Kernel().IsAligned(0), Kernel().IsAligned(1)), std::pair(0, 1));
  // The text "?" is not one of the choices, yet the write goes through and the side reads 否. The
  // length is not checked for sign either, so -5 comes back.
  Set({{"Alignment_Left", "是"}, {"Alignment_Right", "?"}, {"HasSlant", ""}, {"Length", -5}});
  EXPECT_EQ(ReadAll({"Alignment_Left", "Alignment_Right", "HasSlant", "Length"}), "是 否 无 -5");
  EXPECT_EQ(Choices(3) + " " + Picked(3, 2) + " " + Editable(1) + " " + Shown(1), "是=1 否=0 untouched host host");
}

TEST_F(RunOfSteps, TheOptionsLiveInTheSigns) {
  // The minus of -250 is dropped: a written size gives only the amount, and the sign stays with
  // the options.
  EXPECT_EQ(After("StepWidth", -250), "250 150 平台面 否");
  EXPECT_EQ(After("DownStep", "是"), "250 -150 平台面 是");
  EXPECT_EQ(After("StepHeight", 120), "250 -120 平台面 是");
  EXPECT_EQ(ReadAll({"StepHeight", "AllStepHeight"}), "120 360");
  // Changing the face turns the width's sign, so the height's sign must turn with it to keep
  // DownStep: 250 and -120 become -250 and 120, and both pairs read 是.
  EXPECT_EQ(After("BaseFace", "?"), "-250 120 外轮廓面 是");
  EXPECT_EQ(After("DownStep", "?"), "-250 -120 外轮廓面 否");
  EXPECT_EQ(After("BaseFace", "平台面"), "250 120 平台面 否");
}

TEST_F(RunOfSteps, ASizeOfZeroLosesItsSign) {
  EXPECT_EQ(After("StepWidth", 0), "0 150 外轮廓面 是");
  // The zero width already reads as 外轮廓面, so the next width is stored as -300 although the face
  // was not chosen by hand.
  EXPECT_EQ(After("StepWidth", 300), "-300 150 外轮廓面 是");
}

TEST_F(RunOfSteps, ThePaletteNeedsNoEntity) {
  Erase();
  EXPECT_EQ(Editable("AllStepHeight") + " " + Editable("StepWidth") + " " + Editable(1302), "no yes yes");
  EXPECT_EQ(Choices("DownStep") + " " + Picked("DownStep", 7) + " " + Picked("BaseFace", 7), "是=0 否=1 否 平台面");
}

TEST_F(HandRail, ThicknessHasTheDrawingsPrecision) {
  host::state.variables[L"LUPREC"] = short{3};
  EXPECT_EQ(RoundTrip("Thickness", "12.5mm"), "12.500");
  // A number too large for a double is refused and the 12.5 stays, whereas text without a number
  // is stored as 0.
  EXPECT_EQ(Write("Thickness", "1e999"), "E_INVALIDARG");
  host::state.variables.erase(L"LUPREC");
  // Without LUPREC the text has four decimals, so the precision is looked up at each read.
  EXPECT_EQ(Read("Thickness"), "12.5000");
  EXPECT_EQ(RoundTrip("Thickness", "abc"), "0.0000");
}

TEST_F(HandRail, OnlyASquareSectionHasAThickness) {
  EXPECT_EQ(RoundTrip("Shape", "?"), "方形");
  EXPECT_EQ(LockedRows(), "");
  Set({{"Shape", "圆形"}, {"Alignment", "右边对齐"}});
  EXPECT_EQ(std::pair(int{Kernel().GetStyle()}, int{Kernel().GetAlignment()}), std::pair(3, 2));
  EXPECT_EQ(LockedRows(), "Thickness");
  // The list cookies are not the kernel's codes: 圆形 has cookie 1 but style 3, and 右边对齐 has cookie
  // 0 but alignment 2.
  EXPECT_EQ(Choices("Shape") + " " + Choices("Alignment"), "方形=2 圆形=1 栏板=0 中间对齐=2 左边对齐=1 右边对齐=0");
  Edit([](TDbHandRail& rail) { rail.SetStyle(TDbHandRail::kCustom, {}); });
  EXPECT_EQ(Read("Shape"), "E_NOTIMPL");
}

TEST_F(HandRail, AVertexHasThreeCoordinatesAndAnAngle) {
  const DISPID vertex = Find("Vertex");
  // Each vertex takes four places in a row, so 7 = 4 * 1 + 3 is the angle of vertex 1, given in
  // degrees, and 9 = 4 * 2 + 1 is the second coordinate of vertex 2.
  EXPECT_EQ(SetElement(vertex, 7, 90), S_OK);
  EXPECT_EQ(SetElement(vertex, 9, 2500), S_OK);
  EXPECT_DOUBLE_EQ(Kernel().GetSweepAngleAt(1), pi / 2);
  EXPECT_EQ(Element(vertex, 9).ToString(), "2500");
  EXPECT_EQ(RoundTrip("Vertex", Value::Point({1, 2, 3})), "(empty)");
  EXPECT_EQ(Kernel().GetElevationAt(2), 3);
  EXPECT_EQ(Element(3, 0).ToString(), "(empty)");
}

TEST_F(HandRail, AnEditedPathKeepsItsNormal) {
  TGGePoly2D path;
  AcGeVector3d normal;
  Kernel().GetOutline(path, normal);
  // The normal is set to the Y axis first, so that an edit that rebuilt the path with a default
  // normal would show.
  Edit([&](TDbHandRail& rail) { rail.SetOutline(path, {0, 1, 0}); });
  EXPECT_EQ(SetElement(Find("Vertex"), 0, 50), S_OK);
  Set({{"Vertex", Value::Point({1, 0, 3})}});
  Kernel().GetOutline(path, normal);
  EXPECT_EQ(std::tuple(normal.x, normal.y, normal.z), std::tuple(0, 1, 0));
}

TEST_F(PathArrangement, TheLeftAlignFlagMeansCentred) {
  Set({{"Alignment", "?"}, {"Width", -40}, {"ViewType", "关闭二维"}});
  EXPECT_EQ(ReadAll({"Alignment", "ViewType"}), "左边对齐 关闭二维");
  EXPECT_EQ(Kernel().GetInitDist(), -40);
  Set({{"Alignment", "中间对齐"}});
  // IsLeftAlign is true for 中间对齐, so the flag must not be read by its name when the two are
  // mapped.
  EXPECT_TRUE(Kernel().IsLeftAlign());
  EXPECT_EQ(Picked("AutoExpand", 7) + " " + Picked("ViewType", 3) + " " + Editable(1), "是 untouched E_NOTIMPL");
}

}  // namespace
