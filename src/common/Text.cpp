/*
 * Moves texts and numbers across the COM boundary and converts between the two. The HandOut
 * functions give the caller memory from the COM allocators, and Numbered supplies the cookies for
 * plain lists. Formatting and parsing use the charconv functions, which ignore the locale, so the
 * decimal sign is a point on every system.
 */
#include "common/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

#include "host/Editor.h"

namespace orvane {
namespace {

using Bstr = std::unique_ptr<wchar_t, decltype([](BSTR text) { SysFreeString(text); })>;

template <class Element>
std::unique_ptr<Element[], TaskMemoryDeleter> AllocateTaskArray(size_t count) {
  // Asks for at least one element, so a null result means a failed allocation even for an empty
  // list.
  auto* elements = static_cast<Element*>(CoTaskMemAlloc(std::max<size_t>(count, 1) * sizeof(Element)));
  if (!elements) throw std::bad_alloc();
  return std::unique_ptr<Element[], TaskMemoryDeleter>(elements);
}

std::wstring Format(double number, std::chars_format format, int precision) {
  // Room for a sign, 309 digits before the point and the point itself: 308 + 3 = 311. With two
  // decimals, -1e308 fills 313 characters exactly.
  constexpr size_t kSignDigitsAndPoint = std::numeric_limits<double>::max_exponent10 + 3;
  std::string digits(kSignDigitsAndPoint + precision, '\0');
  char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number, format, precision).ptr;
  return {digits.data(), end};
}

constexpr bool IsDigit(wchar_t character) { return character >= L'0' && character <= L'9'; }

// Of a number that no double can hold: whether it is too large rather than too close to 0.
bool Overflows(std::string_view number) {
  const std::string_view mantissa = number.substr(0, number.find_first_of("eE"));
  const auto point = static_cast<double>(std::min(mantissa.find('.'), mantissa.size()));
  const auto leadingDigit = static_cast<double>(mantissa.find_first_of("123456789"));
  // A double, because an exponent with very many digits would overflow an integer.
  double exponent = 0;
  for (const char digit : number.substr(mantissa.size())) {
    if (IsDigit(digit)) exponent = exponent * 10 + (digit - '0');
  }
  // The difference places the leading digit relative to the point. "1e400" gives 1 - 0 + 400,
  // which is above 0 and too large; "0.001e-400" gives 1 - 4 - 400, which is too small.
  // ParseNumber has removed the sign of the number, so a minus can only belong to the exponent.
  return point - leadingDigit + (number.find('-') == number.npos ? exponent : -exponent) > 0;
}

}  // namespace

HRESULT HandOut(TextView text, BSTR* out) noexcept {
  *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT HandOut(TextView text, VARIANT* out) noexcept {
  // Releases the old content, so the caller must pass an initialized VARIANT. The type is set only
  // once the string exists; if that allocation fails, the VARIANT stays empty.
  RETURN_IF_FAILED(VariantClear(out));
  RETURN_IF_FAILED(HandOut(text, &out->bstrVal));
  out->vt = VT_BSTR;
  return S_OK;
}

HRESULT HandOut(double number, VARIANT* out) noexcept {
  RETURN_IF_FAILED(VariantClear(out));
  out->vt = VT_R8;
  out->dblVal = number;
  return S_OK;
}

HRESULT HandOut(short number, VARIANT* out) noexcept {
  RETURN_IF_FAILED(VariantClear(out));
  out->vt = VT_I2;
  out->iVal = number;
  return S_OK;
}

HRESULT HandOut(const std::vector<ListEntry>& entries, CALPOLESTR* texts, CADWORD* cookies) noexcept {
  return ComCall([&] {
    std::vector<Bstr> copies;
    for (const ListEntry& entry : entries) {
      Bstr& copy = copies.emplace_back();
      copy.reset(SysAllocString(entry.text.c_str()));
      if (!copy) return E_OUTOFMEMORY;
    }
    // Both arrays are allocated before any string is released into them. Until then the smart
    // pointers free everything on failure, and the caller's structures are written last.
    auto textArray = AllocateTaskArray<LPOLESTR>(entries.size());
    auto cookieArray = AllocateTaskArray<DWORD>(entries.size());
    std::ranges::transform(copies, textArray.get(), &Bstr::release);
    std::ranges::transform(entries, cookieArray.get(), &ListEntry::cookie);
    *texts = {static_cast<ULONG>(entries.size()), textArray.release()};
    *cookies = {static_cast<ULONG>(entries.size()), cookieArray.release()};
    return S_OK;
  });
}

std::vector<ListEntry> Numbered(const std::vector<std::wstring>& texts) {
  std::vector<ListEntry> entries;
  entries.reserve(texts.size());
  // The size before the insertion is the position of the entry, so three texts get the cookies 0,
  // 1 and 2.
  for (const std::wstring& text : texts) entries.push_back({text, static_cast<DWORD>(entries.size())});
  return entries;
}

std::wstring FormatFixed(double number, int decimals) {
  return Format(number, std::chars_format::fixed, std::max(decimals, 0));
}

std::wstring FormatGeneral(double number) {
  constexpr int kSignificantDigits = 6;
  return Format(number, std::chars_format::general, kSignificantDigits);
}

std::wstring FormatAngleText(double degrees) { return FormatFixed(degrees, SystemVariable(L"AUPREC", 0)); }

short SystemVariable(const wchar_t* name, short whenUnreadable) {
  resbuf value;
  // rint holds the value only if the type is RTSHORT, so a variable of another type counts as
  // unreadable.
  return acedGetVar(name, &value) == RTNORM && value.restype == RTSHORT ? value.resval.rint : whenUnreadable;
}

Result<double> ParseNumber(TextView text) {
  std::wstring_view rest = text;
  rest.remove_prefix(std::min(rest.find_first_not_of(L" \t\n\v\f\r"), rest.size()));
  const bool negative = rest.starts_with(L'-');
  if (negative || rest.starts_with(L'+')) rest.remove_prefix(1);
  // Text that does not start like a number is 0, not an error. This also keeps out a second sign,
  // and words such as "inf" that from_chars would accept.
  if (rest.empty() || (!IsDigit(rest[0]) && rest[0] != L'.')) return 0.0;

  // Cuts at the first character that no number contains, which leaves plain ASCII to narrow.
  // "-12.5 mm" becomes "12.5" here and -12.5 at the end.
  rest = rest.substr(0, rest.find_first_not_of(L"0123456789.eE+-"));
  const std::string ascii(rest.begin(), rest.end());
  double number = 0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), number);
  if (error == std::errc::result_out_of_range && Overflows({ascii.data(), end})) return NoValue{E_INVALIDARG};
  // The test against 0 keeps "-0" from becoming a negative zero.
  return negative && number != 0 ? -number : number;
}

Result<double> ToNumber(VARIANT value) {
  VARIANT number{};
  // The invariant locale makes a text such as "1.5" convert alike under all regional settings. The
  // source remains the caller's to clear.
  const HRESULT result = VariantChangeTypeEx(&number, &value, LOCALE_INVARIANT, 0, VT_R8);
  if (FAILED(result)) return NoValue{result == E_OUTOFMEMORY ? result : E_INVALIDARG};
  return Finite(number.dblVal);
}

}  // namespace orvane
