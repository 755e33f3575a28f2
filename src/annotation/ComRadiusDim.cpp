// The dimension of a diameter (直径标注) or of a radius (半径标注).
#include "common/EntityWrapper.h"
#include "kernel/Annotation.h"
#include "typelib/annotation.h"

namespace orvane {
namespace {

constexpr Choices kKindTexts = SwitchByPosition(L"直径", L"半径");  // diameter, radius

// Only a text that differs from the measured one counts as designated.
TWCString GetDesignatedText(const TDbRadiusDim& dimension) {
  const TWCString shown = dimension.GetText(nullptr);
  return shown == dimension.GetDefaultText() ? TWCString() : shown;
}

const wchar_t* TypeName(const TDbRadiusDim& dimension) { return dimension.IsDiameter() ? L"直径标注" : L"半径标注"; }

}  // namespace

class CComRadiusDim : public EntityWrapper<IComRadiusDim, TDbRadiusDim> {
 public:
  PROPERTY(DimStyle, DimStyle(&TDbRadiusDim::GetStyleId, &TDbRadiusDim::SetStyleId));
  PROPERTY(Scale, Scale());
  PROPERTY(DesText, Text(GetDesignatedText, &TDbRadiusDim::SetText));
  READONLY(Text, Text(&TDbRadiusDim::GetDefaultText));
  PROPERTY(RadiusType, Choice(kKindTexts, &TDbRadiusDim::IsDiameter, &TDbRadiusDim::SetDiameter));
  PROPERTY(LayoutRotation, LayoutRotation());

  static Palette Describe() {
    const Rows rows = {
        {1, kData, L"标注样式", kDimStyles},
        {2, kData, L"测量值"},
        {3, kData, L"替代文字"},
        {dispid::kScale, kGeneral},
        {4, kAppearance, L"圆径类型", kKindTexts},
        {5, kGeneral, L"布局转角"},
    };
    return {TypeName, rows, {.namesCategories = false, .shown = HideShadowAndMaterial}};
  }
};

OBJECT_ENTRY(ComRadiusDim, CComRadiusDim);

}  // namespace orvane
