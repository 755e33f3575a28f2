// What the seven stairs with flights, landings and a common option word share.
#pragma once

#include "kernel/MultiFlightStairs.h"
#include "stairs/common/Division.h"
#include "stairs/common/Guards.h"
#include "stairs/common/Landing.h"
#include "stairs/common/RailedStair.h"

namespace orvane::stairs {

// ---- Guards

// A negative extension pulls the end of a rail back: here by half the run of so many steps, or more.
constexpr auto PullsBackHalfOf(auto steps) {
  return [steps](const auto& stair, double extension) {
    return IsAtMost(extension, -0.5 * stair.GetStepWidth() * steps(stair));
  };
}

inline constexpr auto ShorterFlight = [](const auto& stair) {
  return std::min(stair.GetStepNum1(), stair.GetStepNum2());
};

// ---- The wrapper

template <class Interface, class Entity>
class MultiFlightWrapper : public RailedStairWrapper<Interface, Entity> {
 public:
  using Rows = PaletteRows<Entity>;

  PROPERTY(Elevation, Number(&Entity::GetElevation, &Entity::SetElevation));
  PROPERTY(HasArrow, Choice(HaveNoneTexts, &Entity::IsArrow, &Entity::SetArrow));
  PROPERTY(StairFlag, Choice(FloorPositionTexts, &Entity::GetStairFlag, &Entity::SetStairFlag));
  PROPERTY(StepWidth, Number(&Entity::GetStepWidth, &Entity::SetStepWidth).Refusing(BelowTolerance));
  PROPERTY(SlabThickness, Number(&Entity::GetSlabThick, &Entity::SetSlabThick).Refusing(BelowTolerance));
  PROPERTY(RailWidth, Number(&Entity::GetRailWidth, &Entity::SetRailWidth).Refusing(BelowTolerance));
  PROPERTY(RailMake, Choice(kHaveElseNone, &Entity::IsAutoRail, &Entity::SetAutoRail));
  PROPERTY(HasOutRail, Choice(HaveNoneTexts, &Entity::IsOutRail, &Entity::SetOutRail));
  PROPERTY(LeftBeam, Choice(HaveNoneTexts, OptionBit(kInnerBeam)));
  PROPERTY(RightBeam, Choice(HaveNoneTexts, OptionBit(kOuterBeam)));
  PROPERTY(BeamHeight, Number(&Entity::GetBeamHeight, &Entity::SetBeamHeight).Refusing(BelowTolerance));

 protected:
  // Forms that most of the classes use, though not all, or not under one name.

  static constexpr auto StartSide(const Choices& pair) {
    return Choice(pair, &Entity::GetStartSide, &Entity::SetStartSide);
  }
  static constexpr auto OuterRailing() {
    return Choice(HaveNoneTexts, &Entity::IsAutoOutRail, &Entity::SetAutoOutRail);
  }
  static constexpr auto RailInset() { return Number(&Entity::GetRailDistToSide, &Entity::SetRailDistToSide); }
  static constexpr auto RailExtension() { return Number(&Entity::GetRailDist, &Entity::SetRailDist); }
  static constexpr auto RailExtensionAtTurn() { return Number(&Entity::GetRailDistMid, &Entity::SetRailDistMid); }
  static constexpr auto PlatType() { return Choice(PlatTypeTexts, &Entity::IsArcPlatform, &Entity::SetArcPlatform); }

  static constexpr auto BeamWithinHalfAFlight() {
    return Number(&Entity::GetBeamThick, &Entity::SetBeamThick).Refusing(NotWithinHalfOf(&Entity::GetStairWidth));
  }

  // Runs of rows that recur in the property maps.

  static Rows AnnotationRows(DISPID textHeight) {
    return MultiFlightWrapper::TextRows(textHeight) +
           Rows{{33, kData, L"底标高"}, {111, kData, L"标注上楼方向", HaveNoneTexts}};
  }

  // The rail's width, its inset and the inner railing lead the rails' category.
  static Rows RailRows() {
    return {
        {11, kRails, L"扶手宽度"},
        {12, kRails, L"扶手边距"},
        {18, kRails, L"有内侧栏杆", HaveNoneTexts},
    };
  }

  // The step layer is locked together with the steps.
  static Rows BeamAndLayerRows(const auto& stepLock) {
    return {
        {20, kSideBeams, L"内边梁", HaveNoneTexts},
        {21, kSideBeams, L"外边梁", HaveNoneTexts},
        {22, kSideBeams, L"边梁高度", ShownWhen(HasSideBeam)},
        {23, kSideBeams, L"边梁宽度", ShownWhen(HasSideBeam)},
        {25, kInnerLayers, L"踏步图层", stepLock},
        {26, kInnerLayers, L"边梁图层", ShownWhen(HasSideBeam), EditableWhen(HasSideBeam)},
        {27, kInnerLayers, L"栏杆图层"},
        {28, kInnerLayers, L"扶手图层"},
        {52, kInnerLayers, L"文字图层", kHidden},
        {53, kInnerLayers, L"箭头图层"},
    };
  }

  static Rows GeneralRows() {
    return {
        {dispid::kScale, kGeneral},
        {31, kGeneral, L"布局转角"},
        {32, kGeneral, L"视图控制", ViewCtrlTexts},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
    };
  }

  static constexpr auto kUnlessRamp = EditableUnless(IsRamp);
  static constexpr auto kWithLandingSize = EditableWhen(HasLandingSize);
  static constexpr auto kWithOuterRail = ShownWhen(&Entity::IsOutRail);
};

}  // namespace orvane::stairs
