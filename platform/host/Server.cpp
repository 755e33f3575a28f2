// The host as a COM server: it registers its type library and serves the colour object.
#include "com/Application.h"
#include "com/Object.h"
#include "host/ActiveX.h"

namespace {

class ColorObject : public IDispatchImpl<IAcadAcCmColor> {
 public:
  virtual ~ColorObject() = default;

  IUnknown* FindInterface(REFIID iid) { return FindAmong<IUnknown, IDispatch, IAcadAcCmColor>(this, iid); }

  STDMETHODIMP put_EntityColor(long packed) override {
    color_.setColor(static_cast<std::uint32_t>(packed));
    return S_OK;
  }

  STDMETHODIMP get_EntityColor(long* packed) override {
    if (!packed) return E_POINTER;
    *packed = static_cast<long>(color_.color());
    return S_OK;
  }

 private:
  AcCmColor color_;
};

ObjectMapEntry g_objectMap[] = {{&CLSID_AcadAcCmColor, 1, CComObject<ColorObject>::CreateInstance}};

class HostApplication : public CWinApp {
  BOOL InitInstance() override {
    g_module.Init(g_objectMap, m_hInstance, LIBID_HostLib);
    return TRUE;
  }

  int ExitInstance() override {
    g_module.Term();
    return 0;
  }
} g_application;

}  // namespace

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
  return g_module.GetClassObject(clsid, iid, object);
}

STDAPI DllRegisterServer() { return g_module.RegisterServer(); }
