// What the pyramid, gable and rectangular roofs have in common.
#pragma once

#include "common/EntityWrapper.h"
#include "kernel/Roofs.h"
#include "typelib/roofs.h"

namespace orvane {

// Guards. A roof looks at a value only once it has been opened. An overhang, unlike a size, may be 0.
inline constexpr auto kBadSize = AfterOpen(std::not_fn(AboveTolerance));
inline constexpr auto kBadOverhang =
    AfterOpen([](double length) { return !AboveTolerance(length) && !NearZero(length); });

// An overhang within the tolerance is stored as none at all.
constexpr auto Overhang(auto... access) {
  return Number(access...).Adjusting([](double length) { return NearZero(length) ? 0 : length; });
}

template <class Interface, class Entity>
class RoofWrapper : public EntityWrapper<Interface, Entity> {
 public:
  PROPERTY(Scale, Scale());
  PROPERTY(LayoutRotation, LayoutRotation().EvenIfErased());
  PROPERTY(ShadowType, ShadowType());
  PROPERTY(Elev, Number(&Entity::GetElevation, &Entity::SetElevation));

 protected:
  static PaletteOf<Entity> DescribeAs(const wchar_t* typeName, const PaletteRows<Entity>& ownRows,
                                      PaletteSettings settings = {}) {
    const PaletteRows<Entity> first = {
        {dispid::kScale, kGeneral},
        {31, kGeneral, L"布局转角"},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
    };
    settings.elements = ElementValueIgnored;
    return {typeName, first + ownRows, settings};
  }
};

}  // namespace orvane
