// The gable roof (人字坡顶): two slopes that meet at a ridge.
#include "roofs/RoofFamily.h"

namespace orvane {
namespace {

void SetLeftAngle(TDbDualSlopeRoof& roof, double angle) { roof.SetAngle(angle, roof.GetAngleRight()); }
void SetRightAngle(TDbDualSlopeRoof& roof, double angle) { roof.SetAngle(roof.GetAngleLeft(), angle); }

// Both slopes follow the height, if the kernel can work them out.
void SetHeight(TDbDualSlopeRoof& roof, double height) {
  roof.SetRoofHeight(height);
  double left = 0, right = 0;
  if (roof.CalAngle(left, right)) roof.SetAngle(left, right);
}

}  // namespace

class CComDualSlopeRoof : public RoofWrapper<IComDualSlopeRoof, TDbDualSlopeRoof> {
 public:
  PROPERTY(LeftSlopeAng, Angle(&TDbDualSlopeRoof::GetAngleLeft, SetLeftAngle));
  PROPERTY(RightSlopeAng, Angle(&TDbDualSlopeRoof::GetAngleRight, SetRightAngle));
  PROPERTY(SlabThick, Number(&TRoofBase::SlabThickness).Ignoring(kBadSize));
  PROPERTY(RoofHeight, Number(&TDbDualSlopeRoof::GetRoofHeight, SetHeight).Ignoring(kBadSize));

  // The palette edits either the height or the angles. A script may write all three.
  static Palette Describe() {
    const Rows rows = {
        {32, kData, L"屋脊标高"},
        {33, kData, L"左坡角", EditableUnless(&TDbDualSlopeRoof::IsHeightLim)},
        {34, kData, L"右坡角", EditableUnless(&TDbDualSlopeRoof::IsHeightLim)},
        {35, kData, L"檐板厚"},
        {36, kData, L"屋顶高", ShownWhen(&TDbDualSlopeRoof::IsHeightLim)},
    };
    return DescribeAs(L"人字坡顶", rows, {.editable = {.opens = Opens::kFirst}, .shown = {.opens = Opens::kFirst}});
  }
};

OBJECT_ENTRY(ComDualSlopeRoof, CComDualSlopeRoof);

}  // namespace orvane
