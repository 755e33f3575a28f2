// lum_energy.arx: a few constructions of each kind. What it stores goes into the entity's extended data, and so
// outlasts the application's being unloaded.
#include <span>

#include "kernel/Openings.h"

namespace {

// Entities store the id alone, so renaming an id sends those that hold it back to a default.
// Inertia is read for walls and roofs; the other tables hold 0.
struct Construction {
  const wchar_t* id;
  const wchar_t* name;
  double uValue;
  double inertia;
};

// The first construction of a table is its default.
using Table = std::span<const Construction>;

constexpr Construction kOutWalls[] = {{L"W1", L"外保温砖墙", 0.6, 4.2}, {L"W2", L"加气混凝土墙", 0.8, 3.5}};
constexpr Construction kOwnerWalls[] = {{L"P1", L"分户砖墙", 1.5, 3.2}, {L"P2", L"分户混凝土墙", 2.0, 2.4}};
constexpr Construction kInWalls[] = {{L"N1", L"内砖墙", 1.8, 2.8}, {L"N2", L"轻质隔墙", 1.2, 1.1}};
constexpr Construction kDoors[] = {{L"D1", L"木门", 2.5, 0}, {L"D2", L"保温门", 1.5, 0}};
constexpr Construction kWindows[] = {{L"C1", L"中空玻璃窗", 2.8, 0}, {L"C2", L"单层玻璃窗", 4.7, 0}};
constexpr Construction kGrounds[] = {{L"G1", L"混凝土地面", 0.5, 0}, {L"G2", L"保温地面", 0.3, 0}};
constexpr Construction kFloors[] = {{L"F1", L"混凝土楼板", 3.0, 0}, {L"F2", L"保温楼板", 1.1, 0}};
constexpr Construction kRoofs[] = {{L"R1", L"保温平屋顶", 0.45, 3.6}, {L"R2", L"瓦屋顶", 0.9, 2.1}};

// A room uses two of these for constructions: its floor goes under kStructKey, its roof under
// kRoofKey.
constexpr const wchar_t* kStructKey = L"Energy.Struct";
constexpr const wchar_t* kRoofKey = L"Energy.Roof";
constexpr const wchar_t* kFloorTypeKey = L"Energy.FloorType";

using List = TTable<CString>;

// Adds one id and one name per row, in table order, so that equal positions in the two lists
// belong together.
void Fill(Table table, List* ids, List* names) {
  for (const Construction& construction : table) {
    *ids << construction.id;
    *names << construction.name;
  }
}

template <class Value>
Value Stored(const TDbEntity* entity, const wchar_t* key) {
  entity->assertReadEnabled();
  // Value-initialized, so a key that GetAt does not fill reads as an empty text or 0.
  Value value{};
  entity->GetXData().GetAt(key, value);
  return value;
}

// The entity's construction if one of the tables has it, else the default of the first table.
const Construction& Chosen(const TDbEntity* entity, const wchar_t* key, std::initializer_list<Table> tables) {
  const auto id = Stored<CString>(entity, key);
  for (const Table table : tables) {
    for (const Construction& construction : table) {
      if (id == construction.id) return construction;
    }
  }
  // Also reached when the stored id belongs to a table not asked for: an external wall that holds
  // "P1" counts as "W1", with 0.6. The first table must therefore not be empty.
  return tables.begin()->front();
}

// The wall's present catalog picks the table, so an id stored under another catalog no longer
// counts.
const Construction& OfWall(const TDbWall* wall) {
  switch (wall->GetCatalog()) {
    case TDbWall::kExternal: return Chosen(wall, kStructKey, {kOutWalls});
    case TDbWall::kParty: return Chosen(wall, kStructKey, {kOwnerWalls});
    default: return Chosen(wall, kStructKey, {kInWalls});
  }
}

// A door alone has a door's default; every other opening, the door with window too, a window's.
const Construction& OfOpening(const TDbOpening* opening) {
  const bool isDoor = opening->Kind == TDbOpening::kDoor || opening->Kind == TDbOpening::kUnnamedDoor;
  // Both tables are searched either way; their order decides just the default. A door that holds
  // "C2" gets 4.7, one that holds nothing gets 2.5 from "D1", and a window without an id 2.8 from
  // "C1".
  return isDoor ? Chosen(opening, kStructKey, {kDoors, kWindows}) : Chosen(opening, kStructKey, {kWindows, kDoors});
}

}  // namespace

// C linkage keeps the exported names free of C++ mangling, so they can be looked up as written.
#define EXPORT extern "C" __declspec(dllexport)

EXPORT void GetOutWallStructTable(List* ids, List* names) { Fill(kOutWalls, ids, names); }
EXPORT void GetOwnerWallStructTable(List* ids, List* names) { Fill(kOwnerWalls, ids, names); }
EXPORT void GetInWallStructTable(List* ids, List* names) { Fill(kInWalls, ids, names); }
EXPORT void GetDoorStructTable(List* ids, List* names) { Fill(kDoors, ids, names); }
EXPORT void GetWinStructTable(List* ids, List* names) { Fill(kWindows, ids, names); }
EXPORT void GetGroundStructTable(List* ids, List* names) { Fill(kGrounds, ids, names); }
EXPORT void GetFloorStructTable(List* ids, List* names) { Fill(kFloors, ids, names); }
EXPORT void GetRoofStructTable(List* ids, List* names) { Fill(kRoofs, ids, names); }

// Hands out the stored id as it is, without the default that the U-value functions fall back on.
EXPORT void GetStructId(const TDbEntity* entity, CString* id) { *id = Stored<CString>(entity, kStructKey); }
EXPORT void GetRoofStructId(const TDbEntity* room, CString* id) { *id = Stored<CString>(room, kRoofKey); }
EXPORT int GetSpaceFlag(const TDbEntity* room) { return Stored<int>(room, kFloorTypeKey); }
EXPORT void SetStructId(TDbEntity* entity, const wchar_t* id) { entity->GetXDataForWrite().SetAt(kStructKey, id); }
EXPORT void SetRoofId(TDbEntity* room, const wchar_t* id) { room->GetXDataForWrite().SetAt(kRoofKey, id); }
EXPORT void SetSpaceFlag(TDbEntity* room, int type) { room->GetXDataForWrite().SetAt(kFloorTypeKey, type); }

// The cast is not checked at run time: the caller must pass a wall.
EXPORT double GetWallUValue(const TDbEntity* wall) { return OfWall(static_cast<const TDbWall*>(wall)).uValue; }
EXPORT double GetWallInertiaIndex(const TDbEntity* wall) { return OfWall(static_cast<const TDbWall*>(wall)).inertia; }
EXPORT double GetWinUValue(const TDbEntity* opening) {
  return OfOpening(static_cast<const TDbOpening*>(opening)).uValue;
}
EXPORT double GetCornerWinUValue(const TDbEntity* window) { return Chosen(window, kStructKey, {kWindows}).uValue; }
EXPORT double GetRoofUValue(const TDbEntity* room) { return Chosen(room, kRoofKey, {kRoofs}).uValue; }
EXPORT double GetRoofInertiaIndex(const TDbEntity* room) { return Chosen(room, kRoofKey, {kRoofs}).inertia; }
// Flag 0, which is also what a room without a stored flag reads as, selects the ground table, any
// other value the floors. With "F2" stored, flag 1 gives 1.1, but flag 0 does not find it and
// gives the 0.5 of "G1".
EXPORT double GetFloorUValue(const TDbEntity* room) {
  return Chosen(room, kStructKey, {GetSpaceFlag(room) == 0 ? Table(kGrounds) : Table(kFloors)}).uValue;
}
