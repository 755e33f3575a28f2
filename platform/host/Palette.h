// The interfaces through which the Properties palette questions an object, and the host's default answers.
#pragma once

#include <ocidl.h>

using PROPCAT = int;

struct ICategorizeProperties : IUnknown {
  STDMETHOD(MapPropertyToCategory)(DISPID dispid, PROPCAT* category) = 0;
  STDMETHOD(GetCategoryName)(PROPCAT category, LCID locale, BSTR* name) = 0;
};
__CRT_UUID_DECL(ICategorizeProperties, 0x4D07FC10, 0xF931, 0x11CE, 0xB0, 0x01, 0x00, 0xAA, 0x00, 0x68, 0x84, 0xE5);

// The palette presets both flags to TRUE.
struct IOPMPropertyExtension : IUnknown {
  STDMETHOD(GetDisplayName)(DISPID dispid, BSTR* name) = 0;
  STDMETHOD(Editable)(DISPID dispid, BOOL* editable) = 0;
  STDMETHOD(ShowProperty)(DISPID dispid, BOOL* show) = 0;
};
__CRT_UUID_DECL(IOPMPropertyExtension, 0x0FC68C80, 0x3532, 0x47D2, 0xA5, 0x6A, 0x6A, 0x96, 0xBC, 0x00, 0x3E, 0x6E);

// Shows one property as groups of k elements. Cookie c names element c % k of group c / k.
struct IOPMPropertyExpander : IUnknown {
  STDMETHOD(GetElementValue)(DISPID dispid, DWORD cookie, VARIANT* value) = 0;
  STDMETHOD(SetElementValue)(DISPID dispid, DWORD cookie, VARIANT value) = 0;
  STDMETHOD(GetElementStrings)(DISPID dispid, CALPOLESTR* texts, CADWORD* cookies) = 0;
  STDMETHOD(GetElementGrouping)(DISPID dispid, short* size) = 0;
  STDMETHOD(GetGroupCount)(DISPID dispid, long* count) = 0;
};
__CRT_UUID_DECL(IOPMPropertyExpander, 0x7B0A5959, 0x77A3, 0x4FF9, 0xA9, 0x4D, 0xB4, 0x4C, 0xC4, 0xD9, 0xE0, 0x1F);

// Lets an object choose how a row is drawn and edited.
struct IAcPiPropertyDisplay : IUnknown {
  STDMETHOD(GetCustomPropertyCtrl)(VARIANT id, LCID locale, BSTR* progId) = 0;
  STDMETHOD(GetPropertyIcon)(VARIANT id, IUnknown** icon) = 0;
  STDMETHOD(GetPropTextColor)(VARIANT id, OLE_COLOR* color) = 0;
  STDMETHOD(IsFullView)(VARIANT id, VARIANT_BOOL* visible, DWORD* height) = 0;
  STDMETHOD(GetPropertyWeight)(VARIANT id, long* weight) = 0;
};
__CRT_UUID_DECL(IAcPiPropertyDisplay, 0x6A0D7861, 0x8773, 0x4D56, 0xAC, 0x16, 0x95, 0xAF, 0xF3, 0x05, 0x1E, 0xBD);

// One entry of a class's property map, which ends with an entry of dispid 0.
struct ACAD_OPMPROPMAP_ENTRY {
  UINT descriptionId = 0;
  DISPID dispid = 0;
  PROPCAT category = 0;
  UINT categoryNameId = 0;
  UINT elementStringsId = 0;
  UINT predefinedStringsId = 0;
  const wchar_t* predefinedValues = nullptr;
  unsigned short grouping = 0;
  bool editable = false;
  const CLSID* propertyPage = nullptr;
  const GUID* guid = nullptr;
  const IID* dispatchInterface = &GUID_NULL;
  const wchar_t* ellipsisText = nullptr;
};

using PropertyMap = const ACAD_OPMPROPMAP_ENTRY*;

// The category and the editable flag come from the map, and every row is shown. This host has no names, texts,
// pages or lists of its own: for those it answers E_NOTIMPL.
HRESULT AcOpmMapPropertyToCategory(IUnknown* object, PropertyMap map, DISPID dispid, PROPCAT* category);
HRESULT AcOpmGetCategoryName(IUnknown* object, HINSTANCE resources, PropertyMap map, PROPCAT category, LCID locale,
                             BSTR* name);
HRESULT AcOpmGetDisplayString(IUnknown* object, PropertyMap map, DISPID dispid, BSTR* text);
HRESULT AcOpmMapPropertyToPage(IUnknown* object, PropertyMap map, DISPID dispid, CLSID* page);
HRESULT AcOpmGetDisplayName(IUnknown* object, HINSTANCE resources, PropertyMap map, DISPID dispid, BSTR* name);
HRESULT AcOpmGetPredefinedStrings(IUnknown* object, HINSTANCE resources, PropertyMap map, DISPID dispid,
                                  CALPOLESTR* texts, CADWORD* cookies);
HRESULT AcOpmGetPredefinedValue(IUnknown* object, PropertyMap map, DISPID dispid, DWORD cookie, VARIANT* value);
HRESULT AcOpmEditable(IUnknown* object, PropertyMap map, DISPID dispid, BOOL* editable);
HRESULT AcOpmShowProperty(IUnknown* object, PropertyMap map, DISPID dispid, BOOL* show);
