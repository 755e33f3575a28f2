// The construction callout (做法标注). Its text stands at the end of the base line or on it, and then
//
//   base length = start gap + page width + end gap
//
// All four are negative for a line that runs to the left. The user sees and gives their magnitudes.
#include "symbols/SymbolFamily.h"
#include "symbols/TextWidth.h"

namespace orvane {
namespace {

using namespace symbols;

using Callout = TDbSymbComposing;

constexpr auto kBaseLength = OnPaper(&Callout::GetTextBaseLen, &Callout::SetTextBaseLen);
constexpr auto kPageWidth = OnPaper(&Callout::GetPageWidth, &Callout::SetPageWidth);
constexpr auto kStartRatio = OfTextHeight(&Callout::GetDist2Line, &Callout::SetDist2Line);

constexpr double kNegligible = 0.00001;

// The value in the direction of `reference`. A reference of 0 counts as negative.
double DirectedLike(double reference, double value) { return reference < kNegligible ? -value : value; }

bool IsOnLine(const Callout& callout) { return !callout.IsSideText(); }
double StartGap(const Callout& callout) { return callout.GetDist2Line(kOnPaper, kAsLength); }

// ---- Lengths. Each works out the page width that a text on the line then takes, and refuses, before anything is
// written, a width that has overflowed.

HRESULT CheckPageWidth(const Callout& callout, double width) { return IsOnLine(callout) ? Finite(width).status : S_OK; }

void SetWithPageWidth(Callout& callout, auto access, double value, double width) {
  access.Set(callout, value);
  if (IsOnLine(callout)) kPageWidth.Set(callout, width);
}

// The base line stays, and the gaps grow with the text. A text without height has no gaps to grow.
bool HasHeight(const Callout& callout) { return std::abs(callout.GetTextHeight()) >= kNegligible; }

double WidthAtHeight(const Callout& callout, double height) {
  const double length = kBaseLength.Get(callout), gaps = length - kPageWidth.Get(callout);
  return length - Scaled(gaps, height, callout.GetTextHeight());
}

HRESULT CheckHeight(const Callout& callout, double height) {
  return HasHeight(callout) ? CheckPageWidth(callout, WidthAtHeight(callout, height)) : S_OK;
}

void SetHeight(Callout& callout, double height) {
  if (HasHeight(callout)) {
    SetWithPageWidth(callout, kTextHeight, height, WidthAtHeight(callout, height));
  } else {
    kTextHeight.Set(callout, height);
  }
}

// The gaps stay.
double BaseLengthOf(const Callout& callout, double magnitude) {
  return DirectedLike(kBaseLength.Get(callout), magnitude);
}

double WidthAtBaseLength(const Callout& callout, double magnitude) {
  return kPageWidth.Get(callout) + (BaseLengthOf(callout, magnitude) - kBaseLength.Get(callout));
}

HRESULT CheckBaseLength(const Callout& callout, double magnitude) {
  return CheckPageWidth(callout, WidthAtBaseLength(callout, magnitude));
}

void SetBaseLength(Callout& callout, double magnitude) {
  SetWithPageWidth(callout, kBaseLength, BaseLengthOf(callout, magnitude), WidthAtBaseLength(callout, magnitude));
}

void SetPageWidth(Callout& callout, double magnitude) { kPageWidth.Set(callout, magnitude * callout.GetDistSymbol()); }

// The text gives up what the gap gains.
double StartRatioOf(const Callout& callout, double magnitude) {
  return DirectedLike(kStartRatio.Get(callout), magnitude);
}

double WidthAtStartRatio(const Callout& callout, double magnitude) {
  const double change = StartRatioOf(callout, magnitude) - kStartRatio.Get(callout);
  return kPageWidth.Get(callout) - change * callout.GetTextHeight();
}

HRESULT CheckStartRatio(const Callout& callout, double magnitude) {
  return CheckPageWidth(callout, WidthAtStartRatio(callout, magnitude));
}

void SetStartRatio(Callout& callout, double magnitude) {
  SetWithPageWidth(callout, kStartRatio, StartRatioOf(callout, magnitude), WidthAtStartRatio(callout, magnitude));
}

// The end gap as a multiple of the text height. A text at the end of the line has none.
std::wstring GetEndRatio(const Callout& callout) {
  if (!IsOnLine(callout)) return {};
  const double gap = kBaseLength.Get(callout) - kPageWidth.Get(callout) - StartGap(callout);
  const double height = callout.GetTextHeight();
  return FormatFixed(std::abs(height) < kNegligible ? 0 : std::abs(gap / height), 2);
}

double WidthAtEndRatio(const Callout& callout, double ratio) {
  const double room = kBaseLength.Get(callout) - StartGap(callout);
  return room - DirectedLike(room, ratio * callout.GetTextHeight());
}

// A text at the end of the line keeps its page width: the write is ignored, and not announced.
HRESULT CheckEndRatio(const Callout& callout, TextView text) {
  const auto [ratio, status] = ParseNumber(text);
  if (FAILED(status)) return status;
  return IsOnLine(callout) ? CheckPageWidth(callout, WidthAtEndRatio(callout, ratio)) : kIgnored;
}

void SetEndRatio(Callout& callout, TextView text) {
  kPageWidth.Set(callout, WidthAtEndRatio(callout, ParseNumber(text).value));
}

// ---- The text's side, type and alignment

constexpr Choices TextSideTexts = Switch(L"文字在线端", L"文字在线上");  // at the end of the line, on the line

// The line shrinks to a stub as long as the text is high.
void MoveTextToEnd(Callout& callout) {
  const bool wasOnLine = IsOnLine(callout);
  callout.SetSideText(true);
  const double stub = callout.GetTextHeight();
  if (wasOnLine) kBaseLength.Set(callout, kBaseLength.Get(callout) > 0 ? stub : -stub);
}

// The line that spans a text at the end of the line once it moves onto the line: the page width with the start gap on
// both sides, W + 2·D. Where twice the gap overflows, the line may still fit: then (W + D) + D.
double SpanningLine(const Callout& callout) {
  const double width = kPageWidth.Get(callout), gap = StartGap(callout);
  const double line = width + 2 * gap;
  return std::isfinite(line) ? line : width + gap + gap;
}

// A line that would overflow is refused.
HRESULT CheckTextSide(const Callout& callout, bool atEnd) {
  return atEnd || IsOnLine(callout) ? S_OK : Finite(SpanningLine(callout)).status;
}

void MoveTextOntoLine(Callout& callout) {
  if (!IsOnLine(callout)) {
    const double width = kPageWidth.Get(callout);
    kBaseLength.Set(callout, SpanningLine(callout));
    kPageWidth.Set(callout, width);
  }
  callout.SetSideText(false);
}

void SetTextSide(Callout& callout, bool atEnd) { atEnd ? MoveTextToEnd(callout) : MoveTextOntoLine(callout); }

// A multi-line text keeps its page width. A single-line one has none to keep, and gets one that holds it.
double MultiLineWidth(const Callout& callout) {
  const double held = kPageWidth.Get(callout);
  return held != 0 ? held : UnwrappedPageWidth(callout, callout.GetText()) * callout.GetDistSymbol();
}

using Alignment = TGGiExplodeDrawBase::TextAlignment;

// Left, right. The codes are those of a multi-line text; a single-line text has its own two.
constexpr Choices ComposingAlignTexts{{L"左对齐", Alignment::kLeft}, {L"右对齐", Alignment::kRight}};

Alignment GetAlignment(const Callout& callout) {
  const Alignment held = callout.GetAlignment();
  if (held == Alignment::kMiddleLeft) return Alignment::kLeft;
  return held == Alignment::kMiddleRight ? Alignment::kRight : held;
}

void SetAlignment(Callout& callout, Alignment side) {
  const Alignment singleLine = side == Alignment::kLeft ? Alignment::kMiddleLeft : Alignment::kMiddleRight;
  callout.SetAlignment(callout.IsText() ? singleLine : side);
}

}  // namespace

class CComSymbComposing : public LayeredSymbolWrapper<IComSymbComposing, Callout> {
 public:
  PROPERTY(Height, Size(&Callout::GetTextHeight, SetHeight).Checking(CheckHeight));
  PROPERTY(Alignment, Choice(ComposingAlignTexts, GetAlignment, SetAlignment));
  PROPERTY(Text, Text(&Callout::GetText, &Callout::SetText));
  PROPERTY(TextSide, Choice(TextSideTexts, &Callout::IsSideText, SetTextSide)
                         .Checking(CheckTextSide)
                         .Then(&Callout::SetAlignBySymbol));
  PROPERTY(ParagraphSpace, Ratio(OfTextHeight(&Callout::GetParagraphSpace, &Callout::SetParagraphSpace)));
  PROPERTY(LineSpace, Ratio(OfTextHeight(&Callout::GetLineSpace, &Callout::SetLineSpace)));
  PROPERTY(Text2BaseRatio, Ratio(kText2BaseRatio<Callout>));
  PROPERTY(TextType, TextType(&Callout::IsText, kPageWidth, MultiLineWidth).Then(&Callout::SetAlignBySymbol));
  PROPERTY(TextBaseLen, Size(Magnitude(kBaseLength.getter, SetBaseLength)).Checking(CheckBaseLength));
  PROPERTY(Dist2Line, Ratio(Magnitude(kStartRatio.getter, SetStartRatio)).Checking(CheckStartRatio));
  PROPERTY(PageWidth, Size(Magnitude(kPageWidth.getter, SetPageWidth)));
  PROPERTY(Space, Text(GetEndRatio, SetEndRatio).Checking(CheckEndRatio));
  PROPERTY(CirPointSize, Size(&Callout::GetCirPointSize, &Callout::SetCirPointSize));

  static Palette Describe() {
    const Rows rows = {
        {1, kText, L"字高"},
        {13, kText, L"对齐方式", ComposingAlignTexts, kHidden},
        {2, kText, L"文字样式", kTextStyles},
        {3, kText, L"文字内容"},
        {4, kText, L"文字位置", TextSideTexts},
        {6, kAppearance, L"段距系数"},
        {8, kAppearance, L"行距系数"},
        {11, kAppearance, L"距基线系数", ShownWhen(IsOnLine)},
        {9, kText, L"文字类型", TextTypeTexts, EditableUnless(IsOnLine)},
        {12, kAppearance, L"线长"},
        {16, kAppearance, L"起始距离系数"},
        {10, kText, L"页宽", ShownUnless(IsOnLine), EditableUnless(&Callout::IsText)},
        {14, kAppearance, L"末端距离系数", ShownWhen(IsOnLine)},
        {7, kText, L"文字图层", kHidden},
        {17, kText, L"文字颜色"},
        {18, kAppearance, L"圆点大小", ShownWhen(&Callout::HasOtherPoint)},
        {5, kUnmapped, L"布局转角"},
    };
    return {L"做法标注", rows, SymbolSettings({.editable = kEditableOnceOpen, .shown = kShownOnceOpen})};
  }
};

OBJECT_ENTRY(ComSymbComposing, CComSymbComposing);

}  // namespace orvane
