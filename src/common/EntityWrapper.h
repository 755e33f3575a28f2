// The common shape of the wrapper classes: one COM object over one kernel entity, which it knows by id alone and
// opens anew for every call.
#pragma once

#include "com/Application.h"
#include "com/Object.h"
#include "common/Display.h"
#include "common/Forms.h"
#include "common/PaletteHandlers.h"
#include "host/ActiveX.h"

// A property of the class's interface, given its form. These are the real overrides, so the compiler checks each
// against the IDL. The form is evaluated at each call and may use the wrapper's members. Flattened, an accessor
// compiles to little more than the bare open, kernel call and close.
#define READONLY(Name, ...)                                                                                       \
  auto Name##Form() { return __VA_ARGS__; }                                                                       \
  [[gnu::flatten]] STDMETHODIMP get_##Name(::orvane::ValueOf<decltype(&Interface::get_##Name)>* value) override { \
    return this->Get(Name##Form(), value);                                                                        \
  }

#define PROPERTY(Name, ...)                                                                                      \
  READONLY(Name, __VA_ARGS__)                                                                                    \
  [[gnu::flatten]] STDMETHODIMP put_##Name(::orvane::ValueOf<decltype(&Interface::get_##Name)> value) override { \
    return this->Put(Name##Form(), value);                                                                       \
  }

// After the class: makes it the implementation of a coclass of frame/classes.inc.
#define OBJECT_ENTRY(Coclass, Wrapper)                                                            \
  extern "C" const CLSID CLSID_##Coclass;                                                         \
  HRESULT Create##Coclass(IUnknown* outer, REFIID iid, void** object) {                           \
    return CComObject<CComCoClass<Wrapper, CLSID_##Coclass>>::CreateInstance(outer, iid, object); \
  }

namespace orvane {

template <class Interface, class Value>
Value GetterValue(HRESULT (STDMETHODCALLTYPE Interface::*getter)(Value*));

// The type of the property that a getter hands out.
template <class Getter>
using ValueOf = decltype(GetterValue(Getter{}));

// Creates an entity with the defaults of its owner's database and appends it to the owner. E_FAIL if it cannot.
HRESULT AppendNewEntity(AcDbEntity* (*create)(), AcDbObjectId ownerId, AcDbObjectId& id) noexcept;

// A class derives from this, lists its properties, and describes its palette in `static Palette Describe()`.
// A template for a family of classes calls its own parameters `Interface` and `Entity` too.
template <class DualInterface, class KernelEntity>
class EntityWrapper : public IAcadEntityDispatchImpl<DualInterface>, public ISupportErrorInfo, public PaletteHandlers {
  static_assert(std::is_base_of_v<IAcadEntity, DualInterface>, "the first argument is the class's dual interface");
  static_assert(std::is_base_of_v<TEntityBase, KernelEntity>, "the second argument is the class's kernel entity");

 public:
  using Interface = DualInterface;
  using Entity = KernelEntity;
  using Palette = PaletteOf<Entity>;
  using Rows = PaletteRows<Entity>;

  IUnknown* FindInterface(REFIID iid) {
    if (iid == IID_IUnknown) return static_cast<Interface*>(this);
    return FindAmong<Interface, IDispatch, ISupportErrorInfo, IAcadBaseObject, IAcadObject, IAcadEntity,
                     IRetrieveApplication, IConnectionPointContainer, IOPMPropertyExtension, ICategorizeProperties,
                     IPerPropertyBrowsing, IOPMPropertyExpander>(this, iid);
  }

  STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) override { return iid == __uuidof(Interface) ? S_OK : S_FALSE; }

  HRESULT CreateNewObject(AcDbObjectId& objId, AcDbObjectId& ownerId, TCHAR* /*keyName*/) override {
    const HRESULT result = AppendNewEntity([]() -> AcDbEntity* { return new Entity; }, ownerId, objId);
    return FAILED(result) ? Error(L"Failed to create object", result) : S_OK;
  }

 protected:
  AcDbObjectId EntityId() const override { return this->m_objId; }

  // Leaves error information in the class's name and returns `result`.
  HRESULT Error(const wchar_t* description, HRESULT result) noexcept {
    CLSID clsid{};
    this->GetClassID(clsid);
    return ReportError(clsid, description, __uuidof(Interface), result);
  }

  // The way of every call: lock, open, run the rule, close, unlock. E_ACCESSDENIED if the entity cannot be opened.
  // `closed` runs after the close, and only if the rule went through. `As` is the class that the entity must have.
  template <class As = Entity, class Rule, class Closed = void (*)()>
  HRESULT Open(
      Opening opening, const Rule& rule, const Closed& closed = [] {}) noexcept {
    return ComCall([&] {
      const ModuleStateScope moduleState;
      // Open, run the rule and close, under the document lock where the opening asks for it.
      const auto run = [&] {
        AcDbObjectPointer<As> entity(this->m_objId, opening.mode, opening.evenIfErased);
        if (entity.openStatus() != Acad::eOk) return E_ACCESSDENIED;
        const HRESULT result = Perform(rule, *entity);
        entity.close();
        if (result == S_OK) closed();
        return Reported(result);
      };
      if (!opening.locked) return run();
      const AcAxDocLock lock(this->m_objId);
      return run();
    });
  }

  // For the members that no form fits. A member that writes opens with kToWrite, and announces its write once its
  // tests have passed.
  template <class Rule>
  HRESULT Read(const Rule& rule) noexcept {
    return Open({}, rule);
  }

  template <class Form, class Value>
  HRESULT Get(const Form& form, Value* out) noexcept {
    if (!out) return E_POINTER;
    return Open(form.reading, [&](Entity& entity) { return form.Get(entity, out); });
  }

  template <class As = Entity, class Form, class Argument>
  HRESULT Put(const Form& form, const Argument& argument) noexcept {
    return Reported(ComCall([&] {
      const auto decoded = form.codec.Decode(argument);
      RETURN_IF_FAILED(decoded.status);
      const bool hasValue = decoded.status != kKeepValue.status;
      if (hasValue) RETURN_UNLESS_OK(form.steps.BeforeLock(decoded.value));
      // Every test comes before the announcement, so that a refused call leaves no undo step behind. A text that
      // stands for no value stores nothing, and what follows announces its own writes.
      const auto write = [&](As& entity) {
        if (hasValue) {
          RETURN_UNLESS_OK(form.steps.AfterOpen(entity, decoded.value));
          RETURN_UNLESS_OK(form.place.Admits(entity, decoded.value));
          entity.assertWriteEnabled();
          RETURN_UNLESS_OK(form.place.Store(entity, decoded.value));
        }
        form.steps.AfterWrite(entity);
        return S_OK;
      };
      return Open<As>(kToWrite, write, [&] { form.steps.AfterClose(); });
    }));
  }

 private:
  static constexpr HRESULT Reported(HRESULT result) { return result == kIgnored ? S_OK : result; }
};

// Gives a wrapper class its CLSID, and builds its palette description once for all its objects.
template <class Wrapper, const CLSID& kClsid>
class CComCoClass : public Wrapper {
 public:
  STDMETHODIMP GetClassID(CLSID& clsid) final {
    clsid = kClsid;
    return S_OK;
  }

 private:
  const PaletteDescription& Description() const final {
    static const PaletteDescription description = Wrapper::Describe();
    return description;
  }
};

}  // namespace orvane
