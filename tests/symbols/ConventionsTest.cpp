// What the symbols have in common, as tables over the classes.
#include "kernel/Symbols.h"
#include "support/Fixture.h"

namespace {

using Names = std::vector<const char*>;

struct Symbol {
  const AcRxClass* kernel;
  Names sizes, ratios, styles, texts;
};

const Symbol kSymbolsWithText[] = {
    {TDbSymbArrow::desc(), {"Height", "ArrowSize"}, {"Text2BaseRatio"}, {"FontStyle"}, {"Text", "Text2"}},
    {TDbSymbMultiLeader::desc(), {"Height"}, {"Text2BaseRatio"}, {"FontStyle"}, {"UpText", "DownText"}},
    {TDbSymbComposing::desc(),
     {"Height", "CirPointSize"},
     {"Text2BaseRatio", "ParagraphSpace", "LineSpace"},
     {"FontStyle"},
     {"Text"}},
    {TDbSymbNorthThumb::desc(), {"Height", "Radius"}, {}, {"FontStyle"}, {"Text"}},
    {TDbSymbModi::desc(), {"TextHeight"}, {}, {"TextStyle"}, {"TextContent"}},
    {TDbSymbDrawingIndex::desc(),
     {"Diameter", "LineWeight", "ScaleHeight", "TextRatio"},
     {},
     {"FontStyle", "ScaleStyle"},
     {"DrawingLabel", "IndexLabel", "ScaleText"}},
    {TDbInSight::desc(), {"Diameter", "TextRatio"}, {}, {"FontStyle"}, {"DrawingLabel", "IndexLabel"}},
    {TDbSymbCoord::desc(), {"TextHeight"}, {"Text2BaseRatio"}, {"TextStyle"}, {}},
    {TDbSymbIndexPointer::desc(),
     {"Height", "Diameter", "TextRatio"},
     {"Text2BaseRatio"},
     {"FontStyle", "DimStyle"},
     {"DrawingLabel", "IndexLabel", "UpText", "DownText"}},
    {TDbSymbElevation::desc(), {"TextHeight"}, {"Text2BaseRatio"}, {"FontStyle"}, {"Text"}},
    {TDbSymbSection::desc(),
     {"Height", "DrawHeight", "DrawModulus"},
     {},
     {"FontStyle", "DrawStyle"},
     {"Text", "DrawText"}},
};

using Symbols = DrawingTest;

// Each property is first seen unchanged, so no two of them can share a value.
TEST_F(Symbols, FollowTheTextConventions) {
  const std::string foreign = "한글𠀀";
  drawing.AddTextStyle(L"한글𠀀");
  drawing.AddLayer(L"한글𠀀");
  for (const auto& [kernel, sizes, ratios, styles, texts] : kSymbolsWithText) {
    SCOPED_TRACE(kernel->name());
    const Probe symbol(*kernel, drawing), fresh(*kernel, drawing);
    const auto expect = [&](const Names& names, std::initializer_list<std::pair<Value, std::string>> cases) {
      for (const char* name : names) {
        EXPECT_EQ(symbol.Read(name), fresh.Read(name)) << name;
        for (const auto& [value, read] : cases) EXPECT_EQ(symbol.RoundTrip(name, value), read) << name;
      }
    };
    expect(sizes, {{"abc", "0.0"}, {"2.54mm", "2.5"}, {"1e20", "100000000000000000000.0"}, {"-3", "-3.0"}});
    expect(ratios, {{"0.333", "0.33"}, {"-1", "-1.00"}});
    expect(styles, {{foreign, foreign}, {"none such", "E_ACCESSDENIED"}});
    expect(texts, {{"", ""}, {foreign, foreign}});
    expect({"TextColor"}, {{256, "256"}, {70000, "4464"}});
    for (const char* name : styles) EXPECT_EQ(symbol.Choices(name), "Standard=0 " + foreign + "=1") << name;
    if (symbol.Dispid("TextLayer") == DISPID_UNKNOWN) continue;
    expect({"TextLayer"}, {{foreign, foreign}, {"none such", "0"}});
    EXPECT_EQ(symbol.Shown("TextLayer"), "no");
  }
}

TEST_F(Symbols, ValueListsAndWhatLiesOutsideThem) {
  const struct {
    const AcRxClass* kernel;
    const char *name, *offered, *afterOtherText, *otherCookie;  // the other text follows the first entry
  } cases[] = {
      {TDbSymbArrow::desc(), "Alignment", "在线端=0 齐线中=1 齐线端=2", "在线端", "untouched"},
      {TDbSymbMultiLeader::desc(), "ArrowStyle", "箭头=0 点=1 无=2 十字=3", "箭头", "untouched"},
      {TDbSymbMultiLeader::desc(), "AlignType", "始端对齐=0 居中对齐=1 末端对齐=2", "始端对齐", "untouched"},
      {TDbSymbMultiLeader::desc(), "DownTextType", "单行文字=1 多行文字=0", "多行文字", "单行文字"},
      {TDbSymbComposing::desc(), "TextSide", "文字在线端=1 文字在线上=0", "文字在线上", "文字在线端"},
      {TDbSymbComposing::desc(), "Alignment", "左对齐=0 右对齐=1", "左对齐", "untouched"},
      {TDbSymbModi::desc(), "EditText", "是=0 否=1", "否", "untouched"},
      {TDbSymbDrawingIndex::desc(), "ShowScale", "是=1 否=0", "否", "是"},
      {TDbSymbDrawingIndex::desc(), "OldStyle", "标注在圈内=0 旧圆圈样式=1 随“基本设定”=2 标注可出圈=3", "标注在圈内",
       "untouched"},
      {TDbSymbCoord::desc(), "Style", "XY=1 AB=0", "XY", "XY"},
      {TDbSymbCoord::desc(), "Precision", "0=0 0.0=1 0.00=2 0.000=3 0.0000=4 0.00000=5 0.000000=6", "0", "untouched"},
      {TDbSymbIndexPointer::desc(), "ExtendLine", "有=1 无=0", "无", "有"},
      {TDbSymbCut::desc(), "CutType", "切除内部=0 切除外部=1", "切除内部", "切除外部"},
      {TDbSymbCut::desc(), "IsHide", "是=0 否=1", "否", "否"},
      {TDbSymbElevation::desc(), "Precision", "0.00=0 0.000=1", "0.000", "0.000"},
      {TDbSymbElevation::desc(), "FloorsOnLeftSide", "左侧=1 右侧=0", "右侧", "左侧"},
      {TDbSymbElevation::desc(), "SitePlanElevMode", "三角实心=0 圆点=1 标准样式=2 三角空心=3", "三角实心",
       "untouched"},
      {TDbSymbSection::desc(), "DrawLocal", "两端=0 始端=1 末端=2", "两端", "untouched"},
      {TDbSymbSection::desc(), "DrawDirect", "沿剖切位置线=0 沿剖视位置线=1", "沿剖视位置线", "untouched"},
      {TDbSymbSection::desc(), "IsShowIndex", "是=0 否=1", "否", "untouched"},
  };
  for (const auto& [kernel, name, offered, afterOtherText, otherCookie] : cases) {
    SCOPED_TRACE(std::string(kernel->name()) + "." + name);
    const Probe symbol(*kernel, drawing);
    EXPECT_EQ(symbol.Choices(name), offered);
    symbol.Set({{name, symbol.Offered(symbol.Find(name)).entries.at(0).text}});
    EXPECT_EQ(symbol.RoundTrip(name, "other"), afterOtherText);
    EXPECT_EQ(symbol.Picked(name, 7), otherCookie);
  }
}

// Whether Scale is editable, whether it is shown, whether the material is shown, and the type name.
TEST_F(Symbols, PaletteAnswersWithAndWithoutTheEntity) {
  const std::tuple<const AcRxClass*, const char*, const char*> cases[] = {
      {TDbSymbArrow::desc(), "E_NOTIMPL host no 箭头引注", "E_NOTIMPL E_NOTIMPL no 箭头引注"},
      {TDbSymbMultiLeader::desc(), "host E_NOTIMPL no 引出标注", "E_NOTIMPL E_NOTIMPL no 引出标注"},
      {TDbSymbComposing::desc(), "host host no 做法标注", "E_NOTIMPL E_NOTIMPL E_NOTIMPL 做法标注"},
      {TDbSymbNorthThumb::desc(), "E_NOTIMPL E_NOTIMPL no 指北针", "E_NOTIMPL E_NOTIMPL no 指北针"},
      {TDbSymbModi::desc(), "E_NOTIMPL untouched untouched 云线", "E_NOTIMPL E_ACCESSDENIED E_ACCESSDENIED 云线"},
      {TDbSymbDrawingIndex::desc(), "host host no 索引图名", "E_NOTIMPL E_NOTIMPL E_NOTIMPL 索引图名"},
      {TDbInSight::desc(), "host host no 内视符号", "E_NOTIMPL E_NOTIMPL E_NOTIMPL 内视符号"},
      {TDbSymbCoord::desc(), "E_NOTIMPL E_NOTIMPL no 坐标标注", "E_NOTIMPL E_NOTIMPL no 坐标标注"},
      {TDbSymbIndexPointer::desc(), "host host no 指向索引", "E_NOTIMPL E_NOTIMPL no E_ACCESSDENIED"},
      {TDbSymbCut::desc(), "untouched E_NOTIMPL E_NOTIMPL 切割线", "untouched E_NOTIMPL E_NOTIMPL 切割线"},
      {TDbSymbRupture::desc(), "E_NOTIMPL E_NOTIMPL no 折断线", "E_NOTIMPL E_NOTIMPL no 折断线"},
      {TDbSymbElevation::desc(), "E_NOTIMPL host no 标高标注", "E_NOTIMPL E_NOTIMPL E_NOTIMPL 标高标注"},
      {TDbSymbSection::desc(), "E_NOTIMPL untouched no 剖面剖切",
       "E_NOTIMPL E_ACCESSDENIED E_ACCESSDENIED E_ACCESSDENIED"},
  };
  const auto answers = [](const Probe& symbol) {
    return symbol.Editable(30) + " " + symbol.Shown(30) + " " + symbol.Shown(1399) + " " + symbol.Name(1025);
  };
  for (const auto& [kernel, bound, unbound] : cases) {
    SCOPED_TRACE(kernel->name());
    EXPECT_EQ(answers(Probe(*kernel, drawing)), bound);
    EXPECT_EQ(answers(Probe(*kernel)), unbound);
    EXPECT_EQ(Probe(*kernel).CategoryName(-7).result, S_FALSE);
  }
}

TEST_F(Symbols, IndexesAndViewsHideTheTextRatioInTheOldCircleStyle) {
  const Probe index(*TDbSymbDrawingIndex::desc(), drawing), pointer(*TDbSymbIndexPointer::desc(), drawing),
      view(*TDbInSight::desc(), drawing);
  const auto shown = [&] { return index.Shown(12) + " " + pointer.Shown(12) + " " + view.Shown(12); };
  EXPECT_EQ(shown(), "yes yes yes");
  Edit<TDbConfig>(drawing.Configuration(), [](TDbConfig& configuration) { configuration.circleTextStyle = 1; });
  EXPECT_EQ(shown(), "no no no");
  for (const Probe* each : {&index, &pointer}) each->Set({{"OldStyle", "标注可出圈"}});
  EXPECT_EQ(shown(), "yes yes no");
}

}  // namespace
