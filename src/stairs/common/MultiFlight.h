// What the seven stairs with flights, landings and a common option word share.
#pragma once

#include "kernel/MultiFlightStairs.h"
#include "stairs/common/Annotation.h"
#include "stairs/common/Division.h"
#include "stairs/common/Landing.h"

namespace orvane::stairs {

// ---- Guards

constexpr bool IsNegative(double length) { return length < 0; }

// A value that is less than another dimension of the stair.
constexpr auto LessThan(auto dimension) {
  return [dimension](const auto& stair, double value) { return value < std::invoke(dimension, stair); };
}

// A width that is none, or of which two do not fit side by side in another.
constexpr auto NotWithinHalfOf(auto whole) {
  return [whole](const auto& stair, double width) {
    return BelowTolerance(width) || width > std::invoke(whole, stair) / 2;
  };
}

// A negative extension pulls the end of a rail back: here by half the run of so many steps, or more.
constexpr auto PullsBackHalfOf(auto steps) {
  return
      [steps](const auto& stair, double extension) { return extension <= -0.5 * stair.GetStepWidth() * steps(stair); };
}

inline constexpr auto ShorterFlight = [](const auto& stair) {
  return std::min(stair.GetStepNum1(), stair.GetStepNum2());
};

// ---- The wrapper

template <class Interface, class Entity>
class MultiFlightWrapper : public AnnotatedStairWrapper<Interface, Entity> {
 public:
  using Rows = PaletteRows<Entity>;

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
  PROPERTY(BeamLayer, Layer(&Entity::GetLayerBeam3d, &Entity::SetLayerBeam3d));
  PROPERTY(RailLayer, Layer(&Entity::GetLayerRail3d, &Entity::SetLayerRail3d));
  PROPERTY(HandRailLayer, Layer(&Entity::GetLayerHand3d, &Entity::SetLayerHand3d));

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

  static constexpr auto SectionStep() {
    return Number(&Entity::GetSectStepNum, &Entity::SetSectStepNum).Refusing(AfterOpen(std::not_fn(FitsByte)));
  }

  // Runs of rows that recur in the property maps.

  static Rows TextRows(DISPID textHeight) {
    return {
        {textHeight, kData, L"文字高度", ShownWhen(HasArrow)},
        {90, kData, L"文字样式", kTextStyles, ShownWhen(HasArrow)},
        {91, kData, L"上楼文字", ShownWhen(HasUpText)},
        {92, kData, L"下楼文字", ShownWhen(HasDownText)},
    };
  }

  static Rows AnnotationRows(DISPID textHeight) {
    return TextRows(textHeight) + Rows{{33, kData, L"底标高"}, {111, kData, L"标注上楼方向", HaveNoneTexts}};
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
