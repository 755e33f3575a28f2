// Dividing a height into equal steps, and steps between flights: plain functions over plain values.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace orvane::stairs {

inline constexpr int kFewestInFlight = 2;
inline constexpr int kMostInFlight = 255;  // where the kernel counts in a byte

constexpr bool TooFewForAFlight(int steps) { return steps < kFewestInFlight; }
constexpr bool FitsByte(int count) { return count >= 0 && count <= kMostInFlight; }
constexpr bool FitBytes(std::span<const int> counts) { return std::ranges::all_of(counts, FitsByte); }

// A number cut toward zero. Nothing if it is not finite or does not fit 32 bits.
std::optional<int> IntegerPart(double number);

// The same for a quotient of lengths, which counts as the whole number that it agrees with (see kAgreement).
std::optional<int> WholeNumber(double quotient);

// How many steps of that height come nearest to the stair's height. A half goes up, even one that is a little short.
std::optional<int> NearestStepCount(double stairHeight, double stepHeight);

// So many equal steps, which together make up a stair's height.
struct Division {
  int steps;
  double stepHeight;
};

// Both give nothing for fewer steps than `fewest`, which is positive.
std::optional<Division> DivideInto(double stairHeight, int steps, int fewest);
std::optional<Division> DivideBy(double stairHeight, double nearStepHeight, int fewest);

// Every flight gets the same number of steps, and the last one the rest as well.
template <int kFlights>
constexpr std::array<int, kFlights> SplitSteps(int steps) {
  std::array<int, kFlights> counts{};
  counts.fill(steps / kFlights);
  counts.back() += steps % kFlights;
  return counts;
}

// One flight takes some of the steps: what that leaves for each of the others. Nothing if any flight would get too few
// steps or too many.
template <int kOthers>
constexpr std::optional<std::array<int, kOthers>> SplitRest(int steps, int taken) {
  if (taken < kFewestInFlight || !FitsByte(taken) || steps - taken < kOthers * kFewestInFlight) return std::nullopt;
  const auto rest = SplitSteps<kOthers>(steps - taken);
  return FitBytes(rest) ? std::optional(rest) : std::nullopt;
}

}  // namespace orvane::stairs
