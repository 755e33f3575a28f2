// Fixed value lists. One table serves a property's getter, its setter, the palette's list and the pick from it.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <stdexcept>

#include "common/Text.h"

namespace orvane {

// A text as the user sees it, the kernel's code for it, and the cookie under which the palette offers it.
struct ChoiceRow {
  const wchar_t* text = nullptr;
  int code = 0;
  DWORD cookie = 0;
};

// What a text, a code or a cookie outside a list counts as: the row with a given text, or a failure.
struct ChoicePolicy {
  enum Subject { kTexts = 1, kCodes = 2, kCookies = 4 };

  int subjects = 0;
  const wchar_t* row = nullptr;
  HRESULT status = S_OK;
};

constexpr ChoicePolicy OtherText(const wchar_t* row) { return {ChoicePolicy::kTexts, row}; }
constexpr ChoicePolicy OtherCode(const wchar_t* row) { return {ChoicePolicy::kCodes, row}; }
constexpr ChoicePolicy OtherCode(HRESULT failure) { return {ChoicePolicy::kCodes, nullptr, failure}; }
constexpr ChoicePolicy OtherCookie(const wchar_t* row) { return {ChoicePolicy::kCookies, row}; }
constexpr ChoicePolicy OtherCookie(HRESULT failure) { return {ChoicePolicy::kCookies, nullptr, failure}; }
constexpr ChoicePolicy AnyOther(const wchar_t* row) {
  return {ChoicePolicy::kTexts | ChoicePolicy::kCodes | ChoicePolicy::kCookies, row};
}

// The rows in the order offered, then any policies:
//
//   constexpr Choices kTypes{{L"普通柱", kOrdinary}, {L"矮柱", kShort}, OtherText(L"普通柱")};
//
// Without a policy an unknown text keeps the value, an unknown code reads as the empty text, and an unknown cookie
// leaves the caller's VARIANT alone.
class Choices {
 public:
  struct Entry {
    constexpr Entry(const wchar_t* text, int code = 0, std::optional<DWORD> cookie = {})
        : text(text), code(code), cookie(cookie) {}
    constexpr Entry(ChoicePolicy policy) : policy(policy) {}

    const wchar_t* text = nullptr;
    int code = 0;
    std::optional<DWORD> cookie;  // without one, the row's position
    ChoicePolicy policy;
  };

  constexpr Choices(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
      if (entry.text) {
        rows_.at(size_) = {entry.text, entry.code, entry.cookie.value_or(size_)};
        ++size_;
      } else {
        Adopt(entry.policy);
      }
    }
  }

  // The same rows with further policies, or other ones.
  constexpr Choices With(auto... policies) const {
    Choices list = *this;
    (list.Adopt(policies), ...);
    return list;
  }

  // The same rows with their positions as cookies.
  constexpr Choices Renumbered() const {
    Choices list = *this;
    for (DWORD index = 0; index < size_; ++index) list.rows_[index].cookie = index;
    return list;
  }

  // For a property of type short: a pick gives the cookie rather than the text.
  constexpr Choices PickedAsNumber() const {
    Choices list = *this;
    list.picksNumber_ = true;
    return list;
  }

  constexpr const ChoiceRow* begin() const { return rows_.data(); }
  constexpr const ChoiceRow* end() const { return begin() + size_; }

  // The row that a text stands for; null if the value is to be kept.
  constexpr const ChoiceRow* Find(TextView text) const {
    return Match([&](const ChoiceRow& row) { return text == row.text; }, otherText_);
  }

  constexpr Result<const wchar_t*> TextOf(int code) const {
    const ChoiceRow* found = Match([&](const ChoiceRow& row) { return row.code == code; }, otherCode_);
    if (FAILED(otherCode_.status) && !found) return NoValue{otherCode_.status};
    return found ? found->text : L"";
  }

  std::vector<ListEntry> Entries() const;
  HRESULT Pick(DWORD cookie, VARIANT* value) const;

 private:
  static constexpr int kNone = -1;
  static constexpr size_t kMostRows = 16;

  struct Otherwise {
    int row = kNone;
    HRESULT status = S_OK;
  };

  constexpr void Adopt(ChoicePolicy policy) {
    const Otherwise otherwise{policy.row ? IndexOf(policy.row) : kNone, policy.status};
    if (policy.subjects & ChoicePolicy::kTexts) otherText_ = otherwise;
    if (policy.subjects & ChoicePolicy::kCodes) otherCode_ = otherwise;
    if (policy.subjects & ChoicePolicy::kCookies) otherCookie_ = otherwise;
  }

  constexpr int IndexOf(TextView text) const {
    for (DWORD index = 0; index < size_; ++index) {
      if (text == rows_[index].text) return static_cast<int>(index);
    }
    throw std::logic_error("the list has no such text");
  }

  template <class Test>
  constexpr const ChoiceRow* Match(Test test, Otherwise otherwise) const {
    if (const ChoiceRow* found = std::find_if(begin(), end(), test); found != end()) return found;
    return otherwise.row == kNone ? nullptr : &rows_[otherwise.row];
  }

  std::array<ChoiceRow, kMostRows> rows_{};
  DWORD size_ = 0;
  Otherwise otherText_, otherCode_, otherCookie_;
  bool picksNumber_ = false;
};

// Two texts for a flag. Any nonzero flag reads as `on`, and the cookie is the flag; they differ in the order offered.
constexpr Choices OnOff(const wchar_t* on, const wchar_t* off) { return {{on, 1, 1}, {off, 0, 0}, OtherCode(on)}; }
constexpr Choices OffOn(const wchar_t* off, const wchar_t* on) { return {{off, 0}, {on, 1}, OtherCode(on)}; }

// The commonest switch: only the text `on` switches on, and any nonzero cookie picks it.
constexpr Choices Switch(const wchar_t* on, const wchar_t* off) {
  return OnOff(on, off).With(OtherText(off), OtherCookie(on));
}

// The same switch numbered by position: cookie 0 picks `on`, and any other `off`.
constexpr Choices SwitchByPosition(const wchar_t* on, const wchar_t* off) {
  return Switch(on, off).Renumbered().With(OtherCookie(off));
}

inline constexpr Choices kYesNo = Switch(L"是", L"否");     // yes, no
inline constexpr Choices kHaveNone = Switch(L"有", L"无");  // present, absent

}  // namespace orvane
