/*
 * Turns category and property ids into the texts the palette shows: by index for the consecutive
 * ids from kCurtainGrid on, by linear search for the scattered host ids and shared dispids.
 */
#include "common/Categories.h"

#include <algorithm>
#include <span>

namespace orvane {
namespace {

struct Name {
  long id;
  const wchar_t* text;
};

constexpr Name kHostCategoryNames[] = {
    {kGeometry, L"几何图形"}, {kGeneral, L"基本"},  {kText, L"文字"}, {kData, L"数据"}, {kBehavior, L"行为"},
    {kAppearance, L"外观"},   {kPosition, L"位置"}, {kFont, L"字体"}, {kMisc, L"其他"},
};

constexpr const wchar_t* CustomCategoryTexts[] = {
    L"幕墙分格", L"踏步参数", L"边梁参数", L"扶手栏杆", L"内部图层", L"休息平台", L"表格文字",   L"表格横线",
    L"表格竖线", L"表格边框", L"表格标题", L"单元格",   L"表行",     L"表列",     L"工程量",     L"立柱横梁",
    L"凸窗设置", L"截面",     L"装饰套",   L"檐板",     L"窗台",     L"节能特性", L"门窗套设置",
};
// Catches a missing or surplus text, but not two in the wrong order: kSteps, 101, must find its
// text at index 1.
static_assert(std::size(CustomCategoryTexts) == kOpeningCasing - kCurtainGrid + 1);

constexpr Name kCommonDisplayNames[] = {
    {1302, L"颜色"},
    {1281, L"图层"},
    {1282, L"线型"},
    {1283, L"线型比例"},
    {1299, L"打印样式"},
    {1300, L"线宽"},
    {1301, L"超级链接"},
    {dispid::kScale, L"出图比例"},
    {dispid::kMaterial, L"材质"},
    {dispid::kShadowType, L"阴影显示"},
};

HRESULT HandOutName(std::span<const Name> names, long id, BSTR* out) {
  const auto found = std::ranges::find(names, id, &Name::id);
  return found == names.end() ? S_FALSE : HandOut(found->text, out);
}

}  // namespace

HRESULT GetCommonCategoryName(PROPCAT category, BSTR* name) {
  // Keeps the index within 0 to 22. The host's negative ids and kUnmapped go on to the search.
  if (category >= kCurtainGrid && category <= kOpeningCasing) {
    return HandOut(CustomCategoryTexts[category - kCurtainGrid], name);
  }
  return HandOutName(kHostCategoryNames, category, name);
}

HRESULT GetCommonDisplayName(DISPID dispid, BSTR* name, const wchar_t* typeName) {
  // With a null type name the search runs instead, finds no row for 1025 and gives S_FALSE.
  if (dispid == dispid::kTypeName && typeName) return HandOut(typeName, name);
  return HandOutName(kCommonDisplayNames, dispid, name);
}

}  // namespace orvane
