// Annotation symbols. Their sizes are in plotted millimetres.
#pragma once

#include <numbers>

#include "kernel/Texts.h"

// A distance that is kept as a multiple of the text height, and read as that multiple or as a length.
#define RATIO_FIELD(Name, initial)                                                                                  \
 private:                                                                                                           \
  double Get##Name##_ = initial;                                                                                    \
                                                                                                                    \
 public:                                                                                                            \
  double Get##Name(int /*onPaper*/, int asLength) const { return Get##Name##_ * (asLength ? GetTextHeight() : 1); } \
  void Set##Name(double ratio, int /*onPaper*/) {                                                                   \
    assertWriteEnabled();                                                                                           \
    Get##Name##_ = ratio;                                                                                           \
  }

extern double g_dIndexPointerBaseLen;  // the shortest extension line

// What holds in a drawing without a configuration.
extern double g_dEleTriangleSize;
extern double g_dEleDoteSize;
extern double g_nText2BaseRatio;

class TDbSymbWithText : public TDbEntity {
  RX_DECLARE();

  FIELD(double, TextHeight, 3.5);
  FIELD(AcDbObjectId, TextStyleId, StandardTextStyle());
  FIELD(AcDbObjectId, TextLayerId, {});

  std::uint16_t textColor = 7;
};

class TDbSymbArrow : public TDbSymbWithText {
  RX_DECLARE();

  enum TArTextAlign : int { kAtEnd = 1, kAlongMiddle, kAlongEnd };

  FIELD(TWCString, Text, L"上");
  FIELD(TWCString, Text2, L"");
  FIELD_AS(int, IsShowText2, SetShowText2, 0);
  FIELD(TArTextAlign, TextAlign, kAlongMiddle);
  SCALED_FIELD(ArrowSize, 3);
  RATIO_FIELD(Text2BaseRatio, 0.3);

  // The first text belongs above the line and the second below it. They do not go there by themselves.
  TADSGePoint3d GetDefaultTextLocation() const;
  TADSGePoint3d GetDefaultText2Location() const;
  TADSGePoint3d GetTextLocation(int /*onPaper*/) const { return textLocation_; }
  TADSGePoint3d GetText2Location(int /*onPaper*/) const { return text2Location_; }
  void SetTextLocation(const TADSGePoint3d& location);
  void SetText2Location(const TADSGePoint3d& location);

 private:
  TADSGePoint3d textLocation_ = GetDefaultTextLocation(), text2Location_ = GetDefaultText2Location();
};

// Here and below, a text is single-line exactly when its page width is 0.
class TDbSymbMultiLeader : public TDbSymbWithText {
  RX_DECLARE();

  enum TArrowStyle : int { kNone, kDot, kArrow, kCross };
  enum TSymbMLTextAlign : int { kStart = 1, kMiddle, kEnd };

  FIELD(TWCString, Text1, L"上标文字");
  FIELD(TWCString, Text2, L"下标文字");
  FIELD(TArrowStyle, Arrow, kArrow);
  FIELD(TSymbMLTextAlign, TextAlign, kStart);
  SCALED_FIELD(PageWidth, 0);
  SCALED_FIELD(PageWidth2, 0);
  RATIO_FIELD(Text2BaseRatio, 0.3);

  int IsUpText() const { return GetPageWidth(1) == 0; }
  int IsDownText() const { return GetPageWidth2(1) == 0; }
};

// Base length, page width and start distance are negative for a base line that runs to the left.
class TDbSymbComposing : public TDbSymbWithText {
  RX_DECLARE();

  FIELD(TWCString, Text, L"20厚水泥砂浆");
  FIELD_AS(int, IsSideText, SetSideText, 0);
  FIELD_AS(bool, HasOtherPoint, SetOtherPoint, false);
  FIELD(TGGiExplodeDrawBase::TextAlignment, Alignment, TGGiExplodeDrawBase::kLeft);
  FIELD(double, CirPointSize, 1);
  SCALED_FIELD(TextBaseLen, 43.5);
  SCALED_FIELD(PageWidth, 40);
  RATIO_FIELD(Dist2Line, 0.5);
  RATIO_FIELD(ParagraphSpace, 0.8);
  RATIO_FIELD(LineSpace, 0.4);
  RATIO_FIELD(Text2BaseRatio, 0.3);

  int IsText() const { return GetPageWidth(1) == 0; }
  int GetDistSymbol() const { return GetTextBaseLen(1) < 0 ? -1 : 1; }
  // Aligns the text to the end at which the base line starts.
  void SetAlignBySymbol();
};

class TDbSymbNorthThumb : public TDbEntity {
  RX_DECLARE();

  FIELD(TWCString, Text, L"北");
  FIELD(AcDbObjectId, TextStyleId, StandardTextStyle());
  FIELD(std::uint16_t, TextColor, 7);
  FIELD(double, Rotation, std::numbers::pi / 2);
  SCALED_FIELD(TextHeight, 5);
  SCALED_FIELD(Radius, 12);
};

class TDbSymbModi : public TDbSymbWithText {
  RX_DECLARE();

  FIELD(int, IsShowEdition, 1);
  FIELD(TWCString, EditionText, L"A");
};

// A symbol with texts in a circle.
class TDbSymbWithCircle : public TDbSymbWithText {
 public:
  static constexpr int kStyleOfDrawing = 2;

  FIELD(int, OldStyle, kStyleOfDrawing);

  // The circle-text style in force: the symbol's own, or else the drawing's.
  int GetTrueTextStyle() const;
};

class TDbSymbDrawingIndex : public TDbSymbWithCircle {
  RX_DECLARE();

  FIELD(TWCString, DrawingLabel, L"-");
  FIELD(TWCString, IndexLabel, L"1");
  FIELD(double, TextRatio, 1);
  FIELD(double, LineWidth, 0.5);
  FIELD_AS(int, IsDrawScale, SetDrawScale, 1);
  FIELD(TWCString, ScaleText, L"1:20");
  FIELD(AcDbObjectId, ScaleStyleId, StandardTextStyle());
  FIELD(double, ScaleTextHeight, 5);
  SCALED_FIELD(Radius, 7);
  SCALED_FIELD(ScaleXDist, 9);
};

class TDbInSight : public TDbSymbWithCircle {
  RX_DECLARE();

  FIELD(double, TextRatio, 1);

  void SetRadius(double value);
  void SetMapNoText(CString text);
  void SetNumberText(CString text);

  double radius = 5;
  CString mapNoText, numberText = L"A";
  short hasMapNo = 0;
};

class TDbSymbIndexPointer : public TDbSymbWithCircle {
  RX_DECLARE();

  enum TSymbIPTextAlign : int { kStart = 1, kMiddle, kEnd };

  FIELD_AS(int, IsIndexPointer, SetIndexPointer, 1);
  FIELD(TWCString, DrawingLabel, L"-");
  FIELD(TWCString, IndexLabel, L"1");
  FIELD(TWCString, Text1, L"详见");
  FIELD(TWCString, Text2, L"");
  FIELD(AcDbObjectId, DimTextStyle, StandardTextStyle());
  FIELD(TSymbIPTextAlign, TextAlign, kStart);
  FIELD(int, DimPos, 0);
  SCALED_FIELD(Radius, 5);
  SCALED_FIELD(TextWidthUp, 0);
  SCALED_FIELD(TextWidthDown, 0);
  SCALED_FIELD(ExtendLineLen, 0);
  RATIO_FIELD(Text2BaseRatio, 0.3);

  double GetTextRatio(int /*onPaper*/) const { return textRatio_; }
  void SetTextRatio(double ratio);
  int IsOldStyle() const { return GetTrueTextStyle(); }
  bool IsSingleLineText(bool upper) const { return (upper ? GetTextWidthUp(1) : GetTextWidthDown(1)) == 0; }

  // Both in drawing units. The first is a page width that holds the text, and is always positive.
  double GetTextRelWidth(bool upper, int spareDigits) const;
  static double CalcTextLen(const wchar_t* text, AcDbObjectId style, double height, int onPaper);

 private:
  double textRatio_ = 1;
};

class TDbSymbCoord : public TDbSymbWithText {
  RX_DECLARE();

  FIELD(TADSGePoint3d, Location, {});
  FIELD(TADSGePoint3d, Value, {});
  FIELD_AS(int, IsAB, SetAB, 0);
  FIELD(std::uint8_t, PrecNum, 3);
  RATIO_FIELD(Text2BaseRatio, 0.3);
};

class TGGiClipBoundary {
 public:
  enum ClipType : int { kInside, kOutside };
};

class TDbSymbCut : public TDbEntity {
  RX_DECLARE();

  FIELD(TGGiClipBoundary::ClipType, ClipType, TGGiClipBoundary::kInside);
  FIELD_AS(bool, IsHideLine, SetHideLine, false);
};

class TDbSymbRupture : public TDbEntity {
  RX_DECLARE();

  FIELD(std::uint8_t, RuptureNum, 1);
};

class TDbSymbElevation : public TDbSymbWithText {
  RX_DECLARE();

  FIELD(TWCString, Text, L"±0.000");
  FIELD_AS(int, IsArchElev, SetArchElev, 1);
  FIELD_AS(int, HasBaseLine, SetBaseLine, 0);
  FIELD_AS(int, HasLeader, SetLeader, 0);
  FIELD_AS(int, IsDote, SetDote, 0);
  FIELD_AS(int, IsHollowTriangle, SetHollowTriangle, 0);
  FIELD_AS(int, IsPrec2, SetPrec2, 0);
  FIELD_AS(int, HasKnowFloorsLoc, SetKnowFloorsLoc, 0);
  FIELD_AS(int, IsFloorsOnRightSide, SetFloorsOnRightSide, 0);
  SCALED_FIELD(TextBaseLen, GetDefaultTextBaseLen(1));
  RATIO_FIELD(Text2BaseRatio, 0.3);

  double GetDefaultTextBaseLen(int /*onPaper*/) const { return 15; }
  // How far the user has dragged the upper and the lower text.
  TADSGePoint3d GetTextPoint(int /*onPaper*/) const { return textPoint; }
  TADSGePoint3d GetLowTextPt(int /*onPaper*/) const { return lowTextPoint; }

  std::uint8_t symbolFlags = 0;
  TADSGePoint3d textPoint, lowTextPoint;
};

class TDbSymbSection : public TDbSymbWithText {
  RX_DECLARE();

  FIELD(TWCString, Text, L"1");
  FIELD_AS(int, HasViewLine, SetViewLine, 1);
  FIELD(int, IsHasIndexS, 1);
  FIELD(int, IsHasIndexE, 1);
  FIELD(TWCString, DrawingIndex, L"建施-5");
  FIELD(double, IndexHeight, 2.5);
  FIELD(AcDbObjectId, IndexStyleId, StandardTextStyle());
  FIELD(int, DimDirection, 0);
  FIELD(double, Text2BaseRatios, -1000);
};
