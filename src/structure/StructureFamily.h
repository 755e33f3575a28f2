// What the structural objects have in common. Their kernel entities keep most values in a store, under short keys.
#pragma once

#include "common/EntityWrapper.h"
#include "common/Points.h"
#include "kernel/Structure.h"
#include "typelib/structure.h"

namespace orvane {

// A value of the keyed store. While the store has none under the key, it reads as the preset.
template <class Value>
constexpr auto Keyed(const wchar_t* key, auto... preset) {
  return Access(
      [=](const TDbStruEntityBase& entity) {
        Value value{preset...};
        entity.GetAt(key, value);
        return value;
      },
      [key](TDbStruEntityBase& entity, const Value& value) { entity.SetAt(key, value); });
}

// No length of a structural object is guarded.
constexpr auto KeyedLength(const wchar_t* key) { return Number(Keyed<double>(key)); }

inline constexpr auto kMemberNumber = Keyed<CString>(L"CLab");
inline constexpr auto kMemberKind = Keyed<int>(L"Kind");

inline constexpr FlagQuery kShownByKind{.opens = Opens::kFirst, .unopenable = E_ACCESSDENIED};

template <class Interface, class Entity>
class StructureWrapper : public EntityWrapper<Interface, Entity> {
 public:
  PROPERTY(LayoutRotation, LayoutRotation());
  PROPERTY(Scale, Scale());
  PROPERTY(ShadowType, ShadowType());

 protected:
  static PaletteOf<Entity> DescribeAs(const wchar_t* typeName, const PaletteRows<Entity>& ownRows,
                                      const PaletteSettings& settings = {}) {
    const PaletteRows<Entity> first = {
        {3, kGeneral, L"布局转角"},
        {dispid::kScale, kGeneral},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
    };
    return {typeName, first + ownRows, settings};
  }
};

}  // namespace orvane
