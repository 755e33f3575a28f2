// The COM module of an in-process server: its object map, class objects, lock count and registration.
#pragma once

#include <atomic>
#include <mutex>
#include <span>
#include <vector>

#include "com/Boundary.h"

class CComTypeInfoHolder;

struct ObjectMapEntry {
  using Creator = HRESULT (*)(IUnknown* outer, REFIID iid, void** object);

  // Runs the class's registry script through the system's registrar.
  HRESULT UpdateRegistry(BOOL bRegister) const;

  const CLSID* clsid;
  WORD script;  // id of a "REGISTRY" resource
  Creator createInstance;
  std::atomic<IClassFactory*> classObject = nullptr;  // made at the first request
};

class CComModule {
 public:
  void Init(std::span<ObjectMapEntry> map, HINSTANCE instance, const GUID& libraryId);
  void Term();

  HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object) noexcept;
  HRESULT RegisterServer() noexcept;
  HRESULT UnregisterServer() noexcept;

  void Lock() { ++lockCount_; }
  void Unlock() { --lockCount_; }
  LONG GetLockCount() const { return lockCount_; }

  HINSTANCE GetResourceInstance() const { return instance_; }
  const GUID& LibraryId() const { return *libraryId_; }

 private:
  friend CComTypeInfoHolder;

  std::span<ObjectMapEntry> map_;
  HINSTANCE instance_ = nullptr;
  const GUID* libraryId_ = nullptr;
  std::atomic<LONG> lockCount_ = 0;
  std::mutex objectMapLock_;
  std::mutex typeInfoLock_;
  std::vector<CComTypeInfoHolder*> loadedTypeInfo_;  // released by Term
};

// The module of the DLL that this library is linked into. It is built before that DLL's other static objects.
extern CComModule g_module;
