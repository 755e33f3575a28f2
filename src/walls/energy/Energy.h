// The calls into the energy application. It is optional and may come and go between two calls, so each call looks it
// up anew. Without it values read 0, tables are empty and writes are dropped.
#pragma once

#include "common/DualPtrList.h"
#include "common/Forms.h"
#include "common/Palette.h"

namespace orvane {

bool IsEnergyLoaded();

double QueryWallUValue(const TDbEntity& wall);
double QueryWallInertiaIndex(const TDbEntity& wall);
double QueryWinUValue(const TDbEntity& opening);
double QueryCornerWinUValue(const TDbEntity& window);
double QueryFloorUValue(const TDbEntity& room);
double QueryRoofUValue(const TDbEntity& room);
double QueryRoofInertiaIndex(const TDbEntity& room);

// A room's floor type.
int QuerySpaceFlag(const TDbEntity& room);
void StoreSpaceFlag(TDbEntity& room, int floorType);

// One table of constructions: the exports that fill it and that keep an entity's choice from it.
struct StructTable {
  // The default construction, then each construction as "id name".
  std::vector<std::wstring> Rows() const;
  std::wstring RowOf(const TDbEntity& entity) const;
  void Choose(TDbEntity& entity, TextView row) const;

  const char* fill;
  const char* getId = "GetStructId";
  const char* setId = "SetStructId";
};

inline constexpr StructTable kOutWallTable{"GetOutWallStructTable"};
inline constexpr StructTable kOwnerWallTable{"GetOwnerWallStructTable"};
inline constexpr StructTable kInWallTable{"GetInWallStructTable"};
inline constexpr StructTable kDoorTable{"GetDoorStructTable"};
inline constexpr StructTable kWinTable{"GetWinStructTable"};
inline constexpr StructTable kGroundTable{"GetGroundStructTable"};
inline constexpr StructTable kFloorTable{"GetFloorStructTable"};
inline constexpr StructTable kRoofTable{"GetRoofStructTable", "GetRoofStructId", "SetRoofId"};

// A construction property and its value list: over the table that a function chooses for the entity, or a fixed one.
constexpr auto Construction(auto tableFor) {
  return Text([tableFor](auto& entity) { return tableFor(entity).RowOf(entity); },
              [tableFor](auto& entity, TextView row) { tableFor(entity).Choose(entity, row); });
}
constexpr auto Construction(StructTable table) {
  return Construction([table](auto& /*entity*/) { return table; });
}

constexpr auto Constructions(auto tableFor) {
  return ListedBy{[tableFor](auto& entity) { return tableFor(entity).Rows(); }};
}
constexpr auto Constructions(StructTable table) {
  return ListedBy{[table] { return table.Rows(); }};
}

}  // namespace orvane
