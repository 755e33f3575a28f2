#include "openings/SubKinds.h"

#include <algorithm>
#include <optional>

#include "common/SymbolTables.h"

namespace orvane::opening {
namespace {

constexpr std::array kUnlabelledDoors = {L"隔断门", L"电梯门"};         // partition door, lift door
constexpr std::array kFireRated = {L"防火门", L"防火卷帘", L"防火窗"};  // fire door, fire shutter, fire window

// The kind's category in the kernel's catalogue; null if it has none.
const wchar_t* CategoryOf(const TDbOpening& opening) {
  switch (opening.Kind) {
    case TDbOpening::kDoor: return L"Door";
    case TDbOpening::kWindow: return L"Window";
    case TDbOpening::kArcWindow: return L"ArcWin";
    default: return nullptr;
  }
}

// The list's own spelling of a sub-kind. Case does not count.
std::optional<std::wstring> Find(const auto& list, const CString& subKind) {
  for (const TextView entry : list) {
    if (subKind.CompareNoCase(entry.c_str()) == 0) return std::wstring(entry);
  }
  return std::nullopt;
}

void AddIfMissing(std::vector<std::wstring>& list, const wchar_t* subKind) {
  if (!Find(list, subKind)) list.emplace_back(subKind);
}

bool IsFireRated(TextView subKind) {
  return std::ranges::any_of(kFireRated, [&](const wchar_t* mark) { return subKind.find(mark) != subKind.npos; });
}

bool IsOnStandardLayer(const TDbOpening& opening) {
  return LumExport::GetSymbolName(opening.layerId()).CompareNoCase(opening.GetStandardLayerName()) == 0;
}

}  // namespace

bool HasSubKinds(const TDbOpening& opening) { return CategoryOf(opening) != nullptr; }

std::vector<std::wstring> BuildSubKindList(const TDbOpening& opening) {
  if (!HasSubKinds(opening)) return {opening.GetTypeName()};

  CStringArray catalogue;
  TOpeningLabelData().GetSubType(CategoryOf(opening), catalogue);
  std::vector<std::wstring> list(catalogue.GetSize());
  for (int index = 0; index < catalogue.GetSize(); ++index) list[index] = TextView(catalogue[index]);
  if (opening.Kind == TDbOpening::kDoor) {
    for (const wchar_t* door : kUnlabelledDoors) AddIfMissing(list, door);
  }
  AddIfMissing(list, opening.GetSubKind());
  return list;
}

std::wstring GetSubKind(const TDbOpening& opening) {
  const std::vector<std::wstring> list = BuildSubKindList(opening);
  const TWCString stored = opening.GetSubKind();
  return Find(list, stored) ? std::wstring(stored) : list.front();
}

// An opening that the user has moved to another layer stays there, and so does its label.
void SetSubKind(TDbOpening& opening, TextView text) {
  const bool followsItsSubKind = IsOnStandardLayer(opening);
  if (const auto entry = Find(BuildSubKindList(opening), text.c_str())) opening.SetSubKind(entry->c_str());
  if (!followsItsSubKind) return;
  MoveToStandardLayer(opening);
  opening.TextLayerId = KernelLayer(IsFireRated(opening.GetSubKind()) ? LAY_FILEOPENING_DIM : LAY_OPENING_DIM);
}

bool IsUnlabelledSubKind(const TDbOpening& opening) { return Find(kUnlabelledDoors, opening.GetSubKind()).has_value(); }

}  // namespace orvane::opening
