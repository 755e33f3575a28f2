// The interior-view symbol (内视符号).
#include <cwctype>

#include "common/CircleText.h"
#include "symbols/SymbolFamily.h"

namespace orvane {
namespace {

using namespace symbols;

// White space is stored like any text, but is no drawing number.
void SetDrawingLabel(TDbInSight& symbol, TextView text) {
  symbol.SetMapNoText(text.c_str());
  symbol.hasMapNo = !std::ranges::all_of(TextView(symbol.mapNoText), std::iswspace);
}

bool IsOldStyle(const TDbInSight& symbol) { return symbol.GetTrueTextStyle() == kOldCircleStyle; }

}  // namespace

class CComSymbInSight : public LayeredSymbolWrapper<IComSymbInSight, TDbInSight> {
 public:
  PROPERTY(IndexLabel, Text(&Entity::numberText, &Entity::SetNumberText));
  PROPERTY(DrawingLabel, Text(&Entity::mapNoText, SetDrawingLabel));
  PROPERTY(Diameter, Diameter(&Entity::radius, &Entity::SetRadius));
  PROPERTY(TextRatio, NumberAsText(1, &Entity::GetTextRatio, &Entity::SetTextRatio));

  static Palette Describe() {
    const Rows rows = {
        {4, kGeneral, L"布局转角"},
        {dispid::kScale, kGeneral},
        {3, kData, L"编号"},
        {2, kData, L"图号"},
        {5, kData, L"圆圈直径"},
        {1, kData, L"文字样式", kTextStyles},
        {7, kData, L"文字图层", kHidden},
        {13, kData, L"文字颜色"},
        {12, kData, L"文字字高系数", ShownUnless(IsOldStyle)},
    };
    return {L"内视符号", rows, SymbolSettings({.editable = kEditableOnceOpen, .shown = kShownOnceOpen})};
  }
};

OBJECT_ENTRY(ComSymbInSight, CComSymbInSight);

}  // namespace orvane
