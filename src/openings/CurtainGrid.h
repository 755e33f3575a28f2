// The grid of a glass curtain wall.
#pragma once

#include "common/Result.h"
#include "kernel/Openings.h"

namespace orvane {

// The rows, or the columns. Unless they are equal each has a size of its own, and the last takes what the others leave.
struct CurtainGrid {
  bool IsEqual(const TDbCurtainWall& wall) const { return wall.CurtainWallFlags & equalFlag; }
  // Sizes of their own start out equal, even if they had been edited before.
  void SetEqual(TDbCurtainWall& wall, bool equal) const;

  // For ExpandedAs: each row or column is a group of one element, its size.
  std::vector<std::wstring> Texts() const { return {sizeName}; }
  int Count(const TDbCurtainWall& wall) const { return wall.*count; }
  Result<double> Get(const TDbCurtainWall& wall, int index, int element) const;
  // Own sizes that the wall has lost are no sizes: E_INVALIDARG. Equal sizes, a size below the tolerance, one for the
  // last row or column, and one that leaves the last nothing are ignored.
  HRESULT Check(const TDbCurtainWall& wall, int index, int element, double size) const;
  void Set(TDbCurtainWall& wall, int index, int element, double size) const;

  double Remainder(const TDbCurtainWall& wall, int index, double size) const;

  const wchar_t* sizeName;
  double (TDbCurtainWall::*total)() const;
  std::uint8_t TDbCurtainWall::*count;
  TDPtrList<double> TDbCurtainWall::*sizes;
  TDbCurtainWall::Flag equalFlag;
  void (TDbCurtainWall::*setEqualFlag)(int);
};

inline constexpr CurtainGrid kCurtainRows{
    .sizeName = L"行高",
    .total = &TDbCurtainWall::GetHeight,
    .count = &TDbCurtainWall::RowCount,
    .sizes = &TDbCurtainWall::RowHeights,
    .equalFlag = TDbCurtainWall::kEqualRows,
    .setEqualFlag = &TDbCurtainWall::SetRowAverage,
};

inline constexpr CurtainGrid kCurtainColumns{
    .sizeName = L"列宽",
    .total = &TDbCurtainWall::GetCurveLength,
    .count = &TDbCurtainWall::ColCount,
    .sizes = &TDbCurtainWall::ColWidths,
    .equalFlag = TDbCurtainWall::kEqualColumns,
    .setEqualFlag = &TDbCurtainWall::SetColAverage,
};

}  // namespace orvane
