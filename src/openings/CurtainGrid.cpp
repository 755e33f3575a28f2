/*
 * Reads and edits the row or column sizes of a curtain wall through member pointers, so that one
 * code serves both directions. Switching equal sizes off refills the list with equal shares, which
 * can then be edited one by one. Check has to pass before Set, which indexes the list without
 * testing its length. Set writes the edited entry and the last one, so the sum stays at the wall's
 * total.
 */
#include "openings/CurtainGrid.h"

#include "common/Units.h"

namespace orvane {

void CurtainGrid::SetEqual(TDbCurtainWall& wall, bool equal) const {
  if (!equal) {
    TDPtrList<double>& list = wall.*sizes;
    list.RemoveAll();
    while (list.Length() < Count(wall)) list.Append(new double((wall.*total)() / Count(wall)));
  }
  (wall.*setEqualFlag)(equal);
}

Result<double> CurtainGrid::Get(const TDbCurtainWall& wall, int index, int /*element*/) const {
  if (IsEqual(wall)) return NoValue{E_ACCESSDENIED};
  const TDPtrList<double>& list = wall.*sizes;
  if (list.Length() < Count(wall)) return NoValue{E_INVALIDARG};
  return *list[index];
}

// What the last row or column keeps once another takes `size`.
double CurtainGrid::Remainder(const TDbCurtainWall& wall, int index, double size) const {
  const TDPtrList<double>& list = wall.*sizes;
  const int last = Count(wall) - 1;
  double taken = 0;
  for (int each = 0; each < last; ++each) taken += *list[each];
  taken += size - *list[index];
  return (wall.*total)() - taken;
}

HRESULT CurtainGrid::Check(const TDbCurtainWall& wall, int index, int /*element*/, double size) const {
  if (IsEqual(wall)) return kIgnored;
  if ((wall.*sizes).Length() < Count(wall)) return E_INVALIDARG;
  if (BelowTolerance(size) || index == Count(wall) - 1) return kIgnored;
  return BelowTolerance(Remainder(wall, index, size)) ? kIgnored : S_OK;
}

void CurtainGrid::Set(TDbCurtainWall& wall, int index, int /*element*/, double size) const {
  TDPtrList<double>& list = wall.*sizes;
  // This must come before the writes, because it takes the old size out of the sum: with three
  // rows of 1000 in 3000, setting the first to 1200 leaves 800 for the last.
  const double remainder = Remainder(wall, index, size);
  *list[index] = size;
  *list[Count(wall) - 1] = remainder;
}

}  // namespace orvane
