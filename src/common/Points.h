// Points between the kernel, the host's VARIANTs and the two coordinate systems.
#pragma once

#include "common/Access.h"
#include "host/ActiveX.h"
#include "kernel/Geometry.h"

namespace orvane {

constexpr TADSGePoint3d PointPlusVector(const TADSGePoint3d& point, const TADSGePoint3d& vector) {
  return {point.x + vector.x, point.y + vector.y, point.z + vector.z};
}

constexpr TADSGePoint3d PointMinusVector(const TADSGePoint3d& point, const TADSGePoint3d& vector) {
  return {point.x - vector.x, point.y - vector.y, point.z - vector.z};
}

// Whether every coordinate is a number that fits.
inline bool IsFinite(const TADSGePoint3d& point) {
  return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

TADSGePoint3d WcsToUcs(const TADSGePoint3d& point, int displacement = 0);
TADSGePoint3d UcsToWcs(const TADSGePoint3d& point, int displacement = 0);

constexpr AcAxPoint3d Point3dToAxPoint3d(const TADSGePoint3d& point) { return {{point.x, point.y, point.z}}; }
constexpr AcAxPoint2d Point3dToAxPoint2d(const TADSGePoint3d& point) { return {{point.x, point.y}}; }
constexpr TADSGePoint3d AxPoint3dToPoint3d(const AcAxPoint3d& point) { return {point[0], point[1], point[2]}; }
constexpr TADSGePoint3d Point2dToPoint3d(const AcAxPoint2d& point) { return {point[0], point[1], 0}; }

// The base point that a corner window or a rectangle stores.
TADSGePoint3d CopyEntityPoint(const auto& entity) { return entity.BasePoint; }

// An access to the elevation of a stored point. A write leaves its x and y as they are.
constexpr auto ZOf(auto... point) {
  return Access([access = Access(point...)](auto& entity) { return access.Get(entity).z; },
                [access = Access(point...)](auto& entity, double z) {
                  TADSGePoint3d moved = access.Get(entity);
                  moved.z = z;
                  return access.Set(entity, moved);
                });
}

// Null when there is no current document.
AcTransactionManager* GetCurTransactionManager();

// Marks a point of the world with a red cross, until the next redraw.
void VertexMarker(const TADSGePoint3d& vertex);

}  // namespace orvane
