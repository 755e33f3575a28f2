// The fields that the kernel's stairs of several flights have alike. The real classes share the names of these
// operations but no base class, so the wrappers never name the two classes below.
#pragma once

#include <cstdint>

#include "kernel/Entity.h"

// A stair that knows its floor and marks the way up with an arrow and two texts.
class TDbAnnotatedStair : public TDbEntity {
  FIELD(double, Elevation, 0);
  FIELD(unsigned char, StairFlag, 1);  // 0 first, 1 middle, 2 top floor
  FIELD(double, TextHeight, 3.5);
  FIELD(AcDbObjectId, TextStyle, StandardTextStyle());
  FIELD(CString, TextUp, L"上");
  FIELD(CString, TextDown, L"下");
  FIELD(AcDbObjectId, LayerStep3d, {});
  FIELD(AcDbObjectId, LayerText, {});
  FIELD(AcDbObjectId, LayerArrow, {});

  unsigned char ViewControl = 0;
};

// Flights of equal steps, with a landing, rails and side beams. No setter validates or touches another field.
class TDbRailedStair : public TDbAnnotatedStair {
  FIELD(double, StepHeight, Mm(150));
  FIELD(double, StepWidth, Mm(280));
  FIELD(double, StairWidth, Mm(1200));
  FIELD(int, StartSide, 0);
  FIELD(int, SectStepNum, 7);
  FIELD_AS(int, IsAscent, SetAscent, 0);
  FIELD_AS(int, IsArrow, SetArrow, 1);

  FIELD(double, SlabSize, Mm(1200));
  FIELD(double, SlabThick, Mm(120));

  FIELD(double, RailWidth, Mm(60));
  FIELD(double, RailDistToSide, 0);
  FIELD(double, RailDist, Mm(60));
  FIELD_AS(int, IsAutoRail, SetAutoRail, 0);
  FIELD_AS(int, IsOutRail, SetOutRail, 0);
  FIELD_AS(int, IsAutoOutRail, SetAutoOutRail, 0);

  FIELD(double, BeamHeight, Mm(300));
  FIELD(double, BeamThick, Mm(120));

  FIELD(AcDbObjectId, LayerBeam3d, {});
  FIELD(AcDbObjectId, LayerRail3d, {});
  FIELD(AcDbObjectId, LayerHand3d, {});

  std::uint32_t StairOptionFlags = 0x40000;  // with a landing
};
