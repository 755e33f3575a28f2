#include "annotation/table/SheetPalette.h"

#include "annotation/table/Lines.h"
#include "annotation/table/TextSettings.h"

namespace orvane::table {
namespace {

constexpr DISPID kHLineColor = 12, kHLineStyle = 13, kHLineWidth = 14;
constexpr DISPID kVLineColor = 22, kVLineStyle = 23, kVLineWidth = 24;
constexpr DISPID kBorderColor = 32, kBorderStyle = 33, kBorderWidth = 34;
constexpr DISPID kRowHasBaseLine = 81, kRowHLineColor = 82, kRowHLineStyle = 83, kRowHLineWidth = 84;
constexpr DISPID kColHasRightLine = 98, kColRLineColor = 99, kColRLineStyle = 100, kColRLineWidth = 101;
constexpr DISPID kCellLineWrap = 66, kColLineWrap = 95;

// Never shown: the properties named for forcing inheritance, and the queries that serve scripts.
constexpr DISPID kForcingInheritance[] = {9, 17, 25, 85, 102};
constexpr DISPID kQueries[] = {18, 19, 20, 35, 36, 37, 38, 39};

bool IsDrawn(const TDividerStyle* line) { return line->GetDividerFlag() != TDividerStyle::kNoLine; }

// With the cursor outside the table there is no line or setting to go by, and the property shows.
bool HasOwnSwitch(const TDividerStyle* line) { return !line || line->GetDividerFlag() != TDividerStyle::kInherited; }
bool HasOwnLook(const TDividerStyle* line) { return !line || line->GetDividerFlag() == TDividerStyle::kOwnLine; }
bool HasOwnWrap(const TGridStyle* style) { return !style || OwnsWrap(*style); }

}  // namespace

bool IsShown(DISPID dispid, TDbSheet& sheet, const SheetCursor& cursor) {
  const auto is = [dispid](auto... dispids) { return ((dispid == dispids) || ...); };
  if (is(kHLineColor, kHLineStyle, kHLineWidth)) return IsDrawn(HorizontalLines(sheet));
  if (is(kVLineColor, kVLineStyle, kVLineWidth)) return IsDrawn(VerticalLines(sheet));
  if (is(kBorderColor, kBorderStyle, kBorderWidth)) return IsDrawn(Border(sheet));
  if (is(kRowHasBaseLine)) return HasOwnSwitch(LineUnder(cursor.row)(sheet));
  if (is(kRowHLineColor, kRowHLineStyle, kRowHLineWidth)) return HasOwnLook(LineUnder(cursor.row)(sheet));
  if (is(kColHasRightLine)) return HasOwnSwitch(LineRightOf(cursor.column)(sheet));
  if (is(kColRLineColor, kColRLineStyle, kColRLineWidth)) return HasOwnLook(LineRightOf(cursor.column)(sheet));
  if (is(kColLineWrap)) return HasOwnWrap(ColumnStyle(cursor.column)(sheet));
  if (is(kCellLineWrap)) return !HasCell(sheet, cursor.cell) || Ask(sheet, cursor.cell, kWrap).isOwn;
  return std::ranges::count(kForcingInheritance, dispid) == 0 && std::ranges::count(kQueries, dispid) == 0;
}

PaletteOf<TDbSheet> DescribeSheet() {
  const Choices& yesNo = kYesIfSet;
  PaletteRows<TDbSheet> rows = {
      {dispid::kScale, kGeneral},
      {1, kGeneral, L"布局转角"},

      {2, kTableText, L"文字样式", kTextStyles},
      {3, kTableText, L"文字大小"},
      {4, kTableText, L"文字颜色"},
      {5, kTableText, L"行距系数"},
      {6, kTableText, L"水平对齐", SheetHorzAlignTexts},
      {7, kTableText, L"垂直对齐", SheetVertAlignTexts},
      {8, kTableText, L"自动换行", yesNo},

      {11, kTableRowLines, L"画横线", yesNo},
      {kHLineColor, kTableRowLines, L"颜色"},
      {kHLineStyle, kTableRowLines, L"线型", kLinetypes},
      {kHLineWidth, kTableRowLines, L"线宽"},
      {15, kTableRowLines, L"行高"},
      {16, kTableRowLines, L"行高特性", SheetRowHeightTexts},

      {21, kTableColumnLines, L"画竖线", yesNo},
      {kVLineColor, kTableColumnLines, L"颜色"},
      {kVLineStyle, kTableColumnLines, L"线型", kLinetypes},
      {kVLineWidth, kTableColumnLines, L"线宽"},

      {31, kTableBorder, L"画边框", yesNo},
      {kBorderColor, kTableBorder, L"颜色"},
      {kBorderStyle, kTableBorder, L"线型", kLinetypes},
      {kBorderWidth, kTableBorder, L"线宽"},

      {41, kTableTitle, L"标题"},
      {42, kTableTitle, L"文字样式", kTextStyles},
      {43, kTableTitle, L"文字大小"},
      {44, kTableTitle, L"文字颜色"},
      {45, kTableTitle, L"行距系数"},
      {46, kTableTitle, L"水平对齐", SheetHorzAlignTexts},
      {47, kTableTitle, L"垂直对齐", SheetVertAlignTexts},
      {48, kTableTitle, L"底线颜色"},
      {49, kTableTitle, L"底线线型", kLinetypes},
      {50, kTableTitle, L"底线线宽"},
      {51, kTableTitle, L"标题高度"},
      {52, kTableTitle, L"标题在外", yesNo},
      {53, kTableTitle, L"标题隐藏", yesNo},

      {56, kTableCell, L"行号"},
      {57, kTableCell, L"列号"},
      {58, kTableCell, L"内容"},
      {59, kTableCell, L"文字样式", kTextStyles},
      {60, kTableCell, L"文字大小"},
      {61, kTableCell, L"文字颜色"},
      {62, kTableCell, L"行距系数"},
      {63, kTableCell, L"水平对齐", SheetHorzAlignTexts},
      {64, kTableCell, L"垂直对齐", SheetVertAlignTexts},
      {65, kTableCell, L"继承换行", yesNo},
      {kCellLineWrap, kTableCell, L"自动换行", yesNo},

      {76, kTableRow, L"行数"},
      {77, kTableRow, L"行号"},
      {78, kTableRow, L"行高"},
      {79, kTableRow, L"行高特性", SheetRowHeightTexts},
      {80, kTableRow, L"继承横线", yesNo},
      {kRowHasBaseLine, kTableRow, L"画下划线", yesNo},
      {kRowHLineColor, kTableRow, L"下划线颜色"},
      {kRowHLineStyle, kTableRow, L"下划线线型", kLinetypes},
      {kRowHLineWidth, kTableRow, L"下划线线宽"},

      {86, kTableColumn, L"列数"},
      {87, kTableColumn, L"列号"},
      {88, kTableColumn, L"列宽"},
      {89, kTableColumn, L"文字样式", kTextStyles},
      {90, kTableColumn, L"文字大小"},
      {91, kTableColumn, L"文字颜色"},
      {92, kTableColumn, L"行距系数"},
      {93, kTableColumn, L"水平对齐", SheetHorzAlignTexts},
      {94, kTableColumn, L"继承换行", yesNo},
      {kColLineWrap, kTableColumn, L"自动换行", yesNo},
      {96, kTableColumn, L"允许夹点拖拽", yesNo},
      {97, kTableColumn, L"继承竖线", yesNo},
      {kColHasRightLine, kTableColumn, L"画右分隔线", yesNo},
      {kColRLineColor, kTableColumn, L"右分隔线颜色"},
      {kColRLineStyle, kTableColumn, L"右分隔线线型", kLinetypes},
      {kColRLineWidth, kTableColumn, L"右分隔线线宽"},
  };
  for (const DISPID dispid : kForcingInheritance)
    rows.push_back(PaletteRow<TDbSheet>(dispid, kUnmapped, L"强制下属继承"));
  return {L"Vantrel表格", rows, {.shown = HideShadowAndMaterial}};
}

}  // namespace orvane::table
