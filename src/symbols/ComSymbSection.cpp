// The section mark (剖面剖切, or 断面剖切 without a view line). Either end may name the drawing that shows the section.
#include "common/Configuration.h"
#include "symbols/SymbolFamily.h"

#undef DrawText  // the system's macro would rename the property

namespace orvane {
namespace {

using namespace symbols;

using Mark = TDbSymbSection;

constexpr Choices kSectionTypes = Choices{{L"断面剖切", 0}, {L"剖面剖切", 1}, OtherCookie(E_NOTIMPL)}.PickedAsNumber();

const wchar_t* TypeName(const Mark& mark) { return mark.HasViewLine() ? L"剖面剖切" : L"断面剖切"; }

// ---- The drawing index

enum Ends { kNeither = 0, kStart = 1, kEnd = 2, kBoth = kStart | kEnd };

constexpr Choices kIndexEnds{{L"两端", kBoth}, {L"始端", kStart}, {L"末端", kEnd}};

// Along the cutting line, along the view line.
constexpr Choices kIndexDirections = OffOn(L"沿剖切位置线", L"沿剖视位置线").With(OtherText(L"沿剖视位置线"));

int GetIndexEnds(const Mark& mark) {
  return (mark.GetIsHasIndexS() ? kStart : kNeither) | (mark.GetIsHasIndexE() ? kEnd : kNeither);
}

void SetIndexEnds(Mark& mark, int ends) {
  mark.SetIsHasIndexS((ends & kStart) != 0);
  mark.SetIsHasIndexE((ends & kEnd) != 0);
}

bool HasIndex(const Mark& mark) { return GetIndexEnds(mark) != kNeither; }
void ShowIndex(Mark& mark, bool shown) { SetIndexEnds(mark, shown ? kBoth : kNeither); }

double GetDefaultText2BaseRatio() { return DrawingDefault(&TDbConfig::text2BaseRatio, g_nText2BaseRatio); }

double GetIndexRatio(const Mark& mark) {
  constexpr double kAsDrawing = -1000;
  const double own = mark.GetText2BaseRatios();
  return own == kAsDrawing ? GetDefaultText2BaseRatio() : own;
}

}  // namespace

class CComSymbSection : public LayeredSymbolWrapper<IComSymbSection, Mark> {
 public:
  PROPERTY(Height, Size(kTextHeight));
  PROPERTY(Text, Text(&Mark::GetText, &Mark::SetText));
  PROPERTY(IsShowIndex, Choice(kYesFirst, HasIndex, ShowIndex));
  PROPERTY(DrawHeight, Size(&Mark::GetIndexHeight, &Mark::SetIndexHeight));
  PROPERTY(DrawText, Text(&Mark::GetDrawingIndex, &Mark::SetDrawingIndex));
  PROPERTY(DrawStyle, TextStyle(&Mark::GetIndexStyleId, &Mark::SetIndexStyleId));
  PROPERTY(DrawLocal, Choice(kIndexEnds, GetIndexEnds, SetIndexEnds));
  PROPERTY(DrawDirect, Choice(kIndexDirections, &Mark::GetDimDirection, &Mark::SetDimDirection));
  PROPERTY(DrawModulus, NumberAsText(1, GetIndexRatio, &Mark::SetText2BaseRatios));
  PROPERTY(SectionType, Number(&Mark::HasViewLine, &Mark::SetViewLine));

  static Palette Describe() {
    const Rows rows = {
        {1, kData, L"编号文字字高"},
        {2, kData, L"编号"},
        {3, kData, L"编号文字样式", kTextStyles},
        {dispid::kScale, kGeneral},
        {4, kGeneral, L"布局转角"},
        {5, kData, L"文字图层", kHidden},
        {8, kData, L"图号文字字高", ShownWhen(HasIndex)},
        {9, kData, L"图号文字样式", kTextStyles, ShownWhen(HasIndex)},
        {10, kData, L"图号", ShownWhen(HasIndex)},
        {11, kData, L"图号标注位置", kIndexEnds, ShownWhen(HasIndex)},
        {12, kData, L"图号标注方向", kIndexDirections, ShownWhen(HasIndex)},
        {13, kData, L"距基线系数", ShownWhen(HasIndex)},
        {14, kData, L"是否显示图号", kYesFirst},
        {6, kData, L"剖切类型", kSectionTypes},
        {7, kData, L"文字颜色"},
    };
    constexpr FlagQuery kShown{.otherwise = Fallback::kUntouched,
                               .opens = Opens::kFirst,
                               .unopenable = E_ACCESSDENIED,
                               .hidesShadowAndMaterial = true};
    return {TypeName, rows, SymbolSettings({.shown = kShown})};
  }
};

OBJECT_ENTRY(ComSymbSection, CComSymbSection);

}  // namespace orvane
