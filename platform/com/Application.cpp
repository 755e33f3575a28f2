#include "com/Application.h"

CWinApp::CWinApp() noexcept { ModuleStateScope::application_ = this; }

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/) {
  CWinApp* application = ModuleStateScope::Application();
  if (!application) return TRUE;  // a DLL that only uses the strings
  if (reason == DLL_PROCESS_ATTACH) {
    application->m_hInstance = instance;
    return application->InitInstance();
  }
  if (reason == DLL_PROCESS_DETACH) application->ExitInstance();
  return TRUE;
}
