// Texts and numbers on their way in and out.
#pragma once

#include <ocidl.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "com/String.h"
#include "common/Result.h"

namespace orvane {

// A borrowed, zero-terminated text from any source. A null pointer is the empty text.
class TextView : public std::wstring_view {
 public:
  constexpr TextView(const wchar_t* text = nullptr) : std::wstring_view(text ? text : L"") {}
  TextView(const std::wstring& text) : std::wstring_view(text) {}
  TextView(const CString& text) : std::wstring_view(static_cast<const wchar_t*>(text)) {}

  constexpr const wchar_t* c_str() const { return data(); }
};

// Gives the caller a copy of the text. The VARIANT is cleared first.
HRESULT HandOut(TextView text, BSTR* out) noexcept;
HRESULT HandOut(TextView text, VARIANT* out) noexcept;
HRESULT HandOut(double number, VARIANT* out) noexcept;
HRESULT HandOut(short number, VARIANT* out) noexcept;

struct ListEntry {
  std::wstring text;
  DWORD cookie;
};

// Gives the palette a list: BSTRs and cookies in arrays of task memory. On failure nothing is written.
HRESULT HandOut(const std::vector<ListEntry>& entries, CALPOLESTR* texts, CADWORD* cookies) noexcept;

// The texts with their positions as cookies.
std::vector<ListEntry> Numbered(const std::vector<std::wstring>& texts);

// As "%.*f" and "%g" print in the C locale.
std::wstring FormatFixed(double number, int decimals);
std::wstring FormatGeneral(double number);

// Degrees with the host's angular precision.
std::wstring FormatAngleText(double degrees);

// A host system variable that holds a 16-bit integer.
short SystemVariable(const wchar_t* name, short whenUnreadable);

// The decimal number with which the text begins, after blanks; 0 if there is none. E_INVALIDARG if it overflows.
Result<double> ParseNumber(TextView text);

// For a guard: S_OK, or E_INVALIDARG for a text whose number overflows.
inline HRESULT ParsedStatus(TextView text) { return ParseNumber(text).status; }

// E_INVALIDARG for NaN and infinity.
inline Result<double> Finite(double number) {
  if (!std::isfinite(number)) return NoValue{E_INVALIDARG};
  return number;
}

// Likewise, and for a VARIANT that is no number.
Result<double> ToNumber(VARIANT value);

}  // namespace orvane
