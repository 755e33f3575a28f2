// The free-form slope roof (任意坡顶): a level outline with a slope angle for each vertex.
#include "common/EntityWrapper.h"
#include "common/Vertices.h"
#include "kernel/Roofs.h"
#include "typelib/roofs.h"

namespace orvane {
namespace {

constexpr DISPID kVertex = 2;

double GetElevation(const TDbSlopeRoof& roof) {
  const TADSGePoint3d* first = roof.GetVertexList()[0];
  return first ? first->z : 0;
}

void SetElevation(TDbSlopeRoof& roof, double elevation) { roof.GetVertexListForWrite().SetElevation(elevation); }

// The outline may have lost the current vertex since the palette chose it.
bool HasVertex(const TDbSlopeRoof& roof, int vertex) { return vertex < roof.GetVertexList().Length(); }

Result<TADSGePoint3d> GetVertex(const TDbSlopeRoof& roof, int vertex) {
  if (!HasVertex(roof, vertex)) return NoValue{E_INVALIDARG};
  return *OutlineOf(roof)[vertex];
}

HRESULT SetVertex(TDbSlopeRoof& roof, const TADSGePoint3d& point, int vertex) {
  return MoveVertex(roof, vertex, point);
}

Result<double> GetSlope(const TDbSlopeRoof& roof, int vertex) {
  if (!HasVertex(roof, vertex)) return NoValue{E_INVALIDARG};
  return ToDegrees(roof.GetSlopeAngle(vertex));
}

HRESULT SetSlope(TDbSlopeRoof& roof, double degrees, int vertex) {
  const double angle = ToRadians(degrees);
  if (!HasVertex(roof, vertex) || !std::isfinite(angle)) return E_INVALIDARG;
  roof.SetSlopeAngle(vertex, angle);
  return S_OK;
}

}  // namespace

class CComSlopeRoof : public EntityWrapper<IComSlopeRoof, TDbSlopeRoof> {
 public:
  PROPERTY(Elevation, Number(GetElevation, SetElevation));
  PROPERTY(Vertex, Point(With(GetVertex, SetVertex, CurrentGroup(kVertex))).EvenIfErased());
  PROPERTY(SlopeAngle, Number(With(GetSlope, SetSlope, CurrentGroup(kVertex))).EvenIfErased());
  PROPERTY(Scale, Scale());
  PROPERTY(LayoutRotation, LayoutRotation());
  PROPERTY(ShadowType, ShadowType());

  static Palette Describe() {
    const Rows rows = {
        {1, kData, L"底标高"},
        {kVertex, kData, L"顶点", ExpandedAs(PathVertices{.withAngle = false, .marked = false})},
        {3, kData, L"坡度"},
        {dispid::kScale, kGeneral},
        {4, kGeneral, L"布局转角"},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
    };
    return {L"任意坡顶", rows, {.lists = DefaultGetPredefinedStrings, .elements = ElementValueIgnored}};
  }
};

OBJECT_ENTRY(ComSlopeRoof, CComSlopeRoof);

}  // namespace orvane
