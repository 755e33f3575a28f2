// Units arranged along a path (路径排列). Despite its name it is no stair rail.
#include "common/EntityWrapper.h"
#include "kernel/Stairs.h"
#include "typelib/stairs.h"

namespace orvane {
namespace {

// Centred, to the left. The kernel's flag is named for the left, but when it is set the units are centred.
constexpr Choices kAlignments = Switch(L"中间对齐", L"左边对齐");

}  // namespace

class CComRail : public EntityWrapper<IComRail, TDbRail> {
 public:
  PROPERTY(Scale, Scale());
  PROPERTY(LayoutRotation, LayoutRotation());
  PROPERTY(ViewType, ViewType<TDbRail>());
  PROPERTY(UnitWidth, Number(&TDbRail::GetUnitWidth, &TDbRail::SetUnitWidth));
  PROPERTY(Width, Number(&TDbRail::GetInitDist, &TDbRail::SetInitDist));
  PROPERTY(Alignment, Choice(kAlignments, &TDbRail::IsLeftAlign, &TDbRail::SetLeftAlign));
  PROPERTY(AutoExpand, Choice(kYesNo, &TDbRail::IsAutoExpand, &TDbRail::SetAutoExpand));
  PROPERTY(ShadowType, ShadowType());

  static Palette Describe() {
    const Rows rows = {
        {dispid::kScale, kGeneral},
        {6, kGeneral, L"布局转角"},
        {5, kGeneral, L"视图控制", ViewTypeTexts},
        {1, kData, L"单元宽度"},
        {2, kData, L"初始间距"},
        {3, kMisc, L"对齐方式", kAlignments},
        {4, kMisc, L"单元自调", kYesNo},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
    };
    return {L"路径排列", rows};
  }
};

OBJECT_ENTRY(ComRail, CComRail);

}  // namespace orvane
