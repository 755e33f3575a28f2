// The stairs that spread a total of steps evenly over their flights.
#pragma once

#include "stairs/common/MultiFlight.h"
#include "stairs/common/Redivision.h"

namespace orvane::stairs {

// The second flight gets the odd step.
struct TwoFlights {
  static constexpr int kFewest = 2 * kFewestInFlight;

  static int Total(const auto& stair) { return stair.GetStepNum1() + stair.GetStepNum2(); }

  static bool Holds(int steps) { return FitBytes(SplitSteps<2>(steps)); }

  static void SetTotal(auto& stair, int steps) {
    const auto counts = SplitSteps<2>(steps);
    stair.SetStepNum1(counts[0]);
    stair.SetStepNum2(counts[1]);
  }
};

// The same, and a section line that would lie above the last step moves to just past the middle.
struct TwoFlightsAndSection : TwoFlights {
  static void SetTotal(auto& stair, int steps) {
    TwoFlights::SetTotal(stair, steps);
    if (stair.GetSectStepNum() > steps) stair.SetSectStepNum(steps / 2 + 1);
  }
};

// The count of one flight, which gains its steps from another and loses them to it.
constexpr auto TradingWith(auto flight, auto other) {
  const auto rest = [=](const auto& stair, int steps) {
    return SplitRest<1>(flight.Get(stair) + other.Get(stair), steps);
  };
  return Number(flight.getter,
                [=](auto& stair, int steps) {
                  const int left = rest(stair, steps)->front();
                  flight.Set(stair, steps);
                  other.Set(stair, left);
                })
      .Refusing([=](const auto& stair, int steps) { return !rest(stair, steps); });
}

template <class Interface, class Entity, class Flights>
class EvenFlightsWrapper : public MultiFlightWrapper<Interface, Entity> {
  static constexpr auto kFirst = Access(&Entity::GetStepNum1, &Entity::SetStepNum1);
  static constexpr auto kSecond = Access(&Entity::GetStepNum2, &Entity::SetStepNum2);

 public:
  PROPERTY(StairHeight, Redivision<Flights>::StairHeight().Refusing(BelowTolerance));
  PROPERTY(StepHeight, Redivision<Flights>::StepHeight().Refusing(BelowTolerance));
  PROPERTY(StepTotalNum, Redivision<Flights>::StepCount());
  PROPERTY(StepNum1, TradingWith(kFirst, kSecond));
  PROPERTY(StepNum2, TradingWith(kSecond, kFirst));
  PROPERTY(BeamThickness, this->BeamWithinHalfAFlight());

 protected:
  // The rows of the steps, given the names of the two counts. The total is never locked.
  static PaletteRows<Entity> StepRows(const wchar_t* first, const wchar_t* second, const auto& lock) {
    return {
        {1, kSteps, first, lock},        {2, kSteps, second, lock}, {3, kSteps, L"踏步高度", lock},
        {10, kSteps, L"踏步宽度", lock}, {38, kSteps, L"踏步总数"},
    };
  }
};

}  // namespace orvane::stairs
