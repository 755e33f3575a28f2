// Roofs and dormers.
#pragma once

#include <numbers>

#include "kernel/Entity.h"

// A closed outline with a slope angle for each vertex.
class TSlopeRoof : public TDbPathEntity {
 public:
  TSlopeRoof();

  const TADSGePointList& GetVertexList() const { return outline_; }
  TADSGePointList& GetVertexListForWrite();
  void SetOutline(const TGGePoly2D& outline, const AcGeVector3d& direction) override;

  double GetSlopeAngle(int vertex) const { return slopes_.at(vertex); }
  void SetSlopeAngle(int vertex, double angle);

 private:
  std::vector<double> slopes_;
};

class TDbSlopeRoof : public TSlopeRoof {
  RX_DECLARE();
};

struct TRoofBase {
  double SlabThickness = Mm(200);  // at the eaves
};

class TDbCuspRoof : public TDbPolyPathEnt, public TRoofBase {
  RX_DECLARE();

  FIELD(double, Elevation, Mm(3000));
  FIELD(double, Height, Mm(3000));
  FIELD(double, Radius, Mm(3000));
  FIELD(double, Rotation, 0);
  FIELD(double, EavesLen, Mm(600));

  int GetSideNum() const { return sides_; }
  void SetSideNum(std::uint8_t sides);

 private:
  std::uint8_t sides_ = 6;
};

class TDbDualSlopeRoof : public TDbPolyPathEnt, public TRoofBase {
  RX_DECLARE();

  FIELD(double, Elevation, Mm(6000));
  FIELD(double, RoofHeight, Mm(3000));
  FIELD_AS(int, IsHeightLim, SetHeightLim, 0);

  double GetAngleLeft() const { return left_; }
  double GetAngleRight() const { return right_; }
  void SetAngle(double left, double right);
  // The angles that the roof's height calls for; 0, with nothing written, when the ridge lies on an edge.
  int CalAngle(double& left, double& right) const;

  double leftSpan = Mm(3000), rightSpan = Mm(3000);  // from the ridge to the eaves

 private:
  double left_ = std::numbers::pi / 4, right_ = std::numbers::pi / 4;
};

class TDbMountRoof : public TDbPolyPathEnt, public TRoofBase {
  RX_DECLARE();

  FIELD(double, Elevation, Mm(3000));
  FIELD(double, RoofHeight, Mm(3000));
  FIELD(double, MountHeight, Mm(1000));
  FIELD(double, Length, Mm(12000));
  FIELD(double, Width, Mm(8000));
  FIELD(double, SlopeAngle2, std::numbers::pi / 4);
  FIELD(double, EavesLen, Mm(600));
  FIELD(double, MountLen, 0);

  double GetTopLength() const;
};

class TDormerPar : TEntityPart {
 public:
  enum DormerType : int { kTriangular, kGabled, kHipped, kTrapezoidal, kFlat };

  FIELD(DormerType, DormerType, kGabled);
  FIELD(double, WallWidth, Mm(1500));
  FIELD(double, WallHeight, Mm(1200));
  FIELD(double, WallThickness, Mm(200));
  FIELD(double, WindowWidth, Mm(900));
  FIELD(double, WindowHeight, Mm(800));
  FIELD(double, SlopeGrade, 0.25);
  FIELD(double, SlopeHeight, Mm(600));
  FIELD(double, SlopeThickness, Mm(100));
  FIELD(double, ExtendEaves, Mm(300));
  FIELD(double, ExtendHill, Mm(150));
};

class TDormerLayer : TEntityPart {
  FIELD_AS(AcDbObjectId, GetRoofId, SetRoof, {});
  FIELD_AS(AcDbObjectId, GetFloorId, SetFloor, {});
  FIELD_AS(AcDbObjectId, GetEavesId, SetEaves, {});
  FIELD_AS(AcDbObjectId, GetWallId, SetWall, {});
  FIELD_AS(AcDbObjectId, GetWindowId, SetWindow, {});
  FIELD_AS(AcDbObjectId, GetGlassId, SetGlass, {});
};

class TDbDormer : public TDbEntity {
  RX_DECLARE();

  FIELD(TDormerPar, DormerPar, {});
  FIELD(TDormerLayer, DormerLayer, {});
  FIELD_AS(int, IsShowWindow, ShowWindow, 1);

  TWCString Label = L"LHC1";
  AcDbObjectId TextStyleId = StandardTextStyle();
  AcDbObjectId TextLayerId;
  double TextHeight = 3.5;
};
