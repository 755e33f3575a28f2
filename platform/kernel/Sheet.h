// The table: a title over a grid of cells, which may be merged into blocks. Rows and columns count from 0.
#pragma once

#include <array>
#include <optional>

#include "kernel/Entity.h"

// Text settings, each with a bit that makes it the part's own rather than inherited.
class TGridStyle : public TEntityPart {
 public:
  enum FlagBit {
    kHorMode = 1,
    kVerMode = 2,
    kTextStyle = 4,
    kTextColor = 8,
    kTextWrap = 16,
    kLineSpaceFactor = 32,
    kTextHeight = 64,
  };

  FIELD(AcDbObjectId, TextStyleId, {});
  FIELD(double, TextHeight, 3.5);
  FIELD(std::uint16_t, TextColor, 256);
  FIELD(double, LineSpaceFactor, 0.4);
  FIELD(AcDb::TextHorzMode, HorMode, AcDb::kTextCenter);
  FIELD(AcDb::TextVertMode, VerMode, AcDb::kTextVertMid);
  FIELD_AS(int, IsTextWrap, SetTextWrap, 0);

  int TestFlagBit(int bit) const { return flags_ & bit; }
  void SetFlagBit(int bit, int on) { flags_ = on ? flags_ | bit : flags_ & ~bit; }
  void SetOverrideAll(int on) { SetFlagBit(2 * kTextHeight - 1, on); }

 private:
  int flags_ = 0;
};

// A line, or a set of lines.
class TDividerStyle : public TEntityPart {
 public:
  enum TDividerFlag : int { kNoLine, kOwnLine, kInherited };

  FIELD(TDividerFlag, DividerFlag, kOwnLine);
  FIELD(std::uint16_t, Color, 256);
  FIELD(AcDbObjectId, LineTypeId, {});
  FIELD(double, LineWidth, 0);
};

// A block of merged cells.
class TGridRange : public TGridStyle {
 public:
  enum Axis { kColumn, kRow };

  TGridRange(int firstRow, int firstColumn, int lastRow, int lastColumn)
      : first_{firstColumn, firstRow}, last_{lastColumn, lastRow} {}

  int GetCoord(int axis) const { return first_.at(axis); }
  int GetCoordMax(int axis) const { return last_.at(axis); }

 private:
  std::array<int, 2> first_, last_;
};

class TGridCell : public TGridStyle {
  FIELD(TWCString, Text, {});

  int IsRange() const { return range_ != nullptr; }
  // Only for a cell that is merged.
  TGridRange* GetRange() const;

 private:
  friend class TDbSheet;

  std::shared_ptr<TGridRange> range_;
};

class TSheetRow : public TEntityPart {
 public:
  enum TRowHeightStyle : int { kFixed, kAtLeast, kFree, kAutomatic, kInherited };

  explicit TSheetRow(const TGridStyle& tableStyle) : tableStyle_(&tableStyle) {}

  FIELD(double, Height, 7);
  FIELD(TRowHeightStyle, RowHeightStyle, kInherited);

  // The table's, until the row is given one.
  AcDb::TextVertMode GetVerMode() const { return verMode_.value_or(tableStyle_->GetVerMode()); }
  void SetVerMode(AcDb::TextVertMode mode) { verMode_ = mode; }

  // The line under the row.
  TDividerStyle& GetDividerStyle() { return divider_; }

 private:
  const TGridStyle* tableStyle_;
  std::optional<AcDb::TextVertMode> verMode_;
  TDividerStyle divider_;
};

class TSheetTitle : public TSheetRow {
 public:
  using TSheetRow::TSheetRow;

  FIELD_AS(int, IsVisible, SetVisible, 1);

  TGridCell& GetCell() { return cell_; }

 private:
  TGridCell cell_;
};

class TSheetColumn : public TEntityPart {
  FIELD_AS(int, AllowSizing, SetAllowSizing, 1);

  void SetWidth(double width) { width_ = width; }
  TGridStyle& GetGridStyle() { return style_; }
  // The line at the column's right.
  TDividerStyle& GetDividerStyle() { return divider_; }

 private:
  friend class TDbSheet;

  double width_ = 0;
  TGridStyle style_;
  TDividerStyle divider_;
};

// A new table has five rows and four columns. An index outside the table throws. Sizes are kept as they are given,
// whatever the scale: the last argument of their accessors changes nothing.
class TDbSheet : public TDbEntity {
  RX_DECLARE();

  TDbSheet();

  FIELD(TADSGePoint3d, Location, {});
  FIELD(TWCString, TitleText, {});

  // An empty grid whose rows, columns and cells inherit everything. The table's style and its title stay.
  void InitSheet(int rows, int columns, double rowHeight, double columnWidth);

  int GetRowNum() const { return static_cast<int>(rows_.size()); }
  int GetColumnNum() const { return static_cast<int>(columns_.size()); }
  TSheetRow* GetRow(int row) { return &rows_.at(row); }
  TSheetColumn* GetColumn(int column) { return &columns_.at(column); }
  TGridCell& operator()(int row, int column) { return cells_.at(row).at(column); }
  TSheetTitle& GetTitle() { return title_; }

  TGridStyle& GetGridStyle() { return style_; }
  void SetGridStyle(const TGridStyle& style);
  TDividerStyle& GetRowDivider() { return rowDivider_; }
  TDividerStyle& GetColDivider() { return columnDivider_; }
  TDividerStyle& GetBorderStyle() { return border_; }

  double GetRowHeight(int /*unscaled*/) const { return rowHeight_; }
  void SetRowHeight(double height, int unscaled);
  double GetTitleHeight(int /*unscaled*/) const { return title_.GetHeight(); }
  void SetTitleHeight(double height, int unscaled);
  double GetColumnWidth(int column, int /*unscaled*/) const { return columns_.at(column).width_; }

  // A cell's settings: its block's if it is merged, else its own; failing that its column's, then the table's.
  // `own` tells whether the block or the cell had the setting.
  AcDbObjectId GetCellTextStyle(int row, int column, int* own) const;
  double GetCellTextHeight(int row, int column, int unscaled, int* own) const;
  std::uint16_t GetCellTextColor(int row, int column, int* own) const;
  double GetCellLineSpaceFactor(int row, int column, int* own) const;
  AcDb::TextHorzMode GetCellHorMode(int row, int column, int* own) const;
  AcDb::TextVertMode GetCellVerMode(int row, int column, int* own) const;
  int IsCellWrapEnabled(int row, int column, int* own) const;

  // The style from which the cells of a column inherit the setting of that bit.
  const TGridStyle& GetCellGridStyle(TGridStyle& scratch, int column, int bit, int* own) const;

  // The cells keep their texts and their own styles through both. ExplodeCell gives 0 for a cell that is not merged.
  void MergeCells(int firstRow, int firstColumn, int lastRow, int lastColumn);
  int ExplodeCell(int row, int column);

  int RowHeightStyle = TSheetRow::kAtLeast;

 private:
  const TGridStyle& InheritedStyle(int column, int bit) const;
  const TGridStyle& CellStyle(int row, int column, int bit, int* own) const;
  void Cover(TGridRange area, const std::shared_ptr<TGridRange>& block);

  TGridStyle style_;
  TSheetTitle title_{style_};
  TDividerStyle rowDivider_, columnDivider_, border_;
  double rowHeight_ = 7;
  std::vector<TSheetRow> rows_;
  std::vector<TSheetColumn> columns_;
  std::vector<std::vector<TGridCell>> cells_;
};
