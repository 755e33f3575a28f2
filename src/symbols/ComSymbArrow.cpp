// The arrow note (箭头引注): an arrow with one or two texts.
#include "common/Points.h"
#include "symbols/SymbolFamily.h"

namespace orvane {
namespace {

using namespace symbols;

// At the end of the line; along it, in the middle; along it, up to its end.
constexpr Choices kAlignments{
    {L"在线端", TDbSymbArrow::kAtEnd}, {L"齐线中", TDbSymbArrow::kAlongMiddle}, {L"齐线端", TDbSymbArrow::kAlongEnd}};

bool IsTextInPlace(const TDbSymbArrow& note) {
  return BelowTolerance(note.GetTextLocation(kInDrawing).Distance2d(note.GetDefaultTextLocation()));
}

bool IsText2InPlace(const TDbSymbArrow& note) {
  return BelowTolerance(note.GetText2Location(kInDrawing).Distance2d(note.GetDefaultText2Location()));
}

bool AreTextsInPlace(const TDbSymbArrow& note) { return IsTextInPlace(note) && IsText2InPlace(note); }

// A text goes to its default place, unless that place would lie beyond the largest number: then it stays.
void PlaceText(TDbSymbArrow& note) {
  if (IsFinite(note.GetDefaultTextLocation())) note.SetTextLocation(note.GetDefaultTextLocation());
}
void PlaceText2(TDbSymbArrow& note) {
  if (IsFinite(note.GetDefaultText2Location())) note.SetText2Location(note.GetDefaultText2Location());
}

// A value on which the default places depend. A text that the user has dragged away stays where it is.
constexpr auto MovingTexts(auto access) {
  return Access(access.getter, [access](TDbSymbArrow& note, double value) {
    const bool textFollows = IsTextInPlace(note), text2Follows = IsText2InPlace(note);
    access.Set(note, value);
    if (textFollows) PlaceText(note);
    if (text2Follows) PlaceText2(note);
  });
}

// Any alignment text, also one outside the list, puts both texts back.
void PlaceTexts(TDbSymbArrow& note) {
  PlaceText(note);
  PlaceText2(note);
}

void SetText2(TDbSymbArrow& note, TextView text) {
  note.SetText2(text.c_str());
  note.SetShowText2(!note.GetText2().IsEmpty());
}

bool HasRoomForText2(const TDbSymbArrow& note) { return note.GetTextAlign() != TDbSymbArrow::kAtEnd; }

}  // namespace

class CComSymbArrow : public LayeredSymbolWrapper<IComSymbArrow, TDbSymbArrow> {
 public:
  PROPERTY(Height, Size(MovingTexts(kTextHeight)));
  PROPERTY(Alignment, Choice(kAlignments, &Entity::GetTextAlign, &Entity::SetTextAlign).Then(PlaceTexts));
  PROPERTY(Text, Text(&Entity::GetText, &Entity::SetText));
  PROPERTY(Text2, Text(&Entity::GetText2, SetText2));
  PROPERTY(ArrowSize, Size(OnPaper(&Entity::GetArrowSize, &Entity::SetArrowSize)));
  PROPERTY(Text2BaseRatio, Ratio(MovingTexts(kText2BaseRatio<Entity>)));

  static Palette Describe() {
    const Rows rows = {
        {1, kData, L"字高"},
        {2, kData, L"文字样式", kTextStyles},
        {3, kData, L"文字内容"},
        {4, kData, L"对齐方式", kAlignments},
        {5, kData, L"箭头大小"},
        {7, kData, L"文字图层", kHidden},
        {dispid::kScale, kGeneral},
        {6, kGeneral, L"布局转角"},
        {8, kData, L"距基线系数", ShownWhen(AreTextsInPlace)},
        {10, kData, L"文字内容2", ShownWhen(HasRoomForText2)},
        {11, kData, L"文字颜色"},
    };
    return {L"箭头引注", rows, SymbolSettings({.shown = kShownAfterCommon})};
  }
};

OBJECT_ENTRY(ComSymbArrow, CComSymbArrow);

}  // namespace orvane
