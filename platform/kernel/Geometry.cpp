#include "kernel/Geometry.h"

namespace {

// A flatter segment counts as straight.
constexpr double kLeastSweep = 1e-9;

double RadiusOver(double chord, double sweep) { return chord / (2 * std::sin(sweep / 2)); }

}  // namespace

TADSGeMatrix3d TADSGePoint3d::GetRotationMatrix(double angle) const {
  const TADSGePoint3d turned = Transformed({angle, {}});
  return {angle, {x - turned.x, y - turned.y, 0}};
}

TADSGePoint3d TADSGePoint3d::Transformed(const TADSGeMatrix3d& matrix) const {
  const double cos = std::cos(matrix.angle), sin = std::sin(matrix.angle);
  return {x * cos - y * sin + matrix.shift.x, x * sin + y * cos + matrix.shift.y, z + matrix.shift.z};
}

void TADSGePointList::SetElevation(double z) {
  for (TADSGePoint3d& point : points_) point.z = z;
}

void TADSGePointList::TransUCS(const TADSGeMatrix3d& matrix) {
  for (TADSGePoint3d& point : points_) point = point.Transformed(matrix);
}

TGGePoly2D::TGGePoly2D(std::initializer_list<TADSGePoint3d> points, bool closed) : closed_(closed) {
  for (const TADSGePoint3d& point : points) Append(point);
}

void TGGePoly2D::Append(const TADSGePoint3d& point, double bulge) {
  points_.push_back(point);
  bulges_.push_back(bulge);
}

void TGGePoly2D::RemoveAll() {
  points_.clear();
  bulges_.clear();
}

double TGGePoly2D::SegmentLength(int index) const {
  const double chord = points_[index].Distance2d(After(index));
  const double sweep = 4 * std::atan(bulges_[index]);
  return std::abs(sweep) < kLeastSweep ? chord : RadiusOver(chord, sweep) * sweep;
}

double TGGePoly2D::Distance2d() const {
  double length = 0;
  for (int index = 0; index < TotalSegments(); ++index) length += SegmentLength(index);
  return length;
}

double TGGePoly2D::Area() const {
  double area = 0;
  for (int index = 0; index < Length(); ++index) {
    const TADSGePoint3d &from = points_[index], &to = After(index);
    area += (from.x * to.y - to.x * from.y) / 2;
    const double sweep = index < TotalSegments() ? 4 * std::atan(bulges_[index]) : 0;
    if (std::abs(sweep) < kLeastSweep) continue;
    const double radius = RadiusOver(from.Distance2d(to), sweep);
    area += radius * radius * (sweep - std::sin(sweep)) / 2;
  }
  return std::abs(area);
}

void TGGeRectAngle::AsPoly2D(TGGePoly2D& poly) const {
  const double left = centre_.x - width_ / 2, right = centre_.x + width_ / 2;
  const double bottom = centre_.y - depth_ / 2, top = centre_.y + depth_ / 2;
  poly = {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}, true};
  poly.SetElevation(centre_.z);
}

void TGGeCircle::AsPoly2D(TGGePoly2D& poly) const {
  poly = {{}, true};
  poly.Append({centre_.x - radius_, centre_.y, centre_.z}, 1);
  poly.Append({centre_.x + radius_, centre_.y, centre_.z}, 1);
}

TGGeArc TGGeCurveSegment::GetArc() const {
  const double offset = 0.5 / std::tan(bulge_ / 2);  // of the centre from the chord, in chord lengths
  const TADSGePoint3d centre((start_.x + end_.x) / 2 - (end_.y - start_.y) * offset,
                             (start_.y + end_.y) / 2 + (end_.x - start_.x) * offset, start_.z);
  return {centre, RadiusOver(GetLength(), bulge_)};
}
