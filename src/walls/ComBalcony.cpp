// The balcony (阳台). It has an edge girder for as long as the girder height exceeds the slab thickness.
#include "common/EntityWrapper.h"
#include "kernel/Walls.h"
#include "typelib/walls.h"

namespace orvane {
namespace {

constexpr Choices kGirderTexts = OnOff(L"有", L"无").With(OtherText(L"无"));
constexpr Choices kClipInsulationTexts = OnOff(L"是", L"否").With(OtherText(L"否"));

// A balcony with a girder may not have a slab as thick as its girder, or thicker.
bool SlabAtLeastGirder(const TDbBalcony& balcony, double slab, double girder) {
  if (!IsAtLeast(slab, girder) || !balcony.HasGirder()) return false;
  AfxMessageBox(L"板厚不能大于梁厚！");  // "The slab cannot be thicker than the girder!"
  return true;
}

bool ThickerThanTheGirder(const TDbBalcony& balcony, double slab) {
  return SlabAtLeastGirder(balcony, slab, balcony.GetGirderThickness());
}

bool ThinnerThanTheSlab(const TDbBalcony& balcony, double girder) {
  return SlabAtLeastGirder(balcony, balcony.GetSlabThickness(), girder);
}

// Without a girder, the girder height follows the slab.
void SetSlabThickness(TDbBalcony& balcony, double thickness) {
  if (!balcony.HasGirder()) balcony.SetGirderThickness(thickness);
  balcony.SetSlabThickness(thickness);
}

// A girder that is asked for reaches 100 mm below the slab, even if there was one before.
void SetHasGirder(TDbBalcony& balcony, bool wanted) {
  balcony.SetGirderThickness(balcony.GetSlabThickness() + (wanted ? Millimetres(100) : 0));
}

}  // namespace

class CComBalcony : public EntityWrapper<IComBalcony, TDbBalcony> {
 public:
  PROPERTY(Elevation, Number(&TDbBalcony::GetElevation, &TDbBalcony::SetElevation));
  PROPERTY(RailWidth, Number(&TDbBalcony::GetRailWidth, &TDbBalcony::SetRailWidth));
  PROPERTY(RailHeight, Number(&TDbBalcony::GetRailHeight, &TDbBalcony::SetRailHeight));
  PROPERTY(RailClipInsu, Choice(kClipInsulationTexts, &TDbBalcony::IsBalconyClipInsu, &TDbBalcony::SetBalconyClipInsu)
                             .Then(&TDbBalcony::UpdateClipEntity));
  PROPERTY(SlabThickness, Number(&TDbBalcony::GetSlabThickness, SetSlabThickness).Refusing(ThickerThanTheGirder));
  PROPERTY(GirderThickness,
           Number(&TDbBalcony::GetGirderThickness, &TDbBalcony::SetGirderThickness).Refusing(ThinnerThanTheSlab));
  PROPERTY(HasGirder, Choice(kGirderTexts, &TDbBalcony::HasGirder, SetHasGirder));
  PROPERTY(Scale, Scale());
  PROPERTY(GroundLayer, Layer(&TDbBalcony::GroundLayerId));
  PROPERTY(LayoutRotation, LayoutRotation());
  PROPERTY(ShadowType, ShadowType());

  static Palette Describe() {
    const Rows rows = {
        {1, kData, L"地面标高"},
        {2, kData, L"栏板宽度"},
        {3, kData, L"栏板高度"},
        {9, kData, L"栏板遮挡保温", kClipInsulationTexts},
        {4, kAppearance, L"阳台板厚"},
        {5, kAppearance, L"阳台梁高", EditableWhen(&TDbBalcony::HasGirder)},
        {6, kAppearance, L"阳台梁", kGirderTexts},
        {dispid::kScale, kGeneral},
        {7, kAppearance, L"地面图层"},
        {8, kGeneral, L"布局转角"},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
    };
    return {L"阳台", rows, {.namesCategories = false, .editable = {.unopenable = E_ACCESSDENIED}}};
  }
};

OBJECT_ENTRY(ComBalcony, CComBalcony);

}  // namespace orvane
