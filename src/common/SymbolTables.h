// Layers, styles and linetypes: names at the interface, object ids in the kernel.
#pragma once

#include "common/Text.h"
#include "kernel/Entity.h"

namespace orvane {

// The records behind the list that a wrapper offered last. A cookie is a position in it.
using PredefinedIdList = std::vector<AcDbObjectId>;

// The live records of the working database, in table order. E_FAIL, with nothing touched, if the table cannot be read.
HRESULT GetTextStyleList(CALPOLESTR* texts, CADWORD* cookies, PredefinedIdList& ids);
HRESULT GetDimStyleList(CALPOLESTR* texts, CADWORD* cookies, PredefinedIdList& ids);
HRESULT GetLinetypeList(CALPOLESTR* texts, CADWORD* cookies, PredefinedIdList& ids);

// E_FAIL, with nothing written, for an id that names no such style.
HRESULT TextStyleIdToVariant(AcDbObjectId id, VARIANT* name);
HRESULT DimStyleIdToVariant(AcDbObjectId id, VARIANT* name);
HRESULT GetTextStyleName(AcDbObjectId id, BSTR* name);
HRESULT GetDimStyleName(AcDbObjectId id, BSTR* name);

// A linetype without a name is "CONTINUOUS".
HRESULT LinetypeIdToVariant(AcDbObjectId id, VARIANT* name);
TWCString GetLinetypeName(AcDbObjectId id);

// Layer "0" and the null id stand for each other.
TWCString GetLayerNameFromId(AcDbObjectId id);
AcDbObjectId GetLayerIdFromName(TextView name);

// The layer of one of the kernel's layer names, made when it is missing.
inline AcDbObjectId KernelLayer(const wchar_t* name) { return InitLayer(name, 1); }

// Puts the entity on the layer that the kernel names for it as it now is.
inline void MoveToStandardLayer(TEntityBase& entity) {
  entity.setLayer(KernelLayer(entity.GetStandardLayerName()), /*doSubents=*/true, /*allowHiddenLayer=*/false);
}

// One of the drawing's tables as a value list of the palette.
struct RecordList {
  HRESULT (*list)(CALPOLESTR* texts, CADWORD* cookies, PredefinedIdList& ids);
  HRESULT (*pick)(AcDbObjectId id, VARIANT* name);
};

inline constexpr RecordList kTextStyles{GetTextStyleList, TextStyleIdToVariant};
inline constexpr RecordList kDimStyles{GetDimStyleList, DimStyleIdToVariant};
inline constexpr RecordList kLinetypes{GetLinetypeList, LinetypeIdToVariant};

}  // namespace orvane
