// What every stair of several flights has, whatever its scheme of steps and options.
#pragma once

#include "stairs/common/Annotation.h"
#include "stairs/common/Division.h"

namespace orvane::stairs {

template <class Interface, class Entity>
class RailedStairWrapper : public AnnotatedStairWrapper<Interface, Entity> {
 public:
  PROPERTY(BeamLayer, Layer(&Entity::GetLayerBeam3d, &Entity::SetLayerBeam3d));
  PROPERTY(RailLayer, Layer(&Entity::GetLayerRail3d, &Entity::SetLayerRail3d));
  PROPERTY(HandRailLayer, Layer(&Entity::GetLayerHand3d, &Entity::SetLayerHand3d));

 protected:
  static constexpr auto SectionStep() {
    return Number(&Entity::GetSectStepNum, &Entity::SetSectStepNum).Refusing(AfterOpen(std::not_fn(FitsByte)));
  }

  static PaletteRows<Entity> TextRows(DISPID textHeight) {
    return {
        {textHeight, kData, L"文字高度", ShownWhen(HasArrow)},
        {90, kData, L"文字样式", kTextStyles, ShownWhen(HasArrow)},
        {91, kData, L"上楼文字", ShownWhen(HasUpText)},
        {92, kData, L"下楼文字", ShownWhen(HasDownText)},
    };
  }
};

}  // namespace orvane::stairs
