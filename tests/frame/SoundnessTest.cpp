// The DLL lives beside an unsaved drawing: whatever it is given, it must not crash, leak or half-apply an edit.
#include <random>
#include <set>
#include <sstream>

#include "support/EveryClass.h"

namespace {

using client::Member;
using Limits = std::numeric_limits<double>;

struct Input {
  Value value;
  bool extreme = false;  // finite, but so large or small that what follows from it need not be
};

// Changes the tag only; the payload stays as a default Value leaves it.
Value OfType(VARTYPE type) {
  Value value;
  value.vt = type;
  return value;
}

// Covers non-finite numbers, the limits of 32-bit and 16-bit integers, bare type tags, and texts
// that are empty, very long, full of format signs or too big for a double, such as 1e999. One
// point has two coordinates instead of three.
std::vector<Input> HostileInputs() {
  return {{Limits::quiet_NaN()},
          {Limits::infinity()},
          {-Limits::infinity()},
          {0},
          {-1},
          {-4000.5},
          {1e308, true},
          {-1e308, true},
          {1e-308, true},
          {INT_MAX},
          {INT_MIN},
          {SHRT_MAX},
          {SHRT_MIN},
          {256},
          {OfType(VT_EMPTY)},
          {OfType(VT_NULL)},
          {OfType(VT_BSTR)},
          {OfType(VT_DISPATCH)},
          {OfType(VT_ARRAY | VT_R8)},
          {""},
          {"1e999"},
          {std::string(100'000, '9')},
          {std::string(100'000, 'x')},
          {"한𠀀 %s%n"},
          {Value::Point({1, 2})},
          {Value::Point({0, Limits::infinity(), 0})}};
}

// Of a snapshot: those of the members that read a number, or a coordinate, that is not finite.
std::string NonFiniteReadings(const std::string& snapshot, const std::vector<Member>& members) {
  // Expects one "name=value" per line, with coordinates split by commas. From "P=(1, inf)" the
  // pieces are "(1" and "inf)"; the second loses its bracket, ends with "inf", and the line is
  // added to the result. Only the end of a piece is tested, so a leading bracket or sign does not
  // matter.
  std::set<std::string> names;
  for (const Member& member : members) names.insert(member.name);
  std::string found;
  std::istringstream lines(snapshot);
  for (std::string line; std::getline(lines, line);) {
    if (!names.contains(line.substr(0, line.find('=')))) continue;
    std::istringstream numbers(line.substr(line.find('=') + 1));
    for (std::string number; std::getline(numbers >> std::ws, number, ',');) {
      if (number.ends_with(')')) number.pop_back();
      if (number.ends_with("inf") || number.ends_with("nan")) {
        found += " " + line;
        // One bad coordinate is enough; without this a line could be listed several times.
        break;
      }
    }
  }
  return found;
}

TEST_P(EveryClass, SurvivesHostileValues) {
  const client::EnergyApplication energy;
  // What an untouched entity reads. A victim whose call was refused must still read the same.
  std::string fresh = probe.Snapshot();
  const std::vector<Input> inputs = HostileInputs();
  // The writable properties read what is stored. However large a finite value written, nothing stored may overflow.
  std::vector<Member> stored = probe.Members();
  // Leaves out read-only members and those whose value is worked out, as these may rightly
  // overflow after an extreme input.
  std::erase_if(stored, [&](const Member& each) { return !each.writable || Has(Oddity::kWorksItOut, each); });
  for (const Member& member : probe.Members()) {
    // Inherited members are skipped, and so are read-only properties without arguments, which take
    // no input at all.
    if (member.inherited || (!member.writable && member.arguments == 0)) continue;
    // After an ordinary value every member reads a finite number, but a text that merely hands back the "inf" that it
    // was given does not count.
    std::vector<Member> others = probe.Members();
    if (member.type == VT_BSTR) std::erase_if(others, [&](const Member& each) { return each.name == member.name; });
    for (const auto& [input, extreme] : inputs) {
      // A new entity for each input, so that no value written earlier can affect the outcome.
      const Probe victim(Class(), drawing);
      const std::vector<Value> arguments(member.arguments, input);
      // An indexed getter gets the input as every index. Its reply is not judged; it only has to
      // return.
      if (!member.isMethod && member.arguments > 0) victim.Get(member.dispid, arguments);
      if (!member.isMethod && !member.writable) continue;
      const long announced = host::state.writesAnnounced;
      const client::Reply reply =
          member.isMethod ? victim.Call(member.dispid, arguments) : victim.Put(member.dispid, input, arguments);
      if (reply.result == DISP_E_TYPEMISMATCH || reply.result == DISP_E_OVERFLOW) continue;  // never got to the wrapper
      SCOPED_TRACE(member.name + " = " + input.ToString().substr(0, 20) + ": " + ResultName(reply.result));
      EXPECT_NE(reply.result, E_UNEXPECTED);
      const std::string after = victim.Snapshot();
      if (FAILED(reply.result)) {
        // Only a change to a drawing-wide value shows in the probe's new snapshot as well; a
        // change to the victim alone still fails the comparison below.
        if (after != fresh) fresh = probe.Snapshot();  // an earlier write may have changed a drawing-wide value
        EXPECT_EQ(after, fresh);
        EXPECT_EQ(host::state.writesAnnounced, announced) << "a refused call leaves an undo step";
      } else if (!extreme) {
        EXPECT_EQ(NonFiniteReadings(after, others), "");
      } else {
        // After 1e308 a product of two lengths may well be infinite, so only the stored members
        // are held to finite numbers here.
        EXPECT_EQ(NonFiniteReadings(after, stored), "");
      }
    }
  }
}

TEST_P(EveryClass, SurvivesStrayPaletteQueries) {
  const client::EnergyApplication energy;
  const std::vector<Input> inputs = HostileInputs();
  // Ids at both ends of the range and a few between, joined below by the real ones.
  std::vector<DISPID> dispids = {0, -1, 999, 1025, LONG_MAX, LONG_MIN};
  for (const Member& member : probe.Members()) dispids.push_back(member.dispid);
  const Probe unbound(Class());
  // as_const gives both pointers the same type, which the braced list needs.
  for (const Probe* each : {&std::as_const(probe), &unbound}) {
    const std::string before = each->Snapshot();
    for (const DISPID dispid : dispids) {
      std::string answers = each->Name(dispid) + each->Shown(dispid) + each->Editable(dispid) + each->Choices(dispid) +
                            each->CategoryName(dispid).ToString() + ResultName(each->ElementTexts(dispid).result);
      // Two small cookies, then the values around the sign bit; 0xFFFFFFFF turns into -1 wherever
      // a cookie is read as a signed integer.
      for (const DWORD cookie : {0UL, 17UL, 0x7FFFFFFFUL, 0x80000000UL, 0xFFFFFFFFUL}) {
        answers += each->Picked(dispid, cookie) + each->Element(dispid, cookie).ToString();
        // Only huge cookies are written to: 0 or 17 might name a real element, and a successful
        // write would change the snapshot compared below.
        if (cookie > 17) answers += ResultName(each->SetElement(dispid, cookie, 1));
      }
      EXPECT_EQ(answers.find("E_UNEXPECTED"), answers.npos) << dispid;
    }
    EXPECT_EQ(each->Snapshot(), before);
  }

  // Now the reverse case: real elements under their own cookies, given hostile values.
  for (const client::Row& row : client::RowsOf(probe)) {
    for (const client::ElementRow& element : row.elements) {
      for (const auto& [input, extreme] : inputs) {
        const Probe victim(Class(), drawing);
        const long announced = host::state.writesAnnounced;
        const HRESULT result = victim.SetElement(row.member.dispid, element.cookie, input);
        const client::Reply after = victim.Element(row.member.dispid, element.cookie);
        SCOPED_TRACE(element.label + " = " + input.ToString().substr(0, 20));
        // A refused element must still read as it did in the probe's row; an accepted one must be
        // finite unless the input was extreme.
        EXPECT_TRUE(FAILED(result) ? after.ToString() == element.value : extreme || std::isfinite(after.value.dblVal));
        EXPECT_TRUE(SUCCEEDED(result) || host::state.writesAnnounced == announced)
            << "a refused element leaves an undo step";
      }
    }
  }
}

TEST_P(EveryClass, EveryOfferedEntryReadsBackOnceWritten) {
  const client::EnergyApplication energy;
  // Adds entries to the drawing, so that lists drawn from its styles and linetypes have more to
  // offer.
  drawing.AddTextStyle(L"宋体");
  drawing.AddDimStyle(L"建筑");
  drawing.AddLinetype(L"DASHED");
  size_t offered = 0;
  for (const Member& member : Properties()) {
    if (!member.writable) continue;
    std::string lost;
    for (const auto& [text, cookie] : probe.Offered(member.dispid).entries) {
      const Value picked = probe.Pick(member.dispid, cookie).value;
      // Each entry goes to an entity of its own, so a value left from the previous entry cannot
      // pass for a successful write.
      if (Probe(Class(), drawing).RoundTrip(member.dispid, picked) != picked.ToString()) lost += " " + text;
      ++offered;
    }
    // Checked both ways: a member marked with the oddity must lose at least one entry, any other
    // must lose none.
    EXPECT_EQ(!lost.empty(), Has(Oddity::kListOnlyOffers, member)) << member.name << lost;
  }
  if (offered == 0) GTEST_SKIP() << Class().name() << ": no writable property offers a value list";
}

// Watches every BSTR and every block of task memory, and lets one allocation fail.
class AllocationSpy : public IMallocSpy {
 public:
  // COM accepts one spy at a time, so a second one alive at once fails here.
  AllocationSpy() { EXPECT_EQ(CoRegisterMallocSpy(this), S_OK); }
  virtual ~AllocationSpy() { CoRevokeMallocSpy(); }

  // Makes the call fail at its first allocation, then at its second, until it needs no more. `call` frees its results.
  template <class Call>
  void Starve(const std::string& what, Call call) {
    // The result with enough memory, not necessarily S_OK; the last round must give the same.
    const HRESULT fed = call();
    // A call that allocates twice takes three rounds: with 0 allowed the first allocation fails,
    // with 1 the second, and with 2 both succeed and the loop ends.
    for (int allowed = 0;; ++allowed) {
      const size_t live = live_.size();
      untilFailure_ = allowed;
      const HRESULT result = call();
      // The counter falls to -1 exactly when an allocation was refused. Resetting it here also
      // disarms the spy before the checks below allocate anything for their messages.
      const bool failed = std::exchange(untilFailure_, -1) < 0;
      // Counts whether or not the call succeeded, which is why the call has to free its own
      // results.
      EXPECT_EQ(live_.size(), live) << what << " leaks with " << allowed << " allocations";
      EXPECT_EQ(host::state.openObjects + host::state.locksHeld, 0) << what;
      failures += failed;
      EXPECT_TRUE(failed ? FAILED(result) : result == fed) << what << ": " << ResultName(result);
      if (!failed) return;
    }
  }

  STDMETHODIMP QueryInterface(REFIID, void** object) override { return *object = this, S_OK; }
  STDMETHODIMP_(ULONG) AddRef() override { return 1; }
  // The count is fixed because the spy's life is tied to its scope, not to references.
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  // Returning 0 makes COM fail the allocation. With 2 allowed, the counter goes 2, 1, 0 and the
  // third request is refused; at -1 the first test stops the decrement, so the spy stays disarmed.
  STDMETHODIMP_(SIZE_T) PreAlloc(SIZE_T size) override { return untilFailure_ >= 0 && untilFailure_-- == 0 ? 0 : size; }
  STDMETHODIMP_(void*) PostAlloc(void* block) override { return *live_.insert(block).first; }
  // Erasing an unknown block does nothing, so freeing memory from before the spy leaves the count
  // alone.
  STDMETHODIMP_(void*) PreFree(void* block, BOOL) override { return live_.erase(block), block; }
  STDMETHODIMP_(void) PostFree(BOOL) override {}
  // The block may move, so the old address is forgotten here and PostRealloc records the new one.
  // A reallocation is never made to fail.
  STDMETHODIMP_(SIZE_T) PreRealloc(void* block, SIZE_T size, void** actual, BOOL) override {
    *actual = PreFree(block, TRUE);
    return size;
  }
  STDMETHODIMP_(void*) PostRealloc(void* block, BOOL) override { return PostAlloc(block); }
  STDMETHODIMP_(void*) PreGetSize(void* block, BOOL) override { return block; }
  STDMETHODIMP_(SIZE_T) PostGetSize(SIZE_T size, BOOL) override { return size; }
  STDMETHODIMP_(void*) PreDidAlloc(void* block, BOOL) override { return block; }
  STDMETHODIMP_(int) PostDidAlloc(void*, BOOL, int allocated) override { return allocated; }
  STDMETHODIMP_(void) PreHeapMinimize() override {}
  STDMETHODIMP_(void) PostHeapMinimize() override {}

  int failures = 0;

 private:
  // How many allocations are still granted before one is refused; -1 refuses none.
  int untilFailure_ = -1;
  std::set<void*> live_;
};

TEST_P(EveryClass, RunsOutOfMemoryCleanly) {
  const client::EnergyApplication energy;
  const std::vector<Member> properties = Properties();
  probe.Snapshot();  // OLE Automation keeps what it loads at first use
  // Puts the BSTR into a Value so that it is freed when the call ends, as Starve requires.
  const auto text = [](auto ask) {
    Value value = OfType(VT_BSTR);
    return ask(&value.bstrVal);
  };
  // Registered only after the snapshot, so that what OLE Automation keeps is not taken for a leak.
  AllocationSpy spy;
  for (const Member& member : properties) {
    const DISPID dispid = member.dispid;
    // Looked up outside the starved call, so that only GetCategoryName runs short of memory.
    const PROPCAT category = probe.Category(dispid).value_or(0);
    spy.Starve(member.name, [&] {
      Value value = OfType(member.type == VT_BSTR ? VT_BSTR : VT_EMPTY);
      // A VARIANT getter fills the whole value, any other only its payload. The BSTR tag is set
      // beforehand so that the string is freed with the value.
      return GetDirectly(member, member.type == VT_VARIANT ? static_cast<void*>(&value) : &value.byref);
    });
    spy.Starve(member.name + "'s name", [&] {
      return text([&](BSTR* out) { return probe.As<IOPMPropertyExtension>()->GetDisplayName(dispid, out); });
    });
    spy.Starve(member.name + "'s category", [&] {
      return text([&](BSTR* out) { return probe.As<ICategorizeProperties>()->GetCategoryName(category, 0, out); });
    });
    spy.Starve(member.name + "'s list", [&] { return probe.Offered(dispid).result; });
    spy.Starve(member.name + "'s pick", [&] { return probe.Pick(dispid, 0).result; });
    spy.Starve(member.name + "'s elements", [&] { return probe.ElementTexts(dispid).result; });
  }
  // Without a single refusal the checks above would pass having tested nothing. OLE Automation's
  // cache of BSTRs can hide allocations from the spy, hence the hint.
  EXPECT_GT(spy.failures, 0) << "the spy sees nothing; is OANOCACHE set?";
}

// A seeded run of everything that a host and its scripts can do, in any order.
class RandomRun : public DrawingTest, public testing::WithParamInterface<AcDb::UnitsValue> {
 protected:
  RandomRun() : DrawingTest(GetParam()) { host::state.journal.reset(); }

  // The limit must not be 0, so AnyOf needs a list with at least one entry.
  size_t Below(size_t limit) { return random_() % limit; }
  const auto& AnyOf(const auto& items) { return std::data(items)[Below(std::size(items))]; }

  Value AnyValue(const Probe& probe, const Member& member) {
    const client::List list = probe.Offered(member.dispid);
    // Seven times in eight an offered entry is picked; otherwise a plain number or point is tried
    // on a member with a list too.
    if (!list.entries.empty() && Below(8) > 0) return probe.Pick(member.dispid, AnyOf(list.entries).cookie).value;
    if (member.type == VT_VARIANT) return Value::Point({AnyNumber(), AnyNumber(), AnyNumber()});
    return AnyNumber();
  }

  double AnyNumber() {
    constexpr double kNumbers[] = {0, -1, 1, 2, 3, 7, 0.15, 4.5, 30, 90, 150, 255, 300, 1200, 3000, -2500, 40000};
    return AnyOf(kNumbers);
  }

  // An answer, or what went wrong.
  std::string Step(Probe& probe, const AcRxClass& entityClass, const Member& member) {
    const DISPID dispid = member.dispid;
    std::vector<Value> indexes;
    // Gives -1 to 5, so an index can lie below the first element.
    for (int index = 0; index < member.arguments; ++index) indexes.emplace_back(static_cast<int>(Below(7)) - 1);
    // Out of 1000, 3 switch the energy application on or off, 3 erase the entity, 6 rebind the
    // wrapper and 28 replace it. Of the other 960, a method takes all; a writable property gets
    // 460 writes, 300 reads, 50 element writes and 150 palette queries, while a read-only one gets
    // 760 reads instead.
    const size_t dice = Below(1000);
    if (dice < 3) {
      // The cast makes both branches void, since emplace returns a reference.
      energy_ ? energy_.reset() : void(energy_.emplace());
    } else if (dice < 6) {
      // The wrapper stays bound to the erased entity, so later steps meet that state.
      if (!probe.Id().isNull()) drawing.Erase(probe.Id());
    } else if (dice < 12) {
      probe.As<IAcadBaseObject>()->NullObjectId();
      // The id may be null, erased, or that of an entity of another class.
      probe.Bind(AnyOf(ids_));
    } else if (dice < 40) {
      // The former entity stays in the drawing, and if its id is listed another wrapper may bind
      // to it later.
      probe = Probe(entityClass, drawing);
      ids_.push_back(probe.Id());
    } else if (member.isMethod) {
      return ResultName(probe.Call(dispid, indexes).result);
    } else if (dice < 500 && member.writable) {
      return probe.Write(dispid, AnyValue(probe, member), indexes);
    } else if (dice < 800) {
      return probe.Read(dispid, indexes);
    } else if (dice < 850) {
      return ResultName(probe.SetElement(dispid, Below(12), AnyNumber()));
    } else {
      return probe.Name(dispid) + probe.Shown(dispid) + probe.Editable(dispid) + probe.Picked(dispid, Below(12)) +
             probe.Element(dispid, Below(12)).ToString();
    }
    // These steps give no answer; an empty one passes as sound.
    return {};
  }

  // The fixed seed repeats the same run each time, so a reported step number can be reached again.
  std::mt19937 random_{20261226};
  std::optional<client::EnergyApplication> energy_;
  // Begins with a null id, so AnyOf has something to pick before the first replacement.
  std::vector<AcDbObjectId> ids_{AcDbObjectId()};
};

// ORVANE_RANDOM_STEPS asks for a longer run.
TEST_P(RandomRun, LeavesNothingBehind) {
  const char* wanted = std::getenv("ORVANE_RANDOM_STEPS");
  const long steps = wanted ? std::atol(wanted) : 50'000;
  const std::vector<const AcRxClass*> classes = client::EntityClasses();
  std::vector<Probe> probes;
  for (const AcRxClass* each : classes) probes.emplace_back(*each, drawing);

  std::set<std::string> faults;
  for (long step = 0; step < steps; ++step) {
    const size_t which = Below(classes.size());
    const Member& member = AnyOf(probes[which].Members());
    const std::string answer = Step(probes[which], *classes[which], member);
    const bool sound =
        !answer.ends_with("nan") && !answer.ends_with("inf") && answer.find("E_UNEXPECTED") == answer.npos;
    // Collected in a set, so a fault that recurs with the same answer is listed once and the run
    // goes on to find others.
    if (!sound) faults.insert(std::string(classes[which]->name()) + "." + member.name + ": " + answer);
    // Stops at the first step that leaves something open, locked or recorded as a host fault,
    // since every later step would fail for the same cause.
    ASSERT_EQ(host::state.openObjects + host::state.locksHeld + host::state.faults.size(), 0U)
        << "step " << step << ": " << classes[which]->name() << "." << member.name;
  }
  EXPECT_EQ(faults, std::set<std::string>());
}

INSTANTIATE_TEST_SUITE_P(, RandomRun, testing::Values(AcDb::kUnitsMillimeters, AcDb::kUnitsMeters),
                         [](const auto& each) { return each.param == AcDb::kUnitsMeters ? "Metres" : "Millimetres"; });

}  // namespace
