#include "stairs/common/Division.h"

#include <cmath>
#include <limits>

#include "common/Units.h"

namespace orvane::stairs {

std::optional<int> IntegerPart(double number) {
  using Limits = std::numeric_limits<int>;
  const double whole = std::trunc(number);
  if (whole >= Limits::min() && whole <= Limits::max()) return static_cast<int>(whole);
  return std::nullopt;
}

std::optional<int> WholeNumber(double quotient) {
  const double nearest = std::round(quotient);
  return IntegerPart(Agree(quotient, nearest) ? nearest : quotient);
}

std::optional<int> NearestStepCount(double stairHeight, double stepHeight) {
  if (stepHeight == 0) return std::nullopt;
  return WholeNumber(stairHeight / stepHeight + 0.5);
}

std::optional<Division> DivideInto(double stairHeight, int steps, int fewest) {
  if (steps < fewest || !std::isfinite(stairHeight)) return std::nullopt;
  return Division{steps, stairHeight / steps};
}

std::optional<Division> DivideBy(double stairHeight, double nearStepHeight, int fewest) {
  const std::optional<int> steps = NearestStepCount(stairHeight, nearStepHeight);
  return steps ? DivideInto(stairHeight, *steps, fewest) : std::nullopt;
}

}  // namespace orvane::stairs
