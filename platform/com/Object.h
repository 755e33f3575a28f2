// IUnknown, written once.
#pragma once

#include "com/Module.h"

// The object's `Interface` if `iid` names it, else the first match among the others; null if there is none.
template <class Interface, class... Others, class Object>
IUnknown* FindAmong(Object* object, REFIID iid) {
  if (iid == __uuidof(Interface)) return static_cast<Interface*>(object);
  if constexpr (sizeof...(Others) > 0) return FindAmong<Others...>(object, iid);
  return nullptr;
}

// Completes `Base` to a single-threaded COM object that can be aggregated and keeps the module loaded.
// `Base` has `IUnknown* FindInterface(REFIID)`; what that gives for IID_IUnknown is the object's identity.
template <class Base>
class CComObject final : public Base {
 public:
  static HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) noexcept {
    return ComCall([&] {
      IUnknown& inner = (new CComObject(outer))->inner_;
      const HRESULT result = inner.QueryInterface(iid, object);
      inner.Release();
      return result;
    });
  }

  STDMETHODIMP QueryInterface(REFIID iid, void** object) override { return controller_->QueryInterface(iid, object); }
  STDMETHODIMP_(ULONG) AddRef() override { return controller_->AddRef(); }
  STDMETHODIMP_(ULONG) Release() override { return controller_->Release(); }

 private:
  // The IUnknown that does not delegate. Only an outer object ever sees it.
  class Inner final : public IUnknown {
   public:
    explicit Inner(CComObject& owner) : owner_(owner) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
      if (!object) return E_POINTER;
      const bool aggregated = owner_.controller_ != this;
      IUnknown* found = aggregated && iid == IID_IUnknown ? this : owner_.FindInterface(iid);
      *object = found;
      if (!found) return E_NOINTERFACE;
      found->AddRef();
      return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }

    STDMETHODIMP_(ULONG) Release() override {
      const ULONG count = --references_;
      if (count == 0) delete &owner_;
      return count;
    }

   private:
    CComObject& owner_;
    ULONG references_ = 1;
  };

  explicit CComObject(IUnknown* outer) : controller_(outer ? outer : &inner_) { g_module.Lock(); }
  ~CComObject() { g_module.Unlock(); }

  Inner inner_{*this};
  IUnknown* controller_;
};
