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

constexpr auto Keeps(int vertex) {
  return [vertex](const TDbSlopeRoof& roof, const auto& /*value*/) {
    return HasVertex(roof, vertex) ? S_OK : E_INVALIDARG;
  };
}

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

void SetSlope(TDbSlopeRoof& roof, double degrees, int vertex) { roof.SetSlopeAngle(vertex, ToRadians(degrees)); }

}  // namespace

class CComSlopeRoof : public EntityWrapper<IComSlopeRoof, TDbSlopeRoof> {
  // The palette's current vertex, which the outline may have lost since: E_INVALIDARG before anything is written.
  auto AtCurrentVertex(auto form) const { return form.Checking(Keeps(CurrentGroup(kVertex))).EvenIfErased(); }

 public:
  PROPERTY(Elevation, Number(GetElevation, SetElevation));
  PROPERTY(Vertex, AtCurrentVertex(Point(With(GetVertex, SetVertex, CurrentGroup(kVertex)))));
  PROPERTY(SlopeAngle, AtCurrentVertex(Number(With(GetSlope, SetSlope, CurrentGroup(kVertex)))));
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
