#include "com/TypeInfoHolder.h"

#include <algorithm>
#include <cstring>
#include <memory>

using Microsoft::WRL::ComPtr;

namespace {

constexpr LCID kEnglish = 1033;

constexpr wchar_t Fold(wchar_t character) {
  return character >= L'A' && character <= L'Z' ? static_cast<wchar_t>(character - L'A' + L'a') : character;
}

}  // namespace

// Four characters and the length tell names apart well enough, and a long name then costs no more than a short one.
size_t CComTypeInfoHolder::IgnoringCase::operator()(std::wstring_view name) const {
  size_t hash = name.size();
  if (name.empty()) return hash;
  for (size_t third = 0; third <= 3; ++third) hash = hash * 131 + Fold(name[(name.size() - 1) * third / 3]);
  return hash;
}

bool CComTypeInfoHolder::IgnoringCase::operator()(std::wstring_view left, std::wstring_view right) const {
  if (left.size() != right.size()) return false;
  return std::memcmp(left.data(), right.data(), left.size() * sizeof(wchar_t)) == 0 ||
         std::ranges::equal(left, right, {}, Fold, Fold);
}

// Inherited members come first, so of two names that differ only by case the interface's own wins.
HRESULT CComTypeInfoHolder::ReadNames(ITypeInfo& info, Names& names) {
  TYPEATTR* attributes = nullptr;
  RETURN_IF_FAILED(info.GetTypeAttr(&attributes));
  const UINT count = attributes->cFuncs;
  info.ReleaseTypeAttr(attributes);

  for (UINT index = 0; index < count; ++index) {
    FUNCDESC* function = nullptr;
    RETURN_IF_FAILED(info.GetFuncDesc(index, &function));
    const DISPID dispid = function->memid;
    info.ReleaseFuncDesc(function);

    BSTR name = nullptr;
    RETURN_IF_FAILED(info.GetDocumentation(dispid, &name, nullptr, nullptr, nullptr));
    if (!name) return E_OUTOFMEMORY;
    const std::unique_ptr<wchar_t, decltype(&SysFreeString)> owner(name, SysFreeString);
    names.insert_or_assign(name, dispid);
  }
  return S_OK;
}

HRESULT CComTypeInfoHolder::LoadNow(LCID locale) noexcept {
  return ComCall([&] {
    const std::scoped_lock lock(g_module.typeInfoLock_);
    if (loaded_) return S_OK;

    // A library is registered under its own locale, which need not be the host's.
    ComPtr<ITypeLib> library;
    if (FAILED(LoadRegTypeLib(g_module.LibraryId(), 1, 0, locale, &library))) {
      RETURN_IF_FAILED(LoadRegTypeLib(g_module.LibraryId(), 1, 0, kEnglish, &library));
    }
    ComPtr<ITypeInfo> info;
    RETURN_IF_FAILED(library->GetTypeInfoOfGuid(iid_, &info));
    Names names;
    RETURN_IF_FAILED(ReadNames(*info.Get(), names));

    g_module.loadedTypeInfo_.push_back(this);
    info_ = std::move(info);
    names_ = std::move(names);
    loaded_ = true;
    return S_OK;
  });
}

void CComTypeInfoHolder::Unload() {
  loaded_ = false;
  info_.Reset();
  names_.clear();
}

HRESULT CComTypeInfoHolder::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) noexcept {
  if (!info) return E_POINTER;
  *info = nullptr;
  if (index != 0) return DISP_E_BADINDEX;
  RETURN_IF_FAILED(Load(locale));
  return info_.CopyTo(info);
}

HRESULT CComTypeInfoHolder::GetIDsOfNames(LPOLESTR* names, UINT count, LCID locale, DISPID* dispids) noexcept {
  if (!dispids) return E_POINTER;
  if (!names || count == 0 || !names[0]) return E_INVALIDARG;
  RETURN_IF_FAILED(Load(locale));
  if (count == 1) {
    if (const auto found = names_.find(std::wstring_view(names[0])); found != names_.end()) {
      dispids[0] = found->second;
      return S_OK;
    }
  }
  return info_->GetIDsOfNames(names, count, dispids);
}

HRESULT CComTypeInfoHolder::Invoke(IDispatch* object, DISPID dispid, LCID locale, WORD flags, DISPPARAMS* arguments,
                                   VARIANT* result, EXCEPINFO* exception, UINT* badArgument) noexcept {
  RETURN_IF_FAILED(Load(locale));
  return info_->Invoke(object, dispid, flags, arguments, result, exception, badArgument);
}
