/*
 * Describes a column's cross-section by shape, width, depth and rotation, and turns that into a
 * closed outline around the column's location. A setter reads the present section, replaces one
 * value and has the outline built anew. Its guard takes the same steps but only tests the vertices
 * and leaves the column unchanged. The setters do not call their guards, so a caller has to run
 * the guard first.
 */
#include "walls/ColumnSection.h"

#include <optional>

#include "common/Points.h"
#include "common/Units.h"

namespace orvane::column {
namespace {

using Shape = TColumnData::TSectionShape;

// With the column's location, this is all that an outline is built from. The width follows the
// shape: for a polygon it is the side, not the diameter.
struct Section {
  Shape shape;
  double width;
  double depth;
  double rotation;
};

Section SectionOf(const TDbColumn& column) {
  return {column.GetSectionShape(), GetWidth(column), GetDepth(column), column.GetRotation()};
}

// 0 for a shape that is no regular polygon.
int SidesOf(Shape shape) {
  switch (shape) {
    case Shape::kTriangle: return 3;
    case Shape::kPentagon: return 5;
    case Shape::kHexagon: return 6;
    case Shape::kOctagon: return 8;
    case Shape::kDodecagon: return 12;
    default: return 0;
  }
}

bool IsRegular(Shape shape) { return shape == Shape::kRectangle || shape == Shape::kCircle || SidesOf(shape) > 0; }

// The cosine equals sin(π / sides), the ratio of a polygon's side to the diameter around it. For a
// hexagon it is 0.5, so a side of 100 goes with a diameter of 200.
double WidthPerDiameter(Shape shape) { return SidesOf(shape) > 0 ? std::cos(kPi / 2 - kPi / SidesOf(shape)) : 1; }

// Into [0, 2π]. One full turn is 0, but a greater number of them is 2π.
double NormalizeAngle(double angle) {
  constexpr double kTurn = 2 * kPi, kSlack = 1e-9;
  if (std::abs(angle - kTurn) < kSlack) return 0;
  const double rest = std::fmod(angle, kTurn);
  // The remainder keeps the sign of the angle: -π/2 stays -π/2 and becomes 3π/2, while 4π leaves 0
  // and becomes 2π. A remainder below 0 by less than the slack is returned as it is.
  return rest < -kSlack || (angle > kTurn && rest <= kSlack) ? rest + kTurn : rest;
}

// Anticlockwise. Unturned, it starts at the left end of a level bottom edge.
void AppendPolygon(const TADSGePoint3d& centre, const Section& section, TGGePoly2D& outline) {
  const int sides = SidesOf(section.shape);
  const double radius = section.width * 0.5 / WidthPerDiameter(section.shape);
  const double step = 2 * kPi / sides;
  // Half a step before straight down, so that the first edge is centred at the bottom. For a
  // hexagon that is 270° - 30° = 240°, with the next vertex at 300°.
  const double start = NormalizeAngle(3 * kPi / 2 - step / 2 + section.rotation);
  for (int vertex = 0; vertex < sides; ++vertex) {
    const double angle = start + vertex * step;
    outline.Append(PointPlusVector(centre, {radius * std::cos(angle), radius * std::sin(angle)}));
  }
}

std::optional<TGGePoly2D> BuildSectionOutline(const TADSGePoint3d& centre, const Section& section) {
  // Irregular and I-sections stop here, and rectangle and circle have branches of their own, so
  // AppendPolygon never divides by 0 sides.
  if (!IsRegular(section.shape) || BelowTolerance(section.width)) return std::nullopt;
  TGGePoly2D outline;
  outline.SetFlag(1);
  if (section.shape == Shape::kRectangle) {
    // Only a rectangle needs a depth; the other shapes are built from the width alone.
    if (BelowTolerance(section.depth)) return std::nullopt;
    TGGeRectAngle(centre, section.width, section.depth).AsPoly2D(outline);
    // The rectangle is built level and then turned. A polygon has the rotation in its start angle,
    // and a circle does without.
    outline.TransUCS(centre.GetRotationMatrix(section.rotation));
  } else if (section.shape == Shape::kCircle) {
    TGGeCircle(centre, section.width / 2).AsPoly2D(outline);
  } else {
    AppendPolygon(centre, section, outline);
  }
  return outline;
}

bool HasFiniteVertices(const TGGePoly2D& outline) {
  for (int vertex = 0; vertex < outline.Length(); ++vertex) {
    if (!IsFinite(*outline[vertex])) return false;
  }
  return true;
}

// A section whose outline would have a vertex beyond the largest number is refused.
HRESULT Check(const TDbColumn& column, const Section& section) {
  const auto outline = BuildSectionOutline(column.GetLocation(), section);
  // No outline counts as success, because Rebuild then leaves the column alone.
  return !outline || HasFiniteVertices(*outline) ? S_OK : E_INVALIDARG;
}

void Rebuild(TDbColumn& column, const Section& section) {
  const auto outline = BuildSectionOutline(column.GetLocation(), section);
  // The outline is complete before the column is touched, so a section that cannot be built
  // changes neither the shape nor the outline.
  if (!outline) return;
  if (section.shape != column.GetSectionShape()) column.SetSectionShape(section.shape);
  column.SetOutlinePoly(*outline);
}

Section Changed(const TDbColumn& column, double Section::*measure, double value) {
  Section section = SectionOf(column);
  section.*measure = value;
  return section;
}

// The same diameter in another regular shape: the diameter of the old shape, then the width of the new one. Where the
// diameter overflows though the width need not, the width goes by the ratio of widths.
Section Reshaped(const TDbColumn& column, Shape shape) {
  const double diameter = GetDiameter(column);
  // A square 200 wide becomes a hexagon with sides of 200 * 0.5 = 100, and that hexagon a triangle
  // with sides of 200 * 0.866 = 173.2.
  const double width = std::isfinite(diameter) ? diameter * WidthPerDiameter(shape)
                                               : Scaled(GetWidth(column), WidthPerDiameter(shape),
                                                        WidthPerDiameter(column.GetSectionShape()));
  return {shape, width, GetDepth(column), column.GetRotation()};
}

}  // namespace

bool IsPolygon(const TDbColumn& column) { return SidesOf(column.GetSectionShape()) > 0; }

double GetWidth(const TDbColumn& column) { return column.GetParameters().x; }
double GetDepth(const TDbColumn& column) { return column.GetParameters().y; }
double GetDiameter(const TDbColumn& column) { return GetWidth(column) / WidthPerDiameter(column.GetSectionShape()); }

void SetWidth(TDbColumn& column, double width) { Rebuild(column, Changed(column, &Section::width, width)); }
void SetDepth(TDbColumn& column, double depth) { Rebuild(column, Changed(column, &Section::depth, depth)); }
void SetRotation(TDbColumn& column, double rotation) { Rebuild(column, Changed(column, &Section::rotation, rotation)); }
void SetDiameter(TDbColumn& column, double diameter) {
  SetWidth(column, diameter * WidthPerDiameter(column.GetSectionShape()));
}

HRESULT CheckWidth(const TDbColumn& column, double width) {
  return Check(column, Changed(column, &Section::width, width));
}
HRESULT CheckDepth(const TDbColumn& column, double depth) {
  return Check(column, Changed(column, &Section::depth, depth));
}
HRESULT CheckRotation(const TDbColumn& column, double rotation) {
  return Check(column, Changed(column, &Section::rotation, rotation));
}
HRESULT CheckDiameter(const TDbColumn& column, double diameter) {
  return CheckWidth(column, diameter * WidthPerDiameter(column.GetSectionShape()));
}

HRESULT CheckShape(const TDbColumn& column, Shape shape) {
  if (!IsRegular(column.GetSectionShape())) return kIgnored;
  // Turning irregular builds no outline, so there are no vertices to test.
  return shape == Shape::kIrregular ? S_OK : Check(column, Reshaped(column, shape));
}

void SetShape(TDbColumn& column, Shape shape) {
  if (shape == Shape::kIrregular) {
    // Only the shape changes here. Rebuild would do nothing, as an irregular shape gets no
    // outline.
    column.SetSectionShape(shape);
  } else {
    Rebuild(column, Reshaped(column, shape));
  }
}

}  // namespace orvane::column
