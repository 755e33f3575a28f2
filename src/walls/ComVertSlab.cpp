// The vertical slab (竖板), which stands upright on the line between two points.
#include "common/EntityWrapper.h"
#include "common/Points.h"
#include "kernel/Walls.h"
#include "typelib/walls.h"

namespace orvane {
namespace {

constexpr Choices VertSlabViewTexts = kPlanSwitch;

}  // namespace

class CComVertSlab : public EntityWrapper<IComVertSlab, TDbVertSlab> {
 public:
  PROPERTY(Scale, Scale());
  PROPERTY(LayoutRotation, LayoutRotation());
  // The value behind this text is the flag Is2DVisible. Row 6 of Describe lists the same
  // VertSlabViewTexts, so the palette offers the texts that this property converts.
  PROPERTY(ViewType, Choice(VertSlabViewTexts, &TDbVertSlab::Is2DVisible, &TDbVertSlab::Set2DVisible));
  // Despite its name the property carries one number, the elevation of the start point, which ZOf
  // takes from the point's getter and setter. EndPoint works alike.
  PROPERTY(StartPoint, Number(ZOf(&TDbVertSlab::GetStartPoint, &TDbVertSlab::SetStartPoint)));
  PROPERTY(EndPoint, Number(ZOf(&TDbVertSlab::GetEndPoint, &TDbVertSlab::SetEndPoint)));
  PROPERTY(HeightS, Number(&TDbVertSlab::GetHeightS, &TDbVertSlab::SetHeightS));
  PROPERTY(HeightE, Number(&TDbVertSlab::GetHeightE, &TDbVertSlab::SetHeightE));
  PROPERTY(Thickness, Number(&TDbVertSlab::GetThickness, &TDbVertSlab::SetThickness));
  READONLY(Volume, CubicMetres(&TDbVertSlab::GetVolume));
  PROPERTY(ShadowType, ShadowType());

  // The number in a row is a DISPID, not a position, which is why 8 and 6 can stand before 1. It
  // has to match the property's number in the type library.
  static Palette Describe() {
    const Rows rows = {
        {dispid::kScale, kGeneral},
        {8, kGeneral, L"布局转角"},
        {6, kGeneral, L"视图控制", VertSlabViewTexts},
        {1, kData, L"起点标高"},
        {2, kData, L"终点标高"},
        {3, kData, L"起边高度"},
        {4, kData, L"终边高度"},
        {5, kData, L"板厚"},
        {7, kData, L"体积"},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
    };
    return {L"竖板", rows};
  }
};

OBJECT_ENTRY(ComVertSlab, CComVertSlab);

}  // namespace orvane
