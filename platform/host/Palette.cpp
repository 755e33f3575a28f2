/*
 * Answers property palette queries from the caller's property map. Category, editability and
 * visibility get a real answer, while the other queries return E_NOTIMPL and leave their output
 * untouched. Each one ends in Answer, which leaves a trace in the state that the query reached the
 * host.
 */
#include "host/Palette.h"

#include "host/Control.h"

namespace {

// The map must end with an entry whose dispid is 0, which stops the search; asking for dispid 0
// therefore finds nothing.
PropertyMap Find(PropertyMap map, DISPID dispid) {
  for (; map->dispid != 0; ++map) {
    if (map->dispid == dispid) return map;
  }
  return nullptr;
}

HRESULT Answer(PropertyMap map, HRESULT result) {
  ++host::state.paletteFallbacks;
  // Keeps the pointer, not a copy of the map.
  host::state.lastPropertyMap = map;
  return result;
}

}  // namespace

HRESULT AcOpmMapPropertyToCategory(IUnknown*, PropertyMap map, DISPID dispid, PROPCAT* category) {
  const PropertyMap entry = Find(map, dispid);
  // An unknown property leaves `category` unset and gives E_INVALIDARG.
  if (entry) *category = entry->category;
  return Answer(map, entry ? S_OK : E_INVALIDARG);
}

HRESULT AcOpmEditable(IUnknown*, PropertyMap map, DISPID dispid, BOOL* editable) {
  // Unlike the category query, an unknown property succeeds here and counts as editable.
  const PropertyMap entry = Find(map, dispid);
  *editable = !entry || entry->editable;
  return Answer(map, S_OK);
}

HRESULT AcOpmShowProperty(IUnknown*, PropertyMap map, DISPID, BOOL* show) {
  *show = TRUE;
  return Answer(map, S_OK);
}

HRESULT AcOpmGetCategoryName(IUnknown*, HINSTANCE, PropertyMap map, PROPCAT, LCID, BSTR*) {
  return Answer(map, E_NOTIMPL);
}

HRESULT AcOpmGetDisplayString(IUnknown*, PropertyMap map, DISPID, BSTR*) { return Answer(map, E_NOTIMPL); }

HRESULT AcOpmMapPropertyToPage(IUnknown*, PropertyMap map, DISPID, CLSID*) { return Answer(map, E_NOTIMPL); }

HRESULT AcOpmGetDisplayName(IUnknown*, HINSTANCE, PropertyMap map, DISPID, BSTR*) { return Answer(map, E_NOTIMPL); }

HRESULT AcOpmGetPredefinedStrings(IUnknown*, HINSTANCE, PropertyMap map, DISPID, CALPOLESTR*, CADWORD*) {
  return Answer(map, E_NOTIMPL);
}

HRESULT AcOpmGetPredefinedValue(IUnknown*, PropertyMap map, DISPID, DWORD, VARIANT*) { return Answer(map, E_NOTIMPL); }
