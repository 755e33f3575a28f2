// The leader note (引出标注): a leader with a text above its line and one below.
#include "symbols/SymbolFamily.h"
#include "symbols/TextWidth.h"

namespace orvane {
namespace {

using namespace symbols;

using Note = TDbSymbMultiLeader;

// Arrow, dot, none, cross.
constexpr Choices kArrowStyles{
    {L"箭头", Note::kArrow}, {L"点", Note::kDot}, {L"无", Note::kNone}, {L"十字", Note::kCross}};

constexpr auto kUpperWidth = OnPaper(&Note::GetPageWidth, &Note::SetPageWidth);
constexpr auto kLowerWidth = OnPaper(&Note::GetPageWidth2, &Note::SetPageWidth2);

// A multi-line text keeps its page width. A single-line one has none to keep, and gets one that holds it.
constexpr auto TypeOf(auto text, auto isSingleLine, auto pageWidth) {
  return TextType(isSingleLine, pageWidth, [=](const Note& note) {
    const double held = pageWidth.Get(note);
    return held != 0 ? held : UnwrappedPageWidth(note, std::invoke(text, note));
  });
}

}  // namespace

class CComSymbMultiLeader : public LayeredSymbolWrapper<IComSymbMultiLeader, Note> {
 public:
  PROPERTY(Height, Size(kTextHeight));
  PROPERTY(ArrowStyle, Choice(kArrowStyles, &Note::GetArrow, &Note::SetArrow));
  PROPERTY(UpText, Text(&Note::GetText1, &Note::SetText1));
  PROPERTY(DownText, Text(&Note::GetText2, &Note::SetText2));
  PROPERTY(Text2BaseRatio, Ratio(kText2BaseRatio<Note>));
  PROPERTY(AlignType, Choice(kLeaderAlignments<Note>, &Note::GetTextAlign, &Note::SetTextAlign));
  PROPERTY(UpTextType, TypeOf(&Note::GetText1, &Note::IsUpText, kUpperWidth));
  PROPERTY(UpPageWidth, Size(Magnitude(kUpperWidth)));
  PROPERTY(DownTextType, TypeOf(&Note::GetText2, &Note::IsDownText, kLowerWidth));
  PROPERTY(DownPageWidth, Size(Magnitude(kLowerWidth)));

  static Palette Describe() {
    const Rows rows = {
        {1, kData, L"字高"},
        {2, kData, L"文字样式", kTextStyles},
        {3, kData, L"箭头样式", kArrowStyles},
        {4, kData, L"上标文字"},
        {5, kData, L"下标文字"},
        {dispid::kScale, kGeneral},
        {6, kGeneral, L"布局转角"},
        {7, kData, L"文字图层", kHidden},
        {8, kData, L"距基线系数"},
        {9, kData, L"对齐方式", kLeaderAlignments<Note>},
        {10, kData, L"上标文字类型", TextTypeTexts},
        {12, kData, L"上标页宽", EditableUnless(&Note::IsUpText)},
        {11, kData, L"下标文字类型", TextTypeTexts},
        {13, kData, L"下标页宽", EditableUnless(&Note::IsDownText)},
        {14, kData, L"文字颜色"},
    };
    return {L"引出标注", rows, SymbolSettings({.editable = kEditableOnceOpen, .shown = HideShadowAndMaterial})};
  }
};

OBJECT_ENTRY(ComSymbMultiLeader, CComSymbMultiLeader);

}  // namespace orvane
