// The variable-section solid (变截面体): a swept surface with several sections along its path.
#include "roofs/SweptFamily.h"

namespace orvane {
namespace {

constexpr DISPID kSection = 10;

// ---- Vertices. A solid takes its path back together with its normal.

AcGeVector3d NormalOf(const TDbPolyPathEnt& path) { return path.GetNormal().AsAcGeVector3d(); }
AcGeVector3d NormalOf(const TDbPolyCurveEnt& path) { return path.GetNormal(); }

struct SolidVertices : PathVertices {
  HRESULT Set(auto& solid, int vertex, int element, double value) const {
    return PathVertices::Set(solid, vertex, element, value, NormalOf(solid));
  }
};

constexpr auto SolidVertexAt(int vertex) {
  return WriteOnlyPoint([vertex](auto& solid, const TADSGePoint3d& point) {
           return MoveVertex(solid, vertex, point, NormalOf(solid));
         })
      .Checking(HasVertex(vertex));
}

// ---- Sections

// A section that the kernel counts but one of its lists lacks is no section: E_INVALIDARG.
template <class Value>
Result<Value> ItemAt(const TDPtrList<Value>& list, int section) {
  const Value* item = list[section];
  if (!item) return NoValue{E_INVALIDARG};
  return *item;
}

Result<TADSGePoint3d> GetBase(const auto& solid, int section) {
  TDPtrList<TADSGePoint3d> bases;
  solid.GetAllShapeBases(bases);
  return ItemAt(bases, section);
}

// A base point moves in the plane of its section: it keeps its z.
HRESULT MoveBase(auto& solid, int section, const TADSGePoint3d& point) {
  TDPtrList<TADSGePoint3d> bases;
  solid.GetAllShapeBases(bases);
  TADSGePoint3d* base = bases[section];
  if (!base) return E_INVALIDARG;
  *base = {point.x, point.y, base->z};
  solid.SetAllShapeBases(bases);
  return S_OK;
}

// Each section is a group of its base point and its two measures, all in drawing units.
struct Sections {
  enum Element { kBaseX, kBaseY, kPerimeter, kArea };

  static std::vector<std::wstring> Texts() { return {L"截面基点X", L"截面基点Y", L"截面周长", L"截面面积"}; }

  static int Count(const auto& solid) { return solid.GetShapeNum(); }

  static Result<double> Get(const auto& solid, int section, int element) {
    if (element == kBaseX || element == kBaseY) {
      const auto [base, status] = GetBase(solid, section);
      if (FAILED(status)) return NoValue{status};
      return element == kBaseX ? base.x : base.y;
    }
    TDPtrList<double> measures;
    if (element == kPerimeter) {
      solid.GetAllShapePerimeter(measures);
    } else {
      solid.GetAllShapeArea(measures);
    }
    return ItemAt(measures, section);
  }

  // The measures follow from the section's shape: writing one is no error, and changes nothing, so it is not
  // announced.
  static HRESULT Check(const auto& solid, int section, int element, double /*value*/) {
    if (element == kPerimeter || element == kArea) return kIgnored;
    return GetBase(solid, section).status;
  }

  static HRESULT Set(auto& solid, int section, int element, double value) {
    TADSGePoint3d base = GetBase(solid, section).value;
    (element == kBaseX ? base.x : base.y) = value;
    return MoveBase(solid, section, base);
  }
};

constexpr auto BaseAt(int section) {
  return WriteOnlyPoint([section](auto& solid, const TADSGePoint3d& point) { return MoveBase(solid, section, point); })
      .Checking([section](const auto& solid, const auto& /*point*/) { return GetBase(solid, section).status; });
}

}  // namespace

template <class Interface, class Entity>
class PolyMeshWrapper : public SweptWrapper<Interface, Entity> {
 public:
  READONLY(SectionNum, Number(&Entity::GetShapeNum).EvenIfErased());
  PROPERTY(Vertex, SolidVertexAt(this->CurrentGroup(kPathVertex)).EvenIfErased());

  STDMETHODIMP get_Section(VARIANT* value) override { return EmptyPropertyAccessor(value); }
  STDMETHODIMP put_Section(VARIANT base) override { return this->Put(BaseAt(this->CurrentGroup(kSection)), base); }

  // A solid opens its entity before it looks at the dispid, so an entity that cannot be opened is refused for any.
  STDMETHODIMP GetGroupCount(DISPID dispid, long* count) override {
    if (count) RETURN_IF_FAILED(this->Read([](const Entity& /*solid*/) {}));
    return SweptWrapper<Interface, Entity>::GetGroupCount(dispid, count);
  }

  static PaletteOf<Entity> Describe() {
    const PaletteRows<Entity> rows = {
        {4, kData, L"截面数"},
        {5, kData, L"体积"},
        {kPathVertex, kGeometry, L"顶点", ExpandedAs(SolidVertices{})},
        {kSection, kSectionGeometry, L"截面编号", ExpandedAs(Sections{})},
        {1, kSectionGeometry, L"截面显示", kYesNo},
    };
    return PolyMeshWrapper::DescribeAs(L"变截面体", rows);
  }
};

class CComPolyMesh : public PolyMeshWrapper<IComPolyMesh, TDbPolyMesh> {};
class CComPolyMesh2 : public PolyMeshWrapper<IComPolyMesh2, TDbPolyMesh2> {};

OBJECT_ENTRY(ComPolyMesh, CComPolyMesh);
OBJECT_ENTRY(ComPolyMesh2, CComPolyMesh2);

}  // namespace orvane
