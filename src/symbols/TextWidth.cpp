/*
 * Measures how wide symbol texts come out, either with the kernel's own single-line measure or by
 * laying the text out in a paragraph that belongs to no drawing. Each request sets up a paragraph
 * of its own, so nothing carries over from one measurement to the next.
 */
#include "symbols/TextWidth.h"

#include "symbols/SymbolFamily.h"

namespace orvane::symbols {
namespace {

// A paragraph outside any database, to try texts on.
class Sample {
 public:
  Sample(AcDbObjectId style, double height, double pageWidth) {
    paragraph_.SetHeight(height, kOnPaper);
    paragraph_.SetStyleId(style);
    paragraph_.SetPageWidth(pageWidth, kOnPaper);
    paragraph_.SetAlignment(TGGiExplodeDrawBase::kLeft);
    paragraph_.SetLocation({});
  }

  double Scale() const { return paragraph_.GetPScale(); }
  // Spare digits count as so many times the width of "1": a text 30 wide, with a "1" of 2 and 2
  // spare digits, gives 34.
  double Width(TextView text, int spareDigits) { return Width(text) + spareDigits * Width(L"1"); }

 private:
  double Width(TextView text) {
    paragraph_.SetText(text.c_str());
    TADSGePoint3d minimum, maximum;
    paragraph_.GetExtents2d(minimum, maximum);
    return maximum.x - minimum.x;
  }

  TDbMText paragraph_;
};

}  // namespace

double CalcSingleLineTextLen(TextView text, AcDbObjectId style, double height, int onPaper) {
  return TDbSymbIndexPointer::CalcTextLen(text.c_str(), style, height, onPaper);
}

double MeasureMTextWidth(TextView text, AcDbObjectId style, double height, double pageWidth, int spareDigits) {
  return text.empty() ? 0 : Sample(style, height, pageWidth).Width(text, spareDigits);
}

double UnwrappedPageWidth(const TDbSymbWithText& symbol, TextView text) {
  constexpr double kNoWrapping = 0, kNarrowest = 1;
  Sample sample(symbol.GetTextStyleId(), std::abs(symbol.GetTextHeight()), kNoWrapping);
  // The extents are in drawing units but the result is plotted, hence the division. The spare
  // digit keeps the page from being an exact fit.
  const double width = sample.Width(text, /*spareDigits=*/1) / sample.Scale();
  // A width that is infinite or undefined, as from a scale of 0, becomes 1 too.
  return std::isfinite(width) ? std::max(width, kNarrowest) : kNarrowest;
}

}  // namespace orvane::symbols
