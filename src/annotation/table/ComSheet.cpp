// The table (表格).
#include "annotation/table/Grid.h"
#include "annotation/table/Lines.h"
#include "annotation/table/SheetPalette.h"
#include "annotation/table/TextSettings.h"
#include "common/EntityWrapper.h"
#include "common/NoEffect.h"
#include "typelib/annotation.h"

namespace orvane {
namespace {

using namespace table;

// A row that inherits from a table of fixed rows has the table's height, whatever it holds itself.
constexpr auto HeightOfRow(int index) {
  const auto read = [index](TDbSheet& sheet) {
    const TSheetRow& row = *sheet.GetRow(index);
    const bool isTables = row.GetRowHeightStyle() == TSheetRow::kInherited && sheet.RowHeightStyle == TSheetRow::kFixed;
    return isTables ? sheet.GetRowHeight(kOnPaper) : row.GetHeight();
  };
  return Resolved(Row(index), read, &TSheetRow::SetHeight);
}

// No text stands for inheriting: the row reads as the table does, until it is written.
constexpr auto HeightStyleOfRow(int index) {
  const auto read = [index](TDbSheet& sheet) {
    const TSheetRow::TRowHeightStyle style = sheet.GetRow(index)->GetRowHeightStyle();
    return style == TSheetRow::kInherited ? static_cast<TSheetRow::TRowHeightStyle>(sheet.RowHeightStyle) : style;
  };
  return Resolved(Row(index), read, &TSheetRow::SetRowHeightStyle);
}

constexpr auto WidthOfColumn(int index) {
  const auto read = [index](TDbSheet& sheet) { return sheet.GetColumnWidth(index, kOnPaper); };
  return Resolved(Column(index), read, &TSheetColumn::SetWidth);
}

}  // namespace

class CComSheet : public EntityWrapper<IComSheet, TDbSheet> {
 public:
  PROPERTY(Scale, Scale());
  PROPERTY(LayoutRotation, LayoutRotation().ReadBy(kToWrite));

  // ---- The whole table

  READONLY(RowNum, Number(&TDbSheet::GetRowNum));
  READONLY(ColNum, Number(&TDbSheet::GetColumnNum));
  READONLY(ColumnNum, Number(&TDbSheet::GetColumnNum));
  PROPERTY(AllRowHeight, Size(With(&TDbSheet::GetRowHeight, &TDbSheet::SetRowHeight, kOnPaper)));
  PROPERTY(AllRowHeightProperty, Choice(SheetRowHeightTexts, &TDbSheet::RowHeightStyle));

  PROPERTY(AllTextStyle, StyleName(OfTable(kTextStyle)));
  PROPERTY(AllTextSize, Size(OfTable(kTextHeight)));
  PROPERTY(AllTextColor, Colour(OfTable(kTextColour)));
  PROPERTY(AllSpaceFactor, SpaceFactor(OfTable(kLineSpace)));
  PROPERTY(AllHAlign, HorzAlignment(OfTable(kHorMode)));
  PROPERTY(AllVAlign, VertAlignment(OfTable(kVerMode)));
  PROPERTY(AllAutoLine, Choice(kYesIfSet, OfTable(kWrap)));

  PROPERTY(HasHLine, LineFlag(HorizontalLines, kIsDrawn));
  PROPERTY(HLineColor, LineColour(HorizontalLines));
  PROPERTY(HLineStyle, LineStyle(HorizontalLines));
  PROPERTY(HLineWidth, LineWidth(HorizontalLines));

  PROPERTY(HasVLine, LineFlag(VerticalLines, kIsDrawn));
  PROPERTY(VLineColor, LineColour(VerticalLines));
  PROPERTY(VLineStyle, LineStyle(VerticalLines));
  PROPERTY(VLineWidth, LineWidth(VerticalLines, {.decimals = 2}));

  PROPERTY(HasBorder, LineFlag(Border, kIsDrawn));
  PROPERTY(BorderColor, LineColour(Border));
  PROPERTY(BorderStyle, LineStyle(Border));
  PROPERTY(BorderWidth, LineWidth(Border, {.decimals = 2}));

  PROPERTY(AllInherit, NoEffect());
  PROPERTY(AllHLineInherit, NoEffect());
  PROPERTY(AllVLineInherit, NoEffect());
  PROPERTY(AllRowCellInherit, NoEffect());
  PROPERTY(AllColCellInherit, NoEffect());

  // ---- The title

  PROPERTY(Title, Text(&TDbSheet::GetTitleText, &TDbSheet::SetTitleText));
  PROPERTY(TitleHeight, Size(With(&TDbSheet::GetTitleHeight, &TDbSheet::SetTitleHeight, kOnPaper)));
  PROPERTY(TitleHide, Choice(kYesIfClear, In(Title, &TSheetTitle::IsVisible, &TSheetTitle::SetVisible)));

  PROPERTY(TitleTextStyle, StyleName(TextStyleOfTitle()));
  PROPERTY(TitleTextSize, Size(OfTitle(kTextHeight)));
  PROPERTY(TitleTextColor, Colour(OfTitle(kTextColour)));
  PROPERTY(TitleSpaceFactor, SpaceFactor(OfTitle(kLineSpace)));
  PROPERTY(TitleHAlign, HorzAlignment(OfTitle(kHorMode)));
  PROPERTY(TitleVAlign, VertAlignment(OfTitle(kVerMode)));

  // A title without a base line stands outside the border.
  PROPERTY(TitleOutside, LineFlag(TitleBaseLine, kIsAbsent));
  PROPERTY(TitleBaseLineColor, LineColour(TitleBaseLine));
  PROPERTY(TitleBaseLineStyle, LineStyle(TitleBaseLine));
  PROPERTY(TitleBaseLineWidth, LineWidth(TitleBaseLine));

  // ---- The current cell

  STDMETHODIMP get_CellRowIndex(long* number) override { return Tell(cursor_.cell.row, number); }
  STDMETHODIMP put_CellRowIndex(long number) override { return Move(cursor_.cell.row, number, &TDbSheet::GetRowNum); }
  STDMETHODIMP get_CellColIndex(long* number) override { return Tell(cursor_.cell.column, number); }
  STDMETHODIMP put_CellColIndex(long number) override {
    return Move(cursor_.cell.column, number, &TDbSheet::GetColumnNum);
  }

  PROPERTY(CellText, Text(In(Cell(cursor_.cell), &TGridCell::GetText, &TGridCell::SetText)));
  PROPERTY(CellTextStyle, StyleName(OfCell(cursor_.cell, kTextStyle)));
  PROPERTY(CellTextSize, Size(OfCell(cursor_.cell, kTextHeight)));
  PROPERTY(CellTextColor, Number(ColourOfCell(cursor_.cell)).Refusing(AfterOpen(IsNegative)));
  PROPERTY(CellSpaceFactor, SpaceFactor(OfCell(cursor_.cell, kLineSpace)));
  PROPERTY(CellHAlign, HorzAlignment(OfCell(cursor_.cell, kHorMode)));
  PROPERTY(CellVAlign, VertAlignment(VerModeOfCell(cursor_.cell)));
  PROPERTY(CellLinePropertyInherit, Choice(kYesIfClear, CellOwnsWrap(cursor_.cell)));
  PROPERTY(CellLineWrap, Choice(kYesIfSet, WrapOfCell(cursor_.cell)));

  // ---- The current row

  STDMETHODIMP get_RowIndex(long* number) override { return Tell(cursor_.row, number); }
  STDMETHODIMP put_RowIndex(long number) override { return Move(cursor_.row, number, &TDbSheet::GetRowNum); }

  PROPERTY(RowHeight, Size(HeightOfRow(cursor_.row)));
  PROPERTY(RowHeightProperty, Choice(SheetRowHeightTexts, HeightStyleOfRow(cursor_.row)));

  PROPERTY(RowInheritSheet, LineFlag(LineUnder(cursor_.row), kIsInherited));
  PROPERTY(RowHasBaseLine, LineFlag(LineUnder(cursor_.row), kIsDrawn));
  PROPERTY(RowHLineColor, LineColour(LineUnder(cursor_.row)));
  PROPERTY(RowHLineStyle, LineStyle(LineUnder(cursor_.row)));
  PROPERTY(RowHLineWidth, LineWidth(LineUnder(cursor_.row), {.least = kLeastSize}));

  // ---- The current column

  STDMETHODIMP get_ColIndex(long* number) override { return Tell(cursor_.column, number); }
  STDMETHODIMP put_ColIndex(long number) override { return Move(cursor_.column, number, &TDbSheet::GetColumnNum); }

  PROPERTY(ColWidth, Size(WidthOfColumn(cursor_.column)));
  PROPERTY(ColAllowDrag,
           Choice(kYesIfSet, In(Column(cursor_.column), &TSheetColumn::AllowSizing, &TSheetColumn::SetAllowSizing)));

  PROPERTY(ColTextStyle, StyleName(OfColumn(cursor_.column, kTextStyle)));
  PROPERTY(ColTextSize, Size(OfColumn(cursor_.column, kTextHeight)));
  PROPERTY(ColTextColor, Colour(OfColumn(cursor_.column, kTextColour)));
  PROPERTY(ColSpaceFactor, SpaceFactor(OfColumn(cursor_.column, kLineSpace)));
  PROPERTY(ColHAlign, HorzAlignment(OfColumn(cursor_.column, kHorMode)));
  PROPERTY(ColLinePropertyInherit, Choice(kYesIfClear, In(ColumnStyle(cursor_.column), OwnsWrap, SetOwnsWrap)));
  PROPERTY(ColLineWrap, Choice(kYesIfSet, In(ColumnStyle(cursor_.column), kWrap.get, kWrap.set)));

  PROPERTY(ColInheritSheet, LineFlag(LineRightOf(cursor_.column), kIsInherited));
  PROPERTY(ColHasRightLine, LineFlag(LineRightOf(cursor_.column), kIsDrawn));
  PROPERTY(ColRLineColor, LineColour(LineRightOf(cursor_.column)));
  PROPERTY(ColRLineStyle, LineStyle(LineRightOf(cursor_.column)));
  PROPERTY(ColRLineWidth, LineWidth(LineRightOf(cursor_.column), {.least = kLeastSize}));

  // ---- For scripts. Here rows and columns count from 0.

  // The wrapper goes over to the new table, with its cursor where it was.
  STDMETHODIMP Create(short rows, short columns) override {
    return ComCall([&] {
      const ModuleStateScope moduleState;
      const auto [id, status] = PlaceNewTable(rows, columns);
      if (SUCCEEDED(status)) Rebind(id);
      return status;
    });
  }

  STDMETHODIMP SetCellText(short row, short column, BSTR text) override {
    return Open(kToWrite, [&](TDbSheet& sheet) { return SetTextAt(sheet, {row, column}, text); });
  }
  STDMETHODIMP Merge(short row, short column, short rows, short columns) override {
    return Open(kToWrite, [&](TDbSheet& sheet) { return MergeBlock(sheet, {row, column}, rows, columns); });
  }
  STDMETHODIMP ExplodeCell(short row, short column) override {
    return Open(kToWrite, [&](TDbSheet& sheet) { return ExplodeBlock(sheet, {row, column}); });
  }

  STDMETHODIMP get_Text(short row, short column, BSTR* value) override {
    return Get(Text(CellQuery({row, column}, &TGridCell::GetText)), value);
  }
  STDMETHODIMP get_TextColor(short row, short column, long* value) override {
    return Get(Number(CellQuery({row, column}, OwnRgb)), value);
  }
  STDMETHODIMP put_TextColor(short /*row*/, short /*column*/, long /*value*/) override { return S_OK; }

  STDMETHODIMP get_IsRange(short row, short column, long* value) override {
    return Get(Number(CellQuery({row, column}, &TGridCell::IsRange)), value);
  }
  STDMETHODIMP get_RangeRow(short row, short column, short* value) override {
    return Get(Number(BlockQuery({row, column}, FirstOfBlock, &CellIndex::row)), value);
  }
  STDMETHODIMP get_RangeColumn(short row, short column, short* value) override {
    return Get(Number(BlockQuery({row, column}, FirstOfBlock, &CellIndex::column)), value);
  }
  STDMETHODIMP get_RangeRowMax(short row, short column, short* value) override {
    return Get(Number(BlockQuery({row, column}, LastOfBlock, &CellIndex::row)), value);
  }
  STDMETHODIMP get_RangeColumnMax(short row, short column, short* value) override {
    return Get(Number(BlockQuery({row, column}, LastOfBlock, &CellIndex::column)), value);
  }

  // ---- The palette

  static Palette Describe() { return DescribeSheet(); }

  // Past the shadow display and the material, this wants a table that can be opened for writing.
  STDMETHODIMP ShowProperty(DISPID dispid, BOOL* show) override {
    if (const HRESULT common = EntityWrapper::ShowProperty(dispid, show); common != E_NOTIMPL) return common;
    const HRESULT result = Open(kToWrite, [&](TDbSheet& sheet) { *show = IsShown(dispid, sheet, cursor_); });
    return result == E_ACCESSDENIED ? E_FAIL : result;
  }

 private:
  // The cursor's properties count from 1.
  static HRESULT Tell(int index, long* number) {
    if (!number) return E_POINTER;
    *number = index + 1;
    return S_OK;
  }

  HRESULT Move(int& index, long number, int (TDbSheet::*count)() const) {
    return Read([&](TDbSheet& sheet) {
      if (number < 1 || number > (sheet.*count)()) return kRefused;
      index = number - 1;
      return S_OK;
    });
  }

  SheetCursor cursor_;
};

OBJECT_ENTRY(ComSheet, CComSheet);

}  // namespace orvane
