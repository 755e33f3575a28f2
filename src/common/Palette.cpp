#include "common/Palette.h"

namespace orvane {

// Out of line, like the next two, so that the 1,400 rows of all classes share one copy.
RowDescription::RowDescription(DISPID dispid, Category category) : dispid(dispid), category(category) {}
RowDescription::RowDescription(const RowDescription&) = default;
RowDescription::~RowDescription() = default;

void RowDescription::SetName(const wchar_t* text) {
  name = {[text](AcDbEntity*) { return text; }};
}

void RowDescription::SetList(const Choices& choices) {
  list = {[choices](AcDbEntity*) { return ValueList(choices); }};
}

PaletteDescription::PaletteDescription(const AcRxClass* entityClass, const PaletteSettings& settings)
    : entityClass(entityClass), settings(settings) {}

void PaletteDescription::Add(const RowDescription& row) {
  rows_.push_back(row);
  if (row.category == kUnmapped) return;
  map_.insert(map_.end() - 1, {.dispid = row.dispid,
                               .category = row.category,
                               .predefinedValues = L"",
                               .editable = true,
                               .propertyPage = &GUID_NULL,
                               .guid = &GUID_NULL,
                               .dispatchInterface = &IID_IDispatch,
                               .ellipsisText = L""});
}

const RowDescription& PaletteDescription::Row(DISPID dispid) const {
  static const RowDescription kSilent(0, kUnmapped);
  const auto found = std::ranges::find(rows_, dispid, &RowDescription::dispid);
  return found == rows_.end() ? kSilent : *found;
}

bool PaletteDescription::ExpandsAnything() const {
  return std::ranges::any_of(rows_, [](const RowDescription& row) { return row.expansion != nullptr; });
}

}  // namespace orvane
