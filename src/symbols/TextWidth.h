// Measuring the texts of symbols. Heights and page widths are given as plotted.
#pragma once

#include "common/Text.h"
#include "kernel/Symbols.h"

namespace orvane::symbols {

// Both in drawing units. The second adds room for so many digits, unless the text is empty.
double CalcSingleLineTextLen(TextView text, AcDbObjectId style, double height, int onPaper);
double MeasureMTextWidth(TextView text, AcDbObjectId style, double height, double pageWidth, int spareDigits);

// A plotted page width at which the symbol's text does not wrap. It is positive, whatever the text and its height.
double UnwrappedPageWidth(const TDbSymbWithText& symbol, TextView text);

}  // namespace orvane::symbols
