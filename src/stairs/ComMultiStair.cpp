// The multi-flight stair (多跑楼梯): flights and landings along a base line, with one step count for them all.
#include "kernel/Stairs.h"
#include "stairs/common/Guards.h"
#include "stairs/common/Options.h"
#include "stairs/common/RailedStair.h"
#include "stairs/common/Redivision.h"
#include "typelib/stairs.h"

namespace orvane {
namespace {

using namespace stairs;

// Its own layout of StairOptionFlags.
enum MultiStairOption : unsigned {
  // Each option is a single bit, so they can be joined into one mask. The bits 0x8 and 0x200 have
  // no name in this layout.
  kOnGround = 0x1,
  kRamp = 0x2,
  kStrips = 0x4,
  kRailing = 0x10,
  kLeftBeam = 0x20,
  kRightBeam = 0x40,
  kLeftHandrail = 0x80,
  kRightHandrail = 0x100,
  kArrow = 0x400,
};

// Left and right go into one mask, because the beam height, width and layer rows serve both sides.
constexpr auto HasBeam = HasOption(kLeftBeam | kRightBeam);
constexpr auto HasHandrail = HasOption(kLeftHandrail | kRightHandrail);

// Whatever is not in the list counts as the top floor, both when a text is written and when a code
// is read.
constexpr Choices kFloors{{L"首层", kFirstFloor},
                          {L"中间层", kMiddleFloor},
                          {L"最高层", kTopFloor},
                          OtherText(L"最高层"),
                          OtherCode(L"最高层")};
// The two fallbacks differ: an unknown text means left, an unknown cookie means right.
constexpr Choices kBaseLineSides = OffOn(L"左", L"右").With(OtherText(L"左"), OtherCookie(L"右"));

// The kernel stores the height and derives the count, which it reports in a byte.
struct DerivedCount {
  static constexpr int kFewest = kFewestInFlight;

  static int Total(const TDbMultiStair& stair) { return stair.GetTotalStepNum(); }
  // The limit comes from the byte in which the kernel reports the count; a larger one could not be
  // read back.
  static bool Holds(int steps) { return FitsByte(steps); }
  // There is nothing to store, as the count follows from the height. To get 20 steps of 150 the
  // height has to become 3000, which is what SetHeight is for.
  static void SetTotal(TDbMultiStair& /*stair*/, int /*steps*/) {}
  // Height and SetHeight are extra members that the policies of the stairs with stored counts do
  // not have.
  static double Height(const TDbMultiStair& stair) { return stair.GetStairHeight(); }
  static void SetHeight(TDbMultiStair& stair, double height) { stair.SetStairHeight(height); }
};

constexpr double kLeastWidth = 300;  // millimetres
constexpr double kLowestCut = 0.3;   // of a step's height

// The limit is given in millimetres and converted before comparing, so it holds in drawings with
// other units. A width of exactly 300 mm still counts as too narrow.
bool TooNarrow(double width) { return IsAtMost(width, Millimetres(kLeastWidth)); }
bool TooLowToCut(const TDbMultiStair& stair, double height) {
  // The limit moves with the step height: for steps of 150 it is 45, and a cut at 45 or lower is
  // too low.
  return IsAtMost(height, kLowestCut * stair.GetStepHeight());
}
// Steps are numbered from 1, so with 20 steps both 0 and 21 fall outside.
bool IsNoStep(const TDbMultiStair& stair, int step) { return step < 1 || step > stair.GetTotalStepNum(); }

}  // namespace

// The height, the count and the step height go through Redivision<DerivedCount>; the yes-or-no
// settings are mostly single bits of MultiStairOption. The ramp bit also decides which rows of the
// palette can be used.
class CComMultiStair : public RailedStairWrapper<IComMultiStair, TDbMultiStair> {
 public:
  PROPERTY(StairHeight, Redivision<DerivedCount>::StairHeight().Refusing(BelowTolerance));
  // Two kinds of check apply. A width below the tolerance is refused, while one above it but no
  // more than 300 mm is ignored. In a millimetre drawing, 0 is refused, 250 ignored and 900
  // stored.
  PROPERTY(
      StairWidth,
      Number(&Entity::GetStairWidth, &Entity::SetStairWidth).Refusing(BelowTolerance).Ignoring(AfterOpen(TooNarrow)));
  PROPERTY(SlabThickness, Number(&Entity::GetSlabThick, &Entity::SetSlabThick).Refusing(BelowTolerance));
  PROPERTY(Elev, Number(&Entity::GetElevation, &Entity::SetElevation));
  PROPERTY(StepNum, Redivision<DerivedCount>::StepCount().Refusing(TooFewForAFlight));
  PROPERTY(StepWidth, Number(&Entity::GetStepWidth, &Entity::SetStepWidth).Refusing(BelowTolerance));
  PROPERTY(StepHeight, Redivision<DerivedCount>::StepHeight().Refusing(BelowTolerance));
  PROPERTY(HasLeftHandRail, Choice(kHaveElseNone, OptionBit(kLeftHandrail)));
  PROPERTY(HasRightHandRail, Choice(kHaveElseNone, OptionBit(kRightHandrail)));
  // The bound lies just below zero, so a rail may stand right on the edge; the rail's width and
  // height must be positive.
  PROPERTY(RailDist, Number(&Entity::GetRailDistToSide, &Entity::SetRailDistToSide).Refusing(BelowMinusTolerance));
  PROPERTY(RailWidth, Number(&Entity::GetRailWidth, &Entity::SetRailWidth).Refusing(BelowTolerance));
  PROPERTY(RailHeight, Number(&Entity::GetRailHeight, &Entity::SetRailHeight).Refusing(BelowTolerance));
  PROPERTY(RailMake, Choice(kHaveElseNone, OptionBit(kRailing)));
  PROPERTY(HasLeftBeam, Choice(kHaveElseNone, OptionBit(kLeftBeam)));
  PROPERTY(HasRightBeam, Choice(kHaveElseNone, OptionBit(kRightBeam)));
  PROPERTY(BeamHeight, Number(&Entity::GetBeamHeight, &Entity::SetBeamHeight).Refusing(BelowTolerance));
  // The upper bound is half of the stair's present width, so set the width before a thicker beam.
  PROPERTY(BeamThickness,
           Number(&Entity::GetBeamThick, &Entity::SetBeamThick).Refusing(NotWithinHalfOf(&Entity::GetStairWidth)));
  PROPERTY(AsAscent, Choice(kYesElseNo, OptionBit(kRamp)));
  // The bit behind this is kStrips, the anti-slip strips of a ramp, and not a slope.
  PROPERTY(HasSlant, Choice(kHaveElseNone, OptionBit(kStrips)));
  PROPERTY(OnGround, Choice(kYesElseNo, OptionBit(kOnGround)));
  PROPERTY(BasePos, Choice(kBaseLineSides, &Entity::GetBasePos, &Entity::SetBasePos));
  PROPERTY(AlongWall, AlongWall());
  // This is the floor on which the stair stands, not a drawing layer.
  PROPERTY(LayerType, Choice(kFloors, &Entity::GetStairFlag, &Entity::SetStairFlag));
  PROPERTY(HasArrow, Choice(HaveNoneTexts, OptionBit(kArrow)));
  PROPERTY(FirstRailDist, Number(&Entity::GetFirstRailDist, &Entity::SetFirstRailDist));
  PROPERTY(EndRailDist, Number(&Entity::GetEndRailDist, &Entity::SetEndRailDist));
  // A section can be placed by height or by step. The palette shows this one for a ramp and
  // SectStepNum for steps; both ignore a value out of range.
  PROPERTY(SectHeight, Number(&Entity::GetSectHeight, &Entity::SetSectHeight).Ignoring(TooLowToCut));
  PROPERTY(SectStepNum, Number(&Entity::GetSectStepNum, &Entity::SetSectStepNum).Ignoring(IsNoStep));

  static Palette Describe() {
    const Rows dimensions = {
        {1, kData, L"楼梯高度"},
        {2, kData, L"楼梯宽度"},
        {23, kData, L"平台厚度"},
    };
    // Step rows are locked for a ramp and the strips and ground rows are locked without one.
    // Handrail details and their layers stay locked until a handrail is there, whereas the beam
    // sizes disappear altogether without a beam.
    const Rows others = {
        {111, kData, L"标注上楼方向", HaveNoneTexts},
        {33, kData, L"底标高"},
        {3, kSteps, L"踏步数", EditableUnless(IsRamp)},
        {4, kSteps, L"踏步宽度", EditableUnless(IsRamp)},
        {5, kSteps, L"踏步高度", EditableUnless(IsRamp)},
        {14, kInnerLayers, L"踏步图层", EditableUnless(IsRamp)},
        {15, kInnerLayers, L"边梁图层", ShownWhen(HasBeam), EditableWhen(HasBeam)},
        {20, kInnerLayers, L"栏杆图层", EditableWhen(HasHandrail)},
        {21, kInnerLayers, L"扶手图层", EditableWhen(HasHandrail)},
        {52, kInnerLayers, L"文字图层", kHidden},
        {53, kInnerLayers, L"箭头图层"},
        {8, kRails, L"左扶手", kHaveElseNone},
        {9, kRails, L"右扶手", kHaveElseNone},
        {16, kRails, L"扶手距边", EditableWhen(HasHandrail)},
        {17, kRails, L"扶手宽度", EditableWhen(HasHandrail)},
        {18, kRails, L"扶手高度", EditableWhen(HasHandrail)},
        {19, kRails, L"有栏杆", kHaveElseNone, EditableWhen(HasHandrail)},
        {34, kRails, L"起端伸出"},
        {35, kRails, L"末端伸出"},
        {6, kSideBeams, L"左边梁", kHaveElseNone},
        {7, kSideBeams, L"右边梁", kHaveElseNone},
        {24, kSideBeams, L"边梁高度", ShownWhen(HasBeam)},
        {25, kSideBeams, L"边梁宽度", ShownWhen(HasBeam)},
        {10, kMisc, L"作为坡道", kYesElseNo},
        {11, kMisc, L"防滑条", kHaveElseNone, EditableWhen(IsRamp)},
        {12, kMisc, L"是否落地", kYesElseNo, EditableWhen(IsRamp)},
        {13, kMisc, L"基线位置", kBaseLineSides},
        {27, kMisc, L"是否靠墙", AlongWallTexts},
        {28, kMisc},  // in the map, though not in the interface
        {22, kMisc, L"所在楼层", kFloors},
        {37, kMisc, L"剖切高度", ShownWhen(IsRamp)},
        {39, kMisc, L"剖切步数", ShownUnless(IsRamp)},
        {26, kGeneral, L"视图控制", ViewCtrlTexts},
        {dispid::kScale, kGeneral},
        {31, kGeneral, L"布局转角"},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
    };
    // The shared settings are copied first, so the changed fallback applies to this palette and
    // not to the other stairs.
    PaletteSettings settings = kStairPalette;
    settings.shown.otherwise = Fallback::kNotImplemented;
    return {L"多跑楼梯", dimensions + TextRows(36) + others, settings};
  }
};

OBJECT_ENTRY(ComMultiStair, CComMultiStair);

}  // namespace orvane
