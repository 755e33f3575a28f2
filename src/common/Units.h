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

// Decimal lengths in metres are not exact binary numbers: 1.4 / 0.28 is 4.999999999999999, where 1400 / 280 is 5. So
// that a drawing in metres gives what the same drawing gives in millimetres, two numbers that agree to this part of
// the larger are equal wherever a count or a boundary follows from lengths. Whole millimetres divide and add exactly,
// so a drawing in millimetres is not changed by it.
inline constexpr double kAgreement = 1e-9;

inline bool Agree(double one, double other) {
  const double apart = std::abs(one - other);
  return one == other || (std::isfinite(apart) && apart <= kAgreement * std::fmax(std::abs(one), std::abs(other)));
}

// Comparisons of a length with a bound, in which the two are equal if they agree.
inline bool IsAtLeast(double length, double bound) { return length >= bound || Agree(length, bound); }
inline bool IsAtMost(double length, double bound) { return length <= bound || Agree(length, bound); }
inline bool IsAbove(double length, double bound) { return length > bound && !Agree(length, bound); }
inline bool IsBelow(double length, double bound) { return length < bound && !Agree(length, bound); }

}  // namespace orvane
