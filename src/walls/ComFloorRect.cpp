// The floor frame (楼层框), which stands for one storey in the drawing.
#include "common/EntityWrapper.h"
#include "kernel/Walls.h"
#include "typelib/walls.h"

namespace orvane {
namespace {

// The kernel's validator may tidy a text, and itself tells the user what it does not accept. A name that it refuses
// is ignored, and not announced.
HRESULT CheckFloorName(const TDbFloorRect& /*frame*/, CString name) {
  return XCheckFloorRectData().IsNameLegal(name) ? S_OK : kIgnored;
}

// The name as the validator leaves it.
void SetFloorName(TDbFloorRect& frame, CString name) {
  if (XCheckFloorRectData().IsNameLegal(name)) frame.FloorName = static_cast<const wchar_t*>(name);
}

HRESULT CheckFloorHeight(const TDbFloorRect& /*frame*/, CString text) {
  if (!XCheckFloorRectData().IsHeightLegal(text)) return kIgnored;
  return ParseNumber(text).status;
}

void SetFloorHeight(TDbFloorRect& frame, TextView text) { frame.FloorHeight = ParseNumber(text).value; }

std::wstring GetFloorHeight(const TDbFloorRect& frame) { return FormatFixed(frame.FloorHeight, 0); }

bool ProductHasCrossLines() {
  constexpr std::array kProductsWithout = {14, 16};
  return std::ranges::count(kProductsWithout, g_nProductId) == 0;
}

}  // namespace

class CComFloorRect : public EntityWrapper<IComFloorRect, TDbFloorRect> {
 public:
  PROPERTY(Scale, Scale());
  PROPERTY(LayoutRotation, LayoutRotation().EvenIfErased());
  READONLY(ProjectName, Text(&TDbFloorRect::ProjectName));
  PROPERTY(FloorName, Text(&TDbFloorRect::FloorName, SetFloorName).Checking(CheckFloorName));
  PROPERTY(FloorHeight, Text(GetFloorHeight, SetFloorHeight).Checking(CheckFloorHeight));
  PROPERTY(TextStyle, TextStyle(&TDbFloorRect::GetTextStyleId, &TDbFloorRect::SetTextStyleId));
  PROPERTY(TextHeight, NumberAsText(1, With(&TDbFloorRect::GetTextHeight, &TDbFloorRect::SetTextHeight, true)));
  PROPERTY(TextColor, Colour(&TDbFloorRect::GetTextColor, &TDbFloorRect::SetTextColor));
  PROPERTY(CrossLen, NumberAsText(0, &TDbFloorRect::GetCrossLen, &TDbFloorRect::SetCrossLen));

  static Palette Describe() {
    const Rows rows = {
        {dispid::kScale, kGeneral}, {9, kGeneral, L"布局转角"},
        {1, kData, L"工程名称"},    {2, kData, L"层号"},
        {3, kData, L"层高"},        {7, kData, L"X型线长度", ShownWhen(ProductHasCrossLines)},
        {4, kText, L"文字样式"},    {5, kText, L"文字字高"},
        {6, kText, L"文字颜色"},
    };
    return {L"楼层框", rows, {.lists = {.otherwise = Fallback::kNotImplemented, .offersShadowTypes = false}}};
  }
};

OBJECT_ENTRY(ComFloorRect, CComFloorRect);

}  // namespace orvane
