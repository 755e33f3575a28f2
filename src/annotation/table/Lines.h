// The table's six kinds of line, and the properties that each may have.
#pragma once

#include "annotation/table/Parts.h"
#include "annotation/table/Values.h"

namespace orvane::table {

inline TDividerStyle* HorizontalLines(TDbSheet& sheet) { return &sheet.GetRowDivider(); }
inline TDividerStyle* VerticalLines(TDbSheet& sheet) { return &sheet.GetColDivider(); }
inline TDividerStyle* Border(TDbSheet& sheet) { return &sheet.GetBorderStyle(); }
inline TDividerStyle* TitleBaseLine(TDbSheet& sheet) { return &sheet.GetTitle().GetDividerStyle(); }
constexpr auto LineUnder(int row) { return Within(Row(row), &TSheetRow::GetDividerStyle); }
constexpr auto LineRightOf(int column) { return Within(Column(column), &TSheetColumn::GetDividerStyle); }

// Three questions about a line's one flag. An inherited line counts as drawn, and only "no" takes a line away.
inline constexpr Choices kIsDrawn =
    YesNo(TDividerStyle::kOwnLine, TDividerStyle::kNoLine).With(OtherText(L"是"), OtherCode(L"是"));
inline constexpr Choices kIsInherited = YesNo(TDividerStyle::kInherited, TDividerStyle::kOwnLine);
inline constexpr Choices kIsAbsent = YesNo(TDividerStyle::kNoLine, TDividerStyle::kOwnLine);

constexpr auto LineFlag(auto line, const Choices& question) {
  return Choice(question, In(line, &TDividerStyle::GetDividerFlag, &TDividerStyle::SetDividerFlag));
}

constexpr auto LineColour(auto line) { return Colour(In(line, &TDividerStyle::GetColor, &TDividerStyle::SetColor)); }

constexpr auto LineStyle(auto line) {
  return Linetype(In(line, &TDividerStyle::GetLineTypeId, &TDividerStyle::SetLineTypeId));
}

struct WidthRule {
  int decimals = 1;
  double least = 0;
};

constexpr auto LineWidth(auto line, WidthRule rule = {}) {
  return AtLeast(rule.least, rule.decimals, In(line, &TDividerStyle::GetLineWidth, &TDividerStyle::SetLineWidth));
}

}  // namespace orvane::table
