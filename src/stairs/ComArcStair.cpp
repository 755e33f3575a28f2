// The arc flight (圆弧梯段).
#include "stairs/SingleFlight.h"
#include "stairs/common/Guards.h"
#include "typelib/stairs.h"

namespace orvane {
namespace {

using namespace stairs;

// Publishes an arc flight and its palette page. The kernel holds one signed sweep angle, which is
// split here into two properties: SweepAngle for its size and StartSide for its sign. The helpers
// below read the stored angle before they write it, so that setting one property keeps the other.
// The remaining properties go to the kernel or to forms shared with other flights.
constexpr Choices kPresence = ExactCookies(kHaveNone);
constexpr Choices kAnswers = ExactCookies(kYesNo);
// A text that is not in the list counts as anticlockwise.
constexpr Choices kDirections = kClockwiseOrNot.With(OtherText(L"逆时针"));

// The sign of the sweep angle is the direction of ascent. A negative sweep that is written reverses it.
double GetSweep(const TDbArcStair& flight) { return std::abs(flight.GetSweepAngle()); }
// With -2 stored, writing 1.5 stores -1.5 and the direction stays; writing -1.5 stores 1.5 and the
// direction turns.
void SetSweep(TDbArcStair& flight, double sweep) { flight.SetSweepAngle(flight.GetSweepAngle() < 0 ? -sweep : sweep); }

// A sweep of 0 reads as anticlockwise.
bool IsAnticlockwise(const TDbArcStair& flight) { return flight.GetSweepAngle() <= 0; }

void SetAnticlockwise(TDbArcStair& flight, bool anticlockwise) {
  // Starts from the size without its sign, so setting the same direction twice does not flip it
  // back.
  flight.SetSweepAngle(anticlockwise ? -GetSweep(flight) : GetSweep(flight));
}

}  // namespace

class CComArcStair : public FlightWrapper<IComArcStair, TDbArcStair> {
 public:
  PROPERTY(LayoutRotation, LayoutRotation().UnderLock());
  PROPERTY(ViewType, FlightViewType());
  PROPERTY(Elev, Number(&TDbStair::GetElevation, &TDbStair::SetElevation));
  PROPERTY(StairHeight, FlightHeight());
  PROPERTY(RadiusIn, Number(&TDbArcStair::GetRadiusIn, &TDbArcStair::SetRadiusIn));
  PROPERTY(RadiusOut, Number(&TDbArcStair::GetRadiusOut, &TDbArcStair::SetRadiusOut));
  PROPERTY(StartAngle, Angle(&TDbArcStair::GetStartAngle, &TDbArcStair::SetStartAngle));
  // For positive sweeps the order of this and StartSide does not matter: from 2, writing 1.5 and
  // anticlockwise ends at -1.5 either way round.
  PROPERTY(SweepAngle, Angle(GetSweep, SetSweep));
  // A flight can have a beam on its left and on its right, so one beam is held to half the
  // flight's width: at a width of 1200, a beam of 700 is refused.
  PROPERTY(BeamThickness, BeamWidth().Refusing(NotWithinHalfOf(&Entity::GetStairWidth)));
  PROPERTY(StartSide, Choice(kDirections, IsAnticlockwise, SetAnticlockwise));
  PROPERTY(ShadowType, ShadowType());

  static Palette Describe() {
    // A ramp has no steps, so IsRamp locks the step rows 1, 3 and 23 and opens 18 and 19, which
    // mean something for a ramp only. The beam's measures and layer wait for a beam, and the beam
    // switches for the 3D flag.
    const Rows rows = {
        {1, kSteps, L"踏步数目", EditableUnless(IsRamp)},
        {3, kSteps, L"踏步高度", EditableUnless(IsRamp)},
        {4, kData, L"梯段高度"},
        {5, kSideBeams, L"左边梁", kPresence, EditableWhen(&TDbStair::Get3DFlag)},
        {6, kSideBeams, L"右边梁", kPresence, EditableWhen(&TDbStair::Get3DFlag)},
        {7, kGeneral, L"视图控制", ViewTypeTexts},
        {9, kMisc, L"剖断形式", ExactCookies(PaoTypeTexts), EditableWhen(HasPlan)},
        {10, kData, L"内圆半径"},
        {11, kData, L"外圆半径"},
        {12, kData, L"起始标高"},
        {13, kData, L"起始角"},
        {14, kData, L"圆心角"},
        {15, kMisc, L"上楼位置", kDirections},
        {dispid::kScale, kGeneral},
        {16, kGeneral, L"布局转角"},
        {17, kMisc, L"作为坡道", kAnswers},
        {18, kMisc, L"防滑条", kPresence, EditableWhen(IsRamp)},
        {19, kMisc, L"是否落地", kAnswers, EditableWhen(IsRamp)},
        {20, kSideBeams, L"边梁高度", EditableWhen(HasBeam)},
        {21, kSideBeams, L"边梁宽度", EditableWhen(HasBeam)},
        {22, kInnerLayers, L"边梁图层", EditableWhen(HasBeam)},
        {23, kInnerLayers, L"踏步图层", EditableUnless(IsRamp)},
        {24, kMisc, L"是否靠墙", AlongWallTexts},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
    };
    return {L"圆弧梯段", rows, kFlightPalette};
  }
};

OBJECT_ENTRY(ComArcStair, CComArcStair);

}  // namespace orvane
