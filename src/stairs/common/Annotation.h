// What a stair of several flights, or an escalator, writes on the plan: the arrow and its two texts.
#pragma once

#include "common/EntityWrapper.h"
#include "stairs/common/ValueLists.h"

namespace orvane::stairs {

// One decimal. A text of more than 15 bytes is not read, where a character outside ASCII counts as two.
struct TextHeightCodec : codecs::NumberAsText {
  static Result<double> Decode(BSTR text) {
    constexpr size_t kMostBytes = 15;
    const TextView view = text;
    const size_t bytes = view.size() + std::ranges::count_if(view, [](wchar_t character) { return character > 0x7F; });
    return bytes > kMostBytes ? kKeepValue : ParseNumber(view);
  }
};

constexpr auto TextHeight(auto... access) {
  return MakeForm(TextHeightCodec{{.decimals = 1}}, access...).Ignoring(AfterOpen([](double height) {
    return height <= 0;
  }));
}

// ---- For the palette

inline constexpr auto IsRamp = [](const auto& stair) { return stair.IsAscent() != 0; };
inline constexpr auto HasArrow = [](const auto& stair) { return stair.IsArrow() != 0; };
inline constexpr auto HasUpText = [](const auto& stair) {
  return HasArrow(stair) && stair.GetStairFlag() != kTopFloor;
};
inline constexpr auto HasDownText = [](const auto& stair) {
  return HasArrow(stair) && stair.GetStairFlag() != kFirstFloor;
};

// Every stair opens its entity before it looks at the dispid, and leaves to the host what it has no rule for.
inline constexpr PaletteSettings kStairPalette = {.editable = {.opens = Opens::kFirst},
                                                  .shown = {.opens = Opens::kFirst}};

// The properties of the annotation, and those that every such stair has beside it.
template <class Interface, class Entity>
class AnnotatedStairWrapper : public EntityWrapper<Interface, Entity> {
 public:
  PROPERTY(Scale, Scale());
  PROPERTY(LayoutRotation, LayoutRotation());
  PROPERTY(ShadowType, ShadowType());
  PROPERTY(ViewCtrl, Number(&Entity::ViewControl));
  PROPERTY(TextHeight, TextHeight(&Entity::GetTextHeight, &Entity::SetTextHeight));
  PROPERTY(FontStyle, TextStyle(&Entity::GetTextStyle, &Entity::SetTextStyle));
  PROPERTY(TextUp, Text(&Entity::GetTextUp, &Entity::SetTextUp));
  PROPERTY(TextDown, Text(&Entity::GetTextDown, &Entity::SetTextDown));
  PROPERTY(StepLayer, Layer(&Entity::GetLayerStep3d, &Entity::SetLayerStep3d));
  PROPERTY(TextLayer, Layer(&Entity::GetLayerText, &Entity::SetLayerText));
  PROPERTY(ArrowLayer, Layer(&Entity::GetLayerArrow, &Entity::SetLayerArrow));
};

}  // namespace orvane::stairs
