// The continuous dimension (连续标注).
#include "common/EntityWrapper.h"
#include "kernel/Annotation.h"
#include "typelib/annotation.h"

namespace orvane {
namespace {

constexpr Choices kAssociateTexts = Switch(L"启用", L"禁用");  // enabled, disabled

// The kernel would move the dimension line with the scale.
void SetScaleKeepingLine(TDbDimension2& dimension, double scale) {
  const double distance = dimension.GetDist2DimLine(kInDrawing);
  dimension.SetPScale(scale);
  dimension.SetDist2DimLine(distance, kInDrawing);
}

}  // namespace

class CComDimension : public EntityWrapper<IComDimension, TDbDimension2> {
 public:
  PROPERTY(DimStyle, DimStyle(&TDbDimension2::GetStyleId, &TDbDimension2::SetStyleId));
  PROPERTY(Scale, Number(&TDbDimension2::GetPScale, SetScaleKeepingLine));
  PROPERTY(LayoutRotation, LayoutRotation());
  PROPERTY(Associate, Choice(kAssociateTexts, &TDbDimension2::IsAssociate, &TDbDimension2::SetAssociate));

  static Palette Describe() {
    const Rows rows = {
        {1, kData, L"标注样式", kDimStyles},
        {3, kData, L"尺寸联动", kAssociateTexts},
        {dispid::kScale, kGeneral},
        {2, kGeneral, L"布局转角"},
    };
    return {L"连续标注", rows, {.namesCategories = false, .shown = HideShadowAndMaterial}};
  }
};

OBJECT_ENTRY(ComDimension, CComDimension);

}  // namespace orvane
