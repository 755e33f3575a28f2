// Single flights, ramps, steps, handrails, and the stairs that have a scheme of their own.
#pragma once

#include <array>
#include <numbers>

#include "kernel/StairBases.h"

// A single flight.
class TDbStair : public TDbEntity {
  RX_DECLARE();

  FIELD(double, Elevation, 0);
  FIELD(int, StepNum, 10);
  FIELD(double, StepHeight, Mm(150));
  FIELD(int, 2DFlag, 1);  // 0 no plan, else its break form
  FIELD(int, 3DFlag, 1);  // 1, plus 2 for the left beam and 4 for the right one
  FIELD_AS(int, IsAscent, SetAscent, 0);
  FIELD_AS(int, HasSlant, SetSlant, 0);
  FIELD_AS(int, IsOnGround, SetOnGround, 0);
  FIELD(double, BeamHeight, Mm(300));
  FIELD(double, BeamThick, Mm(120));
  FIELD(AcDbObjectId, LayerBeam3d, {});
  FIELD(AcDbObjectId, LayerStep3d, {});

  double GetStairHeight() const { return GetStepNum() * GetStepHeight(); }
  int Has3D() const { return Get3DFlag() != 0; }
  // Side 0 is the left.
  int GetSideBeam(int side) const { return Get3DFlag() & (side == 0 ? 2 : 4); }

  std::uint32_t StairOptionFlags = 0;
};

class TDbLineStair : public TDbStair {
  RX_DECLARE();

  FIELD(double, Rotation, 0);
  FIELD(double, StairWidth, Mm(1200));
  FIELD(double, StepWidth, Mm(280));
  FIELD_AS(int, Has3D, SetHas3D, 1);  // kept apart from the 3D flag
};

class TDbArcStair : public TDbStair {
  RX_DECLARE();

  FIELD(double, RadiusIn, Mm(1000));
  FIELD(double, RadiusOut, Mm(2200));
  FIELD(double, StartAngle, 0);
  FIELD(double, SweepAngle, std::numbers::pi / 2);

  double GetStairWidth() const { return GetRadiusOut() - GetRadiusIn(); }
};

class TDbCurveStair : public TDbStair {
  RX_DECLARE();
};

// Flights along a base line. It keeps its height, and its number of steps follows from the step height.
class TDbMultiStair : public TDbAnnotatedStair {
  RX_DECLARE();

  FIELD(double, StairHeight, Mm(3000));
  FIELD(double, StairWidth, Mm(1200));
  FIELD(double, StepHeight, Mm(150));
  FIELD(double, StepWidth, Mm(280));
  FIELD(double, SlabThick, Mm(120));
  FIELD(unsigned char, BasePos, 0);
  FIELD(double, SectHeight, Mm(1050));
  FIELD(double, SectStepNum, 7);

  FIELD(double, RailHeight, Mm(900));
  FIELD(double, RailWidth, Mm(60));
  FIELD(double, RailDistToSide, 0);
  FIELD(double, FirstRailDist, Mm(60));
  FIELD(double, EndRailDist, Mm(60));

  FIELD(double, BeamHeight, Mm(300));
  FIELD(double, BeamThick, Mm(120));

  FIELD(AcDbObjectId, LayerBeam3d, {});
  FIELD(AcDbObjectId, LayerRail3d, {});
  FIELD(AcDbObjectId, LayerHand3d, {});

  unsigned char GetTotalStepNum() const;
  int IsAscent() const { return (StairOptionFlags & 0x2) != 0; }
  int IsArrow() const { return (StairOptionFlags & 0x400) != 0; }

  std::uint32_t StairOptionFlags = 0x580;  // with the arrow and both handrails
};

// The scissor stair.
class TDbCrossStair : public TDbRailedStair {
  RX_DECLARE();

  FIELD(unsigned char, StepNum, 18);
  FIELD(double, SpaceWidth, Mm(2600));
  FIELD(double, SlabSizeLR, Mm(1200));
  FIELD(double, SlabSizeUR, Mm(1200));
  FIELD_AS(int, IsInRail, SetInRail, 1);
  FIELD(int, SideFlag, 0);  // the way on to a basement or a roof: 0 none, 1 left, 2 right
};

// An escalator or, as a ramp, a moving walk.
class TDbAutoStair : public TDbAnnotatedStair {
  RX_DECLARE();

  FIELD(double, FloorHeight, Mm(4500));
  FIELD(double, SlopeAngle, 30);  // degrees
  FIELD(double, SlopeLength, Mm(7600));
  FIELD(double, StepWidth, Mm(400));
  FIELD(double, StepDist, Mm(800));
  FIELD(double, SlabSize, Mm(1000));
  FIELD(double, StairWidth, Mm(1000));
  FIELD(double, SpaceWidth, Mm(500));
  FIELD_AS(int, IsAscent, SetAscent, 0);
  FIELD_AS(int, IsSingleStair, SetSingleStair, 1);
  FIELD_AS(int, IsCross, SetCross, 0);
  FIELD_AS(int, IsArrow, SetArrow, 1);
  FIELD_AS(int, IsSameDir, SetSameDir, 0);

  // The horizontal run between the landings.
  double GetLength() const;
};

// A ramp.
class TDbAscent : public TDbEntity {
  RX_DECLARE();

  FIELD(double, Elevation, 0);
  FIELD(double, Width, Mm(3000));
  FIELD(double, Height, Mm(150));
  FIELD(double, Length, Mm(1800));
  FIELD(double, Ident, Mm(300));
  FIELD_AS(int, HasSlant, SetSlant, 1);

  // Side 0 is the left.
  int IsAligned(int side) const { return aligned_.at(side); }
  void SetAlignment(int side, int on);

 private:
  std::array<int, 2> aligned_{};
};

// A run of steps. Its two sizes are signed.
class TDbStep : public TDbEntity {
  RX_DECLARE();

  FIELD(double, Elevation, 0);
  FIELD(double, StepWidth, Mm(300));
  FIELD(double, StepHeight, Mm(150));
  FIELD(int, StepNum, 3);
};

class TDbHandRail : public TDbPolyPathEnt {
  RX_DECLARE();

  enum TRailStyle { kCustom, kPanel, kSquare, kRound };

  FIELD(double, Height, Mm(900));
  FIELD(double, Width, Mm(60));
  FIELD(double, Thickness, Mm(60));
  FIELD(std::uint8_t, Alignment, 0);
  FIELD_AS(int, Has2D, SetHas2D, 1);
  FIELD_AS(int, Has3D, SetHas3D, 1);

  TRailStyle GetStyle() const { return style_; }
  // Only a custom style has a section of its own.
  void SetStyle(TRailStyle style, AcDbObjectId section);

  // The path goes out and comes back with the normal of its plane.
  void GetOutline(TGGePoly2D& outline, AcGeVector3d& normal) const override;
  void SetOutline(const TGGePoly2D& outline, const AcGeVector3d& normal) override;

 private:
  TRailStyle style_ = kSquare;
  AcGeVector3d normal_ = AcGeVector3d::kZAxis;
};

// Units arranged along a path.
class TDbRail : public TDbEntity {
  RX_DECLARE();

  FIELD(double, UnitWidth, Mm(200));
  FIELD(double, InitDist, Mm(100));
  FIELD_AS(int, IsLeftAlign, SetLeftAlign, 1);
  FIELD_AS(int, IsAutoExpand, SetAutoExpand, 1);
  FIELD_AS(int, Has2D, SetHas2D, 1);
  FIELD_AS(int, Has3D, SetHas3D, 1);
};
