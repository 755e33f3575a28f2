// A wrapper as the host knows it: through COM alone.
#pragma once

#include <optional>
#include <vector>

#include "console/client/Value.h"
#include "host/ActiveX.h"
#include "host/Control.h"
#include "host/Palette.h"

namespace client {

using Microsoft::WRL::ComPtr;

// A property or a method, from the type information.
struct Member {
  DISPID dispid = 0;
  std::string name;
  std::string help;
  VARTYPE type = VT_EMPTY;  // with aliases resolved
  std::string alias;        // the name of the type, if it is one of the host's
  int arguments = 0;        // of a method, or the indexes of a property
  size_t slot = 0;          // of the getter or the method, in the dual interface
  bool isMethod = false;
  bool writable = false;
  bool inherited = false;
};

// In the order of the interface, the inherited ones first.
std::vector<Member> MembersOf(ITypeInfo& dispatchInterface);

// The kernel's entity classes that have a coclass, by name.
std::vector<const AcRxClass*> EntityClasses();
// "ComWall" for TDbWall.
std::string CoclassOf(const AcRxClass& entityClass);

struct ListEntry {
  std::string text;
  DWORD cookie;
};

struct List {
  HRESULT result = S_OK;
  std::vector<ListEntry> entries;
};

// What cannot be set up is a std::runtime_error.
class Wrapper {
 public:
  // A new, unbound object of the coclass that the kernel names for the class.
  explicit Wrapper(const AcRxClass& entityClass);
  // Bound to a new entity in model space. Where the wrapper creates none, the host does.
  Wrapper(const AcRxClass& entityClass, host::Drawing& drawing);

  template <class Interface>
  ComPtr<Interface> As() const {
    ComPtr<Interface> result;
    dispatch_.As(&result);
    return result;
  }

  HRESULT Bind(AcDbObjectId id, AcDbObjectId owner = {}) const { return As<IAcadBaseObject>()->SetObjectId(id, owner); }
  AcDbObjectId Id() const;

  const std::vector<Member>& Members() const;
  // DISPID_UNKNOWN if there is no such member.
  DISPID Dispid(std::string_view name) const;

  // Late-bound calls. A failure is the member's own HRESULT, not DISP_E_EXCEPTION.
  Reply Get(DISPID dispid, std::vector<Value> indexes = {}) const;
  Reply Put(DISPID dispid, const Value& value, std::vector<Value> indexes = {}) const;
  Reply Call(DISPID dispid, std::vector<Value> arguments) const;

  // The palette's questions. A text that was not handed out is VT_EMPTY.
  Reply DisplayName(DISPID dispid) const;
  Reply CategoryName(PROPCAT category) const;
  std::optional<PROPCAT> Category(DISPID dispid) const;
  // The entries of the class's property map, which the host sees whenever the class consults it.
  std::vector<ACAD_OPMPROPMAP_ENTRY> Map() const;
  bool IsShown(DISPID dispid) const;
  bool IsEditable(DISPID dispid) const;
  List Offered(DISPID dispid) const;
  Reply Pick(DISPID dispid, DWORD cookie) const;
  List ElementTexts(DISPID dispid) const;
  Reply Element(DISPID dispid, DWORD cookie) const;
  HRESULT SetElement(DISPID dispid, DWORD cookie, const Value& value) const;

 private:
  Reply Invoke(DISPID dispid, WORD kind, std::vector<Value> arguments) const;

  const AcRxClass* class_;
  ComPtr<IDispatch> dispatch_;
};

// Holds the energy application loaded for as long as it lives.
class EnergyApplication {
 public:
  EnergyApplication();
  EnergyApplication(const EnergyApplication&) = delete;
  EnergyApplication& operator=(const EnergyApplication&) = delete;
  ~EnergyApplication() { FreeLibrary(module_); }

 private:
  HMODULE module_;
};

}  // namespace client
