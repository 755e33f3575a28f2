// The multi-line text (多行文字). Its line space is shown as a factor of its height.
#include "annotation/TextFamily.h"
#include "typelib/annotation.h"

namespace orvane {
namespace {

using enum TGGiExplodeDrawBase::TextAlignment;

constexpr Choices MutiTextAlignTexts{
    {L"左对齐", kLeft},
    {L"右对齐", kRight},
    {L"中心对齐", kCentre},
    {L"两端对齐", kJustified},
};

double GetHeight(const TDbMText& text) { return text.GetHeight(kOnPaper); }

// The line space that keeps the factor at another height. A text without height has no factor, and keeps its space.
std::optional<double> LineSpaceAt(const TDbMText& text, double height) {
  if (GetHeight(text) == 0) return {};
  return Scaled(text.GetLineSpace(kOnPaper), height, GetHeight(text));
}

HRESULT CheckHeight(const TDbMText& text, double height) {
  const std::optional<double> space = LineSpaceAt(text, height);
  return space ? Finite(*space).status : S_OK;
}

void SetHeight(TDbMText& text, double height) {
  if (const std::optional<double> space = LineSpaceAt(text, height)) text.SetLineSpace(*space, kOnPaper);
  text.SetHeight(height, kOnPaper);
}

double GetSpacingFactor(const TDbMText& text) {
  return GetHeight(text) == 0 ? 0 : text.GetLineSpace(kOnPaper) / GetHeight(text);
}

HRESULT CheckSpacingFactor(const TDbMText& text, double factor) { return Finite(factor * GetHeight(text)).status; }
void SetSpacingFactor(TDbMText& text, double factor) { text.SetLineSpace(factor * GetHeight(text), kOnPaper); }

}  // namespace

class CComMutiText : public TextWrapper<IComMutiText, TDbMText> {
 public:
  PROPERTY(Height, NumberAsText(1, GetHeight, SetHeight).Checking(CheckHeight));
  PROPERTY(Alignment, TextAlignment(MutiTextAlignTexts));
  PROPERTY(PageWidth, NumberAsText(1, With(&TDbMText::GetPageWidth, &TDbMText::SetPageWidth, kOnPaper)));
  PROPERTY(LineSpace, NumberAsText(2, GetSpacingFactor, SetSpacingFactor).Checking(CheckSpacingFactor));

  static Palette Describe() {
    const Rows rows = {
        {5, kData, L"段落宽度"},
        {6, kData, L"行距系数"},
        {dispid::kScale, kGeneral},
        {7, kGeneral, L"布局转角"},
    };
    return DescribeText(L"Vantrel多行文字", MutiTextAlignTexts, rows);
  }
};

OBJECT_ENTRY(ComMutiText, CComMutiText);

}  // namespace orvane
