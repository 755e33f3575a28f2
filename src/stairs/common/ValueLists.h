// The value lists that the stairs share. Cookies often run against the kernel's codes.
#pragma once

#include "common/Choices.h"

namespace orvane::stairs {

// As the kernel numbers the two sides of a flight or a ramp.
enum Side { kLeftSide, kRightSide };

enum FloorPosition { kFirstFloor, kMiddleFloor, kTopFloor };

inline constexpr Choices FloorPositionTexts{
    {L"首层", kFirstFloor, 2}, {L"中间层", kMiddleFloor, 1}, {L"顶层", kTopFloor, 0}};

// As the floor has it, without the three-dimensional drawing, without the plan.
inline constexpr Choices ViewCtrlTexts =
    Choices{{L"由楼层确定", 0}, {L"关闭三维", 1}, {L"关闭二维", 2}, OtherCookie(E_NOTIMPL)}.PickedAsNumber();

// Where one starts to climb. Each class has its own pair of texts.
constexpr Choices StartSideTexts(const wchar_t* first, const wchar_t* second) {
  return {{first, 0, 1}, {second, 1, 0}};
}

inline constexpr Choices kMiddleOrSides = StartSideTexts(L"中间", L"两边");
inline constexpr Choices kLeftOrRight = StartSideTexts(L"左边", L"右边");
inline constexpr Choices kClockwiseOrNot = StartSideTexts(L"顺时针", L"逆时针");

// Two texts for a flag, where cookie 0 is `on` and every other cookie `off`. A third text keeps the flag.
constexpr Choices OnFirst(const wchar_t* on, const wchar_t* off) {
  return OnOff(on, off).Renumbered().With(OtherCookie(off));
}

// The stairs of several flights offer these. Single flights offer kHaveNone and kYesNo, whose cookie is the flag.
inline constexpr Choices HaveNoneTexts = OnFirst(L"有", L"无");  // present, absent
inline constexpr Choices YesNoTexts = OnFirst(L"是", L"否");     // yes, no

// The same, for the properties that any third text switches off.
inline constexpr Choices kHaveElseNone = SwitchByPosition(L"有", L"无");
inline constexpr Choices kYesElseNo = SwitchByPosition(L"是", L"否");

// The same list, but a cookie that it does not offer picks nothing.
constexpr Choices ExactCookies(const Choices& list) { return list.With(OtherCookie(S_OK)); }

}  // namespace orvane::stairs
