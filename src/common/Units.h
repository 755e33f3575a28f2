// Angles, drawing units and the geometric tolerance.
#pragma once

#include <cmath>
#include <numbers>

#include "kernel/Services.h"

namespace orvane {

inline constexpr double kPi = std::numbers::pi;

// value × factor / divisor. The product comes first, for the precision of small values, unless it overflows where the
// result need not: then the quotient does.
constexpr double Scaled(double value, double factor, double divisor) {
  const double product = value * factor;
  return std::isfinite(product) ? product / divisor : value / divisor * factor;
}

constexpr double ToDegrees(double radians) { return Scaled(radians, 180, kPi); }
constexpr double ToRadians(double degrees) { return Scaled(degrees, kPi, 180); }

// So many millimetres in the units of the current drawing.
inline double Millimetres(double length) { return length * (DocGetCurMeterUnitDraw() ? 0.001 : 1.0); }

// A length, an area or a volume from drawing units to metres: one division per dimension.
inline double ToMetres(double quantity, int dimensions = 1) {
  for (int dimension = 0; dimension < dimensions; ++dimension) quantity /= Millimetres(1000);
  return quantity;
}

constexpr bool IsNegative(double number) { return number < 0; }
constexpr bool IsNotPositive(double number) { return number <= 0; }
inline bool BelowTolerance(double length) { return length < LumGeLib::_DIST_SNAP; }
inline bool BelowMinusTolerance(double length) { return length < -LumGeLib::_DIST_SNAP; }
inline bool AboveTolerance(double length) { return length > LumGeLib::_DIST_SNAP; }
inline bool NearZero(double length) { return BelowTolerance(std::abs(length)); }

}  // namespace orvane
