#include "kernel/Openings.h"

#include <string_view>

KERNEL_ENTITY(TDbOpening, TDbEntity, ComOpening);
KERNEL_ENTITY(TDbCornerWin, TDbEntity, ComCornerWin);
KERNEL_ENTITY(TDbOpeningSlot, TDbEntity, ComOpeningSlot);
KERNEL_ENTITY(TDbCurtainWall, TDbWall, ComCurtainWall);
RX_DEFINE(TDbBandWin, TDbCornerWin);

const wchar_t LAY_OPENING_DIM[] = L"OPENING_TEXT";
const wchar_t LAY_FILEOPENING_DIM[] = L"OPENING_FIRE_TEXT";

void TOpeningLabelData::GetSubType(const wchar_t* category, CStringArray& names) const {
  static constexpr std::pair<std::wstring_view, const wchar_t*> kSubTypes[] = {
      {L"Door", L"普通门"},   {L"Door", L"甲级防火门"}, {L"Door", L"防火卷帘"},
      {L"Window", L"普通窗"}, {L"Window", L"防火窗"},   {L"ArcWin", L"弧窗"},
  };
  for (const auto& [group, name] : kSubTypes) {
    if (group == category) names.Add(name);
  }
}

const wchar_t* TOpeningData::GetTypeName() const {
  static constexpr std::array kNames = {L"门", L"窗", L"洞口", L"弧窗", L"凸窗", L"带形窗", L"门连窗", L"子母门"};
  return kNames.at(Kind);
}

double TOpeningData::GetWallElevation() const {
  const AcDbObjectPointer<TDbWall> wall(HostWallId, AcDb::kForRead);
  return wall.object() ? wall->GetElevation() : 0;
}

void TOpeningData::SetSillHeight(double height) {
  assertWriteEnabled();
  Elevation = GetWallElevation() + height;
}

void TDbOpening::SetSideSlab(SideSlab baffles) {
  assertWriteEnabled();
  OpeningFlags &= ~(kLeftBaffle | kRightBaffle);
  if (baffles == kBothBaffles || baffles == kLeftBaffleOnly) OpeningFlags |= kLeftBaffle;
  if (baffles == kBothBaffles || baffles == kRightBaffleOnly) OpeningFlags |= kRightBaffle;
}

double TDbOpening::GetAreaIndex() const {
  const AcDbObjectPointer<TDbWall> wall(HostWallId, AcDb::kForRead);
  return wall.object() ? GetOutlineArea() / (wall->GetCurveLength() * wall->GetHeight()) : 0;
}

const wchar_t* TDbOpening::GetStandardLayerName() const {
  if (Kind == kHole) return L"HOLE";
  return std::wcsstr(GetSubKind(), L"防火") ? L"OPENING_FIRE" : L"OPENING";
}

TDbCurtainWall::TDbCurtainWall() {
  for (const double height : {900, 1500, 600}) RowHeights.Append(new double(Mm(height)));
  for (int column = 0; column < ColCount; ++column) ColWidths.Append(new double(GetCurveLength() / ColCount));
}
