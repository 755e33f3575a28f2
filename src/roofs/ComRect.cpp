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

// Where the anchor stands from the centre. The kernel is asked with the centre at the origin, so that a rectangle far
// out has an answer even where its corner would lie beyond the largest number.
TADSGePoint3d AnchorOffset(TDbRect& rect) {
  const TADSGePoint3d centre = std::exchange(rect.BasePoint, TADSGePoint3d());
  TADSGePoint3d offset = AnchorPoint(rect);
  rect.BasePoint = centre;
  offset.z = 0;
  return offset;
}

// The rectangle grows about its centre, and is then moved back, on the level, until its anchor is where it was. A size
// that would move the centre beyond the largest number is refused, and the rectangle stays as it was.
HRESULT Resize(TDbRect& rect, double TDbRect::*side, double length) {
  const TADSGePoint3d before = AnchorOffset(rect);
  const double oldLength = std::exchange(rect.*side, length);
  const TADSGePoint3d after = AnchorOffset(rect);
  if (!IsFinite(PointPlusVector(CopyEntityPoint(rect), PointMinusVector(before, after)))) {
    rect.*side = oldLength;
    return E_INVALIDARG;
  }
  rect.transformBy(after.GetMoveMatrix(before));
  return S_OK;
}

// The least side is fixed: it is not the kernel's tolerance.
bool IsNoSide(double length) {
  constexpr double kShortest = 1e-6;
  return length < kShortest;
}

constexpr auto Side(double TDbRect::*side) {
  return Number(side, [side](TDbRect& rect, double length) { return Resize(rect, side, length); }).Ignoring(IsNoSide);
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
