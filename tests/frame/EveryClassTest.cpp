#include <functional>

#include "kernel/Surfaces.h"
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

ComPtr<IAcadAcCmColor> ColourIn(const Value& value) {
  ComPtr<IAcadAcCmColor> colour;
  if (value.vt == VT_DISPATCH && value.pdispVal) value.pdispVal->QueryInterface(IID_PPV_ARGS(&colour));
  return colour;
}

// A colour object says its number; any other answer is its text.
std::string TextOf(const client::Reply& reply) {
  long packed = 0;
  const ComPtr<IAcadAcCmColor> colour = ColourIn(reply.value);
  if (reply.result != S_OK || !colour || FAILED(colour->get_EntityColor(&packed))) return reply.ToString();
  return "colour " + std::to_string(packed);
}

// For a member that can be written, a value other than the one it holds: another entry of its value list, a point
// moved aside, or a colour object of the next colour. Empty where it holds nothing to compare.
Value Another(const Probe& probe, const Member& member) {
  const Value held = probe.Get(member.dispid).value;
  for (const auto& [text, cookie] : probe.Offered(member.dispid).entries) {
    if (text != held.ToString()) return text;
  }
  if (held.vt == (VT_ARRAY | VT_R8)) {
    const double* point = static_cast<const double*>(held.parray->pvData);
    return Value::Point({point[0] + 100, point[1] + 100, point[2]});
  }
  long packed = 0;
  const ComPtr<IAcadAcCmColor> colour = ColourIn(held);
  if (!colour || FAILED(colour->get_EntityColor(&packed)) || FAILED(colour->put_EntityColor(packed + 1))) return {};
  return held;
}

// A solid's count of sections cannot be written through its wrapper: the kernel gives it one more.
template <class Solid>
void AddSection(Solid& solid) {
  TDPtrList<TADSGePoint3d> bases;
  solid.GetAllShapeBases(bases);
  bases.Append(new TADSGePoint3d(9, 9, 0));
  solid.SetAllShapeBases(bases);
}

TEST_P(EveryClass, IsRefusedWithoutAnEntityThatItMayOpen) {
  const Probe unbound(Class()), foreign(Class()), erased(Class(), drawing);
  foreign.Bind(drawing.Append(new TDbEntity));
  // The getters that open an erased entity read what it holds. So that none passes that answers what a new entity
  // holds, each is first given another value: a turn or slope of 35° where there is one (a new one may slope at 30°),
  // another entry of a value list, another point or colour. What cannot be written changes behind the wrapper's back.
  const std::map<std::string, std::function<void()>> behindTheWrapper = {
      {"ComPolyMesh.SectionNum", [&] { Edit<TDbPolyMesh>(erased.Id(), AddSection<TDbPolyMesh>); }},
      {"ComPolyMesh2.SectionNum", [&] { Edit<TDbPolyMesh2>(erased.Id(), AddSection<TDbPolyMesh2>); }},
  };
  std::vector<Member> readsErased = Properties();
  std::erase_if(readsErased, [&](const Member& member) { return !Has(Oddity::kReadsErased, member); });
  for (const Member& member : readsErased) {
    if (member.writable && member.type == VT_R8) {
      EXPECT_EQ(erased.RoundTrip(member.dispid, 35), "35") << member.name;
    } else if (const Value other = member.writable ? Another(erased, member) : Value(); other.vt != VT_EMPTY) {
      EXPECT_EQ(erased.Write(member.dispid, other), "S_OK") << member.name << " = " << other.ToString();
    } else if (const auto edit = behindTheWrapper.find(client::CoclassOf(Class()) + "." + member.name);
               edit != behindTheWrapper.end()) {
      edit->second();
    }
  }
  std::map<DISPID, std::string> beforeErasure;
  for (const Member& member : readsErased) {
    const std::string held = TextOf(erased.Get(member.dispid));
    // A point that the palette reads element by element may read as nothing itself.
    if (held != "(empty)" || erased.ElementTexts(member.dispid).entries.empty()) {
      EXPECT_NE(held, TextOf(probe.Get(member.dispid))) << member.name << " holds what a new entity holds";
    }
    beforeErasure[member.dispid] = held;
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
        EXPECT_EQ(TextOf(reply), beforeErasure.at(member.dispid));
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
