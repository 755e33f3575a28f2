#include "support/EveryClass.h"

namespace {

using client::Member;

TEST_P(EveryClass, IsCreatedByItsClsidAndBoundToAnEntityOfItsKernelClass) {
  EXPECT_EQ(probe.Read("ObjectName"), Class().name());
  CLSID clsid{};
  ASSERT_EQ(probe.As<IAcadBaseObject>()->GetClassID(clsid), S_OK);
  LPOLESTR progId = nullptr;
  ASSERT_EQ(ProgIDFromCLSID(clsid, &progId), S_OK);
  EXPECT_EQ(client::Narrow(progId), Class().progId());
  CoTaskMemFree(progId);
}

TEST_P(EveryClass, EveryPropertyOfANewEntityReadsAsItsDeclaredType) {
  for (const Member& member : Properties()) {
    const client::Reply reply = probe.Get(member.dispid);
    EXPECT_EQ(reply.result == S_OK, !Has(Oddity::kUnreadableWhenNew, member)) << member.name << " " << reply.ToString();
    EXPECT_EQ(probe.Dispid(member.name), member.dispid) << member.name;
    if (reply.result != S_OK || member.type == VT_VARIANT) continue;
    // Automation carries a machine integer as a 32-bit one.
    EXPECT_EQ(reply.value.vt, member.type == VT_INT ? VARTYPE{VT_I4} : member.type) << member.name;
  }
}

TEST_P(EveryClass, IsRefusedWithoutAnEntityThatItMayOpen) {
  const Probe unbound(Class()), foreign(Class()), erased(Class(), drawing);
  foreign.Bind(drawing.Append(new TDbEntity));
  // The getters that open an erased entity read what it holds: here a turn or slope of 30° where there is one.
  std::map<DISPID, std::string> beforeErasure;
  for (const Member& member : Properties()) {
    if (!Has(Oddity::kReadsErased, member)) continue;
    if (member.writable && member.type == VT_R8) {
      EXPECT_EQ(erased.RoundTrip(member.dispid, 30), "30") << member.name;
    }
    beforeErasure[member.dispid] = erased.Read(member.dispid);
  }
  drawing.Erase(erased.Id());

  for (const Member& member : Properties()) {
    const client::Reply held = probe.Get(member.dispid);
    const Value value = member.type == VT_VARIANT && held.value.vt == VT_EMPTY ? Value::Point({1, 2, 3}) : held.value;
    const std::string refusal = Has(Oddity::kFailsWithError, member) ? "E_FAIL" : "E_ACCESSDENIED";
    for (const Probe* each : {&unbound, &foreign, &erased}) {
      SCOPED_TRACE(member.name + (each == &erased ? " erased" : each == &foreign ? " foreign" : " unbound"));
      if (each == &erased && Has(Oddity::kReadsErased, member)) {
        const client::Reply reply = each->Get(member.dispid);
        EXPECT_EQ(reply.result, S_OK);
        EXPECT_EQ(reply.ToString(), beforeErasure.at(member.dispid));
      } else if (!Has(Oddity::kReadsNothing, member)) {
        EXPECT_EQ(each->Read(member.dispid), refusal);
      }
      if (!member.writable || Has(Oddity::kWritesNothing, member)) continue;
      EXPECT_EQ(each->Write(member.dispid, value),
                each == &erased && Has(Oddity::kWritesErased, member) ? "S_OK" : refusal);
    }
  }
}

TEST_P(EveryClass, EveryOfferedEntryCanBePicked) {
  const client::EnergyApplication energy;
  size_t offered = 0;
  for (const Member& member : Properties()) {
    for (const auto& [text, cookie] : probe.Offered(member.dispid).entries) {
      const std::string expected = member.type == VT_I2 ? std::to_string(cookie) : text;
      EXPECT_EQ(probe.Picked(member.dispid, cookie), expected) << member.name;
      ++offered;
    }
  }
  if (offered == 0) GTEST_SKIP() << Class().name() << ": no property offers a value list";
}

TEST_P(EveryClass, NullOutPointersAreRefused) {
  const auto categories = probe.As<ICategorizeProperties>();
  const auto browsing = probe.As<IPerPropertyBrowsing>();
  const auto extension = probe.As<IOPMPropertyExtension>();
  const auto expander = probe.As<IOPMPropertyExpander>();
  for (const Member& member : Properties()) {
    EXPECT_EQ(GetDirectly(member, nullptr), E_POINTER) << member.name;
    const DISPID id = member.dispid;
    for (const HRESULT result :
         {categories->MapPropertyToCategory(id, nullptr), categories->GetCategoryName(-7, 0, nullptr),
          browsing->GetDisplayString(id, nullptr), browsing->MapPropertyToPage(id, nullptr),
          browsing->GetPredefinedStrings(id, nullptr, nullptr), browsing->GetPredefinedValue(id, 0, nullptr),
          extension->GetDisplayName(id, nullptr), extension->Editable(id, nullptr),
          extension->ShowProperty(id, nullptr), expander->GetElementValue(id, 0, nullptr),
          expander->GetElementStrings(id, nullptr, nullptr), expander->GetElementGrouping(id, nullptr),
          expander->GetGroupCount(id, nullptr)}) {
      EXPECT_EQ(result, E_POINTER) << member.name;
    }
  }
}

}  // namespace
