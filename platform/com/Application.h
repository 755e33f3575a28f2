// What a DLL gets from its application framework: start-up and shut-down, module state, message boxes.
#pragma once

#include <windows.h>

#include <string>
#include <utility>

// A DLL has one static application object. The DLL's entry point calls it at process attach and detach.
class CWinApp {
 public:
  CWinApp() noexcept;
  virtual ~CWinApp() = default;

  virtual BOOL InitInstance() { return TRUE; }
  virtual int ExitInstance() { return 0; }

  HINSTANCE m_hInstance = nullptr;
};

// While it lives, the framework looks for resources in this DLL rather than in the caller's module.
class ModuleStateScope {
 public:
  ModuleStateScope() : caller_(std::exchange(current_, application_)) {}
  ~ModuleStateScope() { current_ = caller_; }
  ModuleStateScope(const ModuleStateScope&) = delete;
  ModuleStateScope& operator=(const ModuleStateScope&) = delete;

  static CWinApp* Application() { return application_; }

 private:
  friend CWinApp;

  static inline CWinApp* application_ = nullptr;
  static inline CWinApp* current_ = nullptr;
  CWinApp* caller_;
};

// The framework itself never holds anything that would keep the DLL loaded.
inline HRESULT AfxDllCanUnloadNow() { return S_OK; }

// A modal message with an OK button. The host shows it.
void AfxMessageBox(const wchar_t* text);

// The full path of a loaded module, or of the program for a null handle.
inline std::wstring ModulePath(HMODULE module) {
  std::wstring path;
  DWORD length = 0;
  while (length == path.size()) {
    path.resize(path.size() + MAX_PATH);
    length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
  }
  path.resize(length);
  return path;
}
