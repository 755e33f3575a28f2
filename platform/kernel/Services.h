// The kernel's globals and shared operations.
#pragma once

#include "host/Database.h"
#include "kernel/Containers.h"
#include "kernel/Geometry.h"

namespace LumGeLib {
extern double _DIST_SNAP;  // the geometric tolerance
extern AcDbDatabase* g_pCurrentDb;
}  // namespace LumGeLib

extern int g_nProductId;

// What holds in a drawing without a configuration.
extern double g_dAxisLabelTextRatio;
extern int g_bDIOutCircleStyle;   // a label may reach beyond its circle
extern int g_bDrawIndexOldStyle;  // circles are labelled in the old manner

extern const wchar_t LAY_SURFACE[];      // insulation
extern const wchar_t LAY_SPACE_HATCH[];  // room hatches

// Nonzero when the current drawing is measured in metres.
int DocGetCurMeterUnitDraw();

// The layer of that name in the current drawing, made when it is missing.
AcDbObjectId InitLayer(const wchar_t* name, int create);

namespace LumExport {

// Empty when there is no such record.
TWCString GetSymbolName(AcDbObjectId id);

// The null id when there is no such record. A null database is the current drawing's.
AcDbObjectId GetLayerIdFromString(const wchar_t* name, AcDbDatabase* database);
AcDbObjectId GetTextStyleId(const wchar_t* name, AcDbDatabase* database);
AcDbObjectId GetDimStyleId(const wchar_t* name, AcDbDatabase* database);
AcDbObjectId GetLinetypeIdFromString(const wchar_t* name, AcDbDatabase* database);

// Asks the user for a point, in user coordinates; RTNORM if there is one.
int GetPickPoint(const TADSGePoint3d* base, const wchar_t* prompt, TADSGePoint3d& point);

// This kernel knows the standard colours 1 to 7. Any other index is white.
void ColorToRGB(int index, int& red, int& green, int& blue);

int IsArxLoaded(const wchar_t* fileName);

// Looks for a support file of the host; 0 when there is none.
int FindFile(const wchar_t* fileName, TWCString& path);
// One of the comma-separated fields of a line, counted from 1.
void GetStringAtIndex(const wchar_t* line, int index, TWCString& field);

}  // namespace LumExport

// Brings the neighbours of a changed entity up to date.
class QuorixCmdReactor {
 public:
  static void UpdateClip();
  static void UpdateCorners();
  static void UpdateOpenings();
};
