// The coordinate mark (坐标标注).
#include "common/Points.h"
#include "symbols/SymbolFamily.h"

namespace orvane {
namespace {

using namespace symbols;

constexpr DISPID kLocation = 4;

constexpr Choices kLabellings{
    {L"XY", false, 1}, {L"AB", true, 0}, OtherText(L"XY"), OtherCode(L"AB"), OtherCookie(L"XY")};

constexpr Choices CoordPrecisionTexts{{L"0", 0},      {L"0.0", 1},     {L"0.00", 2},    {L"0.000", 3},
                                      {L"0.0000", 4}, {L"0.00000", 5}, {L"0.000000", 6}};

// One of the two values that the mark shows.
constexpr auto ShownValue(double AcGePoint3d::*axis) {
  return Number([axis](const TDbSymbCoord& mark) { return mark.GetValue().*axis; },
                [axis](TDbSymbCoord& mark, double value) {
                  TADSGePoint3d values = mark.GetValue();
                  values.*axis = value;
                  mark.SetValue(values);
                });
}

// Scripts see the location as a point of the world's plan, so a write brings it down to z = 0.
struct PlanPoint {
  static HRESULT Encode(const TADSGePoint3d& point, VARIANT* out) { return Point3dToAxPoint2d(point).setVariant(out); }

  static Result<TADSGePoint3d> Decode(const VARIANT& value) {
    AcAxPoint2d point{};
    if (const HRESULT result = point.fromVariant(value); FAILED(result)) return NoValue{result};
    return Point2dToPoint3d(point);
  }
};

// The palette sees it in user coordinates, one at a time.
struct UserCoordinates {
  static std::vector<std::wstring> Texts() { return {L"位置 X坐标", L"位置 Y坐标"}; }
  static int Count(const TDbSymbCoord& /*mark*/) { return 1; }

  static AcAxPoint3d Of(const TDbSymbCoord& mark) { return Point3dToAxPoint3d(WcsToUcs(mark.GetLocation())); }
  static double Get(const TDbSymbCoord& mark, int /*group*/, int axis) { return Of(mark)[axis]; }

  static void Set(TDbSymbCoord& mark, int /*group*/, int axis, double value) {
    AcAxPoint3d point = Of(mark);
    point[axis] = value;
    mark.SetLocation(UcsToWcs(AxPoint3dToPoint3d(point)));
  }
};

}  // namespace

class CComSymbCoord : public TextSymbolWrapper<IComSymbCoord, TDbSymbCoord> {
 public:
  PROPERTY(TextHeight, Size(kTextHeight));
  PROPERTY(TextStyle, FontStyle());
  // Surveyors' axes: X points north and Y east.
  PROPERTY(XValue, ShownValue(&AcGePoint3d::y));
  PROPERTY(YValue, ShownValue(&AcGePoint3d::x));
  PROPERTY(Location, MakeForm(PlanPoint{}, &Entity::GetLocation, &Entity::SetLocation));
  PROPERTY(Style, Choice(kLabellings, &Entity::IsAB, &Entity::SetAB));
  PROPERTY(Precision, Choice(CoordPrecisionTexts, &Entity::GetPrecNum, &Entity::SetPrecNum));
  PROPERTY(Text2BaseRatio, Ratio(kText2BaseRatio<Entity>));

  // Unlike a path, the mark looks at the dispid before it opens its entity, and its elements form no groups.
  STDMETHODIMP GetElementValue(DISPID dispid, DWORD cookie, VARIANT* value) override {
    if (!value) return E_POINTER;
    return dispid == kLocation ? PaletteHandlers::GetElementValue(dispid, cookie, value) : S_OK;
  }
  STDMETHODIMP SetElementValue(DISPID dispid, DWORD cookie, VARIANT value) override {
    return dispid == kLocation ? PaletteHandlers::SetElementValue(dispid, cookie, value) : S_OK;
  }
  STDMETHODIMP GetElementGrouping(DISPID /*dispid*/, short* size) override { return size ? E_NOTIMPL : E_POINTER; }
  STDMETHODIMP GetGroupCount(DISPID /*dispid*/, long* count) override { return count ? E_NOTIMPL : E_POINTER; }

  static Palette Describe() {
    const Rows rows = {
        {1, kText, L"文字高度"},
        {2, kText, L"文字样式", kTextStyles},
        {3, kMisc, L"标注方式", kLabellings},
        {kLocation, kPosition, L"位置", ExpandedAs(UserCoordinates{})},
        {5, kData, L"X(A)值"},
        {6, kData, L"Y(B)值"},
        {dispid::kScale, kGeneral},
        {7, kText, L"精度", CoordPrecisionTexts},
        {8, kGeneral, L"布局转角"},
        {9, kText, L"距基线系数"},
        {10, kText, L"文字颜色"},
    };
    return {L"坐标标注", rows, SymbolSettings({.shown = HideShadowAndMaterial, .elements = ElementValueIgnored})};
  }
};

OBJECT_ENTRY(ComSymbCoord, CComSymbCoord);

}  // namespace orvane
