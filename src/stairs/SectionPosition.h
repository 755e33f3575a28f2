// Whether the two-flight stair places its section line itself.
#pragma once

#include "kernel/MultiFlightStairs.h"
#include "stairs/common/Options.h"

namespace orvane::stairs {

inline constexpr Choices SectPosTexts = OffOn(L"自动", L"手动").With(OtherText(L"自动"));  // automatic, by hand

inline constexpr auto kSectionByHand = OptionBit(0x200);

// A line to be placed by hand starts afresh, unless both its ends lie on one flight.
inline void SetSectionByHand(TDbRectStair& stair, bool byHand) {
  kSectionByHand.Set(stair, byHand);
  if (!byHand) return;
  TADSGePoint3d start, end;
  const int atStart = stair.HitTestSectPos(0, start), atEnd = stair.HitTestSectPos(1, end);
  if (atStart == 0 || atStart != atEnd) stair.SetDefaultSectPos();
}

constexpr auto SectPosition() { return Choice(SectPosTexts, kSectionByHand.getter, SetSectionByHand); }

}  // namespace orvane::stairs
