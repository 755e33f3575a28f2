/*
 * Lists the rows for the palette and turns a picked cookie into a value.
 */
#include "common/Choices.h"

namespace orvane {

std::vector<ListEntry> Choices::Entries() const {
  std::vector<ListEntry> entries;
  for (const ChoiceRow& row : *this) entries.push_back({row.text, row.cookie});
  return entries;
}

HRESULT Choices::Pick(DWORD cookie, VARIANT* value) const {
  const ChoiceRow* picked = Match([&](const ChoiceRow& row) { return row.cookie == cookie; }, otherCookie_);
  // S_OK unless a policy set a failure; `value` stays untouched.
  if (!picked) return otherCookie_.status;
  // After a fallback this is the fallback row's cookie, not the caller's.
  return picksNumber_ ? HandOut(static_cast<short>(picked->cookie), value) : HandOut(picked->text, value);
}

}  // namespace orvane
