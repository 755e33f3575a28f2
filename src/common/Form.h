// A form is all that one property does, short of opening its entity: how its value is converted (the codec), where
// the value lives (the access), what guards it and what follows a write. Forms.h has the forms to start from.
#pragma once

#include "common/Access.h"

namespace orvane {

// How a call opens its entity.
struct Opening {
  AcDb::OpenMode mode = AcDb::kForRead;
  bool locked = false;
  bool evenIfErased = false;
};

inline constexpr Opening kToWrite{.mode = AcDb::kForWrite, .locked = true};

// From a codec: the text stands for no value. Nothing is stored, but the follow-ups run.
inline constexpr NoValue kKeepValue{S_FALSE};

// The steps around a write. Each option of a form adds one, after those that it already has.
namespace steps {

struct None {
  HRESULT BeforeLock(const auto& /*value*/) const { return S_OK; }
  HRESULT AfterOpen(auto& /*entity*/, const auto& /*value*/) const { return S_OK; }
  void AfterWrite(auto& /*entity*/) const {}
  void AfterClose() const {}
};

// A test that answers true ends the call with `outcome`; one that answers an HRESULT ends it with anything but S_OK.
template <class Earlier, class Test>
struct Guard : Earlier {
  template <class Value>
  HRESULT BeforeLock(const Value& value) const {
    RETURN_UNLESS_OK(Earlier::BeforeLock(value));
    if constexpr (std::is_invocable_v<Test, Value>) return Outcome(test(value));
    return S_OK;
  }

  template <class Value>
  HRESULT AfterOpen(auto& entity, const Value& value) const {
    RETURN_UNLESS_OK(Earlier::AfterOpen(entity, value));
    if constexpr (!std::is_invocable_v<Test, Value>) return Outcome(test(entity, value));
    return S_OK;
  }

  template <class Answer>
  HRESULT Outcome(Answer answer) const {
    if constexpr (std::is_same_v<Answer, HRESULT>) {
      return answer;
    } else {
      return answer ? outcome : S_OK;
    }
  }

  Test test;
  HRESULT outcome;
};

template <class Earlier, class Step>
struct WhileOpen : Earlier {
  void AfterWrite(auto& entity) const {
    Earlier::AfterWrite(entity);
    std::invoke(step, entity);
  }

  Step step;
};

template <class Earlier, class Step>
struct OnceClosed : Earlier {
  void AfterClose() const {
    Earlier::AfterClose();
    step();
  }

  Step step;
};

}  // namespace steps

template <class Codec, class Place, class Steps = steps::None>
struct Form {
  // Guards. A test of the value alone runs before the document is locked, a test of (entity, value) after the open.
  template <class Test>
  constexpr auto Refusing(Test test) const {
    return WithSteps(steps::Guard<Steps, Test>{steps, test, kRefused});
  }
  template <class Test>
  constexpr auto Ignoring(Test test) const {
    return WithSteps(steps::Guard<Steps, Test>{steps, test, kIgnored});
  }
  // A test that answers the HRESULT itself, for a rule that can fail in more than one way.
  template <class Test>
  constexpr auto Checking(Test test) const {
    return WithSteps(steps::Guard<Steps, Test>{steps, test, S_OK});
  }

  // Stores `adjust(value)` in place of the value.
  constexpr auto Adjusting(auto adjust) const {
    auto adjusted = Access(place.getter, [place = place, adjust](auto& entity, const auto& value) {
      return place.Set(entity, adjust(value));
    });
    return Form<Codec, decltype(adjusted), Steps>{codec, adjusted, steps, reading};
  }

  // Follow-ups of a write that was neither refused nor ignored: `step(entity)` while the entity is still open,
  // `step()` once it is closed. The document stays locked for both.
  template <class Step>
  constexpr auto Then(Step step) const {
    return WithSteps(steps::WhileOpen<Steps, Step>{steps, step});
  }
  template <class Step>
  constexpr auto OnceClosed(Step step) const {
    return WithSteps(steps::OnceClosed<Steps, Step>{steps, step});
  }

  // For the few getters that open their entity in another way.
  constexpr Form ReadBy(Opening opening) const { return {codec, place, steps, opening}; }
  constexpr Form EvenIfErased() const { return ReadBy({.evenIfErased = true}); }
  constexpr Form UnderLock() const { return ReadBy({.locked = true}); }

  template <class Entity, class Out>
  HRESULT Get(Entity& entity, Out* out) const {
    const auto held = place.Get(entity);
    if constexpr (kIsResult<std::remove_const_t<decltype(held)>>) {
      return FAILED(held.status) ? held.status : codec.Encode(held.value, out);
    } else {
      return codec.Encode(held, out);
    }
  }

  template <class Longer>
  constexpr Form<Codec, Place, Longer> WithSteps(Longer longer) const {
    return {codec, place, longer, reading};
  }

  Codec codec;  // Encode(kernel value, out) -> HRESULT; Decode(argument) -> Result<kernel value>
  Place place;
  Steps steps{};
  Opening reading{};
};

template <class Codec>
constexpr auto MakeForm(Codec codec, auto... access) {
  return Form<Codec, decltype(Access(access...))>{codec, Access(access...)};
}

// A guard that tests the value alone, but only once the entity has been opened.
constexpr auto AfterOpen(auto test) {
  return [test](auto& /*entity*/, const auto& value) { return test(value); };
}

// A guard that tests the entity alone.
constexpr auto While(auto test) {
  return [test](auto& entity, const auto& /*value*/) { return std::invoke(test, entity); };
}

}  // namespace orvane
