#include "kernel/Roofs.h"

#include <algorithm>

KERNEL_ENTITY(TDbSlopeRoof, TDbEntity, ComSlopeRoof);
KERNEL_ENTITY(TDbCuspRoof, TDbPolyPathEnt, ComCuspRoof);
KERNEL_ENTITY(TDbDualSlopeRoof, TDbPolyPathEnt, ComDualSlopeRoof);
KERNEL_ENTITY(TDbMountRoof, TDbPolyPathEnt, ComMountRoof);
KERNEL_ENTITY(TDbDormer, TDbEntity, ComDormer);

constexpr double kUsualSlope = std::numbers::pi / 6;
constexpr double kUprightSlack = 0.001;

TSlopeRoof::TSlopeRoof() {
  TGGeRectAngle({Mm(4500), Mm(3000), Mm(3000)}, Mm(9000), Mm(6000)).AsPoly2D(outline_);
  slopes_.resize(outline_.Length(), kUsualSlope);
}

TADSGePointList& TSlopeRoof::GetVertexListForWrite() {
  assertWriteEnabled();
  return outline_;
}

void TSlopeRoof::SetOutline(const TGGePoly2D& outline, const AcGeVector3d& direction) {
  TDbPathEntity::SetOutline(outline, direction);
  slopes_.resize(outline.Length(), kUsualSlope);
}

void TSlopeRoof::SetSlopeAngle(int vertex, double angle) {
  assertWriteEnabled();
  slopes_.at(vertex) = angle;
}

void TDbCuspRoof::SetSideNum(std::uint8_t sides) {
  assertWriteEnabled();
  sides_ = sides;
}

void TDbDualSlopeRoof::SetAngle(double left, double right) {
  assertWriteEnabled();
  left_ = left;
  right_ = right;
}

int TDbDualSlopeRoof::CalAngle(double& left, double& right) const {
  if (leftSpan == 0 || rightSpan == 0) return 0;
  left = std::atan(GetRoofHeight() / leftSpan);
  right = std::atan(GetRoofHeight() / rightSpan);
  return 1;
}

// Over a gable the ridge runs out to the overhangs; otherwise the two hips shorten it.
double TDbMountRoof::GetTopLength() const {
  const double hipHeight = GetRoofHeight() - GetMountHeight();
  const bool upright = std::abs(std::cos(GetSlopeAngle2())) < kUprightSlack;
  if (upright || std::abs(hipHeight) < LumGeLib::_DIST_SNAP) return GetLength() + 2 * GetMountLen();
  return std::max(0.0, GetLength() - 2 * hipHeight / std::tan(GetSlopeAngle2()));
}
