// The title of a drawing (图名标注), with or without a text for its scale.
#include "common/EntityWrapper.h"
#include "kernel/Annotation.h"
#include "typelib/annotation.h"

namespace orvane {
namespace {

// By the national standard, or traditional.
constexpr Choices kMannerTexts = OffOn(L"国标", L"传统").With(AnyOther(L"传统"));

constexpr EditableWhen kWhileScaleIsShown{&TDbDrawingName::showsScale};

}  // namespace

class CComDrawingName : public EntityWrapper<IComDrawingName, TDbDrawingName> {
 public:
  PROPERTY(NameText, Text(&TDbDrawingName::nameText));
  PROPERTY(NameStyle, TextStyle(&TDbDrawingName::nameStyle));
  PROPERTY(NameHeight, NumberAsText(1, &TDbDrawingName::nameHeight));
  PROPERTY(ScaleText, Text(&TDbDrawingName::scaleText));
  PROPERTY(ScaleStyle, TextStyle(&TDbDrawingName::scaleStyle));
  PROPERTY(ScaleHeight, NumberAsText(1, &TDbDrawingName::scaleHeight));
  PROPERTY(SpaceCoef, NumberAsText(2, &TDbDrawingName::spacing));
  PROPERTY(DimStyle, Choice(kMannerTexts, &TDbDrawingName::isTraditional));
  PROPERTY(TextColor, Colour(&TDbDrawingName::textColor));
  PROPERTY(ShowScale, Choice(kYesNo, &TDbDrawingName::showsScale));
  PROPERTY(Scale, Scale());
  PROPERTY(LayoutRotation, LayoutRotation());

  static Palette Describe() {
    const Rows rows = {
        {1, kData, L"图名文字"},
        {2, kData, L"图名样式", kTextStyles},
        {3, kData, L"图名高度"},
        {4, kData, L"比例文字", kWhileScaleIsShown},
        {5, kData, L"比例样式", kTextStyles, kWhileScaleIsShown},
        {6, kData, L"比例高度", kWhileScaleIsShown},
        {8, kData, L"间距系数"},
        {9, kData, L"标注样式", kMannerTexts},
        {10, kData, L"显示比例", kYesNo},
        {dispid::kScale, kGeneral},
        {11, kGeneral, L"布局转角"},
        {12, kData, L"文字颜色"},
    };
    constexpr FlagQuery kEditable{.opens = Opens::kFirst};
    return {L"图名标注", rows, {.namesCategories = false, .editable = kEditable, .shown = HideShadowAndMaterial}};
  }
};

OBJECT_ENTRY(ComDrawingName, CComDrawingName);

}  // namespace orvane
