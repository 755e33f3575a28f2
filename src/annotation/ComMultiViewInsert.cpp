// The multi-view block (多视图块).
#include "common/EntityWrapper.h"
#include "kernel/Annotation.h"
#include "typelib/annotation.h"

namespace orvane {
namespace {

// The kernel takes the three factors only together.
constexpr auto ScaleFactor(double AcGeScale3d::*axis) {
  return Number([axis](const TDbMultiViewInsert& block) { return block.GetScaleFactors().*axis; },
                [axis](TDbMultiViewInsert& block, double factor) {
                  AcGeScale3d factors = block.GetScaleFactors();
                  factors.*axis = factor;
                  block.SetScaleFactors(factors);
                });
}

}  // namespace

class CComMultiViewInsert : public EntityWrapper<IComMultiViewInsert, TDbMultiViewInsert> {
 public:
  PROPERTY(Scale, Scale());
  PROPERTY(LayoutRotation, LayoutRotation());
  PROPERTY(Rotation, Angle(&TDbMultiViewInsert::GetRotation, &TDbMultiViewInsert::SetRotation));
  PROPERTY(ScaleX, ScaleFactor(&AcGeScale3d::sx));
  PROPERTY(ScaleY, ScaleFactor(&AcGeScale3d::sy));
  PROPERTY(ScaleZ, ScaleFactor(&AcGeScale3d::sz));
  PROPERTY(ShadowType, ShadowType());

  static Palette Describe() {
    const Rows rows = {
        {dispid::kScale, kGeneral},
        {31, kGeneral, L"布局转角"},
        {1, kData, L"转角"},
        {2, kData, L"比例X"},
        {3, kData, L"比例Y"},
        {4, kData, L"比例Z"},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
    };
    return {L"多视图块", rows, {.editable = {.otherwise = Fallback::kHost}}};
  }
};

OBJECT_ENTRY(ComMultiViewInsert, CComMultiViewInsert);

}  // namespace orvane
