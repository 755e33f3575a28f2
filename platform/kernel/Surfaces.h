// Swept surfaces and solids, trusses, contour slopes, line patterns and rectangles.
#pragma once

#include <functional>

#include "kernel/Entity.h"

// Rectangular sections along a path. The kernel has this entity twice, once for each of its kinds of path.
template <class Path>
class TSweptSurface : public Path {
 public:
  using Path::assertWriteEnabled;

  FIELD_AS(int, Has2D, SetHas2D, 1);
  FIELD_AS(int, IsShapeShow, ShowShape, 0);

  double GetShapePerimeter() const { return Mean(&Shape::Perimeter); }
  double GetSideArea() const { return this->GetPathLength() * GetShapePerimeter(); }
  double GetVolume() const { return this->GetPathLength() * Mean(&Shape::Area); }

  void SetOutline(const TGGePoly2D& outline, const AcGeVector3d& direction) override {
    Path::SetOutline(outline, direction);
    outlineDirection = direction;
  }

  AcGeVector3d outlineDirection;  // that came with the last outline

 protected:
  struct Shape {
    double Perimeter() const { return 2 * (width + height); }
    double Area() const { return width * height; }

    TADSGePoint3d base;
    double width, height;
  };

  std::vector<Shape> shapes_ = {{{}, Mm(200), Mm(300)}};

 private:
  double Mean(double (Shape::*measure)() const) const {
    double sum = 0;
    for (const Shape& shape : shapes_) sum += (shape.*measure)();
    return sum / static_cast<double>(shapes_.size());
  }
};

class TDbCurveMesh : public TSweptSurface<TDbPolyPathEnt> {
  RX_DECLARE();
};

class TDbCurveMesh2 : public TSweptSurface<TDbPolyCurveEnt> {
  RX_DECLARE();
};

// A swept surface whose section changes along the path. Each list has one element for each section.
template <class Surface>
class TVariableSection : public Surface {
 public:
  TVariableSection() { shapes_.push_back({{Mm(100), Mm(50)}, Mm(400), Mm(600)}); }

  int GetShapeNum() const { return static_cast<int>(shapes_.size()); }
  void GetAllShapeBases(TDPtrList<TADSGePoint3d>& bases) const { Collect(&Shape::base, bases); }
  void GetAllShapePerimeter(TDPtrList<double>& perimeters) const { Collect(&Shape::Perimeter, perimeters); }
  void GetAllShapeArea(TDPtrList<double>& areas) const { Collect(&Shape::Area, areas); }

  // The last sections that GetShapeNum counts but the lists leave out, as in a damaged drawing.
  int unlisted = 0;

  // The number of bases becomes the number of sections.
  void SetAllShapeBases(const TDPtrList<TADSGePoint3d>& bases) {
    this->assertWriteEnabled();
    shapes_.resize(bases.Length());
    for (int index = 0; index < bases.Length(); ++index) shapes_[index].base = *bases[index];
  }

 private:
  using Surface::shapes_;
  using typename Surface::Shape;

  template <class Value>
  void Collect(auto member, TDPtrList<Value>& values) const {
    for (int index = 0; index < GetShapeNum() - unlisted; ++index)
      values.Append(new Value(std::invoke(member, shapes_[index])));
  }
};

class TDbPolyMesh : public TVariableSection<TDbCurveMesh> {
  RX_DECLARE();
};

class TDbPolyMesh2 : public TVariableSection<TDbCurveMesh2> {
  RX_DECLARE();
};

class TDbNetshelf : public TDbEntity {
  RX_DECLARE();

  FIELD(AcDbObjectId, LayerSphere, {});
  FIELD_AS(int, IsMonoAdded, SetMonoAdded, 1);
  FIELD(double, RadiusSphere, Mm(100));
  FIELD(double, RadiusPole, Mm(40));
};

class TDbSlope : public TDbEntity {
  RX_DECLARE();

  FIELD(int, VertexNum, 32);
  FIELD_AS(int, IsShowSlope, ShowSlope, 1);
  FIELD_AS(int, IsEnableReact, EnableReact, 1);
  FIELD_AS(int, Has2D, SetHas2D, 1);
  FIELD_AS(int, IsTransformBy, EnableTransformBy, 1);
};

class TDbPolyPathArray : public TDbEntity {
  RX_DECLARE();

  enum BaseLine { kLeft, kRight, kMiddle };

  FIELD_AS(int, IsEqualScale, SetEqualScale, 0);
  FIELD_AS(int, IsAutoExpand, SetAutoExpand, 0);
  FIELD(int, BaseType, kMiddle);
  FIELD(double, UnitHeight, Mm(300));
  FIELD(double, Ratio, 1);
};

class TDbRect : public TDbEntity {
  RX_DECLARE();

  enum Diagonals { kNoDiagonal, kRising, kFalling, kCrossed };
  enum Anchor { kCentre, kUpLeft, kUpRight, kLowRight, kLowLeft };

  TADSGePoint3d GetUpLeft() const { return Corner(-1, 1); }
  TADSGePoint3d GetUpRight() const { return Corner(1, 1); }
  TADSGePoint3d GetLowRight() const { return Corner(1, -1); }
  TADSGePoint3d GetLowLeft() const { return Corner(-1, -1); }

  Acad::ErrorStatus transformBy(const TADSGeMatrix3d& matrix);

  TADSGePoint3d BasePoint;  // the centre, whatever the base type
  double Length = Mm(3000), Width = Mm(2000), Height = Mm(1000), Rotation = 0;
  std::int16_t DiagonalType = kNoDiagonal;
  int BaseType = kCentre;

 private:
  TADSGePoint3d Corner(int along, int across) const;
};
