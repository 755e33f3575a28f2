// The plain stair: the little that can be said of any single flight.
#include "common/EntityWrapper.h"
#include "kernel/Stairs.h"
#include "typelib/stairs.h"

namespace orvane {

class CComStair : public EntityWrapper<IComStair, TDbStair> {
 public:
  PROPERTY(Elevation, Number(&TDbStair::GetElevation, &TDbStair::SetElevation));
  PROPERTY(LayoutRotation, LayoutRotation());
  PROPERTY(ShadowType, ShadowType());

  // There is no such thing as a new plain stair. The wrapper stays unbound until it is given a flight.
  HRESULT CreateNewObject(AcDbObjectId& /*objId*/, AcDbObjectId& /*ownerId*/, TCHAR* /*keyName*/) override {
    return S_OK;
  }

  // It has no type name, and leaves even the common names to the host.
  STDMETHODIMP GetDisplayName(DISPID /*dispid*/, BSTR* name) override { return name ? E_NOTIMPL : E_POINTER; }

  static Palette Describe() {
    const Rows rows = {
        {1, kData},
        {2, kGeneral},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
    };
    return {nullptr, rows, {.lists = DefaultGetPredefinedStrings}};
  }
};

OBJECT_ENTRY(ComStair, CComStair);

}  // namespace orvane
