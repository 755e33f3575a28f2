// What the straight, the arc and the free-form flight have in common.
#pragma once

#include "kernel/Stairs.h"
#include "stairs/common/Annotation.h"
#include "stairs/common/Options.h"
#include "stairs/common/Redivision.h"

namespace orvane::stairs {

// ---- Steps

// A single flight counts its steps in an int, so it can have any number of them.
struct SingleFlight {
  static constexpr int kFewest = kFewestInFlight;

  static int Total(const TDbStair& flight) { return flight.GetStepNum(); }
  static void SetTotal(TDbStair& flight, int steps) { flight.SetStepNum(steps); }
  static double Height(const TDbStair& flight) { return flight.GetStairHeight(); }
};

constexpr auto FlightHeight() { return Redivision<SingleFlight>::StairHeight(); }

// ---- The 2D flag: whether there is a plan, and how the flight is broken off in it

enum PlanForm { kNoPlan, kUnbroken, kBrokenBelow, kBrokenTwice, kBrokenAbove };

inline constexpr Choices PaoTypeTexts{
    {L"无剖断", kUnbroken},    {L"下剖断", kBrokenBelow}, {L"双剖断", kBrokenTwice},
    {L"上剖断", kBrokenAbove}, AnyOther(L"上剖断"),
};

inline constexpr auto k2DFlag = Access(&TDbStair::Get2DFlag, &TDbStair::Set2DFlag);

inline bool HasPlan(const TDbStair& flight) { return flight.Get2DFlag() != kNoPlan; }

// ---- The 3D flag: the body of the flight and its side beams

enum SolidPart { kBody = 1, kLeftBeam = 2, kRightBeam = 4 };

inline constexpr auto k3DFlag = Access(&TDbStair::Get3DFlag, &TDbStair::Set3DFlag);

// A beam counts only beside the body, so adding one adds the body too.
constexpr auto SideBeam(SolidPart beam) {
  const auto has = [beam](const TDbStair& flight) {
    const int parts = flight.Get3DFlag();
    return parts == (kBody | beam) || parts == (kBody | kLeftBeam | kRightBeam);
  };
  return Access(has, [beam, has](TDbStair& flight, bool on) {
    if (on) {
      flight.Set3DFlag(flight.Get3DFlag() | kBody | beam);
    } else if (has(flight)) {
      flight.Set3DFlag(flight.Get3DFlag() & ~beam);
    }
  });
}

inline bool HasBeam(const TDbStair& flight) { return flight.GetSideBeam(kLeftSide) || flight.GetSideBeam(kRightSide); }

constexpr auto BeamWidth() { return Number(&TDbStair::GetBeamThick, &TDbStair::SetBeamThick); }

// Writes both flags whole, which drops the side beams and the break form.
constexpr auto FlightViewType() { return Choice(ViewTypeTexts, Views(k2DFlag, k3DFlag)); }

// ---- The wrapper

// A flight locks rows, but hides none.
inline constexpr PaletteSettings kFlightPalette = {.editable = kStairPalette.editable};

template <class Interface, class Entity>
class FlightWrapper : public EntityWrapper<Interface, Entity> {
 public:
  PROPERTY(Scale, Scale());
  PROPERTY(StepNum, Redivision<SingleFlight>::StepCount().Refusing(TooFewForAFlight));
  PROPERTY(StepHeight, Redivision<SingleFlight>::StepHeight().Refusing(BelowTolerance));
  PROPERTY(HasLBeam, Choice(kHaveNone, SideBeam(kLeftBeam)));
  PROPERTY(HasRBeam, Choice(kHaveNone, SideBeam(kRightBeam)));
  PROPERTY(BeamHeight, Number(&TDbStair::GetBeamHeight, &TDbStair::SetBeamHeight).Refusing(BelowTolerance));
  PROPERTY(BeamLayer, Layer(&TDbStair::GetLayerBeam3d, &TDbStair::SetLayerBeam3d));
  PROPERTY(StepLayer, Layer(&TDbStair::GetLayerStep3d, &TDbStair::SetLayerStep3d));
  PROPERTY(AsAscent, Choice(kYesNo, &TDbStair::IsAscent, &TDbStair::SetAscent));
  PROPERTY(HasAscentSlab, Choice(kHaveNone, &TDbStair::HasSlant, &TDbStair::SetSlant));
  PROPERTY(OnGround, Choice(kYesNo, &TDbStair::IsOnGround, &TDbStair::SetOnGround));
  PROPERTY(PaoType, Choice(PaoTypeTexts, k2DFlag));
  PROPERTY(AlongWall, AlongWall());
};

}  // namespace orvane::stairs
