#include "walls/energy/Energy.h"

#include <bit>

namespace orvane {
namespace {

constexpr const wchar_t* kEnergyModule = L"lum_energy.arx";
constexpr const wchar_t* kDefaultMark = L"(缺省)";  // "(default)"

using StringList = TDualPtrList<CString>;

template <class Value, class... Arguments>
Value Call(const char* name, Arguments... arguments) {
  const HMODULE module = GetModuleHandleW(kEnergyModule);
  const FARPROC function = module ? GetProcAddress(module, name) : nullptr;
  return function ? std::bit_cast<Value (*)(Arguments...)>(function)(arguments...) : Value();
}

// The first construction is listed twice: as the default and as itself. A missing id or name is the empty text.
std::vector<std::wstring> BuildStructureRows(StringList& ids, StringList& names) {
  const auto row = [&](long index) { return std::wstring(ids[index]) + L' ' + TextView(names[index]).c_str(); };
  std::vector<std::wstring> rows = {row(0) + kDefaultMark};
  for (long index = 0; index < ids.GetLength(); ++index) rows.push_back(row(index));
  return rows;
}

}  // namespace

bool IsEnergyLoaded() { return LumExport::IsArxLoaded(kEnergyModule); }

double QueryWallUValue(const TDbEntity& wall) { return Call<double>("GetWallUValue", &wall); }
double QueryWallInertiaIndex(const TDbEntity& wall) { return Call<double>("GetWallInertiaIndex", &wall); }
double QueryWinUValue(const TDbEntity& opening) { return Call<double>("GetWinUValue", &opening); }
double QueryCornerWinUValue(const TDbEntity& window) { return Call<double>("GetCornerWinUValue", &window); }
double QueryFloorUValue(const TDbEntity& room) { return Call<double>("GetFloorUValue", &room); }
double QueryRoofUValue(const TDbEntity& room) { return Call<double>("GetRoofUValue", &room); }
double QueryRoofInertiaIndex(const TDbEntity& room) { return Call<double>("GetRoofInertiaIndex", &room); }

int QuerySpaceFlag(const TDbEntity& room) { return Call<int>("GetSpaceFlag", &room); }
void StoreSpaceFlag(TDbEntity& room, int floorType) { Call<void>("SetSpaceFlag", &room, floorType); }

std::vector<std::wstring> StructTable::Rows() const {
  StringList ids, names;
  Call<void>(fill, &ids, &names);
  return BuildStructureRows(ids, names);
}

std::wstring StructTable::RowOf(const TDbEntity& entity) const {
  StringList ids, names;
  Call<void>(fill, &ids, &names);
  CString id;
  Call<void>(getId, &entity, &id);
  const long position = id.IsEmpty() ? -1 : ids.Find(id, 0, -1);
  return BuildStructureRows(ids, names)[position + 1];
}

// The id is what stands before the first blank. The empty id selects the default.
void StructTable::Choose(TDbEntity& entity, TextView row) const {
  const size_t blank = row.find(L' ');
  const bool isDefault = blank == row.npos || row.find(kDefaultMark) != row.npos;
  const std::wstring id(row.substr(0, isDefault ? 0 : blank));
  Call<void>(setId, &entity, id.c_str());
}

}  // namespace orvane
