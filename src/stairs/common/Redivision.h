// A stair's height is its step height times its number of steps. Writing one of the three re-divides the stair.
#pragma once

#include "common/Forms.h"
#include "stairs/common/Division.h"

namespace orvane::stairs {

// The forms of the three properties, without guards. `Flights` says how a kind of stair keeps its steps:
//
//   kFewest                       the least total
//   int Total(stair)
//   bool Holds(int steps)         optional: whether the kernel can keep that total; without it, any total
//   SetTotal(stair, int steps)    stores a total that it holds, and what follows from it
//   double Height(stair)          optional: for a kernel that knows the stair's height
//   SetHeight(stair, double)      optional: for one that stores it
//
// Each form works out the division first, and refuses before anything is written if there is none to be had.
template <class Flights>
class Redivision {
 public:
  // Keeps the step height as nearly as whole steps allow.
  static constexpr auto StairHeight() {
    return Redividing(
        CalcStairHeight,
        [](const auto& stair, double height) { return DivideBy(height, stair.GetStepHeight(), Flights::kFewest); },
        [](auto& stair, double height) {
          if constexpr (requires { Flights::SetHeight(stair, height); }) Flights::SetHeight(stair, height);
        });
  }

  // Keeps the stair's height, so what is stored is the nearest step height that divides it evenly.
  static constexpr auto StepHeight() {
    return Redividing(
        [](const auto& stair) { return stair.GetStepHeight(); },
        [](const auto& stair, double step) { return DivideBy(CalcStairHeight(stair), step, Flights::kFewest); },
        kNothingMore);
  }

  // Keeps the stair's height.
  static constexpr auto StepCount() {
    return Redividing(
        [](const auto& stair) -> int { return Flights::Total(stair); },
        [](const auto& stair, int steps) { return DivideInto(CalcStairHeight(stair), steps, Flights::kFewest); },
        kNothingMore);
  }

 private:
  static constexpr auto CalcStairHeight = [](const auto& stair) {
    if constexpr (requires { Flights::Height(stair); }) {
      return Flights::Height(stair);
    } else {
      return stair.GetStepHeight() * Flights::Total(stair);
    }
  };

  static constexpr auto kNothingMore = [](auto& /*stair*/, auto /*value*/) {};

  static bool Holds(const std::optional<Division>& division) {
    if constexpr (requires { Flights::Holds(0); }) {
      return division && Flights::Holds(division->steps);
    } else {
      return division.has_value();
    }
  }

  // The property whose value re-divides the stair as `divide(stair, value)` says, after which `also` may store more.
  static constexpr auto Redividing(auto get, auto divide, auto also) {
    return Number(get,
                  [divide, also](auto& stair, auto value) {
                    const Division division = *divide(stair, value);
                    Flights::SetTotal(stair, division.steps);
                    stair.SetStepHeight(division.stepHeight);
                    also(stair, value);
                  })
        .Refusing([divide](const auto& stair, auto value) { return !Holds(divide(stair, value)); });
  }
};

}  // namespace orvane::stairs
