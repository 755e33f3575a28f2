// IDispatch over the registered type library.
#pragma once

#include <wrl/client.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "com/Module.h"

// The type information of one dual interface in version 1.0 of the module's library, and its names. The system
// looks names up one by one; the cache makes the last as quick to find as the first.
class CComTypeInfoHolder {
 public:
  explicit CComTypeInfoHolder(const IID& iid) noexcept : iid_(iid) {}

  // Loads on first use. After a failure the next call tries again.
  HRESULT Load(LCID locale) noexcept { return loaded_ ? S_OK : LoadNow(locale); }
  void Unload();

  HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) noexcept;
  HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, LCID locale, DISPID* dispids) noexcept;
  HRESULT Invoke(IDispatch* object, DISPID dispid, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                 EXCEPINFO* exception, UINT* badArgument) noexcept;

 private:
  // Hashes and compares member names, which are ASCII, without regard to case.
  struct IgnoringCase {
    using is_transparent = void;
    size_t operator()(std::wstring_view name) const;
    bool operator()(std::wstring_view left, std::wstring_view right) const;
  };
  using Names = std::unordered_map<std::wstring, DISPID, IgnoringCase, IgnoringCase>;

  HRESULT LoadNow(LCID locale) noexcept;
  static HRESULT ReadNames(ITypeInfo& info, Names& names);

  const IID& iid_;
  std::atomic<bool> loaded_ = false;
  Microsoft::WRL::ComPtr<ITypeInfo> info_;
  Names names_;
};

// The IDispatch part of a dual interface.
template <class Interface>
class IDispatchImpl : public Interface {
 public:
  STDMETHODIMP GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 1;
    return S_OK;
  }

  STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return typeInfo_.GetTypeInfo(index, locale, info);
  }

  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID locale, DISPID* dispids) override {
    return typeInfo_.GetIDsOfNames(names, count, locale, dispids);
  }

  STDMETHODIMP Invoke(DISPID dispid, REFIID, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                      EXCEPINFO* exception, UINT* badArgument) override {
    return typeInfo_.Invoke(this, dispid, locale, flags, arguments, result, exception, badArgument);
  }

 protected:
  static inline CComTypeInfoHolder typeInfo_{__uuidof(Interface)};
};
