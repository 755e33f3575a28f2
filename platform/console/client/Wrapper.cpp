/*
 * Plays the host towards an entity wrapper: it creates the COM object from the class's ProgID,
 * ties it to an entity through IAcadBaseObject, then questions it through IDispatch and the
 * palette's interfaces. Members that work on an entity need that binding first. Trouble during
 * setup is thrown by way of Require, while a failing member or palette call comes back as the
 * result in a Reply or List. Get, Put and Call all end in Invoke.
 */
#include "console/client/Wrapper.h"

#include <algorithm>
#include <stdexcept>

namespace client {
namespace {

void Require(HRESULT result, const std::string& what) {
  if (FAILED(result)) throw std::runtime_error("cannot " + what + ": " + ResultName(result));
}

// Returns a copy, so callers have nothing to release. Its plain numbers outlive ReleaseTypeAttr;
// pointers inside it do not.
TYPEATTR AttributesOf(ITypeInfo& info) {
  TYPEATTR* held = nullptr;
  Require(info.GetTypeAttr(&held), "read type information");
  const TYPEATTR attributes = *held;
  info.ReleaseTypeAttr(held);
  return attributes;
}

Member Describe(ITypeInfo& info, const FUNCDESC& function) {
  Member member;
  member.dispid = function.memid;
  member.arguments = function.cParams;
  // oVft counts bytes, the slot counts pointers: with 8-byte pointers, offset 56 is slot 7, the
  // first after IDispatch's own.
  member.slot = function.oVft / sizeof(void*);
  member.isMethod = function.invkind == INVOKE_FUNC;
  member.type = function.elemdescFunc.tdesc.vt;
  BSTR name = nullptr, help = nullptr;
  info.GetDocumentation(member.dispid, &name, &help, nullptr, nullptr);
  member.name = TakeText(name);
  member.help = TakeText(help);
  // The description holds just a reference to such a type. Following it yields the alias's name
  // and, from tdescAlias, the plain type beneath.
  if (member.type == VT_USERDEFINED) {
    ComPtr<ITypeInfo> alias;
    Require(info.GetRefTypeInfo(function.elemdescFunc.tdesc.hreftype, &alias), "find the type of " + member.name);
    alias->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
    member.alias = TakeText(name);
    member.type = AttributesOf(*alias.Get()).tdescAlias.vt;
  }
  return member;
}

Reply TextReply(HRESULT result, BSTR text) {
  Reply reply{result, {}};
  if (text) reply.value = TakeText(text);
  return reply;
}

// Both arrays belong together index by index, so unequal lengths throw. TakeText disposes of the
// texts one by one, which leaves the two arrays to free.
template <class Ask>
List TakeList(Ask ask) {
  CALPOLESTR texts{};
  CADWORD cookies{};
  List list{ask(&texts, &cookies), {}};
  if (texts.cElems != cookies.cElems) throw std::runtime_error("a list has not as many cookies as texts");
  for (ULONG index = 0; index < texts.cElems; ++index) {
    list.entries.push_back({TakeText(texts.pElems[index]), cookies.pElems[index]});
  }
  CoTaskMemFree(texts.pElems);
  CoTaskMemFree(cookies.pElems);
  return list;
}

}  // namespace

std::vector<Member> MembersOf(ITypeInfo& dispatchInterface) {
  constexpr DISPID kFirstHostDispid = 1024;
  constexpr UINT kDispatchSlots = 7;
  std::vector<Member> members;
  const UINT count = AttributesOf(dispatchInterface).cFuncs;
  // A dual interface's type information starts with the three functions of IUnknown and the four
  // of IDispatch, at indexes 0 to 6.
  for (UINT index = kDispatchSlots; index < count; ++index) {
    FUNCDESC* function = nullptr;
    Require(dispatchInterface.GetFuncDesc(index, &function), "read type information");
    if (function->invkind == INVOKE_PROPERTYPUT) {
      // A setter adds no member of its own. It marks the getter with the same dispid as writable,
      // so the getter has to be listed already.
      const auto getter = std::ranges::find(members, function->memid, &Member::dispid);
      if (getter == members.end()) throw std::runtime_error("a setter stands before its getter");
      getter->writable = true;
    } else {
      members.push_back(Describe(dispatchInterface, *function));
      members.back().inherited = function->memid >= kFirstHostDispid;
    }
    dispatchInterface.ReleaseFuncDesc(function);
  }
  return members;
}

std::vector<const AcRxClass*> EntityClasses() {
  std::vector<const AcRxClass*> classes = host::EntityClasses();
  // Compared as string_view, because bare char pointers would be ordered by address.
  std::ranges::sort(classes, {}, [](const AcRxClass* each) { return std::string_view(each->name()); });
  return classes;
}

std::string CoclassOf(const AcRxClass& entityClass) {
  const std::string progId = entityClass.progId();
  // Drops what stands before the first dot: "A.ComWall" gives "ComWall". Without a dot, npos + 1
  // wraps to 0 and the whole text stays.
  return progId.substr(progId.find('.') + 1);
}

Wrapper::Wrapper(const AcRxClass& entityClass) : class_(&entityClass) {
  CLSID clsid;
  Require(CLSIDFromProgID(Widen(entityClass.progId()).c_str(), &clsid), "find " + CoclassOf(entityClass));
  Require(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dispatch_)),
          "create " + CoclassOf(entityClass));
}

Wrapper::Wrapper(const AcRxClass& entityClass, host::Drawing& drawing) : Wrapper(entityClass) {
  // The null id asks the wrapper to create the entity itself. Bind passes its id by value, so the
  // outcome has to be read back through Id(). Binding again is possible only while that is null,
  // since SetObjectId refuses a wrapper that already has an entity.
  Require(Bind({}, drawing.ModelSpace()), std::string("create a ") + entityClass.name());
  if (Id().isNull()) Require(Bind(drawing.Append(entityClass.create())), "bind " + CoclassOf(entityClass));
}

AcDbObjectId Wrapper::Id() const {
  AcDbObjectId id;
  As<IAcadBaseObject>()->GetObjectId(&id);
  return id;
}

const std::vector<Member>& Wrapper::Members() const {
  static std::map<const AcRxClass*, std::vector<Member>> known;
  // Shared by all wrappers of a class. Later insertions into a std::map do not move its elements,
  // so the returned reference stays valid. If loading throws, the empty entry remains and the next
  // call tries again.
  std::vector<Member>& members = known[class_];
  if (members.empty()) {
    ComPtr<ITypeInfo> info;
    Require(dispatch_->GetTypeInfo(0, acrxProductLCID(), &info), "load the type information");
    members = MembersOf(*info.Get());
  }
  return members;
}

DISPID Wrapper::Dispid(std::string_view name) const {
  std::wstring wide = Widen(name);
  LPOLESTR names[] = {wide.data()};
  DISPID dispid = DISPID_UNKNOWN;
  dispatch_->GetIDsOfNames(IID_NULL, names, 1, acrxProductLCID(), &dispid);
  return dispid;
}

Reply Wrapper::Invoke(DISPID dispid, WORD kind, std::vector<Value> arguments) const {
  static_assert(sizeof(Value) == sizeof(VARIANT));
  // IDispatch expects arguments last first. Put appends the new value behind the indexes, so
  // indexes 1, 2 and value 5 become 5, 2, 1: the value lands in front, where the single name
  // DISPID_PROPERTYPUT applies to it.
  std::ranges::reverse(arguments);
  DISPID valueName = DISPID_PROPERTYPUT;
  const bool isPut = kind == DISPATCH_PROPERTYPUT;
  DISPPARAMS parameters{arguments.data(), isPut ? &valueName : nullptr, static_cast<UINT>(arguments.size()), isPut};
  EXCEPINFO exception{};
  Reply reply;
  reply.result =
      dispatch_->Invoke(dispid, IID_NULL, acrxProductLCID(), kind, &parameters, &reply.value, &exception, nullptr);
  if (reply.result == DISP_E_EXCEPTION) reply.result = exception.scode;
  reply.error = TakeText(exception.bstrDescription);
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrHelpFile);
  return reply;
}

Reply Wrapper::Get(DISPID dispid, std::vector<Value> indexes) const {
  return Invoke(dispid, DISPATCH_PROPERTYGET, std::move(indexes));
}

Reply Wrapper::Put(DISPID dispid, const Value& value, std::vector<Value> indexes) const {
  indexes.push_back(value);
  return Invoke(dispid, DISPATCH_PROPERTYPUT, std::move(indexes));
}

Reply Wrapper::Call(DISPID dispid, std::vector<Value> arguments) const {
  return Invoke(dispid, DISPATCH_METHOD, std::move(arguments));
}

Reply Wrapper::DisplayName(DISPID dispid) const {
  BSTR name = nullptr;
  const HRESULT result = As<IOPMPropertyExtension>()->GetDisplayName(dispid, &name);
  return TextReply(result, name);
}

Reply Wrapper::CategoryName(PROPCAT category) const {
  BSTR name = nullptr;
  const HRESULT result = As<ICategorizeProperties>()->GetCategoryName(category, acrxProductLCID(), &name);
  return TextReply(result, name);
}

std::optional<PROPCAT> Wrapper::Category(DISPID dispid) const {
  PROPCAT category = 0;
  // Compared with S_OK rather than tested by FAILED, so S_FALSE also means no category.
  if (As<ICategorizeProperties>()->MapPropertyToCategory(dispid, &category) != S_OK) return std::nullopt;
  return category;
}

std::vector<ACAD_OPMPROPMAP_ENTRY> Wrapper::Map() const {
  // Asked for its side effect alone: the class consults its property map, and the host notes which
  // one. The entry with dispid 0 ends that map.
  Category(DISPID_UNKNOWN);
  std::vector<ACAD_OPMPROPMAP_ENTRY> entries;
  for (PropertyMap entry = host::state.lastPropertyMap; entry->dispid != 0; ++entry) entries.push_back(*entry);
  return entries;
}

// Where the class gives no answer, the preset stands.
bool Wrapper::IsShown(DISPID dispid) const {
  BOOL shown = TRUE;
  return FAILED(As<IOPMPropertyExtension>()->ShowProperty(dispid, &shown)) || shown;
}

bool Wrapper::IsEditable(DISPID dispid) const {
  BOOL editable = TRUE;
  return FAILED(As<IOPMPropertyExtension>()->Editable(dispid, &editable)) || editable;
}

List Wrapper::Offered(DISPID dispid) const {
  return TakeList([&](auto... out) { return As<IPerPropertyBrowsing>()->GetPredefinedStrings(dispid, out...); });
}

Reply Wrapper::Pick(DISPID dispid, DWORD cookie) const {
  Reply reply;
  reply.result = As<IPerPropertyBrowsing>()->GetPredefinedValue(dispid, cookie, &reply.value);
  return reply;
}

List Wrapper::ElementTexts(DISPID dispid) const {
  return TakeList([&](auto... out) { return As<IOPMPropertyExpander>()->GetElementStrings(dispid, out...); });
}

Reply Wrapper::Element(DISPID dispid, DWORD cookie) const {
  Reply reply;
  reply.result = As<IOPMPropertyExpander>()->GetElementValue(dispid, cookie, &reply.value);
  return reply;
}

HRESULT Wrapper::SetElement(DISPID dispid, DWORD cookie, const Value& value) const {
  return As<IOPMPropertyExpander>()->SetElementValue(dispid, cookie, value);
}

EnergyApplication::EnergyApplication() : module_(LoadLibraryW(L"lum_energy.arx")) {
  // After a throw here the destructor does not run, so FreeLibrary is not reached without a
  // module.
  if (!module_) throw std::runtime_error("cannot load lum_energy.arx");
}

}  // namespace client
