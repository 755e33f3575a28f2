// The index pointer (指向索引) or section index (剖切索引): a numbered circle on a leader, with a note above the line
// and one below.
#include "symbols/IndexFamily.h"
#include "symbols/TextWidth.h"

namespace orvane {
namespace {

using namespace symbols;

using Pointer = TDbSymbIndexPointer;

constexpr DISPID kTextLayer = 9;

// ---- The two notes

constexpr bool kUpper = true, kLower = false;
constexpr int kSpareDigits = 1;

constexpr auto IsSingleLine(bool note) {
  return [note](const Pointer& pointer) { return pointer.IsSingleLineText(note); };
}

constexpr auto PageWidthOf(bool note, int measure) {
  return note == kUpper ? With(&Pointer::GetTextWidthUp, &Pointer::SetTextWidthUp, measure)
                        : With(&Pointer::GetTextWidthDown, &Pointer::SetTextWidthDown, measure);
}

// Even a note that is multi-line already takes the width that the kernel finds for it.
constexpr auto TypeOf(bool note) {
  return TextType(IsSingleLine(note), PageWidthOf(note, kInDrawing),
                  [note](const Pointer& pointer) { return pointer.GetTextRelWidth(note, kSpareDigits); });
}

double WidthOf(const Pointer& pointer, bool note) {
  const TWCString text = note == kUpper ? pointer.GetText1() : pointer.GetText2();
  const AcDbObjectId style = pointer.GetDimTextStyle();
  const double height = pointer.GetTextHeight();
  if (pointer.IsSingleLineText(note)) return CalcSingleLineTextLen(text, style, height, kOnPaper);
  return MeasureMTextWidth(text, style, height, PageWidthOf(note, kOnPaper).Get(pointer), kSpareDigits);
}

// ---- The extension line

enum DimPos { kLineOff, kLineOn };

bool HasExtendLine(const Pointer& pointer) { return pointer.GetDimPos() == kLineOn; }

// Lengthens the line to carry the wider note, and never shortens it. At scale 0 the notes have no plotted width.
void FitExtendLine(Pointer& pointer) {
  const double plotted = std::max(WidthOf(pointer, kUpper), WidthOf(pointer, kLower)) / pointer.GetPScale();
  const double length = std::max(std::isfinite(plotted) ? plotted : 0, g_dIndexPointerBaseLen);
  if (length > pointer.GetExtendLineLen(kOnPaper)) pointer.SetExtendLineLen(length, kOnPaper);
}

void Refit(Pointer& pointer) {
  if (HasExtendLine(pointer)) FitExtendLine(pointer);
}

void SetExtendLine(Pointer& pointer, bool on) {
  if (!on) {
    pointer.SetExtendLineLen(0, kOnPaper);
  } else if (pointer.GetDimPos() == kLineOff) {
    FitExtendLine(pointer);
  }
  pointer.SetDimPos(on ? kLineOn : kLineOff);
}

// ---- The circle

double GetTextRatio(const Pointer& pointer) { return pointer.GetTextRatio(kOnPaper); }
bool IsOldStyle(const Pointer& pointer) { return pointer.IsOldStyle() == kOldCircleStyle; }

const wchar_t* TypeName(const Pointer& pointer) { return pointer.IsIndexPointer() ? L"指向索引" : L"剖切索引"; }

}  // namespace

class CComSymbIndex : public IndexWrapper<IComSymbIndex, Pointer> {
 public:
  PROPERTY(Height, Size(kTextHeight).Then(Refit));
  PROPERTY(DimStyle, TextStyle(&Pointer::GetDimTextStyle, &Pointer::SetDimTextStyle).Then(Refit));
  PROPERTY(UpText, Text(&Pointer::GetText1, &Pointer::SetText1));
  PROPERTY(DownText, Text(&Pointer::GetText2, &Pointer::SetText2));
  PROPERTY(UpTextType, TypeOf(kUpper));
  PROPERTY(UpPageWidth, Size(Magnitude(PageWidthOf(kUpper, kOnPaper))));
  PROPERTY(DownTextType, TypeOf(kLower));
  PROPERTY(DownPageWidth, Size(Magnitude(PageWidthOf(kLower, kOnPaper))));
  PROPERTY(Diameter, Diameter(OnPaper(&Pointer::GetRadius, &Pointer::SetRadius)));
  PROPERTY(TextRatio, NumberAsText(1, GetTextRatio, &Pointer::SetTextRatio));
  PROPERTY(Text2BaseRatio, Ratio(kText2BaseRatio<Pointer>));
  PROPERTY(AlignType, Choice(kLeaderAlignments<Pointer>, &Pointer::GetTextAlign, &Pointer::SetTextAlign));
  PROPERTY(ExtendLine, Choice(kHaveNone, HasExtendLine, SetExtendLine));

  // Like the shadow display and the material, the text layer is hidden without a look at the entity.
  STDMETHODIMP ShowProperty(DISPID dispid, BOOL* show) override {
    if (dispid != kTextLayer || !show) return PaletteHandlers::ShowProperty(dispid, show);
    *show = FALSE;
    return S_OK;
  }

  static Palette Describe() {
    const Rows rows = {
        {1, kText, L"标注文字字高"},
        {2, kText, L"索引文字样式", kTextStyles},
        {3, kText, L"图号"},
        {4, kText, L"索引编号"},
        {5, kText, L"上标文字"},
        {6, kText, L"下标文字"},
        {dispid::kScale, kGeneral},
        {7, kGeneral, L"布局转角"},
        {8, kAppearance, L"圆圈直径"},
        {kTextLayer, kData, L"文字图层"},
        {10, kAppearance, L"距基线系数"},
        {11, kAppearance, L"对齐方式", kLeaderAlignments<Pointer>},
        {12, kAppearance, L"文字字高系数", ShownUnless(IsOldStyle)},
        {13, kText, L"文字颜色"},
        {14, kAppearance, L"圆圈文字", CircleTextStyleTexts},
        {15, kText, L"上标文字类型", TextTypeTexts},
        {16, kText, L"上标页宽", EditableUnless(IsSingleLine(kUpper))},
        {17, kText, L"下标文字类型", TextTypeTexts},
        {18, kText, L"下标页宽", EditableUnless(IsSingleLine(kLower))},
        {19, kText, L"标注文字样式", kTextStyles},
        {20, kAppearance, L"延长线", kHaveNone},
    };
    return {TypeName, rows, SymbolSettings({.editable = kEditableOnceOpen, .shown = kShownAfterCommon})};
  }
};

OBJECT_ENTRY(ComSymbIndex, CComSymbIndex);

}  // namespace orvane
