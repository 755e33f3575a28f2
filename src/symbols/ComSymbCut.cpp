// The cut line (切割线): a boundary that cuts away what lies inside it, or what lies outside.
#include "symbols/SymbolFamily.h"

namespace orvane {
namespace {

using namespace symbols;

constexpr Choices kCutTypes{
    {L"切除内部", TGGiClipBoundary::kInside}, {L"切除外部", TGGiClipBoundary::kOutside}, OtherCookie(L"切除外部")};

constexpr Choices kEdgeHidden = SwitchByPosition(L"是", L"否");  // yes, no

void UpdateClip(TDbSymbCut& line) {
  line.Close();
  QuorixCmdReactor::UpdateClip();
}

}  // namespace

class CComSymbCut : public SymbolWrapper<IComSymbCut, TDbSymbCut> {
 public:
  PROPERTY(CutType, Choice(kCutTypes, &Entity::GetClipType, &Entity::SetClipType).Then(UpdateClip));
  PROPERTY(IsHide, Choice(kEdgeHidden, &Entity::IsHideLine, &Entity::SetHideLine));

  static Palette Describe() {
    const Rows rows = {
        {dispid::kScale, kGeneral},
        {31, kGeneral, L"布局转角"},
        {32, kData, L"切割类型", kCutTypes},
        {33, kData, L"是否隐藏不打印边", kEdgeHidden},
    };
    return {L"切割线", rows, SymbolSettings({.editable = ElementQueryIgnored})};
  }
};

OBJECT_ENTRY(ComSymbCut, CComSymbCut);

}  // namespace orvane
