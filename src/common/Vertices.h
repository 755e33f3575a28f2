// Editing a path one vertex at a time: the expander's groups, and the Vertex property that goes with them.
#pragma once

#include "common/Forms.h"
#include "common/Points.h"

namespace orvane {

inline TGGePoly2D OutlineOf(const TEntityBase& entity, AcGeVector3d direction = {}) {
  TGGePoly2D outline;
  entity.GetOutline(outline, direction);
  return outline;
}

// For a guard: E_INVALIDARG for a vertex that the entity has lost since the palette chose it.
constexpr auto HasVertex(int vertex) {
  return [vertex](const TEntityBase& entity, const auto& /*value*/) {
    return OutlineOf(entity)[vertex] ? S_OK : E_INVALIDARG;
  };
}

// Replaces one point of the outline, which goes back with the vector that it came with unless a direction is given.
// E_INVALIDARG if the outline has no such vertex.
inline HRESULT MoveVertex(TEntityBase& entity, int vertex, const TADSGePoint3d& point,
                          std::optional<AcGeVector3d> direction = {}) {
  TGGePoly2D outline;
  AcGeVector3d received{};
  entity.GetOutline(outline, received);
  if (!outline[vertex]) return E_INVALIDARG;
  *outline[vertex] = point;
  entity.SetOutline(outline, direction.value_or(received));
  return S_OK;
}

// For ExpandedAs: each vertex is a group of its coordinates, followed on a path by the sweep angle at the vertex.
struct PathVertices {
  int coordinates = 3;
  bool withAngle = true;
  bool marked = true;

  std::vector<std::wstring> Texts() const {
    std::vector<std::wstring> texts = {L"顶点 X", L"顶点 Y", L"顶点 Z"};
    texts.resize(coordinates);
    if (withAngle) texts.emplace_back(L"夹角");
    return texts;
  }

  static int Count(const TEntityBase& entity) { return OutlineOf(entity).Length(); }

  double Get(const TDbPathEntity& path, int vertex, int element) const {
    if (element == coordinates) return ToDegrees(path.GetSweepAngleAt(vertex));
    return Point3dToAxPoint3d(*OutlineOf(path)[vertex])[element];
  }

  HRESULT Set(TDbPathEntity& path, int vertex, int element, double value,
              std::optional<AcGeVector3d> direction = {}) const {
    if (element == coordinates) {
      path.SetSweepAngleAt(vertex, ToRadians(value));
      return S_OK;
    }
    AcAxPoint3d point = Point3dToAxPoint3d(*OutlineOf(path)[vertex]);
    point[element] = value;
    return MoveVertex(path, vertex, AxPoint3dToPoint3d(point), direction);
  }

  void Mark(const TEntityBase& entity, int vertex) const {
    if (marked) VertexMarker(*OutlineOf(entity)[vertex]);
  }
};

namespace codecs {

struct Point {
  static HRESULT Encode(const TADSGePoint3d& point, VARIANT* out) { return Point3dToAxPoint3d(point).setVariant(out); }

  static HRESULT Encode(std::monostate, VARIANT* out) {
    VariantInit(out);
    return S_OK;
  }

  static Result<TADSGePoint3d> Decode(const VARIANT& value) {
    AcAxPoint3d point{};
    if (const HRESULT result = point.fromVariant(value); FAILED(result)) return NoValue{result};
    return AxPoint3dToPoint3d(point);
  }
};

}  // namespace codecs

// A point as an array of three doubles.
constexpr auto Point(auto... access) { return MakeForm(codecs::Point{}, access...); }

// A point that can only be written. It reads as VT_EMPTY: its values go out through the expander.
constexpr auto WriteOnlyPoint(auto setter) {
  return Point([](auto& /*entity*/) { return std::monostate(); }, setter);
}

// The Vertex property, which replaces the vertex that the palette last read or wrote.
constexpr auto VertexAt(int vertex) {
  return WriteOnlyPoint(
             [vertex](TEntityBase& entity, const TADSGePoint3d& point) { return MoveVertex(entity, vertex, point); })
      .Checking(HasVertex(vertex))
      .EvenIfErased();
}

}  // namespace orvane
