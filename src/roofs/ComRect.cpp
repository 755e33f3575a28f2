// The rectangle (矩形), with a base point that stays in place when its size changes.
#include "common/EntityWrapper.h"
#include "common/Points.h"
#include "kernel/Surfaces.h"
#include "typelib/roofs.h"

namespace orvane {
namespace {

constexpr Choices kDiagonals{
    {L"无", TDbRect::kNoDiagonal},
    {L"正对角", TDbRect::kRising},
    {L"反对角", TDbRect::kFalling},
    {L"双对角", TDbRect::kCrossed},
    OtherText(L"无"),
    OtherCode(L"无"),
};

constexpr Choices kAnchors{
    {L"中心点", TDbRect::kCentre},  {L"左上角", TDbRect::kUpLeft},
    {L"右上角", TDbRect::kUpRight}, {L"右下角", TDbRect::kLowRight},
    {L"左下角", TDbRect::kLowLeft}, OtherText(L"中心点"),
    OtherCode(L"中心点"),
};

TADSGePoint3d AnchorPoint(const TDbRect& rect) {
  switch (rect.BaseType) {
    case TDbRect::kUpLeft: return rect.GetUpLeft();
    case TDbRect::kUpRight: return rect.GetUpRight();
    case TDbRect::kLowRight: return rect.GetLowRight();
    case TDbRect::kLowLeft: return rect.GetLowLeft();
    default: return CopyEntityPoint(rect);
  }
}

// Where the anchor stands for a side of `length` and the centre at `centre`, on the level. The kernel answers for the
// rectangle as it stands, so it is asked so, and the rectangle is then put back as it was.
TADSGePoint3d AnchorFor(TDbRect& rect, double TDbRect::*side, double length, const TADSGePoint3d& centre) {
  const TADSGePoint3d heldCentre = std::exchange(rect.BasePoint, centre);
  const double heldLength = std::exchange(rect.*side, length);
  TADSGePoint3d anchor = AnchorPoint(rect);
  rect.*side = heldLength;
  rect.BasePoint = heldCentre;
  anchor.z = 0;
  return anchor;
}

// The move, on the level, that keeps the anchor where it is while the side changes: from the anchor for the new side
// to the anchor as it stands. Where a corner of a rectangle far out lies beyond the largest number though the move
// need not, the kernel is asked with the centre at the origin.
TADSGePoint3d AnchorShift(TDbRect& rect, double TDbRect::*side, double length) {
  const auto shift = [&](const TADSGePoint3d& centre) {
    return PointMinusVector(AnchorFor(rect, side, rect.*side, centre), AnchorFor(rect, side, length, centre));
  };
  const TADSGePoint3d shifted = shift(CopyEntityPoint(rect));
  return IsFinite(shifted) ? shifted : shift({});
}

// A size that would move the centre beyond the largest number is refused.
HRESULT CheckSide(TDbRect& rect, double TDbRect::*side, double length) {
  return IsFinite(PointPlusVector(CopyEntityPoint(rect), AnchorShift(rect, side, length))) ? S_OK : E_INVALIDARG;
}

// The rectangle grows about its centre, and is then moved back until its anchor is where it was.
void Resize(TDbRect& rect, double TDbRect::*side, double length) {
  const TADSGePoint3d shift = AnchorShift(rect, side, length);
  rect.*side = length;
  rect.transformBy(TADSGePoint3d().GetMoveMatrix(shift));
}

// The least side is fixed: it is not the kernel's tolerance.
bool IsNoSide(double length) {
  constexpr double kShortest = 1e-6;
  return length < kShortest;
}

constexpr auto Side(double TDbRect::*side) {
  return Number(side, [side](TDbRect& rect, double length) { Resize(rect, side, length); })
      .Ignoring(IsNoSide)
      .Checking([side](TDbRect& rect, double length) { return CheckSide(rect, side, length); });
}

}  // namespace

class CComRect : public EntityWrapper<IComRect, TDbRect> {
 public:
  PROPERTY(Height, Number(&TDbRect::Height).Refusing(BelowTolerance));
  PROPERTY(DiaLine, Choice(kDiagonals, &TDbRect::DiagonalType));
  PROPERTY(LayoutRotation, LayoutRotation());
  PROPERTY(Length, Side(&TDbRect::Length));
  PROPERTY(Width, Side(&TDbRect::Width));
  PROPERTY(BaseType, Choice(kAnchors, &TDbRect::BaseType));
  PROPERTY(Elev, Number(ZOf(&TDbRect::BasePoint)));
  PROPERTY(Rotation, Angle(&TDbRect::Rotation));
  PROPERTY(Scale, Scale());
  PROPERTY(ShadowType, ShadowType());

  static Palette Describe() {
    const Rows rows = {
        {1, kData, L"高度"},
        {2, kAppearance, L"对角线", kDiagonals},
        {3, kGeneral, L"布局转角"},
        {4, kData, L"长度"},
        {5, kData, L"宽度"},
        {6, kData, L"基点位置", kAnchors},
        {7, kData, L"标高"},
        {8, kData, L"转角"},
        {dispid::kScale, kGeneral},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
    };
    return {L"Vantrel矩形", rows};
  }
};

OBJECT_ENTRY(ComRect, CComRect);

}  // namespace orvane
