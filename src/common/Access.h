// How a property reaches its value in the open entity.
//
// Wherever an access is wanted, any of these will do:
//   &TDbSlab::GetThickness, &TDbSlab::SetThickness    a getter and a setter
//   &TDbWall::GetVolume                               a getter alone
//   &TDbSpace::Height                                 a field
//   Degrees(...), Bit(...), With(...), XData(...)     an access made from another
// A getter or setter may as well be a function that takes the entity first: that is where a class's rules go. Such a
// getter may return a Result, such a setter an HRESULT (kRefused, kIgnored). A setter that can fail says why before
// the write is announced, with a Check of its own (CheckingFirst) or through a guard of its form (Form.h).
#pragma once

#include <cmath>
#include <concepts>
#include <utility>

#include "common/Text.h"
#include "common/Units.h"

namespace orvane {

struct NoSetter {};

// A setter may say why it would not write a value: `setter.Check(entity, value)` answers S_OK, or the failure or
// kIgnored that the write would give. It is asked before the write is announced.
template <class Setter, class Entity, class Value>
concept Checked = requires(const Setter& setter, Entity& entity, const Value& value) {
  { setter.Check(entity, value) } -> std::same_as<HRESULT>;
};

template <class Getter, class Setter>
struct Accessor {
  template <class Entity>
  auto Get(Entity& entity) const {
    return std::invoke(getter, entity);
  }

  // The value is brought to the type that the getter returns. A number that does not fit it is refused.
  template <class Entity, class Value>
  HRESULT Set(Entity& entity, const Value& value) const {
    RETURN_UNLESS_OK(Admits(entity, value));
    return Store(entity, value);
  }

  // Whether Set takes the value: asked before the write is announced.
  template <class Entity, class Value>
  HRESULT Admits(Entity& entity, const Value& value) const {
    if constexpr (std::is_integral_v<Value>) {
      const auto kept = Kept<Entity>(value);
      if (!std::is_same_v<decltype(kept), const bool> && static_cast<long long>(kept) != static_cast<long long>(value))
        return kRefused;
    }
    if constexpr (Checked<Setter, Entity, Value>) return setter.Check(entity, value);
    return S_OK;
  }

  // Set without asking Admits again, for a caller that asked it before announcing the write.
  template <class Entity, class Value>
  HRESULT Store(Entity& entity, const Value& value) const {
    static_assert(!std::is_same_v<Setter, NoSetter>, "this access has no setter: use READONLY");
    if constexpr (std::is_member_object_pointer_v<Setter>) {
      entity.*setter = Kept<Entity>(value);
      return S_OK;
    } else {
      return Perform(setter, entity, Kept<Entity>(value));
    }
  }

  Getter getter;
  Setter setter;

 private:
  // An integer is kept as the integer or enumeration that the getter returns, any other value as it is.
  template <class Entity, class Value>
  static auto Kept(const Value& value) {
    using Held = std::decay_t<std::invoke_result_t<const Getter&, Entity&>>;
    if constexpr (std::is_integral_v<Value> && (std::is_integral_v<Held> || std::is_enum_v<Held>)) {
      return static_cast<Held>(value);
    } else {
      return value;
    }
  }
};

template <class Getter, class Setter>
constexpr Accessor<Getter, Setter> Access(Getter getter, Setter setter) {
  return {getter, setter};
}

template <class Getter, class Setter>
constexpr Accessor<Getter, Setter> Access(Accessor<Getter, Setter> access) {
  return access;
}

// A setter made of a check, as above, and the write that follows it.
template <class Test, class Write>
struct CheckedSetter {
  HRESULT Check(auto& entity, const auto& value) const { return Perform(test, entity, value); }
  auto operator()(auto& entity, const auto& value) const { return write(entity, value); }

  Test test;
  Write write;
};

template <class Test, class Write>
constexpr CheckedSetter<Test, Write> CheckingFirst(Test test, Write write) {
  return {test, write};
}

template <class Getter>
constexpr auto Access(Getter getter) {
  if constexpr (std::is_member_object_pointer_v<Getter>) {
    return Access(getter, getter);
  } else {
    return Access(getter, NoSetter{});
  }
}

// An angle that the kernel keeps in radians. Every finite angle converts to a finite one.
constexpr auto Degrees(auto... radians) {
  return Access(
      [access = Access(radians...)](auto& entity) { return ToDegrees(access.Get(entity)); },
      [access = Access(radians...)](auto& entity, double degrees) { return access.Set(entity, ToRadians(degrees)); });
}

// One bit of a flag word. A write leaves the other bits as they are.
constexpr auto Bit(unsigned mask, auto... word) {
  return Access([mask, access = Access(word...)](auto& entity) { return (access.Get(entity) & mask) != 0; },
                [mask, access = Access(word...)](auto& entity, bool on) {
                  const auto bits = access.Get(entity);
                  return access.Set(entity, static_cast<decltype(bits)>(on ? bits | mask : bits & ~mask));
                });
}

// A getter and a setter that both take the same further arguments: Get(arguments...), Set(value, arguments...).
template <class Getter, class Setter>
constexpr auto With(Getter getter, Setter setter, auto... arguments) {
  return Access([=](auto& entity) { return std::invoke(getter, entity, arguments...); },
                [=](auto& entity, const auto& value) { return Perform(setter, entity, value, arguments...); });
}

// A value in the entity's extended data. It reads as 0 or the empty text while there is none.
template <class Value>
constexpr auto XData(const wchar_t* key) {
  return Access(
      [key](auto& entity) {
        Value value{};
        entity.GetXData().GetAt(key, value);
        return value;
      },
      [key](auto& entity, const Value& value) { entity.GetXDataForWrite().SetAt(key, value); });
}

}  // namespace orvane
