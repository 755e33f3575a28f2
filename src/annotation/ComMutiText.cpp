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

HRESULT SetLineSpace(TDbMText& text, double space) {
  if (!std::isfinite(space)) return E_INVALIDARG;
  text.SetLineSpace(space, kOnPaper);
  return S_OK;
}

// The factor is kept. A text without height has none, and keeps its line space instead.
HRESULT SetHeight(TDbMText& text, double height) {
  if (GetHeight(text) != 0)
    RETURN_IF_FAILED(SetLineSpace(text, text.GetLineSpace(kOnPaper) * height / GetHeight(text)));
  text.SetHeight(height, kOnPaper);
  return S_OK;
}

double GetSpacingFactor(const TDbMText& text) {
  return GetHeight(text) == 0 ? 0 : text.GetLineSpace(kOnPaper) / GetHeight(text);
}

HRESULT SetSpacingFactor(TDbMText& text, double factor) { return SetLineSpace(text, factor * GetHeight(text)); }

}  // namespace

class CComMutiText : public TextWrapper<IComMutiText, TDbMText> {
 public:
  PROPERTY(Height, NumberAsText(1, GetHeight, SetHeight));
  PROPERTY(Alignment, TextAlignment(MutiTextAlignTexts));
  PROPERTY(PageWidth, NumberAsText(1, With(&TDbMText::GetPageWidth, &TDbMText::SetPageWidth, kOnPaper)));
  PROPERTY(LineSpace, NumberAsText(2, GetSpacingFactor, SetSpacingFactor));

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
