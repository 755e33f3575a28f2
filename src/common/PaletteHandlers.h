#pragma once

#include <map>

#include "common/Palette.h"

namespace orvane {

// The four palette interfaces, answered from a class's description. For an answer that rows and settings cannot
// express, a class overrides the operation and leaves the other dispids to this one.
class PaletteHandlers : public ICategorizeProperties,
                        public IPerPropertyBrowsing,
                        public IOPMPropertyExtension,
                        public IOPMPropertyExpander {
 public:
  STDMETHODIMP MapPropertyToCategory(DISPID dispid, PROPCAT* category) override;
  STDMETHODIMP GetCategoryName(PROPCAT category, LCID locale, BSTR* name) override;

  STDMETHODIMP GetDisplayString(DISPID dispid, BSTR* text) override;
  STDMETHODIMP MapPropertyToPage(DISPID dispid, CLSID* page) override;
  STDMETHODIMP GetPredefinedStrings(DISPID dispid, CALPOLESTR* texts, CADWORD* cookies) override;
  STDMETHODIMP GetPredefinedValue(DISPID dispid, DWORD cookie, VARIANT* value) override;

  STDMETHODIMP GetDisplayName(DISPID dispid, BSTR* name) override;
  STDMETHODIMP Editable(DISPID dispid, BOOL* editable) override;
  STDMETHODIMP ShowProperty(DISPID dispid, BOOL* show) override;

  STDMETHODIMP GetElementValue(DISPID dispid, DWORD cookie, VARIANT* value) override;
  STDMETHODIMP SetElementValue(DISPID dispid, DWORD cookie, VARIANT value) override;
  STDMETHODIMP GetElementStrings(DISPID dispid, CALPOLESTR* texts, CADWORD* cookies) override;
  STDMETHODIMP GetElementGrouping(DISPID dispid, short* size) override;
  STDMETHODIMP GetGroupCount(DISPID dispid, long* count) override;

 protected:
  ~PaletteHandlers() = default;

  virtual const PaletteDescription& Description() const = 0;
  virtual AcDbObjectId EntityId() const = 0;

  // The group of an expanded property, such as the vertex, that the palette last read or wrote; at first 0.
  int CurrentGroup(DISPID dispid) const noexcept;

 private:
  class Subject;

  // What the palette has been told, as far as a later call refers to it. Most wrappers never need one.
  struct Memory {
    std::map<const RecordList*, PredefinedIdList> offered;
    std::map<DISPID, int> currentGroups;
  };

  using HostFlagFunction = HRESULT (*)(IUnknown*, PropertyMap, DISPID, BOOL*);

  IUnknown* Self() { return static_cast<ICategorizeProperties*>(this); }
  Memory& Remember();
  HRESULT AnswerFlag(FlagQuery PaletteSettings::*which, EntityFunction<Answer> RowDescription::*rules,
                     HostFlagFunction host, DISPID dispid, BOOL* flag) noexcept;
  template <class Visit>
  HRESULT WithElement(DISPID dispid, DWORD cookie, AcDb::OpenMode mode, Visit visit) noexcept;
  template <class Visit>
  HRESULT WithExpansion(DISPID dispid, Visit visit) noexcept;

  std::unique_ptr<Memory> memory_;
};

}  // namespace orvane
