// StairOptionFlags, the word of option bits that a stair's wrapper reads and writes directly.
#pragma once

#include "common/Forms.h"
#include "stairs/common/ValueLists.h"

namespace orvane::stairs {

// TDbMultiStair shares the along-wall bits, and has a layout of its own for the rest.
enum Option : unsigned {
  kAlongLeftWall = 0x800,
  kAlongRightWall = 0x1000,
  kOpenRailEnd = 0x10000,
  kConnectedRails = 0x20000,
  kWithLanding = 0x40000,
  kSymmetric = 0x80000,
  kOuterBeam = 0x100000,
  kInnerBeam = 0x200000,
};

inline constexpr auto kOptionWord = Access([](const auto& stair) { return stair.StairOptionFlags; },
                                           [](auto& stair, unsigned options) { stair.StairOptionFlags = options; });

// A test of a stair: whether any of the bits is set.
constexpr auto HasOption(unsigned mask) {
  return [mask](const auto& stair) { return (stair.StairOptionFlags & mask) != 0; };
}

// One bit as a switch.
constexpr auto OptionBit(unsigned bit) { return Bit(bit, kOptionWord); }

inline constexpr auto HasSideBeam = HasOption(kInnerBeam | kOuterBeam);

inline constexpr Choices AlongWallTexts{
    {L"左靠墙", kAlongLeftWall},
    {L"右靠墙", kAlongRightWall},
    {L"左右靠墙", kAlongLeftWall | kAlongRightWall},
    {L"不靠墙", 0},
    AnyOther(L"不靠墙"),
};

void SetStairAlongWallFlag(auto& stair, Side side, bool on) {
  OptionBit(side == kLeftSide ? kAlongLeftWall : kAlongRightWall).Set(stair, on);
}

constexpr auto AlongWall() {
  const auto get = [](const auto& stair) { return stair.StairOptionFlags & (kAlongLeftWall | kAlongRightWall); };
  const auto set = [](auto& stair, unsigned walls) {
    SetStairAlongWallFlag(stair, kLeftSide, walls & kAlongLeftWall);
    SetStairAlongWallFlag(stair, kRightSide, walls & kAlongRightWall);
  };
  return Choice(AlongWallTexts, get, set);
}

}  // namespace orvane::stairs
