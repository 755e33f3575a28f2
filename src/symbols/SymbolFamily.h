// What the annotation symbols have in common. The same property often has another name in the next class, so most of
// it is shared as forms.
#pragma once

#include "common/EntityWrapper.h"
#include "kernel/Symbols.h"
#include "typelib/symbols.h"

namespace orvane::symbols {

// ---- Sizes and ratios, which travel as texts. None is checked: zero and negative ones are stored.

inline constexpr int kAsRatio = 0, kAsLength = 1;

// A size as it is plotted.
constexpr auto OnPaper(auto getter, auto setter) { return With(getter, setter, kOnPaper); }

// A distance as a multiple of the text height.
constexpr auto OfTextHeight(auto getter, auto setter) {
  return Access([getter](auto& symbol) { return std::invoke(getter, symbol, kOnPaper, kAsRatio); },
                [setter](auto& symbol, double ratio) { std::invoke(setter, symbol, ratio, kOnPaper); });
}

// Reads without the sign in which the kernel keeps a direction.
constexpr auto Magnitude(auto... value) {
  return Access([access = Access(value...)](auto& symbol) { return std::abs(access.Get(symbol)); },
                Access(value...).setter);
}

constexpr auto Size(auto... access) { return NumberAsText(1, access...); }
constexpr auto Ratio(auto... access) { return NumberAsText(2, access...); }

constexpr auto Diameter(auto... radius) {
  return Size([access = Access(radius...)](auto& symbol) { return 2 * access.Get(symbol); },
              [access = Access(radius...)](auto& symbol, double diameter) { return access.Set(symbol, diameter / 2); });
}

// ---- Texts

inline constexpr auto kTextHeight = Access(&TDbSymbWithText::GetTextHeight, &TDbSymbWithText::SetTextHeight);

template <class Entity>
inline constexpr auto kText2BaseRatio = OfTextHeight(&Entity::GetText2BaseRatio, &Entity::SetText2BaseRatio);

constexpr auto FontStyle() { return TextStyle(&TDbSymbWithText::GetTextStyleId, &TDbSymbWithText::SetTextStyleId); }

inline constexpr Choices TextTypeTexts = Switch(L"单行文字", L"多行文字");  // single-line, multi-line

// A text becomes single-line by a page width of 0, and multi-line by the one that `multiLineWidth` gives.
constexpr auto TextType(auto isSingleLine, auto pageWidth, auto multiLineWidth) {
  return Choice(TextTypeTexts, isSingleLine, [=](auto& symbol, bool singleLine) {
    return pageWidth.Set(symbol, singleLine ? 0.0 : multiLineWidth(symbol));
  });
}

// Texts along a leader stand at its start, in its middle or at its end.
template <class Entity>
inline constexpr Choices kLeaderAlignments{
    {L"始端对齐", Entity::kStart}, {L"居中对齐", Entity::kMiddle}, {L"末端对齐", Entity::kEnd}};

// ---- The palette

// As kYesNo, but "是" (yes) has cookie 0.
inline constexpr Choices kYesFirst = OnOff(L"是", L"否").Renumbered().With(OtherText(L"否"));

// For the classes that open their entity whatever the dispid.
inline constexpr FlagQuery kEditableOnceOpen{.opens = Opens::kFirst};
inline constexpr FlagQuery kShownOnceOpen{.opens = Opens::kFirst, .hidesShadowAndMaterial = true};

// For those that hide the shadow display and the material before they open it.
inline constexpr FlagQuery kShownAfterCommon{.opens = Opens::kAfterCommon, .hidesShadowAndMaterial = true};

// The host names the categories of every symbol.
constexpr PaletteSettings SymbolSettings(PaletteSettings settings) {
  settings.namesCategories = false;
  return settings;
}

// ---- The wrappers' bases

template <class Interface, class Entity>
class SymbolWrapper : public EntityWrapper<Interface, Entity> {
 public:
  PROPERTY(Scale, Scale());
  PROPERTY(LayoutRotation, LayoutRotation());
};

template <class Interface, class Entity>
class TextSymbolWrapper : public SymbolWrapper<Interface, Entity> {
 public:
  PROPERTY(TextColor, Colour(&TDbSymbWithText::textColor));
};

// The eight symbols that keep their texts on a layer of their own. The palette never shows that layer.
template <class Interface, class Entity>
class LayeredSymbolWrapper : public TextSymbolWrapper<Interface, Entity> {
 public:
  PROPERTY(FontStyle, FontStyle());
  PROPERTY(TextLayer, Layer(&TDbSymbWithText::GetTextLayerId, &TDbSymbWithText::SetTextLayerId));
};

}  // namespace orvane::symbols
