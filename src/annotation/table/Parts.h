// How a property finds the part of the table that it is about: a row, a column, a cell, the title or a line.
//
// A part is named by a function of the open table that gives a pointer to it, or null where the table has no such part.
#pragma once

#include "common/Access.h"
#include "kernel/Sheet.h"

namespace orvane::table {

// Rows and columns count from 0, here as in the kernel.
struct CellIndex {
  int row = 0;
  int column = 0;
};

// The cell, the row and the column that a wrapper's properties address. It belongs to the wrapper, so the table may
// shrink or be replaced under it.
struct SheetCursor {
  CellIndex cell;
  int row = 0;
  int column = 0;
};

inline bool HasRow(const TDbSheet& sheet, int row) { return row >= 0 && row < sheet.GetRowNum(); }
inline bool HasColumn(const TDbSheet& sheet, int column) { return column >= 0 && column < sheet.GetColumnNum(); }
inline bool HasCell(const TDbSheet& sheet, CellIndex at) {
  return HasRow(sheet, at.row) && HasColumn(sheet, at.column);
}

// ---- The parts

constexpr auto Row(int row) {
  return [row](TDbSheet& sheet) { return HasRow(sheet, row) ? sheet.GetRow(row) : nullptr; };
}

constexpr auto Column(int column) {
  return [column](TDbSheet& sheet) { return HasColumn(sheet, column) ? sheet.GetColumn(column) : nullptr; };
}

constexpr auto Cell(CellIndex at) {
  return [at](TDbSheet& sheet) { return HasCell(sheet, at) ? &sheet(at.row, at.column) : nullptr; };
}

// A part within another.
constexpr auto Within(auto outer, auto inner) {
  return [=](TDbSheet& sheet) {
    auto* found = outer(sheet);
    return found ? &std::invoke(inner, *found) : nullptr;
  };
}

inline TSheetTitle* Title(TDbSheet& sheet) { return &sheet.GetTitle(); }

// ---- Accesses

// Gives `read(sheet)` while the table has the part.
constexpr auto IfThereIs(auto part, auto read, HRESULT otherwise = kRefused) {
  return [=](TDbSheet& sheet) -> Result<decltype(read(sheet))> {
    if (!part(sheet)) return NoValue{otherwise};
    return read(sheet);
  };
}

// A value that `write(part, value)` puts into a part, but that `read(sheet)` may take from elsewhere in the table.
// Without the part both are refused.
constexpr auto Resolved(auto part, auto read, auto write) {
  return Access(IfThereIs(part, read),
                CheckingFirst([=](TDbSheet& sheet, const auto& /*value*/) { return part(sheet) ? S_OK : kRefused; },
                              [=](TDbSheet& sheet, const auto& value) {
                                using Held = decltype(read(sheet));
                                return Perform(write, *part(sheet), static_cast<Held>(value));
                              }));
}

// A value that lives in a part, given a getter and a setter of that part.
constexpr auto In(auto part, auto get, auto set) {
  return Resolved(
      part, [=](TDbSheet& sheet) { return std::invoke(get, *part(sheet)); }, set);
}

}  // namespace orvane::table
