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

HRESULT CurtainGrid::Check(const TDbCurtainWall& wall, int /*index*/, int /*element*/) const {
  return !IsEqual(wall) && (wall.*sizes).Length() < Count(wall) ? E_INVALIDARG : S_OK;
}

HRESULT CurtainGrid::Set(TDbCurtainWall& wall, int index, int /*element*/, double size) const {
  if (IsEqual(wall)) return kIgnored;
  TDPtrList<double>& list = wall.*sizes;
  const int last = Count(wall) - 1;
  if (BelowTolerance(size) || index == last) return kIgnored;

  double taken = 0;
  for (int each = 0; each < last; ++each) taken += *list[each];
  taken += size - *list[index];
  const double remainder = (wall.*total)() - taken;
  if (BelowTolerance(remainder)) return kIgnored;
  *list[index] = size;
  *list[last] = remainder;
  return S_OK;
}

}  // namespace orvane
