// Dimensions, axis labels, titles, marks and views.
#pragma once

#include <array>

#include "kernel/Entity.h"

class TDbDimension2 : public TDbEntity {
  RX_DECLARE();

  FIELD(AcDbObjectId, StyleId, LumExport::GetDimStyleId(L"Standard", nullptr));
  FIELD_AS(int, IsAssociate, SetAssociate, 1);
  SCALED_FIELD(Dist2DimLine, 8);
};

class TDbRadiusDim : public TDbEntity {
  RX_DECLARE();

  FIELD(AcDbObjectId, StyleId, LumExport::GetDimStyleId(L"Standard", nullptr));
  FIELD(double, Radius, Mm(500));
  FIELD_AS(int, IsDiameter, SetDiameter, 0);

  // What the dimension measures, and what it shows: the same until a text is designated.
  TWCString GetDefaultText() const;
  TWCString GetText(int* /*isDesignated*/) const { return text_.IsEmpty() ? GetDefaultText() : text_; }
  void SetText(const wchar_t* text);

 private:
  TWCString text_;
};

class TDbAxisLabelSet : public TDbEntity {
  RX_DECLARE();

  enum Leader { kFirstLeader, kSecondLeader };

  FIELD(AcDbObjectId, TextStyleId, StandardTextStyle());
  FIELD(AcDbObjectId, TextLayerId, {});
  SCALED_FIELD(CirRadius, 4);
  FIELD(int, CircleTextStyle, 2);  // as the drawing has it
  FIELD_AS(int, IsHideAllAxisText, SetAllAxisTextHide, 0);

  double GetLeaderLen(int leader, int onPaper) const { return leaders_.at(leader).At(onPaper ? 1 : GetPScale()); }
  void SetLeaderLen(int leader, double length, int onPaper);

 private:
  std::array<TScaledSize, 2> leaders_ = {{{40}, {40}}};
};

class TDbDrawingName : public TDbEntity {
  RX_DECLARE();

  TWCString nameText = L"首层平面图";
  TWCString scaleText = L"1:100";
  double nameHeight = 7;
  double scaleHeight = 5;
  double spacing = 0.6;
  AcDbObjectId nameStyle = StandardTextStyle();
  AcDbObjectId scaleStyle = StandardTextStyle();
  int showsScale = 1;
  std::int16_t isTraditional = 0;
  std::uint16_t textColor = 7;
};

class TDbPromptMark : public TDbEntity {
  RX_DECLARE();

  enum ShapeFlag : int {
    kSquareWithSaltire,
    kCircle,
    kSquare,
    kTriangle,
    kCross,
    kSaltire,
    kCircleWithCross,
    kCircleWithSaltire,
  };

  FIELD(double, SizeX, Mm(500));
  FIELD(double, SizeY, Mm(500));
  FIELD(double, Rotation, 0);
  FIELD(TWCString, Prompt, L"提示");
  FIELD(AcDbObjectId, TextStyle, StandardTextStyle());
  FIELD(ShapeFlag, Shape, kSquareWithSaltire);
};

class TDbSection : public TDbEntity {
  RX_DECLARE();

  FIELD(bool, ShowBorder, true);
  FIELD(CString, BorderLineType, L"CONTINUOUS");
  FIELD(CString, Name, L"1-1");
  FIELD(bool, ShowCoverCurve, false);
  FIELD(bool, ShowFill, true);
};

class TDbCamera : public TDbEntity {
  RX_DECLARE();

  enum Point { kTarget, kEye };

  FIELD(double, Lens, 50);
  FIELD(double, Longitude, 0);
  FIELD(double, Latitude, 0);
  FIELD(double, FrontClipDist, Mm(1000));
  FIELD(double, BackClipDist, Mm(50000));
  FIELD_AS(int, IsPerspective, SetPerspective, 1);
  FIELD_AS(int, IsActive, SetActive, 0);
  FIELD_AS(int, IsFrontClipOn, SetFrontClipOn, 0);
  FIELD_AS(int, IsBackClipOn, SetBackClipOn, 0);
  FIELD_AS(int, IsFrontClipAtEye, SetFrontClipAtEye, 0);
  FIELD_AS(int, IsLocator, SetLocator, 0);

  double GetElevation(int point) const { return elevations_.at(point); }
  void SetElevation(double elevation, int point);

 private:
  std::array<double, 2> elevations_ = {Mm(1600), Mm(1600)};
};

class TDbMultiViewInsert : public TDbEntity {
  RX_DECLARE();

  FIELD(double, Rotation, 0);
  FIELD(AcGeScale3d, ScaleFactors, {});
};
