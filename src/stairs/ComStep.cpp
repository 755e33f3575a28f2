// A run of steps (台阶).
//
// Its two options live in the signs of its sizes. A positive step width puts the base face on the platform, and the
// steps are sunken when width and height differ in sign. The interface deals in magnitudes.
#include "common/EntityWrapper.h"
#include "kernel/Stairs.h"
#include "stairs/common/ValueLists.h"
#include "typelib/stairs.h"

namespace orvane {
namespace {

using stairs::kYesElseNo;

constexpr DISPID kTotalHeight = 5;
constexpr double kNearlyZero = 1e-6;

constexpr Choices BaseFaceTexts = Switch(L"平台面", L"外轮廓面");  // the platform, the outer contour

double Signed(double size, bool positive) { return positive ? std::abs(size) : -std::abs(size); }

constexpr auto Magnitude(auto getter, auto setter) {
  return Access([=](const TDbStep& steps) { return std::abs((steps.*getter)()); },
                [=](TDbStep& steps, double size) { (steps.*setter)(Signed(size, (steps.*getter)() >= kNearlyZero)); });
}

double GetTotalHeight(const TDbStep& steps) { return std::abs(steps.GetStepNum() * steps.GetStepHeight()); }

bool IsSunken(const TDbStep& steps) { return steps.GetStepWidth() * steps.GetStepHeight() < kNearlyZero; }

void SetSunken(TDbStep& steps, bool sunken) {
  const bool onPlatform = steps.GetStepWidth() > kNearlyZero;
  steps.SetStepHeight(Signed(steps.GetStepHeight(), onPlatform != sunken));
}

bool IsBasedOnPlatform(const TDbStep& steps) { return steps.GetStepWidth() > 0; }

// Sunken steps stay sunken.
void SetBasedOnPlatform(TDbStep& steps, bool onPlatform) {
  const bool sunken = steps.GetStepWidth() * steps.GetStepHeight() <= kNearlyZero;
  steps.SetStepWidth(Signed(steps.GetStepWidth(), onPlatform));
  steps.SetStepHeight(Signed(steps.GetStepHeight(), onPlatform != sunken));
}

}  // namespace

class CComStep : public EntityWrapper<IComStep, TDbStep> {
 public:
  PROPERTY(Elevation, Number(&TDbStep::GetElevation, &TDbStep::SetElevation));
  PROPERTY(StepWidth, Number(Magnitude(&TDbStep::GetStepWidth, &TDbStep::SetStepWidth)));
  PROPERTY(StepHeight, Number(Magnitude(&TDbStep::GetStepHeight, &TDbStep::SetStepHeight)));
  PROPERTY(StepNum, Number(&TDbStep::GetStepNum, &TDbStep::SetStepNum));
  READONLY(AllStepHeight, Number(GetTotalHeight));
  PROPERTY(BaseFace, Choice(BaseFaceTexts, IsBasedOnPlatform, SetBasedOnPlatform));
  PROPERTY(Scale, Scale());
  PROPERTY(LayoutRotation, LayoutRotation());
  PROPERTY(ShadowType, ShadowType());
  PROPERTY(DownStep, Choice(kYesElseNo, IsSunken, SetSunken));

  static Palette Describe() {
    const Rows rows = {
        {1, kData, L"基面标高"},
        {2, kData, L"踏步宽度"},
        {3, kData, L"踏步高度"},
        {4, kData, L"踏步数目"},
        {kTotalHeight, kData, L"台阶总高"},
        {6, kData, L"基面设置", BaseFaceTexts},
        {dispid::kScale, kGeneral},
        {7, kGeneral, L"布局转角"},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
        {33, kData, L"下沉台阶", kYesElseNo},
    };
    return {L"台阶", rows};
  }

  // Answers for every dispid, the host's own included.
  STDMETHODIMP Editable(DISPID dispid, BOOL* editable) override {
    if (!editable) return E_POINTER;
    *editable = dispid != kTotalHeight;
    return S_OK;
  }
};

OBJECT_ENTRY(ComStep, CComStep);

}  // namespace orvane
