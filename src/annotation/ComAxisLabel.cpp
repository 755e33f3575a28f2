// The labels of a grid's axes (轴网标注). Their text ratio belongs to the drawing: one value for all labels.
#include "common/CircleText.h"
#include "common/EntityWrapper.h"
#include "host/Editor.h"
#include "kernel/Annotation.h"
#include "typelib/annotation.h"

namespace orvane {
namespace {

using Label = TDbAxisLabelSet;

// Despite the property's name, "yes" stands for numbers that are shown: the kernel's hide flag is clear.
constexpr Choices kHideTexts{{L"是", false, 1}, {L"否", true, 0}, AnyOther(L"否"), OtherCookie(L"是")};

constexpr auto LeaderLength(Label::Leader leader) {
  return Number([leader](const Label& label) { return label.GetLeaderLen(leader, kOnPaper); },
                [leader](Label& label, double length) { label.SetLeaderLen(leader, length, kOnPaper); });
}

// Locks the current document, if the call does not come from within it.
class AppContextDocLock {
 public:
  AppContextDocLock() {
    if (acDocManagerPtr()->isApplicationContext()) lock_.emplace();
  }

 private:
  std::optional<AcAxDocLock> lock_;
};

double GetAxisLabelTextRatioDefault() {
  return DrawingDefault(&TDbConfig::GetAxisLabelTextRatio, g_dAxisLabelTextRatio);
}

// False if the drawing has no configuration to hold the ratio.
bool SetAxisLabelTextRatioDefault(double ratio) {
  const AppContextDocLock lock;
  AcDbObjectPointer<TDbConfig> configuration;
  configuration.acquire(GetDwgGlobal(AcDb::kForWrite, LumGeLib::g_pCurrentDb));
  if (!configuration.object()) return false;
  configuration->SetAxisLabelTextRatio(ratio);
  return true;
}

double GetTextRatio(const Label& /*label*/) { return GetAxisLabelTextRatioDefault(); }
HRESULT SetTextRatio(Label& /*label*/, double ratio) { return SetAxisLabelTextRatioDefault(ratio) ? S_OK : E_FAIL; }

bool HasOldCircleStyle(const Label& label) {
  const int own = label.GetCircleTextStyle();
  return (own == kCircleAsDrawing ? GetDefaultCircleTextStyle() : own) == kOldCircleStyle;
}

}  // namespace

class CComAxisLabel : public EntityWrapper<IComAxisLabel, Label> {
 public:
  PROPERTY(TextStyle, TextStyle(&Label::GetTextStyleId, &Label::SetTextStyleId));
  PROPERTY(Radius, NumberAsText(1, With(&Label::GetCirRadius, &Label::SetCirRadius, kOnPaper)));
  PROPERTY(Scale, Scale());
  PROPERTY(TextLayer, Layer(&Label::GetTextLayerId, &Label::SetTextLayerId).UnderLock());
  PROPERTY(LayoutRotation, LayoutRotation().UnderLock());
  PROPERTY(LeaderLen1, LeaderLength(Label::kFirstLeader));
  PROPERTY(LeaderLen2, LeaderLength(Label::kSecondLeader));
  PROPERTY(CircleTextStyle, Choice(CircleTextStyleTexts, &Label::GetCircleTextStyle, &Label::SetCircleTextStyle));
  PROPERTY(TextRatio, NumberAsText(1, GetTextRatio, SetTextRatio));
  PROPERTY(HideAxisText, Choice(kHideTexts, &Label::IsHideAllAxisText, &Label::SetAllAxisTextHide));

  static Palette Describe() {
    const Rows rows = {
        {1, kData, L"文字样式", kTextStyles},
        {2, kData, L"轴圈半径"},
        {dispid::kScale, kGeneral},
        {3, kAppearance, L"文字图层"},
        {4, kGeneral, L"布局转角"},
        {5, kData, L"引线长度1"},
        {6, kData, L"引线长度2"},
        {7, kData, L"圆圈文字", CircleTextStyleTexts},
        {8, kData, L"文字字高系数", ShownUnless(HasOldCircleStyle)},
        {9, kData, L"隐藏轴号文字", kHideTexts},
    };
    constexpr FlagQuery kShown{.opens = Opens::kAfterCommon, .hidesShadowAndMaterial = true};
    return {L"轴网标注", rows, {.namesCategories = false, .shown = kShown}};
  }
};

OBJECT_ENTRY(ComAxisLabel, CComAxisLabel);

}  // namespace orvane
