// The dormer (老虎窗): a small wall with a window and a roof of its own, set on a roof.
#include "common/EntityWrapper.h"
#include "kernel/Roofs.h"
#include "typelib/roofs.h"

namespace orvane {
namespace {

// There is no fallback entry here, so a type added to TDormerPar needs a text of its own in this
// list.
constexpr Choices kTypes{
    {L"三角坡", TDormerPar::kTriangular},  {L"双坡", TDormerPar::kGabled}, {L"三坡", TDormerPar::kHipped},
    {L"梯形坡", TDormerPar::kTrapezoidal}, {L"平顶窗", TDormerPar::kFlat},
};

bool IsFlat(const TDbDormer& dormer) { return dormer.GetDormerPar().GetDormerType() == TDormerPar::kFlat; }
// Serves as the palette's condition for editing the slope height.
bool IsTrapezoidal(const TDbDormer& dormer) {
  return dormer.GetDormerPar().GetDormerType() == TDormerPar::kTrapezoidal;
}

// One value of a record that the dormer hands out, and takes back, only as a whole.
constexpr auto Within(auto record, auto getter, auto setter) {
  // The record is a temporary. The lambda returns by value, so the result stays valid after the
  // record is gone, even if the getter returns a reference.
  return Access([=](const TDbDormer& dormer) { return std::invoke(getter, record.Get(dormer)); },
                [=](TDbDormer& dormer, const auto& value) {
                  // The whole record is read afresh, one value is changed in the copy, and the
                  // copy is handed back. Writing the wall width thus returns the wall height and
                  // the rest as they were just read.
                  auto copy = record.Get(dormer);
                  std::invoke(setter, copy, value);
                  // Whatever the record's own setter returns is passed on to the caller.
                  return record.Set(dormer, copy);
                });
}

// The sizes and the type live in one record, the layers of the parts in another. A write to a
// layer therefore never rewrites the parameters.
constexpr auto kParameters = Access(&TDbDormer::GetDormerPar, &TDbDormer::SetDormerPar);
constexpr auto kLayers = Access(&TDbDormer::GetDormerLayer, &TDbDormer::SetDormerLayer);

// Adds no check of its own, so a limit on a size has to be chained to the property, as Refusing or
// Ignoring does elsewhere.
constexpr auto Size(auto getter, auto setter) { return Number(Within(kParameters, getter, setter)); }
constexpr auto PartLayer(auto getter, auto setter) { return Layer(Within(kLayers, getter, setter)); }

}  // namespace

// Properties built with Size or PartLayer, and DormerType, go through a whole record at each
// access. The others work on the dormer directly. A new property must take the route that matches
// where its value is kept.
class CComDormer : public EntityWrapper<IComDormer, TDbDormer> {
 public:
  PROPERTY(Scale, Scale());
  PROPERTY(LayoutRotation, LayoutRotation());
  PROPERTY(WallWidth, Size(&TDormerPar::GetWallWidth, &TDormerPar::SetWallWidth));
  PROPERTY(WallHeight, Size(&TDormerPar::GetWallHeight, &TDormerPar::SetWallHeight));
  PROPERTY(WallThickness, Size(&TDormerPar::GetWallThickness, &TDormerPar::SetWallThickness));
  PROPERTY(WinWidth, Size(&TDormerPar::GetWindowWidth, &TDormerPar::SetWindowWidth));
  PROPERTY(WinHeight, Size(&TDormerPar::GetWindowHeight, &TDormerPar::SetWindowHeight));
  // The record calls this the slope thickness, while the palette shows it as the thickness of the
  // eave board (檐板厚).
  PROPERTY(SlabThickness, Size(&TDormerPar::GetSlopeThickness, &TDormerPar::SetSlopeThickness));
  PROPERTY(ExtendEaves, Size(&TDormerPar::GetExtendEaves, &TDormerPar::SetExtendEaves));
  PROPERTY(ExtendHill, Size(&TDormerPar::GetExtendHill, &TDormerPar::SetExtendHill));
  PROPERTY(SlopeGrade, Size(&TDormerPar::GetSlopeGrade, &TDormerPar::SetSlopeGrade));
  // The property does not look at the dormer's type. Only the palette row has that condition.
  PROPERTY(SlopeHeight, Size(&TDormerPar::GetSlopeHeight, &TDormerPar::SetSlopeHeight));
  // Only the type is set in the copied record. The sizes are handed back together with it, so no
  // size is chosen here to suit the new type.
  PROPERTY(DormerType, Choice(kTypes, Within(kParameters, &TDormerPar::GetDormerType, &TDormerPar::SetDormerType)));
  PROPERTY(ShowWindow, Choice(kYesNo, &TDbDormer::IsShowWindow, &TDbDormer::ShowWindow));
  PROPERTY(Label, TextUnlessNull(&TDbDormer::Label));
  PROPERTY(TextHeight, Number(&TDbDormer::TextHeight));
  PROPERTY(TextStyle, TextStyleOrEmpty(&TDbDormer::TextStyleId));
  PROPERTY(RoofLayer, PartLayer(&TDormerLayer::GetRoofId, &TDormerLayer::SetRoof));
  // The ceiling is the floor entry of the layer record, and the palette calls it the underside of
  // the slope (坡底). The next property likewise maps the slab to the eaves entry.
  PROPERTY(CeilingLayer, PartLayer(&TDormerLayer::GetFloorId, &TDormerLayer::SetFloor));
  PROPERTY(SlabLayer, PartLayer(&TDormerLayer::GetEavesId, &TDormerLayer::SetEaves));
  PROPERTY(WallLayer, PartLayer(&TDormerLayer::GetWallId, &TDormerLayer::SetWall));
  PROPERTY(FrameLayer, PartLayer(&TDormerLayer::GetWindowId, &TDormerLayer::SetWindow));
  PROPERTY(GlassLayer, PartLayer(&TDormerLayer::GetGlassId, &TDormerLayer::SetGlass));
  // The label's layer is a member of the dormer and not part of the layer record, so it uses Layer
  // directly instead of PartLayer.
  PROPERTY(TextLayer, Layer(&TDbDormer::TextLayerId));
  PROPERTY(ShadowType, ShadowType());

  // Rows are tied to properties by their ids, not by their order, so they can be grouped here
  // without following the class above.
  static Palette Describe() {
    const Rows rows = {
        {dispid::kScale, kGeneral},
        {31, kGeneral, L"布局转角"},
        {3, kData, L"墙宽"},
        {4, kData, L"墙高"},
        {5, kData, L"墙厚"},
        {6, kData, L"窗宽"},
        {7, kData, L"窗高"},
        {8, kData, L"坡度", EditableWhen(IsFlat)},
        {9, kData, L"坡顶高", EditableWhen(IsTrapezoidal)},
        {10, kData, L"檐板厚"},
        {11, kData, L"出檐长"},
        {12, kData, L"出山长"},
        {1, kAppearance, L"型式", kTypes},
        {2, kAppearance, L"墙上开窗", kYesNo},
        {20, kText, L"编号"},
        {21, kText, L"文字样式", kTextStyles},
        {22, kText, L"文字高度"},
        {13, kInnerLayers, L"坡顶图层"},
        {14, kInnerLayers, L"坡底图层"},
        {15, kInnerLayers, L"檐板图层"},
        {16, kInnerLayers, L"墙面图层"},
        {17, kInnerLayers, L"窗框图层"},
        {18, kInnerLayers, L"玻璃图层"},
        {19, kInnerLayers, L"文字图层"},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
    };
    return {L"老虎窗", rows, {.editable = {.opens = Opens::kFirst}}};
  }
};

OBJECT_ENTRY(ComDormer, CComDormer);

}  // namespace orvane
