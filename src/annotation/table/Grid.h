// Making a table, and working on its cells by row and column. A cell outside the table is E_INVALIDARG.
#pragma once

#include "annotation/table/Parts.h"

namespace orvane::table {

// Asks the user where, and adds a new table to the current space. E_NOTIMPL if the user cancels, or if the drawing's
// current text style cannot be found.
Result<AcDbObjectId> PlaceNewTable(int rows, int columns);

// The text goes to the cell itself, merged or not.
HRESULT SetTextAt(TDbSheet& sheet, CellIndex at, TextView text);

// A block must lie within the table and overlap no other. One that starts on a merged cell is ignored.
HRESULT MergeBlock(TDbSheet& sheet, CellIndex first, int rows, int columns);
HRESULT ExplodeBlock(TDbSheet& sheet, CellIndex at);

// The corners of the block in which a cell lies. A cell that is not merged is its own block.
CellIndex FirstOfBlock(TDbSheet& sheet, CellIndex at);
CellIndex LastOfBlock(TDbSheet& sheet, CellIndex at);

// The colour that the cell itself holds, with red in the lowest byte; 0 if it has none. Its block's does not count.
long OwnRgb(const TGridCell& cell);

// An access that reads `ofCell(cell)`.
constexpr auto CellQuery(CellIndex at, auto ofCell) {
  return IfThereIs(
      Cell(at), [=](TDbSheet& sheet) { return std::invoke(ofCell, sheet(at.row, at.column)); }, E_INVALIDARG);
}

// An access that reads the row or the column of a corner of the cell's block.
constexpr auto BlockQuery(CellIndex at, CellIndex (*corner)(TDbSheet&, CellIndex), int CellIndex::*axis) {
  return IfThereIs(
      Cell(at), [=](TDbSheet& sheet) { return corner(sheet, at).*axis; }, E_INVALIDARG);
}

}  // namespace orvane::table
