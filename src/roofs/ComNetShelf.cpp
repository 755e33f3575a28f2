// The space truss (三维网架): spheres joined by bars.
#include "common/EntityWrapper.h"
#include "kernel/Surfaces.h"
#include "typelib/roofs.h"

namespace orvane {

// Publishes a space truss as properties and describes its palette page. The truss's own properties
// join a kernel getter to its setter, the others take shared forms such as Scale(), and Describe
// lists the rows by dispid, so a property that is to appear in the palette needs a row there as
// well.
class CComNetShelf : public EntityWrapper<IComNetShelf, TDbNetshelf> {
 public:
  PROPERTY(SphereLayer, Layer(&TDbNetshelf::GetLayerSphere, &TDbNetshelf::SetLayerSphere));
  PROPERTY(MonoSphere, Choice(kYesNo, &TDbNetshelf::IsMonoAdded, &TDbNetshelf::SetMonoAdded));
  PROPERTY(SphereRadius, Number(&TDbNetshelf::GetRadiusSphere, &TDbNetshelf::SetRadiusSphere));
  PROPERTY(PoleRadius, Number(&TDbNetshelf::GetRadiusPole, &TDbNetshelf::SetRadiusPole));
  PROPERTY(Scale, Scale());
  PROPERTY(LayoutRotation, LayoutRotation());
  PROPERTY(ShadowType, ShadowType());

  static Palette Describe() {
    const Rows rows = {
        {1, kAppearance, L"球图层"},
        {2, kData, L"单杆加球", kYesNo},
        {3, kData, L"球半径"},
        {4, kData, L"杆半径"},
        {dispid::kScale, kGeneral},
        {31, kGeneral, L"布局转角"},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
    };
    // No row above states its own rule for being editable, so the fallback applies to the whole
    // list.
    return {L"三维网架", rows, {.editable = {.otherwise = Fallback::kHost}}};
  }
};

OBJECT_ENTRY(ComNetShelf, CComNetShelf);

}  // namespace orvane
