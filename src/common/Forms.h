// The forms of a property. Each takes an access (Access.h) and can be given options (Form.h):
//
//   Number(&TDbSpace::TextHeight).Refusing(BelowTolerance)
//   Choice(kHaveNone, &TDbWall::HasTop, &TDbWall::SetTop).Then(Redraw)
#pragma once

#include "common/Choices.h"
#include "common/Form.h"
#include "common/SymbolTables.h"
#include "kernel/Entity.h"

namespace orvane {

namespace codecs {

struct Number {
  template <class Held, class Out>
  static HRESULT Encode(Held held, Out* out) {
    static_assert(std::is_arithmetic_v<Out>, "the interface declares this property as something other than a number");
    *out = static_cast<Out>(held);
    return S_OK;
  }

  static Result<double> Decode(double number) { return Finite(number); }
  static Result<int> Decode(std::integral auto number) { return number; }
};

struct NumberAsText {
  HRESULT Encode(double number, BSTR* out) const { return HandOut(FormatFixed(number, decimals), out); }
  static Result<double> Decode(BSTR text) { return ParseNumber(text); }

  int decimals;
};

struct Text {
  static HRESULT Encode(TextView text, BSTR* out) { return HandOut(text, out); }
  static Result<const wchar_t*> Decode(BSTR text) { return TextView(text).c_str(); }
};

struct TextUnlessNull : Text {
  static Result<const wchar_t*> Decode(BSTR text) { return text ? Text::Decode(text) : kKeepValue; }
};

struct Choice {
  HRESULT Encode(int code, BSTR* out) const {
    const auto [text, status] = list->TextOf(code);
    return FAILED(status) ? status : HandOut(text, out);
  }

  Result<int> Decode(BSTR text) const {
    if (const ChoiceRow* row = list->Find(text)) return row->code;
    return kKeepValue;
  }

  const Choices* list;
};

struct Colour : Number {
  static Result<std::uint16_t> Decode(long colour) { return static_cast<std::uint16_t>(colour); }
};

struct Layer {
  static HRESULT Encode(AcDbObjectId id, BSTR* out) { return HandOut(GetLayerNameFromId(id), out); }
  static Result<AcDbObjectId> Decode(BSTR name) { return GetLayerIdFromName(name); }
};

struct Linetype {
  static HRESULT Encode(AcDbObjectId id, BSTR* out) { return HandOut(GetLinetypeName(id), out); }
  static Result<AcDbObjectId> Decode(BSTR name) {
    return LumExport::GetLinetypeIdFromString(TextView(name).c_str(), nullptr);
  }
};

struct Style {
  HRESULT Encode(AcDbObjectId id, BSTR* out) const {
    const HRESULT result = nameOf(id, out);
    return result == E_FAIL && emptyIfNameless ? HandOut(L"", out) : result;
  }

  Result<AcDbObjectId> Decode(BSTR name) const {
    const AcDbObjectId id = find(TextView(name).c_str(), nullptr);
    if (id.isNull()) return NoValue{kRefused};
    return id;
  }

  HRESULT (*nameOf)(AcDbObjectId, BSTR*);
  AcDbObjectId (*find)(const wchar_t*, AcDbDatabase*);
  bool emptyIfNameless = false;
};

}  // namespace codecs

// A double or an integer.
constexpr auto Number(auto... access) { return MakeForm(codecs::Number{}, access...); }

// Degrees at the interface, radians in the kernel.
constexpr auto Angle(auto... access) { return Number(Degrees(access...)); }

// A number that travels as text, with so many decimals.
constexpr auto NumberAsText(int decimals, auto... access) {
  return MakeForm(codecs::NumberAsText{decimals}, access...);
}

// Read-only quantities that the kernel gives in drawing units.
constexpr auto SquareMetres(auto area) {
  return NumberAsText(2, [area](auto& entity) { return ToMetres(std::invoke(area, entity), 2); });
}
constexpr auto CubicMetres(auto volume) {
  return NumberAsText(3, [volume](auto& entity) { return ToMetres(std::invoke(volume, entity), 3); });
}

// A text, unchanged. A setter receives it as a `const wchar_t*` that is never null; a rule takes a TextView.
constexpr auto Text(auto... access) { return MakeForm(codecs::Text{}, access...); }

// Likewise, but a null text leaves the value as it is; only an empty one empties it.
constexpr auto TextUnlessNull(auto... access) { return MakeForm(codecs::TextUnlessNull{}, access...); }

// A kernel code or flag that travels as a text of the list. The form refers to the list, so give the list a name.
constexpr auto Choice(const Choices& list, auto... access) { return MakeForm(codecs::Choice{&list}, access...); }
void Choice(const Choices&& list, auto... access) = delete;

// A colour index. The kernel keeps its low 16 bits.
constexpr auto Colour(auto... access) { return MakeForm(codecs::Colour{}, access...); }

// Records by name. An unknown layer or linetype stores the null id, which reads "0" or "CONTINUOUS".
constexpr auto Layer(auto... access) { return MakeForm(codecs::Layer{}, access...); }
constexpr auto Linetype(auto... access) { return MakeForm(codecs::Linetype{}, access...); }

// An unknown style is refused. A style without a name reads as E_FAIL, or as the empty text.
constexpr auto TextStyle(auto... access) {
  return MakeForm(codecs::Style{GetTextStyleName, LumExport::GetTextStyleId}, access...);
}
constexpr auto TextStyleOrEmpty(auto... access) {
  return MakeForm(codecs::Style{GetTextStyleName, LumExport::GetTextStyleId, true}, access...);
}
constexpr auto DimStyle(auto... access) {
  return MakeForm(codecs::Style{GetDimStyleName, LumExport::GetDimStyleId}, access...);
}

// What nearly every entity has.
constexpr auto Scale() { return Number(&TEntityBase::GetPScale, &TEntityBase::SetPScale); }
constexpr auto LayoutRotation() { return Angle(&TEntityBase::GetLayoutRotation, &TEntityBase::SetLayoutRotation); }

}  // namespace orvane
