// The flat slab (平板).
#include "common/EntityWrapper.h"
#include "kernel/Walls.h"
#include "typelib/walls.h"

namespace orvane {

// Offers a flat slab to the property palette. The elevation and the thickness go straight to the
// kernel's getters and setters, with no rule about their values added here.
class CComSlab : public EntityWrapper<IComSlab, TDbSlab> {
 public:
  PROPERTY(Elevation, Number(&TDbSlab::GetElevation, &TDbSlab::SetElevation));
  PROPERTY(Thickness, Number(&TDbSlab::GetThickness, &TDbSlab::SetThickness));
  PROPERTY(Scale, Scale());
  PROPERTY(LayoutRotation, LayoutRotation());
  PROPERTY(ShadowType, ShadowType());

  static Palette Describe() {
    // Ids 1 to 3 are the slab's own, while the dispid constants are shared with the other
    // entities.
    const Rows rows = {
        {1, kData, L"标高"},
        {2, kData, L"板厚"},
        {dispid::kScale, kGeneral},
        {3, kGeneral, L"布局转角"},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
    };
    return {L"平板", rows, {.lists = DefaultGetPredefinedStrings}};
  }
};

OBJECT_ENTRY(ComSlab, CComSlab);

}  // namespace orvane
