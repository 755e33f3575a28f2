// The pyramid roof (攒尖屋顶), over a regular polygon.
#include "roofs/RoofFamily.h"

namespace orvane {
namespace {

// The kernel gives the number of sides as an int, but takes it as a byte.
bool OutsideByte(int sides) { return !std::in_range<std::uint8_t>(sides); }

}  // namespace

class CComCuspRoof : public RoofWrapper<IComCuspRoof, TDbCuspRoof> {
 public:
  PROPERTY(SideNum, Number(&TDbCuspRoof::GetSideNum, &TDbCuspRoof::SetSideNum).Refusing(OutsideByte));
  PROPERTY(Height, Number(&TDbCuspRoof::GetHeight, &TDbCuspRoof::SetHeight).Ignoring(kBadSize));
  PROPERTY(Radius, Number(&TDbCuspRoof::GetRadius, &TDbCuspRoof::SetRadius).Ignoring(kBadSize));
  PROPERTY(Rotate, Angle(&TDbCuspRoof::GetRotation, &TDbCuspRoof::SetRotation));
  PROPERTY(EavesLen, Overhang(&TDbCuspRoof::GetEavesLen, &TDbCuspRoof::SetEavesLen).Ignoring(kBadOverhang));
  PROPERTY(SlabThick, Number(&TRoofBase::SlabThickness).Ignoring(kBadSize));

  static Palette Describe() {
    const Rows rows = {
        {24, kData, L"基点标高"}, {25, kData, L"边数"},   {26, kData, L"屋顶高"}, {27, kData, L"半径"},
        {28, kData, L"旋转角"},   {29, kData, L"出檐长"}, {35, kData, L"檐板厚"},
    };
    return DescribeAs(L"攒尖屋顶", rows);
  }
};

OBJECT_ENTRY(ComCuspRoof, CComCuspRoof);

}  // namespace orvane
