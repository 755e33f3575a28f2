// The path-swept surfaces and the variable-section solids. A new one's path runs from (0, 0) by (4000, 0) to
// (4000, 3000); its first section is 200 by 300, and a solid's second 400 by 600 with its base at (100, 50).
#include "kernel/Surfaces.h"
#include "support/Fixture.h"

namespace {

// The dispids of the two expanded properties, the same for every entity tested here.
constexpr DISPID kVertex = 6, kSection = 10;

template <class Entity>
using Swept = EntityTest<Entity>;
using SweptEntities = testing::Types<TDbCurveMesh, TDbCurveMesh2, TDbPolyMesh, TDbPolyMesh2>;
TYPED_TEST_SUITE(Swept, SweptEntities);

// Cookies run four to a vertex: X, Y, Z and the angle. So 6 is Z of vertex 1, and 3 is the angle
// of vertex 0, written in degrees and kept in radians.
TYPED_TEST(Swept, VerticesAreEditedByElementOrAsTheCurrentPoint) {
  EXPECT_EQ(Elements(*this, kVertex), "顶点 X, 顶点 Y, 顶点 Z, 夹角: (0 0 0 0) (4000 0 0 0) (4000 3000 0 0)");
  EXPECT_EQ(this->SetElement(kVertex, 6, 15), S_OK);
  EXPECT_EQ(this->SetElement(kVertex, 3, "90"), S_OK);
  EXPECT_NEAR(this->Kernel().GetSweepAngleAt(0), pi / 2, 1e-12);

  // Cookie 11 belongs to vertex 2 and makes it current. The failed calls that follow must not
  // change that, since the point written to Vertex has to land on vertex 2. Vertex itself reads as
  // empty even after a write.
  this->Element(kVertex, 11);
  EXPECT_EQ(host::state.temporaryVectors.at(0).first, (AcGePoint3d{3850, 2850}));
  EXPECT_EQ(this->Element(kVertex, 12).result, E_INVALIDARG);
  EXPECT_EQ(this->SetElement(kVertex, 0, "x"), E_INVALIDARG);
  EXPECT_EQ(this->Write("Vertex", 5), "E_INVALIDARG");
  EXPECT_EQ(this->RoundTrip("Vertex", Value::Point({1, 2, 3})), "(empty)");
  EXPECT_EQ(Elements(*this, kVertex), "顶点 X, 顶点 Y, 顶点 Z, 夹角: (0 0 0 90) (4000 0 15 0) (1 2 3 0)");
  EXPECT_EQ(this->Element(2, 0).ToString(), "(empty)");
}

TYPED_TEST(Swept, OnlyASolidTakesItsPathBackWithItsNormal) {
  // Only the solids have a Section property at this dispid, which tells the two kinds apart: they
  // hand the path back with normal Z 1, the surfaces with 0.
  const double z = this->Dispid("Section") == kSection ? 1 : 0;
  this->SetElement(kVertex, 8, 5);
  EXPECT_EQ(this->Kernel().outlineDirection.z, z);
  // A direction of 7 matches neither kind, so the check after the next write fails if that write
  // leaves the direction alone.
  this->Edit([](auto& entity) { entity.outlineDirection = {0, 0, 7}; });
  this->Write("Vertex", Value::Point({1, 2, 3}));
  EXPECT_EQ(this->Kernel().outlineDirection.z, z);
}

// Cookies and texts fall to opposite sides: the unlisted cookie 5 shows the on text, but an
// unknown text switches off.
TYPED_TEST(Swept, OnlyTheFirstTextSwitchesOn) {
  EXPECT_EQ(this->Choices("ViewType") + " " + this->Choices("ShapeVisibility"), "显示二维=1 关闭二维=0 是=1 否=0");
  EXPECT_EQ(this->Picked("ViewType", 5), "显示二维");
  this->Set({{"ViewType", "?"}, {"ShapeVisibility", "是"}});
  EXPECT_TRUE(!this->Kernel().Has2D() && this->Kernel().IsShapeShow());
}

using SweptSurface = EntityTest<TDbCurveMesh>;
using SweptSurfaceInMetres = MetreTest<TDbCurveMesh2>;

TEST_F(SweptSurface, AreaAndVolumeAreMetric) {
  EXPECT_EQ(ReadAll({"PathLength", "ShapePerimeter", "SideArea", "Volume"}), "7000.00 1000.00 7.00 0.420");
}

// The same figures already in metres: 7 × 1 = 7 and 7 × 0.2 × 0.3 = 0.42, with no factor applied.
TEST_F(SweptSurfaceInMetres, NothingIsScaled) {
  EXPECT_EQ(ReadAll({"PathLength", "ShapePerimeter", "SideArea", "Volume"}), "7.00 1.00 7.00 0.420");
}

template <class Entity>
class SweptSolid : public EntityTest<Entity> {
 protected:
  void KeepBases(std::initializer_list<TADSGePoint3d> points) {
    TDPtrList<TADSGePoint3d> bases;
    for (const TADSGePoint3d& point : points) bases.Append(new TADSGePoint3d(point));
    this->Edit([&](Entity& solid) { solid.SetAllShapeBases(bases); });
  }

  // The point is returned by value because the list it comes from is local to this call.
  AcGePoint3d Base(int section) const {
    TDPtrList<TADSGePoint3d> bases;
    this->Kernel().GetAllShapeBases(bases);
    return *bases[section];
  }
};
using SolidEntities = testing::Types<TDbPolyMesh, TDbPolyMesh2>;
TYPED_TEST_SUITE(SweptSolid, SolidEntities);

// Cookies run four to a section: base X, base Y, perimeter and area. Writing the perimeter or area
// (2 and 3) answers S_OK but changes nothing, as the 1000 and 60000 show; 0 and 5 move a base
// point. Cookie 8 would be a third section.
TYPED_TEST(SweptSolid, OnlyTheBasePointOfASectionCanBeEdited) {
  for (const DWORD cookie : {0, 2, 3, 5}) EXPECT_EQ(this->SetElement(kSection, cookie, 250), S_OK);
  EXPECT_EQ(this->SetElement(kSection, 8, 1), E_INVALIDARG);
  EXPECT_EQ(Elements(*this, kSection),
            "截面基点X, 截面基点Y, 截面周长, 截面面积: (250 0 1000 60000) (100 250 2000 240000)");
  EXPECT_EQ(this->Read("SectionNum"), "2");
  EXPECT_TRUE(host::state.temporaryVectors.empty());
}

// A solid opens its entity before it looks at the dispid: an expanded one or not, nothing is counted without it.
TYPED_TEST(SweptSolid, WithoutItsEntityNoPropertyHasGroups) {
  const auto count = [](const Probe& probe, DISPID dispid) {
    // Starting from −1 shows whether the call wrote a count at all, which a start of 0 would hide.
    long groups = -1;
    const HRESULT result = probe.As<IOPMPropertyExpander>()->GetGroupCount(dispid, &groups);
    return ResultName(result) + " " + std::to_string(groups);
  };
  EXPECT_EQ(count(*this, 1) + ", " + count(*this, 999), "S_OK -1, S_OK -1");

  // This probe has no entity from the start, while the fixture's own is erased next; both must
  // give the same answer.
  const Probe unbound(*TypeParam::desc());
  this->Erase();
  for (const DISPID dispid : std::initializer_list<DISPID>{kVertex, kSection, 1, 4, 201, 999}) {
    EXPECT_EQ(count(*this, dispid), "E_ACCESSDENIED -1") << dispid;
    EXPECT_EQ(count(unbound, dispid), "E_ACCESSDENIED -1") << dispid;
  }
}

// The kernel counts two sections, but its lists hold only the first.
TYPED_TEST(SweptSolid, ASectionThatTheListsLackIsNoSection) {
  this->Edit([](auto& solid) { solid.unlisted = 1; });
  long groups = 0;
  EXPECT_EQ(this->template As<IOPMPropertyExpander>()->GetGroupCount(kSection, &groups), S_OK);
  EXPECT_EQ(groups, 2);
  // Reading cookies 1 and 3 makes section 0 current. The refused cookies 4 to 7 belong to section
  // 1 and must not take its place.
  EXPECT_EQ(this->Element(kSection, 1).ToString() + " " + this->Element(kSection, 3).ToString(), "0 60000");
  for (const DWORD cookie : {4, 5, 6, 7}) EXPECT_EQ(this->Element(kSection, cookie).result, E_INVALIDARG) << cookie;
  const long announced = host::state.writesAnnounced;
  for (const DWORD cookie : {4, 5}) EXPECT_EQ(this->SetElement(kSection, cookie, 250), E_INVALIDARG) << cookie;
  EXPECT_EQ(host::state.writesAnnounced, announced);

  // Section 0 is still the current one.
  this->Edit([](auto& solid) { solid.unlisted = 0; });
  EXPECT_EQ(this->Write("Section", Value::Point({10, 20, 30})), "S_OK");
  EXPECT_EQ(this->Base(0), (AcGePoint3d{10, 20, 0}));
  EXPECT_EQ(this->Base(1), (AcGePoint3d{100, 50, 0}));
}

// The current section and the current vertex are kept apart: cookie 7 selects section 1, and
// reading a vertex afterwards does not disturb it. The write takes X and Y only, so the base keeps
// its own Z of 6.
TYPED_TEST(SweptSolid, TheCurrentSectionMovesInItsPlane) {
  this->KeepBases({{1, 2, 3}, {4, 5, 6}});
  this->SetElement(kSection, 7, 0);
  this->Element(kVertex, 0);
  EXPECT_EQ(this->RoundTrip("Section", Value::Point({10, 20, 30})), "(empty)");
  EXPECT_EQ(this->Write("Section", "x"), "E_INVALIDARG");
  EXPECT_EQ(this->Base(0), (AcGePoint3d{1, 2, 3}));
  EXPECT_EQ(this->Base(1), (AcGePoint3d{10, 20, 6}));

  // Section 1 is still current but the list now ends at section 0, so the write is refused.
  this->KeepBases({{1, 2, 3}});
  EXPECT_EQ(this->Write("Section", Value::Point({10, 20, 30})), "E_INVALIDARG");
}

}  // namespace
