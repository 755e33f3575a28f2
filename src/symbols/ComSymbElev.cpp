// The elevation mark (标高标注). An architectural mark may have a base line, a leader or a solid fill; a site-plan mark
// has one of four styles. Both are kept in the same flags.
#include "common/Configuration.h"
#include "symbols/SymbolFamily.h"

namespace orvane {
namespace {

using namespace symbols;

using Mark = TDbSymbElevation;

constexpr auto kSolidFill = Bit(0x20, &Mark::symbolFlags);

bool IsSolid(const Mark& mark) { return kSolidFill.Get(mark); }

void SetEleSolidFill(Mark& mark, bool solid) {
  mark.assertWriteEnabled();
  kSolidFill.Set(mark, solid);
}

// ---- The line under the text

double GetDefaultEleTriangleSize() { return DrawingDefault(&TDbConfig::eleTriangleSize, g_dEleTriangleSize); }
double GetDefaultEleDotSize() { return DrawingDefault(&TDbConfig::eleDotSize, g_dEleDoteSize / 2); }

// Undoes the shortening for a triangle or a dot. A longer line is the user's own.
void RestoreTextBase(Mark& mark) {
  constexpr double kSlack = 1e-5;
  if (GetDefaultEleTriangleSize() + kSlack > mark.GetTextBaseLen(kOnPaper)) {
    mark.SetTextBaseLen(mark.GetDefaultTextBaseLen(kOnPaper), kOnPaper);
  }
}

// ---- Architectural marks

// A base line or a leader, neither of which goes with a fill or a dot.
constexpr auto Attachment(auto has, auto set) {
  return Choice(kYesNo, has, [set](Mark& mark, bool on) {
    std::invoke(set, mark, on);
    if (!on) return;
    SetEleSolidFill(mark, false);
    mark.SetDote(false);
  });
}

void SetFillMode(Mark& mark, bool solid) {
  SetEleSolidFill(mark, solid);
  if (solid) {
    mark.SetLeader(false);
    mark.SetBaseLine(false);
    mark.SetDote(false);
    mark.SetTextBaseLen(GetDefaultEleTriangleSize(), kOnPaper);
  } else {
    if (!mark.IsArchElev()) mark.SetDote(true);
    RestoreTextBase(mark);
  }
}

// ---- Site-plan marks

enum SiteStyle { kSolidTriangle, kDot, kStandard, kHollowTriangle };

constexpr Choices kSiteStyles{
    {L"三角实心", kSolidTriangle}, {L"圆点", kDot}, {L"标准样式", kStandard}, {L"三角空心", kHollowTriangle}};

SiteStyle GetSiteStyle(const Mark& mark) {
  if (IsSolid(mark)) return kSolidTriangle;
  if (mark.IsDote()) return kDot;
  return mark.IsHollowTriangle() ? kHollowTriangle : kStandard;
}

void SetSiteStyle(Mark& mark, SiteStyle style) {
  SetEleSolidFill(mark, style == kSolidTriangle);
  mark.SetLeader(false);
  mark.SetBaseLine(false);
  mark.SetDote(style == kDot);
  mark.SetHollowTriangle(style == kHollowTriangle);
  if (style == kStandard) return RestoreTextBase(mark);
  mark.SetTextBaseLen(style == kDot ? GetDefaultEleDotSize() : GetDefaultEleTriangleSize(), kOnPaper);
}

// ---- Texts

constexpr Choices kPrecisions = SwitchByPosition(L"0.00", L"0.000");

// Left, right.
constexpr Choices kFloorSides{
    {L"左侧", false, 1}, {L"右侧", true, 0}, OtherText(L"右侧"), OtherCode(L"右侧"), OtherCookie(L"左侧")};

bool AreTextsInPlace(const Mark& mark) {
  return BelowTolerance(mark.GetTextPoint(kOnPaper).Distance2d({})) &&
         BelowTolerance(mark.GetLowTextPt(kOnPaper).Distance2d({}));
}

}  // namespace

class CComSymbElev : public LayeredSymbolWrapper<IComSymbElev, Mark> {
 public:
  PROPERTY(Text, Text(&Mark::GetText, &Mark::SetText));
  PROPERTY(TextHeight, Size(kTextHeight));
  PROPERTY(Text2BaseRatio, Ratio(kText2BaseRatio<Mark>));
  PROPERTY(FloorsOnLeftSide, Choice(kFloorSides, &Mark::IsFloorsOnRightSide, &Mark::SetFloorsOnRightSide));
  PROPERTY(HasBaseLine, Attachment(&Mark::HasBaseLine, &Mark::SetBaseLine));
  PROPERTY(HasLeader, Attachment(&Mark::HasLeader, &Mark::SetLeader));
  PROPERTY(Precision, Choice(kPrecisions, &Mark::IsPrec2, &Mark::SetPrec2));
  PROPERTY(FillMode, Choice(kYesNo, IsSolid, SetFillMode));
  PROPERTY(SitePlanElevMode, Choice(kSiteStyles, GetSiteStyle, SetSiteStyle));

  static Palette Describe() {
    const Rows rows = {
        {1, kText, L"内容"},
        {2, kText, L"文字样式", kTextStyles},
        {3, kText, L"字高"},
        {4, kAppearance, L"基线", kYesNo, ShownWhen(&Mark::IsArchElev)},
        {5, kAppearance, L"引线", kYesNo, ShownWhen(&Mark::IsArchElev)},
        {dispid::kScale, kGeneral},
        {6, kText, L"精度", kPrecisions},
        {8, kGeneral, L"布局转角"},
        {9, kAppearance, L"实心填充", kYesNo, ShownWhen(&Mark::IsArchElev)},
        {14, kAppearance, L"标高样式", kSiteStyles, ShownUnless(&Mark::IsArchElev)},
        {10, kText, L"文字图层", kHidden},
        {11, kAppearance, L"距基线系数", ShownWhen(AreTextsInPlace)},
        {12, kText, L"文字颜色"},
        {13, kAppearance, L"注释位置", kFloorSides, ShownWhen(&Mark::HasKnowFloorsLoc)},
    };
    return {L"标高标注", rows, SymbolSettings({.shown = kShownOnceOpen})};
  }
};

OBJECT_ENTRY(ComSymbElev, CComSymbElev);

}  // namespace orvane
