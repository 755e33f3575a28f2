// What single-line and multi-line texts have in common.
#pragma once

#include "common/EntityWrapper.h"
#include "kernel/Texts.h"

namespace orvane {

constexpr auto TextAlignment(const Choices& list) {
  return Choice(list, &TDbText::GetAlignment, &TDbText::SetAlignment);
}

template <class Interface, class Entity>
class TextWrapper : public EntityWrapper<Interface, Entity> {
 public:
  PROPERTY(Rotation, Angle(&TDbText::GetRotation, &TDbText::SetRotation));
  PROPERTY(Scale, Scale());
  PROPERTY(LayoutRotation, LayoutRotation());

  // Either wrapper sets the style of either kind of text.
  READONLY(TextStyle, TextStyle(&TDbText::GetStyleId, &TDbText::SetStyleId));
  STDMETHODIMP put_TextStyle(BSTR name) override { return this->template Put<TDbText>(TextStyleForm(), name); }

 protected:
  static PaletteOf<Entity> DescribeText(const wchar_t* typeName, const Choices& alignments,
                                        const PaletteRows<Entity>& ownRows) {
    const PaletteRows<Entity> rows = {
        {1, kData, L"字高"},
        {2, kData, L"对齐方式", alignments},
        {3, kData, L"转角"},
        {4, kData, L"文字样式", kTextStyles},
    };
    return {typeName, rows + ownRows, {.namesCategories = false, .shown = HideShadowAndMaterial}};
  }
};

}  // namespace orvane
