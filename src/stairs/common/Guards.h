// Tests with which the stairs refuse or ignore a length.
#pragma once

#include <functional>

#include "common/Units.h"

namespace orvane::stairs {

// A value that is less than another dimension of the stair.
constexpr auto LessThan(auto dimension) {
  return [dimension](const auto& stair, double value) { return IsBelow(value, std::invoke(dimension, stair)); };
}

// A width that is none, or of which two do not fit side by side in another.
constexpr auto NotWithinHalfOf(auto whole) {
  return [whole](const auto& stair, double width) {
    return BelowTolerance(width) || IsAbove(width, std::invoke(whole, stair) / 2);
  };
}

}  // namespace orvane::stairs
