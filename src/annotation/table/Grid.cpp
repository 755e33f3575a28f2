#include "annotation/table/Grid.h"

#include "common/Points.h"

namespace orvane::table {
namespace {

constexpr double kNewTextHeight = 3.5;
constexpr double kNewRowHeight = 7;
constexpr double kNewColumnWidth = 40;

AcDbObjectId CurrentTextStyle() {
  resbuf name;
  const bool isKnown = acedGetVar(L"TEXTSTYLE", &name) == RTNORM && name.restype == RTSTR;
  return LumExport::GetTextStyleId(isKnown ? name.resval.rstring.c_str() : L"", nullptr);
}

std::unique_ptr<TDbSheet> NewTable(int rows, int columns, AcDbObjectId textStyle) {
  TGridStyle style;
  style.SetOverrideAll(true);
  style.SetTextHeight(kNewTextHeight);
  style.SetTextStyleId(textStyle);

  auto sheet = std::make_unique<TDbSheet>();
  sheet->SetGridStyle(style);
  sheet->SetRowHeight(kNewRowHeight, kOnPaper);
  sheet->SetTitleHeight(kNewRowHeight, kOnPaper);
  sheet->GetTitle().SetVisible(false);
  sheet->InitSheet(rows, columns, kNewRowHeight, kNewColumnWidth);
  return sheet;
}

bool IsAnyMerged(TDbSheet& sheet, CellIndex first, CellIndex last) {
  for (int row = first.row; row <= last.row; ++row) {
    for (int column = first.column; column <= last.column; ++column) {
      if (sheet(row, column).IsRange()) return true;
    }
  }
  return false;
}

CellIndex Corner(TDbSheet& sheet, CellIndex at, int (TGridRange::*coordinate)(int) const) {
  const TGridCell& cell = sheet(at.row, at.column);
  if (!cell.IsRange()) return at;
  const TGridRange& block = *cell.GetRange();
  return {(block.*coordinate)(TGridRange::kRow), (block.*coordinate)(TGridRange::kColumn)};
}

}  // namespace

Result<AcDbObjectId> PlaceNewTable(int rows, int columns) {
  if (rows < 1 || columns < 1) return NoValue{E_INVALIDARG};
  const AcAxDocLock lock(acdbHostApplicationServices()->workingDatabase());
  const AcDbObjectId textStyle = CurrentTextStyle();
  if (textStyle.isNull()) return NoValue{E_NOTIMPL};
  std::unique_ptr<TDbSheet> sheet = NewTable(rows, columns, textStyle);

  TADSGePoint3d topLeft;
  if (LumExport::GetPickPoint(nullptr, L"\n左上角点", topLeft) != RTNORM) return NoValue{E_NOTIMPL};
  sheet->SetLocation(UcsToWcs(topLeft));

  const AcDbObjectId id = sheet->AddToCSpace(/*thenClose=*/true);
  if (id.isNull()) return NoValue{E_FAIL};
  std::ignore = sheet.release();  // the drawing owns it now
  return id;
}

HRESULT SetTextAt(TDbSheet& sheet, CellIndex at, TextView text) {
  if (!HasCell(sheet, at)) return E_INVALIDARG;
  sheet.assertWriteEnabled();
  sheet(at.row, at.column).SetText(text.c_str());
  return S_OK;
}

HRESULT MergeBlock(TDbSheet& sheet, CellIndex first, int rows, int columns) {
  if (!HasCell(sheet, first)) return E_INVALIDARG;
  if (sheet(first.row, first.column).IsRange()) return kIgnored;
  const CellIndex last{first.row + rows - 1, first.column + columns - 1};
  if (rows < 1 || columns < 1 || !HasCell(sheet, last) || IsAnyMerged(sheet, first, last)) return E_INVALIDARG;
  sheet.assertWriteEnabled();
  sheet.MergeCells(first.row, first.column, last.row, last.column);
  return S_OK;
}

HRESULT ExplodeBlock(TDbSheet& sheet, CellIndex at) {
  if (!HasCell(sheet, at)) return E_INVALIDARG;
  if (!sheet(at.row, at.column).IsRange()) return S_OK;  // a cell of its own: nothing to explode, nothing to undo
  sheet.assertWriteEnabled();
  sheet.ExplodeCell(at.row, at.column);
  return S_OK;
}

CellIndex FirstOfBlock(TDbSheet& sheet, CellIndex at) { return Corner(sheet, at, &TGridRange::GetCoord); }
CellIndex LastOfBlock(TDbSheet& sheet, CellIndex at) { return Corner(sheet, at, &TGridRange::GetCoordMax); }

long OwnRgb(const TGridCell& cell) {
  int red = 0, green = 0, blue = 0;
  if (cell.TestFlagBit(TGridStyle::kTextColor)) LumExport::ColorToRGB(cell.GetTextColor(), red, green, blue);
  return RGB(red, green, blue);
}

}  // namespace orvane::table
