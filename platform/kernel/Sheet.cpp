#include "kernel/Sheet.h"

#include "host/Control.h"

KERNEL_ENTITY(TDbSheet, TDbEntity, ComSheet);

TGridRange* TGridCell::GetRange() const {
  if (!range_) host::Fault("a cell that is not merged was asked for its block");
  return range_.get();
}

TDbSheet::TDbSheet() {
  style_.SetTextStyleId(StandardTextStyle());
  title_.GetCell().SetTextStyleId(StandardTextStyle());
  title_.GetCell().SetTextHeight(5);
  title_.SetHeight(10);
  border_.SetLineWidth(0.35);
  InitSheet(5, 4, rowHeight_, 40);
}

void TDbSheet::InitSheet(int rows, int columns, double rowHeight, double columnWidth) {
  assertWriteEnabled();
  // The largest grid that can be asked for would take the machine's memory before an allocation failed.
  constexpr long long kMostCells = 1'000'000;
  if (static_cast<long long>(rows) * columns > kMostCells) throw std::bad_alloc();

  TSheetRow row(style_);
  row.SetHeight(rowHeight);
  row.GetDividerStyle().SetDividerFlag(TDividerStyle::kInherited);
  rows_.assign(rows, row);

  TSheetColumn column;
  column.SetWidth(columnWidth);
  column.GetDividerStyle().SetDividerFlag(TDividerStyle::kInherited);
  columns_.assign(columns, column);

  cells_.assign(rows, std::vector<TGridCell>(columns));
}

void TDbSheet::SetGridStyle(const TGridStyle& style) {
  assertWriteEnabled();
  style_ = style;
}

void TDbSheet::SetRowHeight(double height, int /*unscaled*/) {
  assertWriteEnabled();
  rowHeight_ = height;
}

void TDbSheet::SetTitleHeight(double height, int /*unscaled*/) {
  assertWriteEnabled();
  title_.SetHeight(height);
}

// ---- Inheritance

const TGridStyle& TDbSheet::InheritedStyle(int column, int bit) const {
  const TGridStyle& style = columns_.at(column).style_;
  return style.TestFlagBit(bit) ? style : style_;
}

const TGridStyle& TDbSheet::CellStyle(int row, int column, int bit, int* own) const {
  const TGridCell& cell = cells_.at(row).at(column);
  const TGridStyle& style = cell.range_ ? static_cast<const TGridStyle&>(*cell.range_) : cell;
  *own = style.TestFlagBit(bit);
  return *own ? style : InheritedStyle(column, bit);
}

const TGridStyle& TDbSheet::GetCellGridStyle(TGridStyle& /*scratch*/, int column, int bit, int* /*own*/) const {
  return InheritedStyle(column, bit);
}

AcDbObjectId TDbSheet::GetCellTextStyle(int row, int column, int* own) const {
  return CellStyle(row, column, TGridStyle::kTextStyle, own).GetTextStyleId();
}

double TDbSheet::GetCellTextHeight(int row, int column, int /*unscaled*/, int* own) const {
  return CellStyle(row, column, TGridStyle::kTextHeight, own).GetTextHeight();
}

std::uint16_t TDbSheet::GetCellTextColor(int row, int column, int* own) const {
  return CellStyle(row, column, TGridStyle::kTextColor, own).GetTextColor();
}

double TDbSheet::GetCellLineSpaceFactor(int row, int column, int* own) const {
  return CellStyle(row, column, TGridStyle::kLineSpaceFactor, own).GetLineSpaceFactor();
}

AcDb::TextHorzMode TDbSheet::GetCellHorMode(int row, int column, int* own) const {
  return CellStyle(row, column, TGridStyle::kHorMode, own).GetHorMode();
}

AcDb::TextVertMode TDbSheet::GetCellVerMode(int row, int column, int* own) const {
  return CellStyle(row, column, TGridStyle::kVerMode, own).GetVerMode();
}

int TDbSheet::IsCellWrapEnabled(int row, int column, int* own) const {
  return CellStyle(row, column, TGridStyle::kTextWrap, own).IsTextWrap();
}

// ---- Blocks

void TDbSheet::Cover(TGridRange area, const std::shared_ptr<TGridRange>& block) {
  assertWriteEnabled();
  for (int row = area.GetCoord(area.kRow); row <= area.GetCoordMax(area.kRow); ++row) {
    for (int column = area.GetCoord(area.kColumn); column <= area.GetCoordMax(area.kColumn); ++column) {
      TGridCell& cell = (*this)(row, column);
      if (block && cell.range_) host::Fault("a cell was merged into a second block");
      cell.range_ = block;
    }
  }
}

void TDbSheet::MergeCells(int firstRow, int firstColumn, int lastRow, int lastColumn) {
  const auto block = std::make_shared<TGridRange>(firstRow, firstColumn, lastRow, lastColumn);
  Cover(*block, block);
}

int TDbSheet::ExplodeCell(int row, int column) {
  const TGridCell& cell = (*this)(row, column);
  if (!cell.range_) return 0;
  Cover(*cell.range_, nullptr);
  return 1;
}
