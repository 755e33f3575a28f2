// The single-line text (单行文字).
#include "annotation/TextFamily.h"
#include "typelib/annotation.h"

namespace orvane {
namespace {

using enum TGGiExplodeDrawBase::TextAlignment;

constexpr Choices LineTextAlignTexts{
    {L"左上(TL)", kTopLeft},    {L"中上(TC)", kTopCentre},    {L"右上(TR)", kTopRight},
    {L"左中(ML)", kMiddleLeft}, {L"正中(MC)", kMiddleCentre}, {L"右中(MR)", kMiddleRight},
    {L"左下(BL)", kBottomLeft}, {L"中下(BC)", kBottomCentre}, {L"右下(BR)", kBottomRight},
};

}  // namespace

class CComLineText : public TextWrapper<IComLineText, TDbText> {
 public:
  PROPERTY(Height, NumberAsText(1, With(&TDbText::GetHeight, &TDbText::SetHeight, kOnPaper)));
  PROPERTY(Alignment, TextAlignment(LineTextAlignTexts));
  PROPERTY(Text, Text(&TDbText::GetText, &TDbText::SetText));

  static Palette Describe() {
    const Rows rows = {
        {5, kData, L"文字内容"},
        {dispid::kScale, kGeneral},
        {6, kGeneral, L"布局转角"},
    };
    return DescribeText(L"Vantrel单行文字", LineTextAlignTexts, rows);
  }
};

OBJECT_ENTRY(ComLineText, CComLineText);

}  // namespace orvane
