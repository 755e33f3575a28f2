// The free-form flight (任意梯段). It has no one width, so nothing bounds its side beams.
#include "stairs/SingleFlight.h"
#include "typelib/stairs.h"

namespace orvane {

using namespace stairs;

// The height and the beam width must clear the tolerance, whereas the elevation has no such check,
// so a start at or below zero passes this layer.
class CComCurveStair : public FlightWrapper<IComCurveStair, TDbCurveStair> {
 public:
  PROPERTY(Elevation, Number(&TDbStair::GetElevation, &TDbStair::SetElevation));
  PROPERTY(StairHeight, FlightHeight().Refusing(BelowTolerance));
  PROPERTY(LayoutRotation, LayoutRotation());
  PROPERTY(ViewType, FlightViewType());
  PROPERTY(BeamThickness, BeamWidth().Refusing(BelowTolerance));
  PROPERTY(ShadowType, ShadowType());

  static Palette Describe() {
    // IsRamp divides the rows. Step count, step height and step layer are editable for a stepped
    // flight, anti-slip strips and standing on the ground for a ramp. The beams form a chain:
    // switching one on needs the 3D view, and its height, width and layer need a beam to be there.
    const Rows rows = {
        {1, kSteps, L"踏步数目", EditableUnless(IsRamp)},
        {2, kData, L"起始标高"},
        {3, kSteps, L"踏步高度", EditableUnless(IsRamp)},
        {4, kData, L"梯段高度"},
        {5, kSideBeams, L"左边梁", kHaveNone, EditableWhen(&TDbStair::Has3D)},
        {6, kSideBeams, L"右边梁", kHaveNone, EditableWhen(&TDbStair::Has3D)},
        {9, kMisc, L"剖断形式", PaoTypeTexts, EditableWhen(HasPlan)},
        {dispid::kScale, kGeneral},
        {10, kGeneral, L"布局转角"},
        {7, kGeneral, L"视图控制", ViewTypeTexts},
        {11, kMisc, L"是否作为坡道", kYesNo},
        {12, kMisc, L"是否有防滑条", kHaveNone, EditableWhen(IsRamp)},
        {13, kMisc, L"是否落地", kYesNo, EditableWhen(IsRamp)},
        {14, kSideBeams, L"边梁高度", EditableWhen(HasBeam)},
        {15, kSideBeams, L"边梁宽度", EditableWhen(HasBeam)},
        {16, kInnerLayers, L"边梁图层", EditableWhen(HasBeam)},
        {17, kInnerLayers, L"踏步图层", EditableUnless(IsRamp)},
        {18, kMisc, L"是否靠墙", AlongWallTexts},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
    };
    // This and the straight flight use kFlightPalette, while the stairs with several flights start
    // from kStairPalette.
    return {L"任意梯段", rows, kFlightPalette};
  }
};

OBJECT_ENTRY(ComCurveStair, CComCurveStair);

}  // namespace orvane
