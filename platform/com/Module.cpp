#include "com/Module.h"

#include <initguid.h>
#include <wrl/client.h>

#include <algorithm>
#include <string>

#include "com/Application.h"
#include "com/Registrar.h"
#include "com/TypeInfoHolder.h"

using Microsoft::WRL::ComPtr;

[[gnu::init_priority(101)]] CComModule g_module;

namespace {

class CComClassFactory final : public IClassFactory {
 public:
  explicit CComClassFactory(ObjectMapEntry::Creator createInstance) : createInstance_(createInstance) {}

  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (iid != IID_IUnknown && iid != IID_IClassFactory) return E_NOINTERFACE;
    *object = this;
    AddRef();
    return S_OK;
  }

  // The object map holds the first reference. The second is a client's, and keeps the module loaded.
  STDMETHODIMP_(ULONG) AddRef() override {
    const ULONG count = ++references_;
    if (count == 2) g_module.Lock();
    return count;
  }

  STDMETHODIMP_(ULONG) Release() override {
    const ULONG count = --references_;
    if (count == 1) g_module.Unlock();
    if (count == 0) delete this;
    return count;
  }

  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer && iid != IID_IUnknown) return CLASS_E_NOAGGREGATION;
    return createInstance_(outer, iid, object);
  }

  STDMETHODIMP LockServer(BOOL lock) override {
    lock ? g_module.Lock() : g_module.Unlock();
    return S_OK;
  }

 private:
  ObjectMapEntry::Creator createInstance_;
  std::atomic<ULONG> references_ = 1;
};

// A script puts texts in single quotes; a quote inside one is doubled.
std::wstring EscapeForScript(const std::wstring& text) {
  std::wstring escaped;
  for (const wchar_t character : text) escaped.append(character == L'\'' ? 2 : 1, character);
  return escaped;
}

}  // namespace

HRESULT ObjectMapEntry::UpdateRegistry(BOOL bRegister) const {
  const std::wstring path = ModulePath(g_module.GetResourceInstance());
  ComPtr<IRegistrar> registrar;
  RETURN_IF_FAILED(CoCreateInstance(CLSID_Registrar, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&registrar)));
  RETURN_IF_FAILED(registrar->AddReplacement(L"Module", EscapeForScript(path).c_str()));
  RETURN_IF_FAILED(registrar->AddReplacement(L"Module_Raw", path.c_str()));
  return bRegister ? registrar->ResourceRegister(path.c_str(), script, L"REGISTRY")
                   : registrar->ResourceUnregister(path.c_str(), script, L"REGISTRY");
}

void CComModule::Init(std::span<ObjectMapEntry> map, HINSTANCE instance, const GUID& libraryId) {
  map_ = map;
  instance_ = instance;
  libraryId_ = &libraryId;
}

void CComModule::Term() {
  for (ObjectMapEntry& entry : map_) {
    if (IClassFactory* classObject = entry.classObject.exchange(nullptr)) classObject->Release();
  }
  for (CComTypeInfoHolder* holder : loadedTypeInfo_) holder->Unload();
  loadedTypeInfo_.clear();
}

HRESULT CComModule::GetClassObject(REFCLSID clsid, REFIID iid, void** object) noexcept {
  if (!object) return E_POINTER;
  *object = nullptr;
  const auto entry = std::ranges::find_if(map_, [&](const ObjectMapEntry& each) { return *each.clsid == clsid; });
  if (entry == map_.end()) return CLASS_E_CLASSNOTAVAILABLE;
  return ComCall([&] {
    if (!entry->classObject) {
      const std::scoped_lock lock(objectMapLock_);
      if (!entry->classObject) entry->classObject = new CComClassFactory(entry->createInstance);
    }
    return entry->classObject.load()->QueryInterface(iid, object);
  });
}

HRESULT CComModule::RegisterServer() noexcept {
  return ComCall([&] {
    for (const ObjectMapEntry& entry : map_) RETURN_IF_FAILED(entry.UpdateRegistry(TRUE));
    std::wstring path = ModulePath(instance_);
    ComPtr<ITypeLib> library;
    RETURN_IF_FAILED(LoadTypeLibEx(path.c_str(), REGKIND_NONE, &library));
    return RegisterTypeLib(library.Get(), path.data(), nullptr);
  });
}

HRESULT CComModule::UnregisterServer() noexcept {
  return ComCall([&] {
    for (const ObjectMapEntry& entry : map_) RETURN_IF_FAILED(entry.UpdateRegistry(FALSE));
    ComPtr<ITypeLib> library;
    RETURN_IF_FAILED(LoadTypeLibEx(ModulePath(instance_).c_str(), REGKIND_NONE, &library));
    TLIBATTR* held = nullptr;
    RETURN_IF_FAILED(library->GetLibAttr(&held));
    const TLIBATTR attributes = *held;
    library->ReleaseTLibAttr(held);
    return UnRegisterTypeLib(attributes.guid, attributes.wMajorVerNum, attributes.wMinorVerNum, attributes.lcid,
                             attributes.syskind);
  });
}
