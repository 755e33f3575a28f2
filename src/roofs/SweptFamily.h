// What the path-swept surfaces and the variable-section solids have in common. The kernel has each of them twice,
// once for each of its kinds of path, and one template serves both twins.
#pragma once

#include "common/EntityWrapper.h"
#include "common/Vertices.h"
#include "kernel/Surfaces.h"
#include "typelib/roofs.h"

namespace orvane {

inline constexpr DISPID kPathVertex = 6;

template <class Interface, class Entity>
class SweptWrapper : public EntityWrapper<Interface, Entity> {
 public:
  PROPERTY(Scale, Scale());
  PROPERTY(LayoutRotation, LayoutRotation().EvenIfErased());
  PROPERTY(ViewType, Choice(kPlanSwitch, &Entity::Has2D, &Entity::SetHas2D).EvenIfErased());
  READONLY(PathLength, NumberAsText(2, &Entity::GetPathLength));
  READONLY(SideArea, SquareMetres(&Entity::GetSideArea));
  READONLY(Volume, CubicMetres(&Entity::GetVolume));
  PROPERTY(ShapeVisibility, Choice(kYesNo, &Entity::IsShapeShow, &Entity::ShowShape));
  PROPERTY(ShadowType, ShadowType());

 protected:
  static PaletteOf<Entity> DescribeAs(const wchar_t* typeName, const PaletteRows<Entity>& ownRows) {
    const PaletteRows<Entity> first = {
        {dispid::kScale, kGeneral}, {9, kGeneral, L"布局转角"}, {8, kGeneral, L"视图控制", kPlanSwitch},
        {2, kData, L"长度"},        {3, kData, L"侧面面积"},
    };
    const PaletteRows<Entity> last = {{dispid::kMaterial, kVisualization}, {dispid::kShadowType, kVisualization}};
    return {typeName, first + ownRows + last, {.elements = ElementValueIgnored}};
  }
};

}  // namespace orvane
