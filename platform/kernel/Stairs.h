// Single flights, ramps, steps, handrails, and the stairs that have a scheme of their own.
#pragma once

#include <array>

#include "kernel/Entity.h"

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

 private:
  TRailStyle style_ = kSquare;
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
