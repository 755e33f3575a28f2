// The straight flight (直线梯段).
#include "stairs/SingleFlight.h"
#include "typelib/stairs.h"

namespace orvane {
namespace {

using namespace stairs;

// ViewCtrl is a numeric property, so a pick from the list must arrive as its number, not as its
// text.
constexpr Choices kViews = ViewTypeTexts.With(OtherCookie(E_NOTIMPL)).PickedAsNumber();

int GetView(const TDbLineStair& flight) {
  // The plan is tested first: without one the answer is kWithout2D, whatever the 3D flag says.
  return !HasPlan(flight) ? kWithout2D : flight.Has3D() ? kAllViews : kWithout3D;
}

// The side beams stay, and so does the break form while there is a plan. An unknown code only brings the plan back.
void SetView(TDbLineStair& flight, int view) {
  // Hiding the plan overwrites the break form with kNoPlan, so the old form is gone. That is why a
  // plan that comes back starts as kUnbroken, while an existing plan is left alone.
  if (view == kWithout2D) {
    flight.Set2DFlag(kNoPlan);
  } else if (!HasPlan(flight)) {
    flight.Set2DFlag(kUnbroken);
  }
  // Taking away the plan also turns 3D on, so a view set here keeps at least one of the two. Codes
  // outside the range leave the 3D flag untouched.
  if (view >= kAllViews && view <= kWithout2D) flight.SetHas3D(view != kWithout3D);
}

// Unlike the other stairs, this one refuses both bounds themselves.
bool LeavesBeamRange(const TDbLineStair& flight, double width) {
  // For a flight 1200 wide, a beam of 599 is accepted and one of 600 refused, since two beams of
  // 600 would leave nothing between them.
  return !AboveTolerance(width) || IsAtLeast(width, flight.GetStairWidth() / 2);
}

}  // namespace

class CComLineStair : public FlightWrapper<IComLineStair, TDbLineStair> {
 public:
  PROPERTY(Elevation, Number(&TDbStair::GetElevation, &TDbStair::SetElevation));
  PROPERTY(Rotation, Angle(&TDbLineStair::GetRotation, &TDbLineStair::SetRotation));
  PROPERTY(StairHeight, FlightHeight().Refusing(BelowTolerance));
  PROPERTY(StairWidth, Number(&TDbLineStair::GetStairWidth, &TDbLineStair::SetStairWidth).Refusing(BelowTolerance));
  // Negating AboveTolerance also refuses a width that equals the tolerance, and the check belongs
  // to the opened flight.
  PROPERTY(StepWidth, Number(&TDbLineStair::GetStepWidth, &TDbLineStair::SetStepWidth)
                          .Refusing(AfterOpen(std::not_fn(AboveTolerance))));
  PROPERTY(BeamThickness, BeamWidth().Refusing(LeavesBeamRange));
  PROPERTY(LayoutRotation, LayoutRotation());
  PROPERTY(ViewCtrl, Number(GetView, SetView));

  static Palette Describe() {
    // The beam switches need the 3D view, the beam sizes and layer need a beam, and the break form
    // needs a plan. A change of ViewCtrl can therefore change which rows are editable.
    const Rows rows = {
        {3, kData, L"起始标高"},
        {1, kData, L"梯段转角"},
        {5, kData, L"梯段高度"},
        {12, kData, L"梯段宽度"},
        {2, kSteps, L"踏步数目", EditableUnless(IsRamp)},
        {4, kSteps, L"踏步高度", EditableUnless(IsRamp)},
        {11, kSteps, L"踏步宽度", EditableUnless(IsRamp)},
        {6, kSideBeams, L"左边梁", kHaveNone, EditableWhen(&TDbLineStair::Has3D)},
        {7, kSideBeams, L"右边梁", kHaveNone, EditableWhen(&TDbLineStair::Has3D)},
        {17, kSideBeams, L"边梁高度", EditableWhen(HasBeam)},
        {18, kSideBeams, L"边梁宽度", EditableWhen(HasBeam)},
        {19, kInnerLayers, L"边梁图层", EditableWhen(HasBeam)},
        {20, kInnerLayers, L"踏步图层", EditableUnless(IsRamp)},
        {dispid::kScale, kGeneral},
        {13, kGeneral, L"布局转角"},
        {8, kGeneral, L"视图控制", kViews},
        {14, kMisc, L"作为坡道", kYesNo},
        {15, kMisc, L"防滑条", kHaveNone, EditableWhen(IsRamp)},
        {16, kMisc, L"是否落地", kYesNo, EditableWhen(IsRamp)},
        {21, kMisc, L"是否靠墙", AlongWallTexts},
        {10, kMisc, L"剖断形式", PaoTypeTexts, EditableWhen(HasPlan)},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},  // in the map, though not in the interface
    };
    return {L"直线梯段", rows, kFlightPalette};
  }
};

OBJECT_ENTRY(ComLineStair, CComLineStair);

}  // namespace orvane
