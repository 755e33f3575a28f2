// The rectangular roof (矩形屋顶). Its geometry makes it a gable, a pyramid, a hip or a hip-and-gable roof.
//
// The side slope is that of the hips at its two ends. The "mount" is the upright gable that stands on a hip. The
// kernel derives the length of the ridge from the rest.
#include "roofs/RoofFamily.h"

namespace orvane {
namespace {

constexpr double kUpright = kPi / 2, kUprightSlack = 0.001;

// ---- What kind of roof it is

double HipHeight(const TDbMountRoof& roof) { return roof.GetRoofHeight() - roof.GetMountHeight(); }

bool HasUprightEnds(const TDbMountRoof& roof) { return std::abs(std::cos(roof.GetSlopeAngle2())) < kUprightSlack; }
bool IsGabled(const TDbMountRoof& roof) { return NearZero(HipHeight(roof)) || HasUprightEnds(roof); }
bool HasMount(const TDbMountRoof& roof) { return !BelowTolerance(roof.GetMountHeight()); }
bool HasRidge(const TDbMountRoof& roof) { return !BelowTolerance(roof.GetTopLength()); }

const wchar_t* GetRoofType(const TDbMountRoof& roof) {
  if (IsGabled(roof)) return L"人字屋顶";             // gable
  if (HasMount(roof)) return L"歇山屋顶";             // hip and gable
  return HasRidge(roof) ? L"四坡屋顶" : L"攒尖屋顶";  // hip, pyramid
}

// ---- The side slope

// The slope at which two hips rise by `height` while they take up `length` between them.
double HipSlope(double height, double length) { return std::atan(2 * height / length); }

// How far the hips can rise before they meet.
double HighestHip(const TDbMountRoof& roof) { return roof.GetLength() * 0.5 * std::tan(roof.GetSlopeAngle2()); }

// An inclined side needs a hip, and must be steep enough to leave a ridge.
bool CanSlopeAt(const TDbMountRoof& roof, double slope) {
  return slope > 0 && slope < kUpright && (!HasMount(roof) || AboveTolerance(HipHeight(roof))) &&
         slope > HipSlope(HipHeight(roof), roof.GetLength());
}

std::wstring GetSideSlope(const TDbMountRoof& roof) { return FormatAngleText(ToDegrees(roof.GetSlopeAngle2())); }

HRESULT SetSideSlope(TDbMountRoof& roof, TextView text) {
  const auto [degrees, status] = ParseNumber(text);
  RETURN_IF_FAILED(status);
  const double slope = ToRadians(degrees);
  const bool upright = std::abs(slope - kUpright) < kUprightSlack;
  if (!upright && !CanSlopeAt(roof, slope)) return kRefused;
  roof.SetSlopeAngle2(upright ? kUpright : slope);
  return S_OK;
}

// ---- Heights and lengths. A ridge must not shrink to nothing; on a roof that has none, the side slope follows.

HRESULT SetRoofHeight(TDbMountRoof& roof, double height) {
  if (height <= roof.GetMountHeight() + LumGeLib::_DIST_SNAP) return kRefused;
  if (!HasRidge(roof)) {
    roof.SetSlopeAngle2(HipSlope(height, roof.GetLength()));
  } else if (!HasUprightEnds(roof) && height >= HighestHip(roof) + roof.GetMountHeight()) {
    return kRefused;
  }
  roof.SetRoofHeight(height);
  return S_OK;
}

HRESULT SetMountHeight(TDbMountRoof& roof, double height) {
  if (height < 0 || height >= roof.GetRoofHeight() - LumGeLib::_DIST_SNAP) return kRefused;
  if (!HasUprightEnds(roof) && height <= roof.GetRoofHeight() - HighestHip(roof)) return kRefused;
  roof.SetMountHeight(height);
  return S_OK;
}

double LeastLength(const TDbMountRoof& roof) {
  if (HasUprightEnds(roof) || !HasRidge(roof)) return LumGeLib::_DIST_SNAP;
  return 2 * HipHeight(roof) / std::tan(roof.GetSlopeAngle2());
}

HRESULT SetLength(TDbMountRoof& roof, double length) {
  if (length <= LeastLength(roof)) return kRefused;
  if (!HasRidge(roof)) roof.SetSlopeAngle2(HipSlope(roof.GetRoofHeight(), length));
  roof.SetLength(length);
  return S_OK;
}

// A ridge as long as the roof, or longer, makes gables with overhangs. A shorter one tilts the hips.
HRESULT SetRidgeLength(TDbMountRoof& roof, double ridge) {
  const double excess = ridge - roof.GetLength();
  if (NearZero(excess) || AboveTolerance(excess)) {
    roof.SetSlopeAngle2(kUpright);
    roof.SetMountLen(NearZero(excess) ? 0 : excess / 2);
    return S_OK;
  }
  if (NearZero(HipHeight(roof))) return kRefused;
  if (NearZero(ridge) && NearZero(roof.GetMountHeight())) {
    roof.SetSlopeAngle2(HipSlope(roof.GetRoofHeight(), roof.GetLength()));
    return S_OK;
  }
  if (!AboveTolerance(ridge) || ridge >= roof.GetLength()) return kRefused;
  roof.SetSlopeAngle2(HipSlope(HipHeight(roof), roof.GetLength() - ridge));
  return S_OK;
}

}  // namespace

class CComMountRoof : public RoofWrapper<IComMountRoof, TDbMountRoof> {
 public:
  READONLY(RoofType, Text(GetRoofType));
  PROPERTY(SlopeAng, Text(GetSideSlope, SetSideSlope));
  PROPERTY(RoofHeight, Number(&TDbMountRoof::GetRoofHeight, SetRoofHeight));
  PROPERTY(MountHeight, Number(&TDbMountRoof::GetMountHeight, SetMountHeight));
  PROPERTY(Length, Number(&TDbMountRoof::GetLength, SetLength));
  PROPERTY(Width, Number(&TDbMountRoof::GetWidth, &TDbMountRoof::SetWidth).Refusing(kBadSize));
  PROPERTY(EavesLength, Overhang(&TDbMountRoof::GetEavesLen, &TDbMountRoof::SetEavesLen).Refusing(kBadOverhang));
  PROPERTY(MountLength, Overhang(&TDbMountRoof::GetMountLen, &TDbMountRoof::SetMountLen)
                            .Refusing(While(std::not_fn(IsGabled)))
                            .Refusing(kBadOverhang));
  PROPERTY(TopLength, Number(&TDbMountRoof::GetTopLength, SetRidgeLength));
  PROPERTY(SlabThick, Number(&TRoofBase::SlabThickness).Refusing(kBadSize));

  static Palette Describe() {
    const Rows rows = {
        {28, kData, L"屋顶类型", kReadOnly},
        {32, kData, L"基点标高"},
        {33, kData, L"侧坡角", EditableWhen(HasRidge)},
        {34, kData, L"屋顶高"},
        {35, kData, L"歇山高"},
        {36, kData, L"屋顶长"},
        {37, kData, L"屋顶宽"},
        {38, kData, L"出檐长"},
        {39, kData, L"出山长", EditableWhen(IsGabled)},
        {40, kData, L"屋脊长"},
        {41, kData, L"檐板厚"},
    };
    return DescribeAs(L"矩形屋顶", rows, {.editable = {.opens = Opens::kFirst}});
  }
};

OBJECT_ENTRY(ComMountRoof, CComMountRoof);

}  // namespace orvane
