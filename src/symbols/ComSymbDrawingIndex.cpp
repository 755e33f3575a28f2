// The drawing index (索引图名): a numbered circle, with the scale of the drawing beside it.
#include "symbols/IndexFamily.h"

namespace orvane {
namespace {

using namespace symbols;

using Index = TDbSymbDrawingIndex;

constexpr auto kRadius = OnPaper(&Index::GetRadius, &Index::SetRadius);

// The scale text keeps its distance in proportion to the radius. A circle of no size has the standard proportion.
double ScaleDistance(const Index& index, double oldRadius, double radius) {
  constexpr double kStandardRadius = 7, kStandardDistance = 9;
  if (std::abs(oldRadius) <= LumGeLib::_DIST_SNAP) return Scaled(radius, kStandardDistance, kStandardRadius);
  return Scaled(radius, index.GetScaleXDist(kOnPaper), oldRadius);
}

// A diameter that would put the scale text beyond the largest number is refused.
HRESULT CheckDiameter(const Index& index, double diameter) {
  return Finite(ScaleDistance(index, kRadius.Get(index), diameter / 2)).status;
}

void SetRadius(Index& index, double wanted) {
  const double oldRadius = kRadius.Get(index);
  kRadius.Set(index, wanted);
  index.SetScaleXDist(ScaleDistance(index, oldRadius, kRadius.Get(index)), kOnPaper);
}

bool IsOldStyle(const Index& index) { return index.GetTrueTextStyle() == kOldCircleStyle; }

}  // namespace

class CComSymbDrawingIndex : public IndexWrapper<IComSymbDrawingIndex, Index> {
 public:
  PROPERTY(Diameter, Diameter(kRadius.getter, SetRadius).Checking(CheckDiameter));
  PROPERTY(LineWeight, Size(&Index::GetLineWidth, &Index::SetLineWidth));
  PROPERTY(ShowScale, Choice(kYesNo, &Index::IsDrawScale, &Index::SetDrawScale));
  PROPERTY(ScaleText, Text(&Index::GetScaleText, &Index::SetScaleText));
  PROPERTY(ScaleStyle, TextStyle(&Index::GetScaleStyleId, &Index::SetScaleStyleId));
  PROPERTY(ScaleHeight, Size(&Index::GetScaleTextHeight, &Index::SetScaleTextHeight));
  PROPERTY(TextRatio, NumberAsText(1, &Index::GetTextRatio, &Index::SetTextRatio));

  static Palette Describe() {
    constexpr EditableWhen kWithScale{&Index::IsDrawScale};
    const Rows rows = {
        {1, kData, L"文字样式", kTextStyles},
        {2, kData, L"图号"},
        {3, kData, L"索引编号"},
        {5, kData, L"圆圈直径"},
        {6, kData, L"圆圈线宽"},
        {7, kData, L"文字图层", kHidden},
        {8, kData, L"显示比例", kYesNo},
        {9, kData, L"比例文字", kWithScale},
        {10, kData, L"比例样式", kTextStyles, kWithScale},
        {11, kData, L"比例高度", kWithScale},
        {dispid::kScale, kGeneral},
        {4, kGeneral, L"布局转角"},
        {12, kData, L"文字字高系数", ShownUnless(IsOldStyle)},
        {13, kData, L"文字颜色"},
        {14, kData, L"圆圈文字", CircleTextStyleTexts},
    };
    return {L"索引图名", rows, SymbolSettings({.editable = kEditableOnceOpen, .shown = kShownOnceOpen})};
  }
};

OBJECT_ENTRY(ComSymbDrawingIndex, CComSymbDrawingIndex);

}  // namespace orvane
