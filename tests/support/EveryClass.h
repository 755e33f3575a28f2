// Checks that walk every registered class, and the table of the members that differ from the rule on purpose.
#pragma once

#include "support/Fixture.h"

enum class Oddity {
  kUnreadableWhenNew,  // the getter fails on a new entity
  kReadsErased,        // the getter opens an erased entity
  kWritesErased,       // so does the setter
  kReadsNothing,       // the getter answers without an entity
  kWritesNothing,      // so does the setter, for the value that the getter gave
  kListOnlyOffers,     // on a new entity, not every entry of its value list reads back
  kFailsWithError,     // E_FAIL with error information in place of E_ACCESSDENIED
  kWorksItOut,         // the getter works its value out from stored ones, whose sum need not be a number that fits
};

bool Has(Oddity oddity, const AcRxClass& entityClass, const client::Member& member);

class EveryClass : public DrawingTest, public testing::WithParamInterface<const AcRxClass*> {
 protected:
  const AcRxClass& Class() const { return *GetParam(); }
  bool Has(Oddity oddity, const client::Member& member) const { return ::Has(oddity, Class(), member); }

  // The class's own properties, without those that take indexes.
  std::vector<client::Member> Properties() const;

  // Calls a getter without indexes through the dual interface, as a compiled client does.
  HRESULT GetDirectly(const client::Member& member, void* out) const;

  Probe probe{Class(), drawing};
};
