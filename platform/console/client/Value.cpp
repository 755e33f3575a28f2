#include "console/client/Value.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <sstream>
#include <utility>

#include "host/ActiveX.h"

namespace client {
namespace {

std::string NumberText(double number) {
  std::array<char, 32> digits{};
  return {digits.data(), std::to_chars(digits.begin(), digits.end(), number, std::chars_format::general, 12).ptr};
}

}  // namespace

std::wstring Widen(std::string_view text) {
  std::wstring wide(text.size(), L'\0');
  const int size = static_cast<int>(text.size());
  wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), size));
  return wide;
}

std::string Narrow(std::wstring_view text) {
  std::string narrow(text.size() * 3, '\0');
  narrow.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                                    static_cast<int>(narrow.size()), nullptr, nullptr));
  return narrow;
}

std::string TakeText(BSTR text) {
  std::string narrow = Narrow({text, SysStringLen(text)});
  SysFreeString(text);
  return narrow;
}

std::string Folded(std::string text) {
  for (char& byte : text) byte = static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
  return text;
}

namespace {

struct KnownResult {
  const char* name;
  const char* words;
};

// The results that COM, OLE Automation and the script engines give most often. The system has no message for the
// DISP_E_ family, which a script engine reports without a description, so the words are ours.
const KnownResult* Known(HRESULT result) {
#define KNOWN(code, words) \
  {                        \
    code, { #code, words } \
  }
  static const std::map<HRESULT, KnownResult> kKnown = {
      KNOWN(S_OK, "success"),
      KNOWN(S_FALSE, "false"),
      KNOWN(E_ACCESSDENIED, "access denied"),
      KNOWN(E_FAIL, "unspecified failure"),
      KNOWN(E_INVALIDARG, "invalid argument"),
      KNOWN(E_NOINTERFACE, "interface not supported"),
      KNOWN(E_NOTIMPL, "not implemented"),
      KNOWN(E_OUTOFMEMORY, "out of memory"),
      KNOWN(E_POINTER, "invalid pointer"),
      KNOWN(E_UNEXPECTED, "unexpected failure"),
      KNOWN(DISP_E_ARRAYISLOCKED, "the array is locked"),
      KNOWN(DISP_E_BADINDEX, "index out of range"),
      KNOWN(DISP_E_BADPARAMCOUNT, "wrong number of arguments"),
      KNOWN(DISP_E_BADVARTYPE, "unsupported type of value"),
      KNOWN(DISP_E_DIVBYZERO, "division by zero"),
      KNOWN(DISP_E_EXCEPTION, "exception"),
      KNOWN(DISP_E_MEMBERNOTFOUND, "member not found"),
      KNOWN(DISP_E_NONAMEDARGS, "named arguments not supported"),
      KNOWN(DISP_E_NOTACOLLECTION, "not a collection"),
      KNOWN(DISP_E_OVERFLOW, "overflow"),
      KNOWN(DISP_E_PARAMNOTFOUND, "argument not found"),
      KNOWN(DISP_E_PARAMNOTOPTIONAL, "argument not optional"),
      KNOWN(DISP_E_TYPEMISMATCH, "type mismatch"),
      KNOWN(DISP_E_UNKNOWNINTERFACE, "unknown interface"),
      KNOWN(DISP_E_UNKNOWNNAME, "unknown name"),
      KNOWN(REGDB_E_CLASSNOTREG, "class not registered"),
  };
#undef KNOWN
  const auto found = kKnown.find(result);
  return found == kKnown.end() ? nullptr : &found->second;
}

}  // namespace

std::string ResultName(HRESULT result) {
  if (const KnownResult* known = Known(result)) return known->name;
  return (std::ostringstream() << "0x" << std::hex << std::uppercase << result).str();
}

std::string ResultText(HRESULT result) {
  const KnownResult* known = Known(result);
  return known ? std::string(known->words) + " (" + known->name + ")" : ResultName(result);
}

Value::Value(double number) : Value() {
  vt = VT_R8;
  dblVal = number;
}

Value::Value(int number) : Value() {
  vt = VT_I4;
  lVal = number;
}

Value::Value(std::string_view text) : Value() {
  vt = VT_BSTR;
  bstrVal = SysAllocString(Widen(text).c_str());
}

Value::Value(IDispatch* object) : Value() {
  vt = VT_DISPATCH;
  pdispVal = object;
  if (object) object->AddRef();
}

Value Value::Point(std::initializer_list<double> coordinates) {
  Value point;
  AcAxWriteCoordinates(coordinates, &point);
  return point;
}

Value Value::CopyOf(const VARIANT& variant) {
  Value copy;
  VariantCopyInd(&copy, const_cast<VARIANT*>(&variant));
  return copy;
}

Value::Value(Value&& other) noexcept : VARIANT(std::exchange<VARIANT>(other, {})) {}

Value& Value::operator=(Value other) noexcept {
  std::swap<VARIANT>(*this, other);
  return *this;
}

std::string Value::ToString() const {
  if (vt == VT_EMPTY) return "(empty)";
  if (vt == VT_NULL) return "null";
  if (vt == VT_BSTR) return Narrow({bstrVal, SysStringLen(bstrVal)});
  if (vt == VT_R8) return NumberText(dblVal);
  if (vt == VT_DISPATCH || vt == VT_UNKNOWN) return "(object)";
  if (vt == (VT_ARRAY | VT_R8) && parray) {
    std::string text;
    for (const double coordinate : std::span(static_cast<double*>(parray->pvData), parray->rgsabound[0].cElements)) {
      text += (text.empty() ? "(" : ", ") + NumberText(coordinate);
    }
    return text + ")";
  }
  if (vt & VT_ARRAY) return "(array)";
  Value text = *this;
  const HRESULT result = VariantChangeTypeEx(&text, &text, LOCALE_INVARIANT, VARIANT_ALPHABOOL, VT_BSTR);
  return FAILED(result) ? ResultName(result) : text.ToString();
}

}  // namespace client
