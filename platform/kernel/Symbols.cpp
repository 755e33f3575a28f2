#include "kernel/Symbols.h"

#include <algorithm>

RX_DEFINE(TDbSymbWithText, TDbEntity);
KERNEL_ENTITY(TDbSymbArrow, TDbSymbWithText, ComSymbArrow);
KERNEL_ENTITY(TDbSymbMultiLeader, TDbSymbWithText, ComSymbMultiLeader);
KERNEL_ENTITY(TDbSymbComposing, TDbSymbWithText, ComSymbComposing);
KERNEL_ENTITY(TDbSymbNorthThumb, TDbEntity, ComSymbNorthThumb);
KERNEL_ENTITY(TDbSymbModi, TDbSymbWithText, ComSymbModi);
KERNEL_ENTITY(TDbSymbDrawingIndex, TDbSymbWithText, ComSymbDrawingIndex);
KERNEL_ENTITY(TDbInSight, TDbSymbWithText, ComSymbInSight);
KERNEL_ENTITY(TDbSymbIndexPointer, TDbSymbWithText, ComSymbIndex);
KERNEL_ENTITY(TDbSymbCoord, TDbSymbWithText, ComSymbCoord);
KERNEL_ENTITY(TDbSymbCut, TDbEntity, ComSymbCut);
KERNEL_ENTITY(TDbSymbRupture, TDbEntity, ComSymbRupture);
KERNEL_ENTITY(TDbSymbElevation, TDbSymbWithText, ComSymbElev);
KERNEL_ENTITY(TDbSymbSection, TDbSymbWithText, ComSymbSection);

double g_dIndexPointerBaseLen = 10;
double g_dEleTriangleSize = 2.5;
double g_dEleDoteSize = 3;
double g_nText2BaseRatio = 0.5;

TADSGePoint3d TDbSymbArrow::GetDefaultTextLocation() const {
  constexpr double kLineLength = 20;
  const double gap = GetText2BaseRatio(1, 1);
  if (GetTextAlign() == kAtEnd) return {kLineLength + gap, 0};
  return {GetTextAlign() == kAlongMiddle ? kLineLength / 2 : kLineLength, gap};
}

TADSGePoint3d TDbSymbArrow::GetDefaultText2Location() const {
  const TADSGePoint3d first = GetDefaultTextLocation();
  return {first.x, -first.y - GetTextHeight()};
}

void TDbSymbArrow::SetTextLocation(const TADSGePoint3d& location) {
  assertWriteEnabled();
  textLocation_ = location;
}

void TDbSymbArrow::SetText2Location(const TADSGePoint3d& location) {
  assertWriteEnabled();
  text2Location_ = location;
}

void TDbSymbComposing::SetAlignBySymbol() {
  using enum TGGiExplodeDrawBase::TextAlignment;
  if (GetDistSymbol() > 0) return SetAlignment(IsText() ? kMiddleLeft : kLeft);
  SetAlignment(IsText() ? kMiddleRight : kRight);
}

int TDbSymbWithCircle::GetTrueTextStyle() const {
  constexpr int kInside = 0, kOld = 1, kMayLeave = 3;
  if (GetOldStyle() != kStyleOfDrawing) return GetOldStyle();
  AcDbObjectPointer<TDbConfig> configuration;
  configuration.acquire(GetDwgGlobal(AcDb::kForRead, database()));
  if (configuration.object()) return configuration->circleTextStyle;
  return g_bDIOutCircleStyle ? kMayLeave : g_bDrawIndexOldStyle ? kOld : kInside;
}

void TDbInSight::SetRadius(double value) {
  assertWriteEnabled();
  radius = value;
}

void TDbInSight::SetMapNoText(CString text) {
  assertWriteEnabled();
  mapNoText = std::move(text);
}

void TDbInSight::SetNumberText(CString text) {
  assertWriteEnabled();
  numberText = std::move(text);
}

void TDbSymbIndexPointer::SetTextRatio(double ratio) {
  assertWriteEnabled();
  textRatio_ = ratio;
}

double TDbSymbIndexPointer::GetTextRelWidth(bool upper, int spareDigits) const {
  const std::wstring text = std::wstring(upper ? GetText1() : GetText2()).append(spareDigits, L'1');
  return std::max(TextLineWidth(text, GetTextHeight() * GetPScale()), Mm(1));
}

// With no entity to ask, a plotted height is taken at the scale of a new one.
double TDbSymbIndexPointer::CalcTextLen(const wchar_t* text, AcDbObjectId /*style*/, double height, int onPaper) {
  return TextLineWidth(text, onPaper ? height * TDbText().GetPScale() : height);
}
