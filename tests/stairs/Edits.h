// Tables of edits for the tests of the stairs.
#pragma once

#include "support/Fixture.h"

inline constexpr const char* kRefusal = "E_ACCESSDENIED";

// A write, and what the property reads afterwards or the name of the failure.
struct Attempt {
  const char* name;
  Value value;
  const char* outcome;
};

// Makes the edits in their order.
inline void ExpectOutcomes(const Probe& probe, std::initializer_list<Attempt> attempts) {
  for (const auto& [name, value, outcome] : attempts) {
    EXPECT_EQ(probe.RoundTrip(name, value), outcome) << name << " = " << value.ToString();
  }
}
