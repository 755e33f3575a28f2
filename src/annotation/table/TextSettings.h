// A text setting exists at four levels: table, title, column and cell. A level says where a setting is read from, where
// it is written to, and what becomes of the bit that makes it the part's own.
#pragma once

#include "annotation/table/Parts.h"

namespace orvane::table {

template <class Value>
struct TextSetting {
  TGridStyle::FlagBit bit;
  Value (TGridStyle::*get)() const;
  void (TGridStyle::*set)(Value);
  Value (*ofCell)(const TDbSheet& sheet, int row, int column, int* own);
};

template <auto kQuery, auto... kFurther>
auto AskCell(const TDbSheet& sheet, int row, int column, int* own) {
  return (sheet.*kQuery)(row, column, kFurther..., own);
}

inline constexpr TextSetting<AcDbObjectId> kTextStyle{TGridStyle::kTextStyle, &TGridStyle::GetTextStyleId,
                                                      &TGridStyle::SetTextStyleId,
                                                      AskCell<&TDbSheet::GetCellTextStyle>};
inline constexpr TextSetting<double> kTextHeight{TGridStyle::kTextHeight, &TGridStyle::GetTextHeight,
                                                 &TGridStyle::SetTextHeight,
                                                 AskCell<&TDbSheet::GetCellTextHeight, kOnPaper>};
inline constexpr TextSetting<std::uint16_t> kTextColour{
    TGridStyle::kTextColor, &TGridStyle::GetTextColor, &TGridStyle::SetTextColor, AskCell<&TDbSheet::GetCellTextColor>};
inline constexpr TextSetting<double> kLineSpace{TGridStyle::kLineSpaceFactor, &TGridStyle::GetLineSpaceFactor,
                                                &TGridStyle::SetLineSpaceFactor,
                                                AskCell<&TDbSheet::GetCellLineSpaceFactor>};
inline constexpr TextSetting<AcDb::TextHorzMode> kHorMode{TGridStyle::kHorMode, &TGridStyle::GetHorMode,
                                                          &TGridStyle::SetHorMode, AskCell<&TDbSheet::GetCellHorMode>};
inline constexpr TextSetting<AcDb::TextVertMode> kVerMode{TGridStyle::kVerMode, &TGridStyle::GetVerMode,
                                                          &TGridStyle::SetVerMode, AskCell<&TDbSheet::GetCellVerMode>};
inline constexpr TextSetting<int> kWrap{TGridStyle::kTextWrap, &TGridStyle::IsTextWrap, &TGridStyle::SetTextWrap,
                                        AskCell<&TDbSheet::IsCellWrapEnabled>};

// ---- Within one style

// Writes the value and makes it the style's own.
constexpr auto Overriding(auto setting) {
  return [=](TGridStyle& style, auto value) {
    style.SetFlagBit(setting.bit, true);
    (style.*setting.set)(value);
  };
}

// Wrapping takes two properties: one for the value alone, and one for this bit.
inline bool OwnsWrap(const TGridStyle& style) { return style.TestFlagBit(kWrap.bit); }
inline void SetOwnsWrap(TGridStyle& style, bool own) { style.SetFlagBit(kWrap.bit, own); }

// Reads the style's own value, or the table's while it has none.
constexpr auto OwnOrTables(auto style, auto setting) {
  return [=](TDbSheet& sheet) {
    const TGridStyle& own = *style(sheet);
    return std::invoke(setting.get, own.TestFlagBit(setting.bit) ? own : sheet.GetGridStyle());
  };
}

// ---- The table, where no bit matters

inline TGridStyle* TableStyle(TDbSheet& sheet) { return &sheet.GetGridStyle(); }

constexpr auto OfTable(auto setting) { return In(TableStyle, setting.get, setting.set); }

// ---- The title. A write to one of its settings makes all of them its own.

inline TGridStyle* TitleStyle(TDbSheet& sheet) { return &sheet.GetTitle().GetCell(); }

constexpr auto OfTitle(auto setting) {
  return In(TitleStyle, setting.get, [=](TGridStyle& style, auto value) {
    style.SetOverrideAll(true);
    (style.*setting.set)(value);
  });
}

// Until then only its text style reads as the table's.
constexpr auto TextStyleOfTitle() { return Access(OwnOrTables(TitleStyle, kTextStyle), OfTitle(kTextStyle).setter); }

// ---- A column

constexpr auto ColumnStyle(int column) { return Within(Column(column), &TSheetColumn::GetGridStyle); }

constexpr auto OfColumn(int column, auto setting) {
  return Resolved(ColumnStyle(column), OwnOrTables(ColumnStyle(column), setting), Overriding(setting));
}

// ---- A cell. The settings of a merged cell are those of its block.

constexpr auto CellStyle(CellIndex at) {
  return Within(Cell(at), [](TGridCell& cell) -> TGridStyle& {
    if (cell.IsRange()) return *cell.GetRange();
    return cell;
  });
}

template <class Value>
struct CellSetting {
  Value value;
  bool isOwn;
};

template <class Value>
CellSetting<Value> Ask(const TDbSheet& sheet, CellIndex at, TextSetting<Value> setting) {
  int own = 1;
  const Value value = setting.ofCell(sheet, at.row, at.column, &own);
  return {value, own != 0};
}

// Reads the cell's own value, or `inherited(sheet)` while it has none.
constexpr auto OwnOr(CellIndex at, auto setting, auto inherited) {
  return [=](TDbSheet& sheet) {
    const auto [value, isOwn] = Ask(sheet, at, setting);
    return isOwn ? value : inherited(sheet);
  };
}

constexpr auto OfCell(CellIndex at, auto setting) {
  const auto fromColumn = [=](TDbSheet& sheet) {
    TGridStyle scratch;
    return std::invoke(setting.get, sheet.GetCellGridStyle(scratch, at.column, setting.bit, nullptr));
  };
  return Resolved(CellStyle(at), OwnOr(at, setting, fromColumn), Overriding(setting));
}

// The vertical alignment is inherited from the row.
constexpr auto VerModeOfCell(CellIndex at) {
  const auto fromRow = [at](TDbSheet& sheet) { return sheet.GetRow(at.row)->GetVerMode(); };
  return Resolved(CellStyle(at), OwnOr(at, kVerMode, fromRow), Overriding(kVerMode));
}

// In both directions, this colour says that a cell has none of its own.
inline constexpr int kNoColour = 0;

constexpr auto ColourOfCell(CellIndex at) {
  const auto none = [](TDbSheet&) { return kNoColour; };
  const auto write = [](TGridStyle& style, int colour) {
    style.SetFlagBit(kTextColour.bit, colour != kNoColour);
    if (colour != kNoColour) style.SetTextColor(static_cast<std::uint16_t>(colour));
  };
  return Resolved(CellStyle(at), OwnOr(at, kTextColour, none), write);
}

constexpr auto WrapOfCell(CellIndex at) {
  return Resolved(
      CellStyle(at), [at](TDbSheet& sheet) { return Ask(sheet, at, kWrap).value; }, kWrap.set);
}

constexpr auto CellOwnsWrap(CellIndex at) {
  return Resolved(
      CellStyle(at), [at](TDbSheet& sheet) { return Ask(sheet, at, kWrap).isOwn; }, SetOwnsWrap);
}

}  // namespace orvane::table
