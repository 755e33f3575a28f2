// The north arrow (指北针). It has a text, but keeps it in members of its own.
#include "symbols/SymbolFamily.h"

namespace orvane {
namespace {

using namespace symbols;

constexpr auto kNorth = Degrees(&TDbSymbNorthThumb::GetRotation, &TDbSymbNorthThumb::SetRotation);

std::wstring GetNorth(const TDbSymbNorthThumb& arrow) { return FormatAngleText(kNorth.Get(arrow)); }

void SetNorth(TDbSymbNorthThumb& arrow, TextView text) { kNorth.Set(arrow, ParseNumber(text).value); }

}  // namespace

class CComSymbNorthThumb : public SymbolWrapper<IComSymbNorthThumb, TDbSymbNorthThumb> {
 public:
  PROPERTY(Text, Text(&Entity::GetText, &Entity::SetText));
  PROPERTY(FontStyle, TextStyle(&Entity::GetTextStyleId, &Entity::SetTextStyleId));
  PROPERTY(TextColor, Colour(&Entity::GetTextColor, &Entity::SetTextColor));
  PROPERTY(Height, Size(OnPaper(&Entity::GetTextHeight, &Entity::SetTextHeight)));
  PROPERTY(Rotation, Text(GetNorth, SetNorth).Checking(AfterOpen(ParsedStatus)));
  PROPERTY(Radius, Size(OnPaper(&Entity::GetRadius, &Entity::SetRadius)));

  static Palette Describe() {
    const Rows rows = {
        {33, kText, L"文字内容"},      {32, kText, L"文字样式", kTextStyles},
        {34, kText, L"文字颜色"},      {31, kText, L"字高"},
        {1, kAppearance, L"北向角度"}, {2, kAppearance, L"半径"},
        {dispid::kScale, kGeneral},    {3, kGeneral, L"布局转角"},
    };
    return {L"指北针", rows, SymbolSettings({.shown = HideShadowAndMaterial})};
  }
};

OBJECT_ENTRY(ComSymbNorthThumb, CComSymbNorthThumb);

}  // namespace orvane
