#include "kernel/Services.h"

#include <sstream>

#include "com/Application.h"
#include "host/Control.h"
#include "host/Editor.h"

double LumGeLib::_DIST_SNAP = 1e-5;
AcDbDatabase* LumGeLib::g_pCurrentDb = nullptr;

int g_nProductId = 1;

double g_dAxisLabelTextRatio = 0.8;
int g_bDIOutCircleStyle = 0;
int g_bDrawIndexOldStyle = 0;

const wchar_t LAY_SURFACE[] = L"SURFACE";
const wchar_t LAY_SPACE_HATCH[] = L"SPACE_HATCH";

using LumGeLib::g_pCurrentDb;

namespace {

AcDbObjectId FindRecord(AcDbObjectId (AcDbDatabase::*table)() const, const wchar_t* name, AcDbDatabase* database) {
  if (!database) database = g_pCurrentDb;
  return database ? host::FindRecord((database->*table)(), name) : AcDbObjectId();
}

}  // namespace

int DocGetCurMeterUnitDraw() { return g_pCurrentDb && g_pCurrentDb->insunits() == AcDb::kUnitsMeters; }

AcDbObjectId InitLayer(const wchar_t* name, int /*create*/) {
  return host::AddRecord<AcDbLayerTableRecord>(g_pCurrentDb->layerTableId(), name);
}

namespace LumExport {

TWCString GetSymbolName(AcDbObjectId id) { return host::RecordName(id).c_str(); }

AcDbObjectId GetLayerIdFromString(const wchar_t* name, AcDbDatabase* database) {
  return FindRecord(&AcDbDatabase::layerTableId, name, database);
}

AcDbObjectId GetTextStyleId(const wchar_t* name, AcDbDatabase* database) {
  return FindRecord(&AcDbDatabase::textStyleTableId, name, database);
}

AcDbObjectId GetDimStyleId(const wchar_t* name, AcDbDatabase* database) {
  return FindRecord(&AcDbDatabase::dimStyleTableId, name, database);
}

AcDbObjectId GetLinetypeIdFromString(const wchar_t* name, AcDbDatabase* database) {
  return FindRecord(&AcDbDatabase::linetypeTableId, name, database);
}

int GetPickPoint(const TADSGePoint3d* base, const wchar_t* prompt, TADSGePoint3d& point) {
  return acedGetPoint(base, prompt, point);
}

void ColorToRGB(int index, int& red, int& green, int& blue) {
  constexpr int kWhite = 0xFFFFFF;
  constexpr int kColours[] = {kWhite, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF};
  const int colour = index >= 0 && index < std::ssize(kColours) ? kColours[index] : kWhite;
  red = colour >> 16;
  green = colour >> 8 & 0xFF;
  blue = colour & 0xFF;
}

int IsArxLoaded(const wchar_t* fileName) { return GetModuleHandleW(fileName) != nullptr; }

int FindFile(const wchar_t* fileName, TWCString& path) {
  std::wstring folder = host::state.supportFolder;
  if (folder.empty()) {
    folder = ModulePath(nullptr);
    folder.resize(folder.rfind(L'\\'));
  }
  path = (folder + L'\\' + fileName).c_str();
  return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

void GetStringAtIndex(const wchar_t* line, int index, TWCString& field) {
  std::wistringstream fields(line);
  std::wstring text;
  while (index-- > 0) {
    if (!std::getline(fields, text, L',')) text.clear();
  }
  field = text.c_str();
}

}  // namespace LumExport

void QuorixCmdReactor::UpdateClip() { host::Record("UpdateClip"); }
void QuorixCmdReactor::UpdateCorners() { host::Record("UpdateCorners"); }
void QuorixCmdReactor::UpdateOpenings() { host::Record("UpdateOpenings"); }
