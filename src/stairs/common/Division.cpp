#include "stairs/common/Division.h"

#include <cmath>
#include <limits>

namespace orvane::stairs {

std::optional<int> WholeNumber(double quotient) {
  using Limits = std::numeric_limits<int>;
  const double whole = std::trunc(quotient);
  if (whole >= Limits::min() && whole <= Limits::max()) return static_cast<int>(whole);
  return std::nullopt;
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
