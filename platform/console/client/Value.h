// Values as the host's side of the conversation sees them. Narrow texts are UTF-8.
#pragma once

#include <ole2.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace client {

std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);
// Frees the BSTR.
std::string TakeText(BSTR text);

// Ignores the case of ASCII letters.
std::string Folded(std::string text);

// "E_ACCESSDENIED", or the number for a result without a well-known name.
std::string ResultName(HRESULT result);
// "division by zero (DISP_E_DIVBYZERO)": the result in English words and its name, or only its number.
std::string ResultText(HRESULT result);

// A VARIANT that owns its content.
class Value : public VARIANT {
 public:
  Value() : VARIANT{} {}
  Value(double number);
  Value(int number);
  Value(std::string_view text);
  Value(const char* text) : Value(std::string_view(text)) {}
  Value(const std::string& text) : Value(std::string_view(text)) {}
  Value(IDispatch* object);
  static Value Point(std::initializer_list<double> coordinates);
  static Value CopyOf(const VARIANT& variant);

  Value(const Value& other) : Value(CopyOf(other)) {}
  Value(Value&& other) noexcept;
  Value& operator=(Value other) noexcept;
  ~Value() { VariantClear(this); }

  // A text as it is; a number with up to 12 digits; a point as "(1, 2, 3)"; "(empty)"; "(object)".
  std::string ToString() const;
};

// What a call gave back.
struct Reply {
  // The value, or the name of the failure.
  std::string ToString() const { return FAILED(result) ? ResultName(result) : value.ToString(); }

  HRESULT result = S_OK;
  Value value;
  std::string error{};  // the description that came with a failed late-bound call
};

}  // namespace client
