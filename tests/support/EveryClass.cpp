#include "support/EveryClass.h"

namespace {

using enum Oddity;

struct Exception {
  std::string coclass;
  std::vector<std::string> members;
  std::vector<Oddity> oddities;
};

const Exception kExceptions[] = {
    {"ComWall", {"LeftSpace", "RightSpace"}, {kUnreadableWhenNew}},
    {"ComSpace", {"HatchColor"}, {kReadsErased, kWritesErased, kFailsWithError}},
    {"ComSpace", {"HasRoof"}, {kListOnlyOffers}},
    {"ComFloorRect", {"LayoutRotation"}, {kReadsErased}},
    {"ComSheet", {"CellRowIndex", "CellColIndex", "RowIndex", "ColIndex"}, {kReadsNothing}},
    {"ComSheet", {"CellLineWrap"}, {kListOnlyOffers}},
    {"ComCurtainWall", {"RowHeight"}, {kUnreadableWhenNew, kReadsNothing, kWritesNothing}},
    {"ComCurtainWall", {"ColWidth"}, {kReadsNothing, kWritesNothing}},
    {"ComApron", {"LayoutRotation", "Vertex"}, {kReadsErased}},
    {"ComRectStair", {"HasOutHandRail"}, {kListOnlyOffers}},
    {"ComCurveMesh", {"LayoutRotation", "ViewType", "Vertex"}, {kReadsErased}},
    {"ComCurveMesh2", {"LayoutRotation", "ViewType", "Vertex"}, {kReadsErased}},
    {"ComPolyMesh", {"LayoutRotation", "ViewType", "SectionNum", "Vertex"}, {kReadsErased}},
    {"ComPolyMesh", {"Section"}, {kReadsNothing}},
    {"ComPolyMesh2", {"LayoutRotation", "ViewType", "SectionNum", "Vertex"}, {kReadsErased}},
    {"ComPolyMesh2", {"Section"}, {kReadsNothing}},
    {"ComSlopeRoof", {"Vertex", "SlopeAngle"}, {kReadsErased}},
    {"ComCuspRoof", {"LayoutRotation"}, {kReadsErased}},
    {"ComDualSlopeRoof", {"LayoutRotation"}, {kReadsErased}},
    {"ComMountRoof", {"LayoutRotation"}, {kReadsErased}},
    {"ComHandRail", {"LayoutRotation", "Vertex"}, {kReadsErased}},
    {"ComCrossStair", {"HasCeller", "HasRoof"}, {kListOnlyOffers}},
    {"ComAutoStair", {"AutoStairTotalLen", "AutoStairTotalWidth"}, {kWorksItOut}},
};

}  // namespace

bool Has(Oddity oddity, const AcRxClass& entityClass, const client::Member& member) {
  return std::ranges::any_of(kExceptions, [&](const Exception& row) {
    return row.coclass == client::CoclassOf(entityClass) && std::ranges::count(row.members, member.name) &&
           std::ranges::count(row.oddities, oddity);
  });
}

std::vector<client::Member> EveryClass::Properties() const {
  std::vector<client::Member> members = probe.Members();
  std::erase_if(members, [](const client::Member& each) { return each.inherited || each.isMethod || each.arguments; });
  return members;
}

HRESULT EveryClass::GetDirectly(const client::Member& member, void* out) const {
  using Getter = HRESULT (*)(void*, void*);
  const ComPtr<IAcadEntity> entity = probe.As<IAcadEntity>();
  return (*reinterpret_cast<Getter**>(entity.Get()))[member.slot](entity.Get(), out);
}

INSTANTIATE_TEST_SUITE_P(, EveryClass, testing::ValuesIn(client::EntityClasses()),
                         [](const auto& each) { return client::CoclassOf(*each.param); });
