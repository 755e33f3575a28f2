// The kernel's plane geometry.
#pragma once

#include <initializer_list>
#include <vector>

#include "host/Geometry.h"

// A turn about the z axis through the origin, then a shift.
struct TADSGeMatrix3d {
  double angle = 0;
  AcGeVector3d shift;
};

struct TADSGePoint3d : AcGePoint3d {
  constexpr TADSGePoint3d() = default;
  constexpr TADSGePoint3d(double x, double y, double z = 0) : AcGePoint3d{x, y, z} {}
  constexpr TADSGePoint3d(const AcGeVector3d& vector) : AcGePoint3d{vector.x, vector.y, vector.z} {}

  AcGeVector3d AsAcGeVector3d() const { return {x, y, z}; }
  double Distance2d(const TADSGePoint3d& other) const { return std::hypot(other.x - x, other.y - y); }
  // The turn by `angle` about this point.
  TADSGeMatrix3d GetRotationMatrix(double angle) const;
  // The shift that carries this point onto `target`.
  TADSGeMatrix3d GetMoveMatrix(const TADSGePoint3d& target) const {
    return {0, {target.x - x, target.y - y, target.z - z}};
  }
  TADSGePoint3d Transformed(const TADSGeMatrix3d& matrix) const;
};

class TADSGePointList {
 public:
  int Length() const { return static_cast<int>(points_.size()); }
  // Null outside the list.
  TADSGePoint3d* operator[](int index) { return index >= 0 && index < Length() ? &points_[index] : nullptr; }
  const TADSGePoint3d* operator[](int index) const { return (*const_cast<TADSGePointList*>(this))[index]; }

  void SetElevation(double z);
  void TransUCS(const TADSGeMatrix3d& matrix);

 protected:
  std::vector<TADSGePoint3d> points_;
};

// A polyline. The bulge of a vertex, the tangent of a quarter of the sweep angle, bends the segment that starts there.
class TGGePoly2D : public TADSGePointList {
 public:
  TGGePoly2D() = default;
  TGGePoly2D(std::initializer_list<TADSGePoint3d> points, bool closed);

  void Append(const TADSGePoint3d& point, double bulge = 0);
  void RemoveAll();

  bool IsClosed() const { return closed_; }
  void SetFlag(int closed) { closed_ = closed != 0; }
  double GetBulgeAt(int index) const { return bulges_.at(index); }
  void SetBulgeAt(int index, double bulge) { bulges_.at(index) = bulge; }

  int TotalSegments() const { return closed_ || points_.empty() ? Length() : Length() - 1; }
  double SegmentLength(int index) const;
  double Distance2d() const;
  // Never negative. An open polyline counts as closed by a straight segment.
  double Area() const;

 private:
  const TADSGePoint3d& After(int index) const { return points_[(index + 1) % Length()]; }

  std::vector<double> bulges_;
  bool closed_ = false;
};

class TGGeRectAngle {
 public:
  TGGeRectAngle(const TADSGePoint3d& centre, double width, double depth)
      : centre_(centre), width_(width), depth_(depth) {}

  // Anticlockwise, beginning with the bottom edge.
  void AsPoly2D(TGGePoly2D& poly) const;

 private:
  TADSGePoint3d centre_;
  double width_, depth_;
};

class TGGeCircle {
 public:
  TGGeCircle(const TADSGePoint3d& centre, double radius) : centre_(centre), radius_(radius) {}

  double GetRadius() const { return radius_; }
  // Two half circles.
  void AsPoly2D(TGGePoly2D& poly) const;

 private:
  TADSGePoint3d centre_;
  double radius_;
};

class TGGeArc : public TGGeCircle {
 public:
  using TGGeCircle::TGGeCircle;
};

class TGGeLine {
 public:
  TGGeLine(const TADSGePoint3d& start, const TADSGePoint3d& end) : start_(start), end_(end) {}

  // The straight distance between the two ends.
  double GetLength() const { return start_.Distance2d(end_); }

 protected:
  TADSGePoint3d start_, end_;
};

// A line, or an arc over that line. Its "bulge" is the arc's included angle in radians, without a sign.
class TGGeCurveSegment : public TGGeLine {
 public:
  enum CurveType { kLine, kArc };

  using TGGeLine::TGGeLine;
  virtual ~TGGeCurveSegment() = default;

  int Is(CurveType type) const { return (bulge_ > 0) == (type == kArc); }
  double GetBulge() const { return bulge_; }
  virtual void SetBulge(double angle) { bulge_ = angle; }
  TGGeArc GetArc() const;
  double GetCurveLength() const { return Is(kArc) ? GetArc().GetRadius() * bulge_ : GetLength(); }

 private:
  double bulge_ = 0;
};
