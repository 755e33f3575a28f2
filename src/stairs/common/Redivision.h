// A stair's height is its step height times its number of steps. Writing one of the three re-divides the stair.
#pragma once

#include "common/Forms.h"
#include "stairs/common/Division.h"

namespace orvane::stairs {

// The forms of the three properties, without guards. `Flights` says how a kind of stair keeps its steps:
//
//   kFewest                       the least total
//   int Total(stair)
//   SetTotal(stair, int steps)    a rule: refuses a total that does not fit, or stores it and what follows from it
//   double Height(stair)          optional: for a kernel that knows the stair's height
//   SetHeight(stair, double)      optional: for one that stores it
template <class Flights>
class Redivision {
 public:
  // Keeps the step height as nearly as whole steps allow.
  static constexpr auto StairHeight() {
    return Number(CalcStairHeight, [](auto& stair, double height) {
      RETURN_UNLESS_OK(Adopt(stair, DivideBy(height, stair.GetStepHeight(), Flights::kFewest)));
      if constexpr (requires { Flights::SetHeight(stair, height); }) Flights::SetHeight(stair, height);
      return S_OK;
    });
  }

  // Keeps the stair's height, so what is stored is the nearest step height that divides it evenly.
  static constexpr auto StepHeight() {
    return Number([](const auto& stair) { return stair.GetStepHeight(); },
                  [](auto& stair, double step) {
                    return Adopt(stair, DivideBy(CalcStairHeight(stair), step, Flights::kFewest));
                  });
  }

  // Keeps the stair's height.
  static constexpr auto StepCount() {
    return Number([](const auto& stair) -> int { return Flights::Total(stair); },
                  [](auto& stair, int steps) {
                    return Adopt(stair, DivideInto(CalcStairHeight(stair), steps, Flights::kFewest));
                  });
  }

 private:
  static constexpr auto CalcStairHeight = [](const auto& stair) {
    if constexpr (requires { Flights::Height(stair); }) {
      return Flights::Height(stair);
    } else {
      return stair.GetStepHeight() * Flights::Total(stair);
    }
  };

  static HRESULT Adopt(auto& stair, std::optional<Division> division) {
    if (!division) return kRefused;
    RETURN_UNLESS_OK(Perform([&] { return Flights::SetTotal(stair, division->steps); }));
    stair.SetStepHeight(division->stepHeight);
    return S_OK;
  }
};

}  // namespace orvane::stairs
