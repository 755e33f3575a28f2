// The break line (折断线).
#include "symbols/SymbolFamily.h"

namespace orvane {

using namespace symbols;

class CComSymbRupture : public SymbolWrapper<IComSymbRupture, TDbSymbRupture> {
 public:
  PROPERTY(RuptureNum, Number(&Entity::GetRuptureNum, &Entity::SetRuptureNum));

  static Palette Describe() {
    const Rows rows = {
        {1, kData, L"折断数"},
        {dispid::kScale, kGeneral},
        {2, kGeneral, L"布局转角"},
    };
    return {L"折断线", rows, SymbolSettings({.lists = DefaultGetPredefinedStrings, .shown = HideShadowAndMaterial})};
  }
};

OBJECT_ENTRY(ComSymbRupture, CComSymbRupture);

}  // namespace orvane
