#include "kernel/Sheet.h"
#include "support/Fixture.h"
#include "typelib/annotation.h"

namespace {

constexpr int kAllBits = 127;

// A new table has five rows and four columns.
class Sheet : public EntityTest<TDbSheet> {
 protected:
  TDbSheet& Table() const { return static_cast<TDbSheet&>(*host::Peek(Id())); }

  std::string Run(const Key& method, std::vector<Value> arguments) const {
    return ResultName(Call(Find(method), std::move(arguments)).result);
  }

  void GoToCell(int row, int column) const { Set({{"CellRowIndex", row}, {"CellColIndex", column}}); }

  // Whether the cell is merged, then its block's first and last cell.
  std::string Block(int row, int column) const {
    std::string block = Read("IsRange", {row, column});
    for (const char* edge : {"RangeRow", "RangeColumn", "RangeRowMax", "RangeColumnMax"}) {
      block += " " + Read(edge, {row, column});
    }
    return block;
  }

  size_t EntitiesInDrawing() {
    return static_cast<AcDbBlockTableRecord*>(host::Peek(drawing.ModelSpace()))->entities().size();
  }
};

// ---- The cursor

TEST_F(Sheet, EachIndexMovesAloneAndStaysInsideTheTable) {
  EXPECT_EQ(ReadAll({"RowNum", "ColNum", "ColumnNum"}), "5 4 4");
  const long locks = host::state.locksTaken;
  for (const auto& [index, count] :
       {std::pair{"CellRowIndex", 5}, {"CellColIndex", 4}, {"RowIndex", 5}, {"ColIndex", 4}}) {
    EXPECT_EQ(Read(index), "1") << index;
    EXPECT_EQ(Write(index, count), "S_OK") << index;
    for (const int outside : {0, count + 1, INT_MIN}) EXPECT_EQ(Write(index, outside), "E_ACCESSDENIED") << index;
    EXPECT_EQ(Number(index), count) << index;
  }
  EXPECT_EQ(host::state.locksTaken, locks);

  Set({{"CellColIndex", 2}, {"RowIndex", 3}, {"CellText", "𠮷"}, {"RowHeight", "9"}, {"ColWidth", "25"}});
  EXPECT_EQ(Read("Text", {4, 1}), "𠮷");
  EXPECT_EQ(Table().GetRow(2)->GetHeight(), 9);
  EXPECT_EQ(Table().GetColumnWidth(3, 1), 25);
}

TEST_F(Sheet, ACursorThatTheTableHasLeftBehindReachesNothing) {
  Set({{"CellRowIndex", 5}, {"RowIndex", 5}, {"ColIndex", 4}});
  std::map<std::string, Value> held;
  for (const client::Member& member : Members()) {
    const bool isAtCursor =
        member.name.starts_with("Cell") || member.name.starts_with("Row") || member.name.starts_with("Col");
    if (isAtCursor && member.writable && !member.inherited && !member.name.ends_with("Index")) {
      held[member.name] = Get(member.dispid).value;
    }
  }
  // From CellText to CellLineWrap, from RowHeight to RowHLineWidth and from ColWidth to ColRLineWidth.
  constexpr size_t kOfTheCell = 9, kOfTheRow = 7, kOfTheColumn = 14;
  ASSERT_EQ(held.size(), kOfTheCell + kOfTheRow + kOfTheColumn);

  ASSERT_EQ(Run("Create", {4, 3}), "S_OK");
  EXPECT_EQ(ReadAll({"CellRowIndex", "RowIndex", "ColIndex"}), "5 5 4");
  const long announced = host::state.writesAnnounced;
  for (const auto& [name, value] : held) {
    EXPECT_EQ(InOrder({Read(name), Write(name, value), Shown(name)}), "E_ACCESSDENIED E_ACCESSDENIED yes") << name;
  }
  EXPECT_EQ(host::state.writesAnnounced, announced);
}

// ---- Methods and queries

TEST_F(Sheet, CreatePlacesANewTableAndGoesOverToIt) {
  drawing.AddTextStyle(L"仿宋");
  host::state.variables[L"TEXTSTYLE"] = L"仿宋";
  host::state.ucsOrigin = {100, 200, 0};
  host::state.pickedPoint = {10, 20, 0};
  const AcDbObjectId old = Id();
  const std::string oldHandle = Read("Handle");

  ASSERT_EQ(Run("Create", {3, 6}), "S_OK");
  EXPECT_EQ(host::state.prompts, std::vector<std::wstring>{L"\n左上角点"});
  EXPECT_EQ(Table().GetLocation(), TADSGePoint3d(110, 220, 0));
  EXPECT_EQ(ReadAll({"RowNum", "ColNum", "AllRowHeight", "RowHeight", "TitleHeight", "ColWidth"}),
            "3 6 7.0 7.0 7.0 40.0");
  EXPECT_EQ(ReadAll({"AllTextSize", "AllTextStyle", "TitleHide"}), "3.5 仿宋 是");
  EXPECT_EQ(Table().GetGridStyle().TestFlagBit(kAllBits), kAllBits);
  EXPECT_NE(Read("Handle"), oldHandle);
  EXPECT_EQ(static_cast<TDbSheet*>(host::Peek(old))->GetRowNum(), 5);
}

TEST_F(Sheet, CreateNeedsNoTableToStartFrom) {
  const Probe unbound(*TDbSheet::desc());
  EXPECT_EQ(unbound.Call(Find("Create"), {2, 3}).result, S_OK);
  EXPECT_EQ(unbound.ReadAll({"RowNum", "ColNum", "ObjectName"}), "2 3 TDbSheet");
}

TEST_F(Sheet, ACreateThatFailsLeavesTheDrawingAndTheBindingAlone) {
  const AcDbObjectId old = Id();
  EXPECT_EQ(Run("Create", {0, 3}), "E_INVALIDARG");
  EXPECT_EQ(Run("Create", {3, -1}), "E_INVALIDARG");
  EXPECT_EQ(Run("Create", {SHRT_MAX, SHRT_MAX}), "E_OUTOFMEMORY");
  {
    const Override style(host::state.variables[L"TEXTSTYLE"], L"missing");
    EXPECT_EQ(Run("Create", {2, 2}), "E_NOTIMPL");
  }
  EXPECT_TRUE(host::state.prompts.empty());
  {
    const AcDbObjectPointer<AcDbBlockTableRecord> busy(drawing.ModelSpace(), AcDb::kForRead);
    EXPECT_EQ(Run("Create", {2, 2}), "E_FAIL");
  }
  host::state.pickedPoint.reset();
  EXPECT_EQ(Run("Create", {2, 2}), "E_NOTIMPL");
  EXPECT_EQ(Id(), old);
  EXPECT_EQ(EntitiesInDrawing(), 1U);
}

TEST_F(Sheet, MergesAndExplodesBlocks) {
  EXPECT_EQ(Run("Merge", {1, 1, 2, 3}), "S_OK");
  EXPECT_EQ(Block(2, 2), "1 1 1 2 3");
  EXPECT_EQ(Block(3, 2), "0 3 2 3 2");

  const long writes = host::state.writesAnnounced;
  EXPECT_EQ(Run("Merge", {2, 1, 50, -5}), "S_OK") << "starts on a merged cell";
  const std::vector<Value> refused[] = {{0, 0, 2, 2}, {3, 0, 3, 1}, {0, 3, 1, 2},
                                        {4, 1, 0, 1}, {4, 1, 1, 0}, {-1, 0, 2, 1}};
  for (const auto& arguments : refused) EXPECT_EQ(Run("Merge", arguments), "E_INVALIDARG") << &arguments - refused;
  EXPECT_EQ(host::state.writesAnnounced, writes);

  EXPECT_EQ(Run("Merge", {4, 3, 1, 1}), "S_OK");
  EXPECT_EQ(Run("ExplodeCell", {0, 0}), "S_OK");
  EXPECT_EQ(Run("ExplodeCell", {2, 3}), "S_OK");
  EXPECT_EQ(Block(1, 1), "0 1 1 1 1");
  EXPECT_EQ(Block(4, 3), "1 4 3 4 3");

  const long unmerged = host::state.writesAnnounced;
  EXPECT_EQ(Run("ExplodeCell", {2, 3}), "S_OK");
  EXPECT_EQ(host::state.writesAnnounced, unmerged) << "a cell of its own leaves no undo step";
}

TEST_F(Sheet, ACellOutsideTheTableIsAnInvalidArgument) {
  for (const auto& [row, column] : {std::pair{5, 0}, {0, 4}, {-1, 0}, {0, -1}}) {
    for (const char* query : {"Text", "TextColor", "IsRange", "RangeRow", "RangeColumnMax"}) {
      EXPECT_EQ(Read(query, {row, column}), "E_INVALIDARG") << query;
    }
    EXPECT_EQ(Run("SetCellText", {row, column, "x"}), "E_INVALIDARG");
    EXPECT_EQ(Run("ExplodeCell", {row, column}), "E_INVALIDARG");
  }
}

TEST_F(Sheet, TextsGoToTheCellAndSettingsToItsBlock) {
  Run("Merge", {0, 0, 2, 2});
  Run("SetCellText", {0, 1, "甲"});
  GoToCell(2, 2);
  Set({{"CellText", "乙"}, {"CellTextSize", "6"}, {"CellTextColor", 1}});
  GoToCell(1, 1);
  EXPECT_EQ(ReadAll({"CellText", "CellTextSize", "CellTextColor"}), " 6.0 1");
  EXPECT_EQ(Read("TextColor", {1, 1}), "0");
  Run("ExplodeCell", {0, 0});
  EXPECT_EQ(Read("Text", {0, 1}) + Read("Text", {1, 1}), "甲乙");
  EXPECT_EQ(Read("CellTextSize"), "3.5");
}

// ---- Text settings

TEST_F(Sheet, ACellInheritsFromItsColumnAndThatFromTheTable) {
  for (const wchar_t* style : {L"宋体", L"黑体", L"楷体"}) drawing.AddTextStyle(style);
  const std::array<std::string, 4> cases[] = {{"TextStyle", "宋体", "黑体", "楷体"},
                                              {"TextSize", "4.0", "5.0", "6.0"},
                                              {"SpaceFactor", "1.1", "1.2", "1.3"},
                                              {"HAlign", "右对齐", "两端对齐", "左对齐"}};
  for (const auto& [setting, table, column, cell] : cases) {
    const auto levels = [&] { return ReadAll({"All" + setting, "Col" + setting, "Cell" + setting}); };
    Set({{"All" + setting, table}});
    EXPECT_EQ(levels(), table + " " + table + " " + table);
    Set({{"Col" + setting, column}});
    EXPECT_EQ(levels(), table + " " + column + " " + column);
    Set({{"Cell" + setting, cell}});
    EXPECT_EQ(levels(), table + " " + column + " " + cell);
  }
  EXPECT_EQ(Table()(0, 0).TestFlagBit(kAllBits), 4 + 64 + 32 + 1);
  EXPECT_EQ(Table().GetGridStyle().TestFlagBit(kAllBits), 0);
}

TEST_F(Sheet, ACellTakesItsVerticalAlignmentFromItsRow) {
  Set({{"AllVAlign", "靠下"}});
  Table().GetRow(1)->SetVerMode(AcDb::kTextTop);
  EXPECT_EQ(Read("CellVAlign"), "靠下");
  GoToCell(2, 1);
  EXPECT_EQ(Read("CellVAlign"), "靠上");
  EXPECT_EQ(RoundTrip("CellVAlign", "居中"), "居中");
}

TEST_F(Sheet, AlignmentsMapToTheKernelsModes) {
  TGridStyle& style = Table().GetGridStyle();
  for (const auto& [text, mode] : {std::pair{"左对齐", 0}, {"居中", 1}, {"右对齐", 2}, {"两端对齐", 5}, {"", 0}}) {
    Set({{"AllHAlign", text}});
    EXPECT_EQ(style.GetHorMode(), mode) << text;
  }
  for (const auto& [text, mode] : {std::pair{"靠上", 3}, {"居中", 2}, {"靠下", 1}, {"", 0}}) {
    Set({{"AllVAlign", text}});
    EXPECT_EQ(style.GetVerMode(), mode) << text;
  }
  for (const auto& [mode, texts] : {std::pair{0, "左对齐 靠下"}, {3, "左对齐 靠上"}, {4, "居中 靠上"}}) {
    style.SetHorMode(static_cast<AcDb::TextHorzMode>(mode));
    style.SetVerMode(static_cast<AcDb::TextVertMode>(mode));
    EXPECT_EQ(ReadAll({"AllHAlign", "AllVAlign"}), texts);
  }
}

TEST_F(Sheet, ColourZeroMeansNoneOnlyForACell) {
  Set({{"AllTextColor", 65536 + 3}});
  EXPECT_EQ(ReadAll({"AllTextColor", "ColTextColor", "CellTextColor"}), "3 3 0");
  EXPECT_EQ(RoundTrip("ColTextColor", 0), "0");
  EXPECT_EQ(RoundTrip("ColTextColor", -1), "65535");
  EXPECT_EQ(RoundTrip("CellTextColor", -1), "E_ACCESSDENIED");
  EXPECT_EQ(RoundTrip("CellTextColor", 65536 + 4), "4");

  EXPECT_EQ(Write("TextColor", 255, {0, 0}), "S_OK");
  EXPECT_EQ(Read("TextColor", {0, 0}), std::to_string(0xFFFF00)) << "cyan";
  EXPECT_EQ(RoundTrip("CellTextColor", 0), "0");
  EXPECT_EQ(Read("TextColor", {0, 0}), "0");
  EXPECT_EQ(Table()(0, 0).GetTextColor(), 4);
}

TEST_F(Sheet, WrappingAndItsInheritanceAreWrittenApart) {
  Set({{"AllAutoLine", "是"}, {"CellLineWrap", "否"}});
  EXPECT_EQ(ReadAll({"ColLinePropertyInherit", "ColLineWrap", "CellLinePropertyInherit", "CellLineWrap"}),
            "是 否 是 是");
  Set({{"CellLinePropertyInherit", "other"}, {"ColLineWrap", "是"}});
  EXPECT_EQ(ReadAll({"ColLinePropertyInherit", "ColLineWrap", "CellLinePropertyInherit", "CellLineWrap"}),
            "是 是 否 否");
  Set({{"CellLinePropertyInherit", "是"}, {"ColLinePropertyInherit", "否"}, {"AllAutoLine", "other"}});
  EXPECT_EQ(ReadAll({"AllAutoLine", "CellLineWrap"}), "否 是");
}

TEST_F(Sheet, AnyTitleSettingMakesThemAllTheTitlesOwn) {
  drawing.AddTextStyle(L"宋体");
  Set({{"AllTextStyle", "宋体"}, {"AllTextSize", "9"}, {"Title", "门窗表"}, {"TitleHeight", "12"}});
  EXPECT_EQ(ReadAll({"TitleTextStyle", "TitleTextSize"}), "宋体 5.0");
  Set({{"TitleVAlign", "靠上"}});
  EXPECT_EQ(Table().GetTitle().GetCell().TestFlagBit(kAllBits), kAllBits);
  EXPECT_EQ(ReadAll({"TitleTextStyle", "TitleVAlign", "AllVAlign"}), "Standard 靠上 居中");
}

TEST_F(Sheet, AnUnknownTextStyleIsRefusedAndSetsNoBit) {
  for (const char* style : {"AllTextStyle", "TitleTextStyle", "ColTextStyle", "CellTextStyle"}) {
    EXPECT_EQ(Write(style, "missing"), "E_ACCESSDENIED") << style;
    EXPECT_EQ(Read(style), "Standard") << style;
  }
  EXPECT_EQ(Table().GetTitle().GetCell().TestFlagBit(kAllBits), 0);
  EXPECT_EQ(Table().GetColumn(0)->GetGridStyle().TestFlagBit(kAllBits), 0);
  EXPECT_EQ(Table()(0, 0).TestFlagBit(kAllBits), 0);
}

// A late-bound call would turn the null text into an empty one.
TEST_F(Sheet, HandsOutANullTextWhereItHasNothingToSay) {
  Set({{"AllInherit", "是"}});
  Table().GetGridStyle().SetTextStyleId({});
  const auto sheet = As<IComSheet>();
  for (const auto getter : {&IComSheet::get_AllTextStyle, &IComSheet::get_CellTextStyle, &IComSheet::get_AllInherit}) {
    wchar_t stale[] = L"stale";
    BSTR text = stale;
    EXPECT_EQ((sheet.Get()->*getter)(&text), S_OK);
    EXPECT_EQ(text, nullptr);
  }
}

// ---- Sizes, lines and rows

TEST_F(Sheet, EachNumberHasItsBoundAndItsFormat) {
  const struct {
    std::vector<const char*> names;
    const char *least, *below, *shown;
  } cases[] = {
      {{"AllTextSize", "TitleTextSize", "ColTextSize", "CellTextSize", "AllRowHeight", "TitleHeight", "RowHeight",
        "ColWidth", "RowHLineWidth", "ColRLineWidth"},
       "0.001",
       "0.0009",
       "1.3"},
      {{"AllSpaceFactor", "TitleSpaceFactor", "ColSpaceFactor", "CellSpaceFactor"}, "-0.001", "-0.0011", "1.3"},
      {{"HLineWidth", "TitleBaseLineWidth"}, "abc", "-0.0001", "1.3"},
      {{"VLineWidth", "BorderWidth"}, "0", "-0.0001", "1.26"},
  };
  for (const auto& [names, least, below, shown] : cases) {
    for (const char* name : names) {
      EXPECT_EQ(Write(name, least), "S_OK") << name;
      EXPECT_EQ(RoundTrip(name, "1.26mm"), shown) << name;
      const long locks = host::state.locksTaken, writes = host::state.writesAnnounced;
      EXPECT_EQ(Write(name, below), "E_ACCESSDENIED") << name;
      EXPECT_EQ(host::state.locksTaken, locks + 1) << name;
      EXPECT_EQ(host::state.writesAnnounced, writes) << name;
    }
  }
}

TEST_F(Sheet, EachLineHasItsOwnColourLinetypeAndWidth) {
  const AcDbObjectId dashed = drawing.AddLinetype(L"DASHED");
  Set({{"RowIndex", 2}, {"ColIndex", 3}});
  const std::pair<std::string, const TDividerStyle*> lines[] = {
      {"HLine", &Table().GetRowDivider()},
      {"VLine", &Table().GetColDivider()},
      {"Border", &Table().GetBorderStyle()},
      {"TitleBaseLine", &Table().GetTitle().GetDividerStyle()},
      {"RowHLine", &Table().GetRow(1)->GetDividerStyle()},
      {"ColRLine", &Table().GetColumn(2)->GetDividerStyle()}};
  for (const auto& [name, line] : lines) {
    Set({{name + "Color", 65536 + 5}, {name + "Style", "DASHED"}, {name + "Width", "0.7"}});
    EXPECT_EQ(std::tuple(line->GetColor(), line->GetLineTypeId(), line->GetLineWidth()), std::tuple(5, dashed, 0.7))
        << name;
    EXPECT_EQ(RoundTrip(name + "Style", "missing"), "CONTINUOUS") << name;
  }
  EXPECT_EQ(ReadAll({"RowInheritSheet", "ColInheritSheet"}), "是 是");
}

TEST_F(Sheet, SwitchesDifferInWhatAnotherTextMeans) {
  for (const char* name : {"HasHLine", "HasVLine", "HasBorder", "RowHasBaseLine", "ColHasRightLine"}) {
    EXPECT_EQ(Read(name), "是") << name;
    EXPECT_EQ(RoundTrip(name, "否"), "否") << name;
    EXPECT_EQ(RoundTrip(name, ""), "是") << name;
  }
  EXPECT_EQ(ReadAll({"RowInheritSheet", "ColInheritSheet"}), "否 否");
  for (const char* name : {"TitleOutside", "TitleHide", "RowInheritSheet", "ColInheritSheet", "ColAllowDrag"}) {
    EXPECT_EQ(RoundTrip(name, "是"), "是") << name;
    EXPECT_EQ(RoundTrip(name, ""), "否") << name;
  }
  Set({{"TitleOutside", "是"}, {"TitleHide", "是"}, {"RowHasBaseLine", "否"}, {"RowInheritSheet", "否"}});
  EXPECT_EQ(Table().GetTitle().GetDividerStyle().GetDividerFlag(), 0);
  EXPECT_EQ(Table().GetTitle().IsVisible(), 0);
  EXPECT_EQ(Table().GetRow(0)->GetDividerStyle().GetDividerFlag(), 1);
}

TEST_F(Sheet, ARowFollowsTheTablesHeightStyleUntilItIsGivenOne) {
  Set({{"AllRowHeightProperty", "固定"}, {"AllRowHeight", "8"}, {"RowHeight", "12"}});
  EXPECT_EQ(ReadAll({"RowHeightProperty", "RowHeight"}), "固定 8.0");
  Set({{"AllRowHeightProperty", "自动"}});
  EXPECT_EQ(ReadAll({"RowHeightProperty", "RowHeight"}), "自动 12.0");
  EXPECT_EQ(RoundTrip("RowHeightProperty", "继承"), "固定");
  Set({{"AllRowHeightProperty", "自动 "}});
  EXPECT_EQ(ReadAll({"AllRowHeightProperty", "RowHeight"}), "固定 12.0");
  Table().RowHeightStyle = 5;
  EXPECT_EQ(Read("AllRowHeightProperty"), "固定");
}

// ---- The palette

TEST_F(Sheet, ShowsTheDetailsOfALineOrAWrapOnlyWhereTheyApply) {
  const auto shown = [&](std::initializer_list<const char*> names) {
    std::string answers;
    for (const char* name : names) answers += Shown(name).front();
    return answers;
  };
  EXPECT_EQ(HiddenRows(),
            "CellLineWrap RowHasBaseLine RowHLineColor RowHLineStyle RowHLineWidth ColLineWrap ColHasRightLine "
            "ColRLineColor ColRLineStyle ColRLineWidth AllInherit AllHLineInherit AllVLineInherit AllRowCellInherit "
            "AllColCellInherit ColumnNum");
  EXPECT_EQ(shown({"Text", "TextColor", "IsRange", "RangeRow", "Material", "Layer"}), "nnnnny");

  for (const std::string line : {"HLine", "VLine", "Border"}) {
    EXPECT_EQ(Shown(line + "Color"), "yes") << line;
    Set({{"Has" + line, "否"}});
    for (const char* detail : {"Color", "Style", "Width"}) EXPECT_EQ(Shown(line + detail), "no") << line;
  }
  Set({{"RowInheritSheet", "否"}, {"ColHasRightLine", "否"}, {"CellLinePropertyInherit", "否"}});
  const auto atCursor = {"RowHasBaseLine", "RowHLineWidth", "ColHasRightLine",
                         "ColRLineWidth",  "CellLineWrap",  "ColLineWrap"};
  EXPECT_EQ(shown(atCursor), "yyynyn");
  Set({{"RowIndex", 2}, {"ColHasRightLine", "是"}, {"CellRowIndex", 2}, {"ColLinePropertyInherit", "否"}});
  EXPECT_EQ(shown(atCursor), "nnyyny");
}

TEST_F(Sheet, ShowPropertyAndLayoutRotationOpenForWriting) {
  const AcDbObjectPointer<TDbSheet> reader(Id(), AcDb::kForRead);
  EXPECT_EQ(ReadAll({"Scale", "LayoutRotation"}), "100 E_ACCESSDENIED");
  EXPECT_EQ(Shown("AllTextStyle"), "E_FAIL");
  EXPECT_EQ(Shown(201), "no");
}

TEST_F(Sheet, OffersItsListsAndNames) {
  EXPECT_EQ(Map().size(), 72U);
  EXPECT_EQ(Name(1025) + " " + Name("AllInherit") + " " + Name("Text"), "Vantrel表格 强制下属继承 host");
  EXPECT_EQ(Choices("TitleHide"), "是=0 否=1");
  EXPECT_EQ(Picked("HasHLine", 7), "否");
  for (const char* list : {"AllHAlign", "CellVAlign", "RowHeightProperty"}) EXPECT_EQ(Picked(list, 4), "untouched");

  // Offering the linetypes does not spoil a pick from the text styles.
  EXPECT_EQ(Choices("CellTextStyle"), "Standard=0");
  EXPECT_EQ(Choices("BorderStyle"), "CONTINUOUS=0");
  EXPECT_EQ(Picked("ColTextStyle", 0), "Standard");
}

}  // namespace
