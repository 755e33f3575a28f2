#include "kernel/Walls.h"

#include <algorithm>

#include "host/Control.h"

KERNEL_ENTITY(TDbWall, TDbEntity, ComWall);
KERNEL_ENTITY(TDbColumn, TDbEntity, ComColumn);
KERNEL_ENTITY(TDbSpace, TDbEntity, ComSpace);
KERNEL_ENTITY(TDbBalcony, TDbEntity, ComBalcony);
KERNEL_ENTITY(TDbApron, TDbPolyCurveEnt, ComApron);
KERNEL_ENTITY(TDbSlab, TDbEntity, ComSlab);
KERNEL_ENTITY(TDbVertSlab, TDbEntity, ComVertSlab);
KERNEL_ENTITY(TDbWallPatch, TDbEntity, ComWallPatch);
KERNEL_ENTITY(TDbFloorRect, TDbEntity, ComFloorRect);

void TWallData::SetBulge(double angle) {
  assertWriteEnabled();
  TGGeCurveSegment::SetBulge(angle);
}

// An arc bends to the left, so its left face is the shorter.
double TDbWall::GetSurfaceArea(int side) const {
  const double offset = side == kLeft ? -GetWidth(kLeft) : GetWidth(kRight);
  return (GetCurveLength() + offset * GetBulge()) * GetHeight() - GetHoleArea();
}

const wchar_t* TDbWall::GetStandardLayerName() const {
  if (GetUsageFlag() == kSanitaryPartition) return L"WALL_PARTITION";
  return GetStyle() == kConcrete ? L"WALL_CONCRETE" : L"WALL";
}

void TDbWall::UpdateAssocObjectGraphics() { host::Record("UpdateAssocObjectGraphics"); }

TColumnData::TColumnData() { TGGeRectAngle(GetLocation(), sizes_.x, sizes_.y).AsPoly2D(outline_); }

void TColumnData::SetOutlinePoly(const TGGePoly2D& outline) {
  assertWriteEnabled();
  outline_ = outline;
  if (GetSectionShape() == kIrregular || GetSectionShape() == kISection) return;
  const TADSGePoint3d &first = *outline[0], &second = *outline[1];
  sizes_.x = first.Distance2d(second);
  if (GetSectionShape() == kRectangle) sizes_.y = second.Distance2d(*outline[2]);
  if (GetSectionShape() == kCircle) return;
  // Rounded, so that an unturned polygon reads 0 and not the noise of its vertices.
  rotation_ = std::round(std::atan2(second.y - first.y, second.x - first.x) * 1e14) / 1e14 + 0.0;
}

const wchar_t* TColumnData::GetSectionShapeText() const {
  static constexpr std::array kTexts = {L"",         L"矩形",     L"圆形",       L"正八边形", L"正六边形",
                                        L"正三角形", L"正五边形", L"正十二边形", L"工字形"};
  return kTexts.at(GetSectionShape());
}

void TDbColumn::SetKind(Kind kind, int on) {
  assertWriteEnabled();
  if (on || kind_ == kind) kind_ = on ? kind : kPlain;
}

void TDbSpace::SetDimNameAndCode(int name, int code) {
  assertWriteEnabled();
  dimName_ = name;
  dimCode_ = code;
}

void TDbBalcony::UpdateClipEntity() { host::Record("UpdateClipEntity"); }

void TDbApron::SetAllDists(double width, int index) {
  assertWriteEnabled();
  if (index < 0) {
    std::ranges::fill(widths_, width);
  } else {
    widths_.at(index) = width;
  }
}

void TDbApron::SetOutline(const TGGePoly2D& outline, const AcGeVector3d& direction) {
  TDbPolyCurveEnt::SetOutline(outline, direction);
  widths_.resize(outline.TotalSegments(), widths_.empty() ? Mm(600) : widths_.back());
}

double TDbApron::GetVolume() const {
  double area = 0;
  for (int index = 0; index < GetDistNum(); ++index) area += outline_.SegmentLength(index) * widths_[index];
  return area * (GetInHeight() + GetOutHeight()) / 2;
}

void TDbFloorRect::SetTextHeight(double height, bool /*onPaper*/) {
  assertWriteEnabled();
  textHeight_ = height;
}

bool XCheckFloorRectData::IsNameLegal(CString& name) const {
  const std::wstring_view text = static_cast<const wchar_t*>(name);
  return text.find_first_not_of(L"0123456789-,") == text.npos && text.find_first_of(L"0123456789") != text.npos;
}

bool XCheckFloorRectData::IsHeightLegal(CString& height) const {
  const std::wstring_view text = static_cast<const wchar_t*>(height);
  return text.find_first_not_of(L"0123456789.") == text.npos && text.find_first_of(L"123456789") != text.npos &&
         std::ranges::count(text, L'.') <= 1;
}
