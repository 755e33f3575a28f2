// A column's section. The kernel keeps no size or rotation that could be set, so each change builds a new outline.
#pragma once

#include "common/Text.h"
#include "kernel/Walls.h"

namespace orvane::column {

bool IsPolygon(const TDbColumn& column);

// The width of a rectangle, the diameter of a circle, the side of a polygon.
double GetWidth(const TDbColumn& column);
double GetDepth(const TDbColumn& column);
// Of a polygon, the diameter of the circle around it; of any other section, its width.
double GetDiameter(const TDbColumn& column);

// These leave the column as it is for a size below the tolerance, and for an irregular or an I-section.
void SetWidth(TDbColumn& column, double width);
void SetDepth(TDbColumn& column, double depth);
void SetDiameter(TDbColumn& column, double diameter);
void SetRotation(TDbColumn& column, double rotation);

// Gives the section another shape of the same diameter. An irregular section keeps its outline, for good: its guard
// ignores the change.
void SetShape(TDbColumn& column, TColumnData::TSectionShape shape);

// The guards of the setters: E_INVALIDARG for a section that would reach beyond the largest number.
HRESULT CheckWidth(const TDbColumn& column, double width);
HRESULT CheckDepth(const TDbColumn& column, double depth);
HRESULT CheckDiameter(const TDbColumn& column, double diameter);
HRESULT CheckRotation(const TDbColumn& column, double rotation);
HRESULT CheckShape(const TDbColumn& column, TColumnData::TSectionShape shape);

}  // namespace orvane::column
