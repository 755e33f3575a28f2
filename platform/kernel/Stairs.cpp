#include "kernel/Stairs.h"

#include <algorithm>

KERNEL_ENTITY(TDbStair, TDbEntity, ComStair);
KERNEL_ENTITY(TDbLineStair, TDbStair, ComLineStair);
KERNEL_ENTITY(TDbArcStair, TDbStair, ComArcStair);
KERNEL_ENTITY(TDbCurveStair, TDbStair, ComCurveStair);
KERNEL_ENTITY(TDbMultiStair, TDbEntity, ComMultiStair);
KERNEL_ENTITY(TDbCrossStair, TDbEntity, ComCrossStair);
KERNEL_ENTITY(TDbAutoStair, TDbEntity, ComAutoStair);
KERNEL_ENTITY(TDbAscent, TDbEntity, ComAscent);
KERNEL_ENTITY(TDbStep, TDbEntity, ComStep);
KERNEL_ENTITY(TDbHandRail, TDbPolyPathEnt, ComHandRail);
KERNEL_ENTITY(TDbRail, TDbEntity, ComRail);

unsigned char TDbMultiStair::GetTotalStepNum() const {
  if (GetStepHeight() <= 0) return 0;
  return static_cast<unsigned char>(std::clamp(std::round(GetStairHeight() / GetStepHeight()), 0.0, 255.0));
}

double TDbAutoStair::GetLength() const {
  const double gradient = std::abs(std::tan(GetSlopeAngle() / 180 * std::numbers::pi));
  return gradient > LumGeLib::_DIST_SNAP ? GetFloorHeight() / gradient : GetSlopeLength();
}

void TDbAscent::SetAlignment(int side, int on) {
  assertWriteEnabled();
  aligned_.at(side) = on;
}

void TDbHandRail::SetStyle(TRailStyle style, AcDbObjectId /*section*/) {
  assertWriteEnabled();
  style_ = style;
}

void TDbHandRail::GetOutline(TGGePoly2D& outline, AcGeVector3d& normal) const {
  TDbPolyPathEnt::GetOutline(outline, normal);
  normal = normal_;
}

void TDbHandRail::SetOutline(const TGGePoly2D& outline, const AcGeVector3d& normal) {
  TDbPolyPathEnt::SetOutline(outline, normal);
  normal_ = normal;
}
