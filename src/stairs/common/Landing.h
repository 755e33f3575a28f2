// The landing between two flights.
#pragma once

#include "stairs/common/Options.h"
#include "stairs/common/ValueLists.h"

namespace orvane::stairs {

// A rectangular or an arc landing.
inline constexpr Choices PlatTypeTexts = OffOn(L"矩形平台", L"弧形平台").With(AnyOther(L"弧形平台"));

// Where two flights of unequal length line up.
enum Alignment { kAtLanding, kInTheMiddle, kAtFloor, kFreely };

inline constexpr Choices StepAlignTexts{
    {L"齐休息平台", kAtLanding, 2}, {L"齐中间", kInTheMiddle, 1}, {L"齐楼板", kAtFloor, 0}, {L"自由", kFreely, 3}};

// Some stairs have a bit for the landing. The others have one as long as it has a size.
inline constexpr auto HasLanding = HasOption(kWithLanding);
inline constexpr auto HasLandingSize = [](const auto& stair) { return stair.GetSlabSize() > LumGeLib::_DIST_SNAP; };

// The size as a switch. A new landing is as deep as a flight is wide.
inline constexpr auto kLandingBySize = Access(HasLandingSize, [](auto& stair, bool on) {
  if (!on) return stair.SetSlabSize(0);
  if (!HasLandingSize(stair)) stair.SetSlabSize(stair.GetStairWidth());
});

// The size of a landing whose two parts differ when the flights are aligned freely. The smaller part follows the size,
// and the larger one joins it once the size has caught up.
constexpr auto LandingInTwoParts(auto onePart, auto otherPart) {
  return Access([](const auto& stair) { return stair.GetSlabSize(); },
                [=](auto& stair, double size) {
                  stair.SetSlabSize(size);
                  if (stair.GetAlignment() != kFreely) return;
                  const double one = onePart.Get(stair), other = otherPart.Get(stair);
                  if (IsAtMost(one, std::max(other, size))) onePart.Set(stair, size);
                  if (IsAtMost(other, std::max(one, size))) otherPart.Set(stair, size);
                });
}

// The width of a flight, which pushes out a landing that would be smaller.
constexpr auto WideningLanding(auto flightWidth, auto landing) {
  return Access(flightWidth.getter, [=](auto& stair, double width) {
    flightWidth.Set(stair, width);
    if (width > landing.Get(stair)) landing.Set(stair, width);
  });
}

}  // namespace orvane::stairs
