// StairOptionFlags, the word of option bits that a stair's wrapper reads and writes directly.
#pragma once

#include "common/Forms.h"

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

// The bits of the word under a mask. A write leaves the other bits as they are.
constexpr auto OptionBits(unsigned mask) {
  return Access(
      [mask](const auto& stair) -> unsigned { return stair.StairOptionFlags & mask; },
      [mask](auto& stair, unsigned bits) { stair.StairOptionFlags = (stair.StairOptionFlags & ~mask) | bits; });
}

// A test of a stair: whether any of the bits is set.
constexpr auto HasOption(unsigned mask) {
  return [mask](const auto& stair) { return (stair.StairOptionFlags & mask) != 0; };
}

// One bit as a switch.
constexpr auto OptionBit(unsigned bit) {
  return Access(HasOption(bit), [bit](auto& stair, bool on) { return OptionBits(bit).Set(stair, on ? bit : 0); });
}

inline constexpr auto HasSideBeam = HasOption(kInnerBeam | kOuterBeam);

inline constexpr Choices AlongWallTexts{
    {L"左靠墙", kAlongLeftWall},
    {L"右靠墙", kAlongRightWall},
    {L"左右靠墙", kAlongLeftWall | kAlongRightWall},
    {L"不靠墙", 0},
    AnyOther(L"不靠墙"),
};

constexpr auto AlongWall() { return Choice(AlongWallTexts, OptionBits(kAlongLeftWall | kAlongRightWall)); }

}  // namespace orvane::stairs
