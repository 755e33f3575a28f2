// The form of a property that keeps no value.
#pragma once

#include "common/Forms.h"

namespace orvane {

namespace codecs {

struct NullText : Text {
  static HRESULT Encode(std::nullptr_t, BSTR* out) {
    *out = nullptr;
    return S_OK;
  }
  // Whatever it is given stands for no value, so a write is not even announced.
  static Result<const wchar_t*> Decode(BSTR /*text*/) { return kKeepValue; }
};

}  // namespace codecs

// Opens its entity like any other property, reads as a null text and stores nothing.
constexpr auto NoEffect() {
  return MakeForm(
      codecs::NullText{}, [](TEntityBase&) { return nullptr; }, [](TEntityBase&, TextView) {});
}

}  // namespace orvane
