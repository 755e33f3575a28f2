// What an opening may have around it: a casing (门窗套), and as a bay window (凸窗) a sill board and baffles (挡板).
#pragma once

#include "common/Forms.h"
#include "kernel/Openings.h"

namespace orvane::opening {

// ---- The casing

inline constexpr Choices SlotMaterialTexts{
    {L"同相邻墙体", TDbOpening::kAsWall},
    {L"钢筋混凝土", TDbOpening::kConcrete},
    {L"轻质材料", TDbOpening::kLightweight},
    {L"保温材料", TDbOpening::kInsulation},
    AnyOther(L"同相邻墙体"),
};

inline constexpr auto kCased = Bit(TDbOpening::kHasCasing, &TDbOpening::OpeningDataFlags);

inline bool HasCasing(const TDbOpening& opening) { return kCased.Get(opening); }

// Both sizes start afresh, even on a casing that was there before.
inline void SetCasing(TDbOpening& opening, bool present) {
  kCased.Set(opening, present);
  opening.CasingExtension = opening.CasingWidth = present ? Millimetres(200) : 0;
}

// Writing either size switches the casing on.
constexpr auto CasingSize(double TOpeningData::*size) {
  return Access(size, [size](TDbOpening& opening, double value) {
    kCased.Set(opening, true);
    opening.*size = value;
  });
}

// ---- The bay window

inline constexpr Choices BayStyleTexts{
    {L"梯形", OpeningBayData::kTrapezoid},
    {L"三角形", OpeningBayData::kTriangle},
    {L"拱形", OpeningBayData::kArch},
    {L"矩形", OpeningBayData::kRectangle},
};

inline bool IsBayWindow(const TDbOpening& opening) { return opening.Kind == TDbOpening::kBayWindow; }

inline OpeningBayData::BayStyle GetBayStyle(const TDbOpening& opening) { return opening.BayData.Style; }

// Only a rectangular bay has sides for baffles.
inline void SetBayStyle(TDbOpening& opening, OpeningBayData::BayStyle style) {
  opening.BayData.Style = style;
  if (style != OpeningBayData::kRectangle) opening.SetSideSlab(TDbOpening::kNoBaffle);
}

inline bool CanHaveBaffles(const TDbOpening& opening) {
  return IsBayWindow(opening) && GetBayStyle(opening) == OpeningBayData::kRectangle;
}

inline bool HasBaffles(const TDbOpening& opening) {
  return CanHaveBaffles(opening) && (opening.OpeningFlags & (TDbOpening::kLeftBaffle | TDbOpening::kRightBaffle));
}

// The kernel shows the two baffles as bits, but takes them only together, as one code.
inline void SetBaffles(TDbOpening& opening, std::uint32_t flags) {
  const bool right = flags & TDbOpening::kRightBaffle;
  if (flags & TDbOpening::kLeftBaffle) {
    opening.SetSideSlab(right ? TDbOpening::kBothBaffles : TDbOpening::kLeftBaffleOnly);
  } else {
    opening.SetSideSlab(right ? TDbOpening::kRightBaffleOnly : TDbOpening::kNoBaffle);
  }
}

constexpr auto Baffle(TDbOpening::Flag side) { return Bit(side, &TDbOpening::OpeningFlags, SetBaffles); }

inline double GetSillExtension(const TDbOpening& opening) { return opening.BayData.SillExtension; }

// A sill board extends by 40 mm at least. Less leaves it as it is.
inline void SetSillExtension(TDbOpening& opening, double extension) {
  if (extension > Millimetres(39.99)) opening.BayData.SillExtension = extension;
}

}  // namespace orvane::opening
