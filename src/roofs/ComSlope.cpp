// The contour slope (等高线): ground built from contour lines.
#include "common/EntityWrapper.h"
#include "kernel/Surfaces.h"
#include "typelib/roofs.h"

namespace orvane {
namespace {

// Publishes a contour slope and its palette page. Four of its properties are kernel flags shown as
// pairs of texts, and the property and its row share one list, so the words agree in both places.
// The order of the texts within a pair carries the meaning: swapping two of them would reverse
// what the flag says.
constexpr Choices kShowModes = SwitchByPosition(L"斜坡", L"梯田");      // slope, terraces
constexpr Choices kEnabled = SwitchByPosition(L"有效", L"禁止");        // enabled, disabled
constexpr Choices kViews = SwitchByPosition(L"显示二维", L"关闭二维");  // plan shown, plan off

}  // namespace

class CComSlope : public EntityWrapper<IComSlope, TDbSlope> {
 public:
  PROPERTY(Scale, Scale());
  PROPERTY(LayoutRotation, LayoutRotation());
  PROPERTY(ViewType, Choice(kViews, &TDbSlope::Has2D, &TDbSlope::SetHas2D));
  PROPERTY(VertexNum, Number(&TDbSlope::GetVertexNum, &TDbSlope::SetVertexNum));
  PROPERTY(ShowMode, Choice(kShowModes, &TDbSlope::IsShowSlope, &TDbSlope::ShowSlope));
  // Reactor and Transform share kEnabled, so a change to its texts shows in both.
  PROPERTY(Reactor, Choice(kEnabled, &TDbSlope::IsEnableReact, &TDbSlope::EnableReact));
  PROPERTY(Transform, Choice(kEnabled, &TDbSlope::IsTransformBy, &TDbSlope::EnableTransformBy));
  PROPERTY(ShadowType, ShadowType());

  static Palette Describe() {
    // The rows stand in display groups, not in the order of their dispids: 4 and 6 come last,
    // under kUnmapped. A row can be moved, but its number must stay with its property.
    const Rows rows = {
        {dispid::kScale, kGeneral},
        {1, kGeneral, L"布局转角"},
        {2, kData, L"节点数"},
        {3, kAppearance, L"表现形式", kShowModes},
        {5, kGeneral, L"视图控制", kViews},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
        {4, kUnmapped, L"反应器", kEnabled},
        {6, kUnmapped, L"变形转换", kEnabled},
    };
    return {L"等高线", rows};
  }
};

OBJECT_ENTRY(ComSlope, CComSlope);

}  // namespace orvane
