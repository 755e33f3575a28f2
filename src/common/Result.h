// How a rule reports back.
#pragma once

#include <functional>
#include <type_traits>

#include "com/Boundary.h"
#include "host/Database.h"

namespace orvane {

// A well-formed value that the class does not accept. Nothing has changed.
inline constexpr HRESULT kRefused = E_ACCESSDENIED;

// The write is dropped, with its follow-ups. The caller is told S_OK.
inline constexpr HRESULT kIgnored = S_FALSE;

// Leaves a rule unless a step of it went through, that is when the step failed or was ignored.
#define RETURN_UNLESS_OK(expression)                                           \
  do {                                                                         \
    if (const HRESULT result_ = (expression); result_ != S_OK) return result_; \
  } while (false)

struct NoValue {
  HRESULT status;
};

// A value, or the reason why there is none: `return NoValue{E_FAIL};`.
template <class Value>
struct Result {
  constexpr Result(Value value) : value(std::move(value)) {}
  constexpr Result(NoValue reason) : status(reason.status) {}

  Value value{};
  HRESULT status = S_OK;
};

template <class T>
inline constexpr bool kIsResult = false;
template <class Value>
inline constexpr bool kIsResult<Result<Value>> = true;

// An error status of the kernel is a refusal.
constexpr HRESULT Accepted(Acad::ErrorStatus status) { return status == Acad::eOk ? S_OK : kRefused; }

// Calls a rule or a kernel setter, whichever way it reports.
template <class Rule, class... Arguments>
HRESULT Perform(const Rule& rule, Arguments&&... arguments) {
  using Report = std::invoke_result_t<const Rule&, Arguments...>;
  if constexpr (std::is_void_v<Report>) {
    std::invoke(rule, std::forward<Arguments>(arguments)...);
    return S_OK;
  } else if constexpr (std::is_same_v<Report, Acad::ErrorStatus>) {
    return Accepted(std::invoke(rule, std::forward<Arguments>(arguments)...));
  } else {
    static_assert(std::is_same_v<Report, HRESULT>, "a rule returns nothing, an HRESULT or an Acad::ErrorStatus");
    return std::invoke(rule, std::forward<Arguments>(arguments)...);
  }
}

}  // namespace orvane
