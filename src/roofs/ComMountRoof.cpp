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

// The side slope that a text of degrees gives: upright if it is nearly so.
Result<double> SideSlopeOf(const TDbMountRoof& roof, TextView text) {
  const auto [degrees, status] = ParseNumber(text);
  if (FAILED(status)) return NoValue{status};
  const double slope = ToRadians(degrees);
  if (std::abs(slope - kUpright) < kUprightSlack) return kUpright;
  if (!CanSlopeAt(roof, slope)) return NoValue{kRefused};
  return slope;
}

HRESULT CheckSideSlope(const TDbMountRoof& roof, TextView text) { return SideSlopeOf(roof, text).status; }
void SetSideSlope(TDbMountRoof& roof, TextView text) { roof.SetSlopeAngle2(SideSlopeOf(roof, text).value); }

// ---- Heights and lengths. A ridge must not shrink to nothing; on a roof that has none, the side slope follows.

bool CannotRiseTo(const TDbMountRoof& roof, double height) {
  if (height <= roof.GetMountHeight() + LumGeLib::_DIST_SNAP) return true;
  return HasRidge(roof) && !HasUprightEnds(roof) && height >= HighestHip(roof) + roof.GetMountHeight();
}

void SetRoofHeight(TDbMountRoof& roof, double height) {
  if (!HasRidge(roof)) roof.SetSlopeAngle2(HipSlope(height, roof.GetLength()));
  roof.SetRoofHeight(height);
}

bool CannotMountAt(const TDbMountRoof& roof, double height) {
  if (height < 0 || height >= roof.GetRoofHeight() - LumGeLib::_DIST_SNAP) return true;
  return !HasUprightEnds(roof) && height <= roof.GetRoofHeight() - HighestHip(roof);
}

double LeastLength(const TDbMountRoof& roof) {
  if (HasUprightEnds(roof) || !HasRidge(roof)) return LumGeLib::_DIST_SNAP;
  return 2 * HipHeight(roof) / std::tan(roof.GetSlopeAngle2());
}

bool TooShort(const TDbMountRoof& roof, double length) { return length <= LeastLength(roof); }

void SetLength(TDbMountRoof& roof, double length) {
  if (!HasRidge(roof)) roof.SetSlopeAngle2(HipSlope(roof.GetRoofHeight(), length));
  roof.SetLength(length);
}

// What a ridge of that length makes of the roof: a side slope and, with gables, their overhang. A ridge as long as
// the roof, or longer, makes gables with overhangs; a shorter one tilts the hips.
struct Ridge {
  double slope;
  std::optional<double> overhang;
};

std::optional<Ridge> RidgeOf(const TDbMountRoof& roof, double ridge) {
  const double excess = ridge - roof.GetLength();
  if (NearZero(excess) || AboveTolerance(excess)) return Ridge{kUpright, NearZero(excess) ? 0 : excess / 2};
  if (NearZero(HipHeight(roof))) return {};
  if (NearZero(ridge) && NearZero(roof.GetMountHeight())) {
    return Ridge{HipSlope(roof.GetRoofHeight(), roof.GetLength()), {}};
  }
  if (!AboveTolerance(ridge) || ridge >= roof.GetLength()) return {};
  return Ridge{HipSlope(HipHeight(roof), roof.GetLength() - ridge), {}};
}

bool CannotHaveRidge(const TDbMountRoof& roof, double ridge) { return !RidgeOf(roof, ridge); }

void SetRidgeLength(TDbMountRoof& roof, double length) {
  if (const std::optional<Ridge> ridge = RidgeOf(roof, length)) {
    roof.SetSlopeAngle2(ridge->slope);
    if (ridge->overhang) roof.SetMountLen(*ridge->overhang);
  }
}

}  // namespace

class CComMountRoof : public RoofWrapper<IComMountRoof, TDbMountRoof> {
 public:
  READONLY(RoofType, Text(GetRoofType));
  PROPERTY(SlopeAng, Text(GetSideSlope, SetSideSlope).Checking(CheckSideSlope));
  PROPERTY(RoofHeight, Number(&TDbMountRoof::GetRoofHeight, SetRoofHeight).Refusing(CannotRiseTo));
  PROPERTY(MountHeight, Number(&TDbMountRoof::GetMountHeight, &TDbMountRoof::SetMountHeight).Refusing(CannotMountAt));
  PROPERTY(Length, Number(&TDbMountRoof::GetLength, SetLength).Refusing(TooShort));
  PROPERTY(Width, Number(&TDbMountRoof::GetWidth, &TDbMountRoof::SetWidth).Refusing(kBadSize));
  PROPERTY(EavesLength, Overhang(&TDbMountRoof::GetEavesLen, &TDbMountRoof::SetEavesLen).Refusing(kBadOverhang));
  PROPERTY(MountLength, Overhang(&TDbMountRoof::GetMountLen, &TDbMountRoof::SetMountLen)
                            .Refusing(While(std::not_fn(IsGabled)))
                            .Refusing(kBadOverhang));
  PROPERTY(TopLength, Number(&TDbMountRoof::GetTopLength, SetRidgeLength).Refusing(CannotHaveRidge));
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
