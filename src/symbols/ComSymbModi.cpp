// The revision cloud (云线), which may show the edition of its change.
#include "symbols/SymbolFamily.h"

namespace orvane {
namespace {

using namespace symbols;

constexpr const Choices& ShowEditionTexts = kYesFirst;

void Redraw(TDbSymbModi& cloud) { cloud.recordGraphicsModified(true); }

}  // namespace

class CComSymbModi : public TextSymbolWrapper<IComSymbModi, TDbSymbModi> {
 public:
  PROPERTY(EditText, Choice(ShowEditionTexts, &Entity::GetIsShowEdition, &Entity::SetIsShowEdition).Then(Redraw));
  PROPERTY(TextStyle, FontStyle());
  PROPERTY(TextContent, Text(&Entity::GetEditionText, &Entity::SetEditionText));
  PROPERTY(TextHeight, Size(kTextHeight));

  static Palette Describe() {
    constexpr ShownWhen kWithEdition{&Entity::GetIsShowEdition};
    const Rows rows = {
        {dispid::kScale, kGeneral},
        {9, kGeneral, L"布局转角"},
        {10, kText, L"修改版次", ShowEditionTexts},
        {11, kText, L"字高", kWithEdition},
        {12, kText, L"文字颜色", kWithEdition},
        {13, kText, L"文字样式", kTextStyles, kWithEdition},
        {14, kText, L"文字内容", kWithEdition},
    };
    constexpr FlagQuery kShown{.otherwise = Fallback::kUntouched, .opens = Opens::kFirst, .unopenable = E_ACCESSDENIED};
    return {L"云线", rows, SymbolSettings({.shown = kShown})};
  }
};

OBJECT_ENTRY(ComSymbModi, CComSymbModi);

}  // namespace orvane
