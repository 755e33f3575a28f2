// The module: its object map, its application object and its four exports.
#include "com/Application.h"
#include "com/Module.h"

extern "C" const GUID LIBID_ORVANELib;

namespace orvane {

#define WRAPPER_AS(Coclass, ...)          \
  extern "C" const CLSID CLSID_##Coclass; \
  HRESULT Create##Coclass(IUnknown* outer, REFIID iid, void** object);
#include "frame/classes.inc"
#undef WRAPPER_AS

namespace {

ObjectMapEntry g_objectMap[] = {
#define WRAPPER_AS(Coclass, script, ...) {&CLSID_##Coclass, script, Create##Coclass},
#include "frame/classes.inc"
#undef WRAPPER_AS
};

class COrvaneApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    g_module.Init(g_objectMap, m_hInstance, LIBID_ORVANELib);
    DisableThreadLibraryCalls(m_hInstance);
    CWinApp::InitInstance();
    return TRUE;
  }

  int ExitInstance() override {
    g_module.Term();
    return CWinApp::ExitInstance();
  }
};

COrvaneApp g_application;

}  // namespace
}  // namespace orvane

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
  return g_module.GetClassObject(clsid, iid, object);
}

STDAPI DllCanUnloadNow() {
  const ModuleStateScope moduleState;
  return AfxDllCanUnloadNow() == S_OK && g_module.GetLockCount() == 0 ? S_OK : S_FALSE;
}

STDAPI DllRegisterServer() { return g_module.RegisterServer(); }

STDAPI DllUnregisterServer() { return g_module.UnregisterServer(); }
