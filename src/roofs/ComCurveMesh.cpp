// The path-swept surface (路径曲面): one section swept along a path.
#include "roofs/SweptFamily.h"

namespace orvane {

// Both classes below take their properties and palette from here, so a change to a row or an
// access reaches both interfaces.
template <class Interface, class Entity>
class CurveMeshWrapper : public SweptWrapper<Interface, Entity> {
 public:
  READONLY(ShapePerimeter, NumberAsText(2, &Entity::GetShapePerimeter));
  // The group is looked up under the same id as the expanded palette row, so the two must stay in
  // step. The base depends on the template's parameters, hence the explicit this.
  PROPERTY(Vertex, VertexAt(this->CurrentGroup(kPathVertex)));

  static PaletteOf<Entity> Describe() {
    const PaletteRows<Entity> rows = {
        {4, kData, L"截面周长"},
        {5, kData, L"体积"},
        {kPathVertex, kGeometry, L"顶点", ExpandedAs(PathVertices{})},
        {1, kMisc, L"截面显示", kYesNo},
    };
    return CurveMeshWrapper::DescribeAs(L"路径曲面", rows);
  }
};

class CComCurveMesh : public CurveMeshWrapper<IComCurveMesh, TDbCurveMesh> {};
class CComCurveMesh2 : public CurveMeshWrapper<IComCurveMesh2, TDbCurveMesh2> {};

OBJECT_ENTRY(ComCurveMesh, CComCurveMesh);
OBJECT_ENTRY(ComCurveMesh2, CComCurveMesh2);

}  // namespace orvane
