// Single-line and multi-line texts.
#pragma once

#include "kernel/Entity.h"

class TGGiExplodeDrawBase {
 public:
  enum TextAlignment : int {
    // A line of text, by the point at which it is placed.
    kTopLeft = 1,
    kTopCentre,
    kTopRight,
    kMiddleLeft,
    kMiddleCentre,
    kMiddleRight,
    kBottomLeft,
    kBottomCentre,
    kBottomRight,
    // A paragraph.
    kLeft = 10,
    kCentre = 11,
    kRight = 12,
    kJustified = 14,
  };
};

// A Chinese character is as wide as it is high, a Latin one half as wide. Every text style measures alike.
double TextLineWidth(std::wstring_view line, double height);

class TDbText : public TDbEntity {
  RX_DECLARE();

  SCALED_FIELD(Height, 3.5);
  FIELD(TGGiExplodeDrawBase::TextAlignment, Alignment, TGGiExplodeDrawBase::kBottomLeft);
  FIELD(double, Rotation, 0);
  FIELD(AcDbObjectId, StyleId, StandardTextStyle());
  FIELD(TADSGePoint3d, Location, {});
  FIELD(TWCString, Text, L"文字");
};

class TDbMText : public TDbText {
  RX_DECLARE();

  TDbMText() { SetAlignment(TGGiExplodeDrawBase::kLeft); }

  SCALED_FIELD(PageWidth, 80);
  SCALED_FIELD(LineSpace, 1.4);

  // The box of the unturned text in drawing units. Lines end at '\n' and wrap at a positive page width.
  Acad::ErrorStatus GetExtents2d(TADSGePoint3d& minimum, TADSGePoint3d& maximum) const;
};
