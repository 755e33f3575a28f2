// The wall patch (墙体造型): a solid on a closed outline, with at most one layer of insulation.
#include "typelib/walls.h"
#include "walls/WallFamily.h"

namespace orvane {
namespace {

double GetBaseArea(const TDbWallPatch& patch) {
  TGGePoly2D outline;
  patch.GetOutlinePoly(outline, true);
  return outline.Area();
}

// An outline of 600 by 400 with a height of 3000 gives a base of 240,000 and a volume of
// 720,000,000 in drawing units, which the Area and Volume properties pass through SquareMetres and
// CubicMetres. The outline is fetched again on every call, so no stored result can go stale.
double GetVolume(const TDbWallPatch& patch) { return GetBaseArea(patch) * patch.GetHeight(); }

void SetInsulated(TDbWallPatch& patch, int on) {
  patch.SetInsulate(on);
  // A valid layer already chosen through SurfLayer is kept. Switching insulation off leaves the
  // layer id alone, so it is still there when insulation is switched on again.
  if (on && !patch.GetLayerInsulateId().isValid()) patch.SetLayerInsulateId(KernelLayer(LAY_SURFACE));
}

}  // namespace

class CComWallPatch : public EntityWrapper<IComWallPatch, TDbWallPatch> {
 public:
  PROPERTY(Elevation, Number(&TDbWallPatch::GetElevation, &TDbWallPatch::SetElevation));
  PROPERTY(Height, Number(&TDbWallPatch::GetHeight, &TDbWallPatch::SetHeight));
  READONLY(Volume, CubicMetres(GetVolume));
  READONLY(Area, SquareMetres(GetBaseArea));
  PROPERTY(LayerHatch, Layer(&TDbWallPatch::GetLayerHatch2d, &TDbWallPatch::SetLayerHatch2d));
  PROPERTY(Scale, Scale());
  PROPERTY(LayoutRotation, LayoutRotation());
  PROPERTY(ShadowType, ShadowType());
  PROPERTY(SurfLayer, Layer(&TDbWallPatch::GetLayerInsulateId, &TDbWallPatch::SetLayerInsulateId));
  PROPERTY(Insulate, Choice(WallPresenceTexts, &TDbWallPatch::HasInsulate, SetInsulated));
  // Row 8 of Describe hides this value while the patch has no insulation, but the property itself
  // makes no such test.
  PROPERTY(InsuThick, Number(&TDbWallPatch::GetInsulateThick, &TDbWallPatch::SetInsulateThick));

  static Palette Describe() {
    const Rows rows = {
        {1, kData, L"标高"},
        {2, kData, L"高度"},
        {3, kData, L"体积"},
        {4, kData, L"底面积"},
        {5, kAppearance, L"填充图层"},
        {6, kAppearance, L"保温图层"},
        {dispid::kScale, kGeneral},
        {31, kGeneral, L"布局转角"},
        {7, kMisc, L"保温层", WallPresenceTexts},
        {8, kMisc, L"保温层厚", ShownWhen(&TDbWallPatch::HasInsulate)},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
    };
    return {L"墙体造型", rows, {.shown = {.opens = Opens::kFirst, .unopenable = E_ACCESSDENIED}}};
  }
};

OBJECT_ENTRY(ComWallPatch, CComWallPatch);

}  // namespace orvane
