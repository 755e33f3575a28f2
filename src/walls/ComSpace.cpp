// The room (房间).
#include "common/EntityWrapper.h"
#include "common/NoEffect.h"
#include "typelib/walls.h"
#include "walls/Room.h"
#include "walls/RoomHatch.h"
#include "walls/energy/Energy.h"

namespace orvane {
namespace {

using namespace room;

// The row in Describe and GetCustomPropertyCtrl have to agree on this id, or the row would lose
// its colour control.
constexpr DISPID kHatchColor = 18;
// These ids are used both for the hidden roof rows and in ShowProperty, which treats the three
// alike.
constexpr DISPID kRoofStructure = 101, kRoofConductivity = 105, kRoofInertia = 106;

// A single-line or a two-line name.
constexpr Choices NameTypeTexts{
    {L"单行名称", 0, 1}, {L"两行名称", 1, 0}, OtherText(L"两行名称"), OtherCode(L"两行名称"), OtherCookie(L"单行名称"),
};

// The room's own display settings, or the drawing's.
constexpr Choices DispModeTexts{
    {L"独立控制", 0, 1}, {L"全局控制", 1, 0}, OtherText(L"全局控制"), OtherCode(L"全局控制"), OtherCookie(L"独立控制"),
};

constexpr Choices AreaComputeTexts = Switch(L"一半", L"全部");  // half, whole

// The values are the numbers that QuerySpaceFlag returns and StoreSpaceFlag takes, so their order
// must not change.
enum FloorType { kOnGround, kRaisedVentilated, kOrdinaryFloor, kRaisedUnventilated };

constexpr Choices kFloorTypes{
    {L"接地楼板", kOnGround},      {L"架空通风楼板", kRaisedVentilated},
    {L"普通楼板", kOrdinaryFloor}, {L"架空不通风楼板", kRaisedUnventilated},
    AnyOther(L"架空不通风楼板"),
};

// Only a floor on the ground uses the ground table; raised and ordinary floors share the other
// one. The Structure property and its list both ask here, so a change of floor type switches the
// two together.
StructTable FloorTable(const TDbSpace& room) { return QuerySpaceFlag(room) == kOnGround ? kGroundTable : kFloorTable; }

// The kernel's kinds of room for which the number label, or the stucco, is fixed.
bool HasFixedCode(const TDbSpace& room) { return room.Kind == 2; }
// Used twice: StuccoThickness ignores a change for these rooms, and its row cannot be edited.
bool HasFixedStucco(const TDbSpace& room) { return room.Kind == 1 || room.Kind == 5; }

// The number can be edited only while it is displayed, and not in a room whose number label is
// fixed.
bool IsCodeEditable(const TDbSpace& room) { return room.IsDimCode() && !HasFixedCode(room); }

// The kernel sets both labels in one call, so the present state of the number is passed along.
// Otherwise, showing the name would also change the number.
void ShowName(TDbSpace& room, int on) { room.SetDimNameAndCode(on, room.IsDimCode()); }
void ShowCode(TDbSpace& room, int on) { room.SetDimNameAndCode(room.IsDimName(), on); }

constexpr double kLeastHeight = 1e-6;

// Negative heights are caught as well as 0.
bool IsNoHeight(double height) { return height < kLeastHeight; }
// A thickness below the tolerance is stored as exactly 0, so a room can go without stucco.
double SnapToZero(double thickness) { return BelowTolerance(thickness) ? 0 : thickness; }

// The kernel keeps the areas in square metres, but the height in drawing units.
double GetUseVolume(const TDbSpace& room) { return room.UseArea * ToMetres(room.Height); }

void EnsureHatchLayer(TDbSpace& room) {
  // A layer that is already set is kept, so a choice made through HatchLayer survives switching
  // the hatch off and on.
  if (!room.HatchLayerId.isValid()) room.HatchLayerId = KernelLayer(LAY_SPACE_HATCH);
}

}  // namespace

// Offers a room to the property palette, and also implements the interface through which the
// palette asks how to display single properties. Most properties are declared as a form over a
// kernel member, with its rules attached. The hatch colour is written out by hand, because it
// opens the room and reports errors in its own way.
class CComSpace : public EntityWrapper<IComSpace, TDbSpace>, public IAcPiPropertyDisplay {
 public:
  // Reads the pattern names that the hatch style row lists through HatchPatternNames.
  CComSpace() { ReadHatchPatternNames(); }

  IUnknown* FindInterface(REFIID iid) {
    // The base is asked first. Both bases bring an IUnknown, and COM wants one and the same
    // pointer for it at each query, so this order must stay.
    IUnknown* common = EntityWrapper::FindInterface(iid);
    return common ? common : FindAmong<IAcPiPropertyDisplay>(this, iid);
  }

  PROPERTY(Scale, Scale());
  PROPERTY(LayoutRotation, LayoutRotation());
  PROPERTY(ShadowType, ShadowType());

  // Reading goes through a function but writing goes straight to the member, so the text read need
  // not be the raw member. The second name and the number work likewise.
  PROPERTY(Name, Text(GetSpaceName, &TDbSpace::Name));
  PROPERTY(Name2, Text(GetSpaceName2, &TDbSpace::Name2));
  PROPERTY(Code, Text(GetSpaceCode, &TDbSpace::Code));
  PROPERTY(NameType, Choice(NameTypeTexts, &TDbSpace::TwoLineName));
  PROPERTY(ShowName, Choice(kYesNo, &TDbSpace::IsDimName, ShowName));
  // The rule matches the condition on row 28, so a change that does not come from the palette is
  // ignored too.
  PROPERTY(ShowCode, Choice(kYesNo, &TDbSpace::IsDimCode, ShowCode).Ignoring(While(HasFixedCode)));
  PROPERTY(ShowArea, Choice(kYesNo, &TDbSpace::IsDimArea, &TDbSpace::SetDimArea));
  PROPERTY(TextStyle, TextStyleOrEmpty(&TDbSpace::TextStyleId));
  PROPERTY(TextHeight, Number(&TDbSpace::TextHeight).Refusing(BelowTolerance));
  PROPERTY(TextRotation, Angle(&TDbSpace::TextRotation));
  PROPERTY(DispMode, Choice(DispModeTexts, &TDbSpace::GetSpaceDispMode, &TDbSpace::SetSpaceDispMode));
  PROPERTY(MaskFlag, Choice(kYesNo, &TDbSpace::IsMask, &TDbSpace::SetMask));
  PROPERTY(ShowOutLine, Choice(kYesNo, &TDbSpace::IsShowOutline, &TDbSpace::SetShowOutline));

  // Three ways with a size that is too small: the room height ignores it, the floor thickness
  // refuses it, and the stucco thickness turns it into 0.
  PROPERTY(Height, Number(&TDbSpace::Height).Ignoring(AfterOpen(IsNoHeight)));
  // The same getter decides whether the floor thickness row is shown, so that row comes and goes
  // with this property.
  PROPERTY(Floor3D, Choice(kHaveNone, kSpaceFloor3D.getter, SetSpaceFloor3D));
  PROPERTY(FloorThickness, Number(&TDbSpace::FloorThickness).Refusing(BelowTolerance));
  PROPERTY(StuccoThickness, Number(&TDbSpace::GetStuccoThickness, &TDbSpace::SetStuccoThickness)
                                .Ignoring(While(HasFixedStucco))
                                .Adjusting(SnapToZero));
  PROPERTY(AreaComputeType, Choice(AreaComputeTexts, kSpaceHalfArea.getter, SetSpaceHalfArea));
  READONLY(Kickboard, Number(&TDbSpace::Kickboard));
  READONLY(Perimeter, Number(&TDbSpace::Perimeter));
  // A room of 20 m² and 3000 mm in height gives 20 * 3 = 60 m³, shown with three decimals.
  READONLY(UseVolume, NumberAsText(3, GetUseVolume));
  READONLY(UseArea, NumberAsText(2, &TDbSpace::UseArea));
  READONLY(OccuArea, NumberAsText(2, &TDbSpace::OccuArea));
  READONLY(WallSurfArea, NumberAsText(2, &TDbSpace::WallSurfArea));
  READONLY(ExtWallArea, NumberAsText(2, &TDbSpace::ExtWallArea));
  READONLY(ExtWinArea, NumberAsText(2, &TDbSpace::ExtWinArea));
  READONLY(ExtDoorArea, NumberAsText(2, &TDbSpace::ExtDoorArea));

  PROPERTY(FloorType, Choice(kFloorTypes, QuerySpaceFlag, StoreSpaceFlag));
  PROPERTY(Structure, Construction(FloorTable));
  READONLY(Conductivity, Number(QueryFloorUValue));
  PROPERTY(HasRoof, NoEffect());
  PROPERTY(Structure2, Construction(kRoofTable));
  READONLY(Conductivity2, Number(QueryRoofUValue));
  READONLY(InertiaIndex2, Number(QueryRoofInertiaIndex));

  // The layer is seen to after the switch is set, so a hatch that is shown has a layer to go on.
  PROPERTY(ShowHatch, Choice(kYesNo, kSpaceShowHatch.getter, SetSpaceShowHatch).Then(EnsureHatchLayer));
  PROPERTY(HatchStyle, Text(&TDbSpace::HatchPattern));
  PROPERTY(HatchScale, NumberAsText(0, &TDbSpace::HatchScale));
  PROPERTY(HatchAngle, NumberAsText(0, Degrees(&TDbSpace::HatchAngle)));
  PROPERTY(HatchLayer, Layer(&TDbSpace::HatchLayerId).UnderLock());

  STDMETHODIMP get_HatchColor(VARIANT* value) override {
    // A null pointer is refused before the room is opened.
    if (!value) return E_POINTER;
    return OpenForColour({}, [&](TDbSpace& room) { return ColourToVariant(room.GetHatchTrueColor(), value); });
  }

  STDMETHODIMP put_HatchColor(VARIANT value) override {
    return OpenForColour(kToWrite, [&](TDbSpace& room) {
      const auto [colour, status] = ColourFromVariant(value);
      // A value that is no colour leaves before assertWriteEnabled, so the room is not marked as
      // modified for nothing.
      if (FAILED(status)) return Error(L"Invalid argument.", status);
      // An AutoCAD object has to announce a change before it happens, as this call is what records
      // the old state for undo.
      room.assertWriteEnabled();
      room.SetHatchTrueColor(colour);
      return S_OK;
    });
  }

  // The hatch colour has a control of its own. An id that is no integer is just another id.
  STDMETHODIMP GetCustomPropertyCtrl(VARIANT id, LCID /*locale*/, BSTR* progId) override {
    if (!progId) return E_POINTER;
    // Only these integer types are converted. An id that arrives as the text "18" or as a
    // floating-point 18 gets E_NOTIMPL, even though its number matches.
    const bool isInteger = id.vt == VT_I2 || id.vt == VT_I4 || id.vt == VT_INT || id.vt == VT_UI4 || id.vt == VT_UINT;
    return isInteger && ToNumber(id).value == kHatchColor ? GetColourControl(progId) : E_NOTIMPL;
  }
  // This and the next three answer E_NOTIMPL without touching their output, so the room asks for
  // no icon, text colour, full view or weight of its own.
  STDMETHODIMP GetPropertyIcon(VARIANT, IUnknown**) override { return E_NOTIMPL; }
  STDMETHODIMP GetPropTextColor(VARIANT, OLE_COLOR*) override { return E_NOTIMPL; }
  STDMETHODIMP IsFullView(VARIANT, VARIANT_BOOL*, DWORD*) override { return E_NOTIMPL; }
  STDMETHODIMP GetPropertyWeight(VARIANT, long*) override { return E_NOTIMPL; }

  // The roof's rows never show, but with the energy application loaded they want a room that can be opened.
  STDMETHODIMP ShowProperty(DISPID dispid, BOOL* show) override {
    const bool isRoofRow = dispid == kRoofStructure || dispid == kRoofConductivity || dispid == kRoofInertia;
    // The empty read is there only for its status: if the room cannot be opened, that error is
    // returned and the base is not asked. A null pointer skips this step and goes to the base.
    if (show && isRoofRow && IsEnergyLoaded()) RETURN_IF_FAILED(Read([](TDbSpace&) {}));
    return EntityWrapper::ShowProperty(dispid, show);
  }

  static Palette Describe() {
    // Conditions that several rows share: the name rows can be edited while the name is displayed,
    // the fill rows show while the hatch does, and the energy rows show while the energy
    // application is loaded.
    const auto named = EditableWhen(&TDbSpace::IsDimName);
    const auto hatched = ShownWhen(kSpaceShowHatch.getter);
    const auto energy = ShownWhen(IsEnergyLoaded);
    // A hidden row keeps its property, so the room height, for instance, can still be set by a
    // program. The second name line has two conditions: it shows only for a two-line name and can
    // be edited only while the name is displayed.
    const Rows rows = {
        {dispid::kScale, kGeneral},
        {26, kGeneral, L"布局转角"},
        {10, kData, L"房间高度", kHidden},
        {25, kData, L"地板厚度", ShownWhen(kSpaceFloor3D.getter)},
        {27, kData, L"粉刷层厚", EditableUnless(HasFixedStucco)},
        {12, kData, L"踢脚线长"},
        {11, kData, L"房间周长"},
        {3, kData, L"使用容积"},
        {4, kData, L"使用面积"},
        {5, kData, L"轴线面积"},
        {6, kData, L"墙壁面积"},
        {7, kData, L"外墙面积"},
        {8, kData, L"外窗面积"},
        {9, kData, L"外门面积"},
        {107, kData, L"面积计算方式", AreaComputeTexts},
        {13, kAppearance, L"屏蔽背景", kYesNo},
        {21, kAppearance, L"三维地面", kHaveNone},
        {16, kAppearance, L"显示填充", kYesNo},
        {17, kAppearance, L"填充样式", ListedBy(HatchPatternNames), hatched},
        {kHatchColor, kAppearance, L"填充颜色", hatched},
        {19, kAppearance, L"填充比例", hatched},
        {20, kAppearance, L"填充角度", hatched},
        {108, kInnerLayers, L"填充图层"},
        {14, kText, L"名称类型", NameTypeTexts, named},
        {1, kText, L"房间名称", named},
        {15, kText, L"名称第二行", named, ShownWhen(&TDbSpace::TwoLineName)},
        {2, kText, L"房间编号", EditableWhen(IsCodeEditable)},
        {22, kText, L"文字样式", kTextStyles},
        {23, kText, L"文字高度"},
        {24, kText, L"文字转角", kHidden},
        {100, kEnergy, L"地板构造", Constructions(FloorTable), energy},
        {kRoofStructure, kEnergy, L"屋顶构造", Constructions(kRoofTable), kHidden},
        {102, kEnergy, L"地板类型", kFloorTypes, energy},
        {103, kEnergy, L"地板传热系数", energy},
        {104, kEnergy, L"上面屋顶", kYesNo, energy},
        {kRoofConductivity, kEnergy, L"屋顶传热系数", kHidden},
        {kRoofInertia, kEnergy, L"屋顶热惰性指标", kHidden},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
        {28, kText, L"显示房间编号", kYesNo, EditableUnless(HasFixedCode)},
        {29, kText, L"显示房间名称", kYesNo},
        {109, kText, L"标注面积", kYesNo},
        {110, kText, L"显示控制方式", DispModeTexts},
        {111, kAppearance, L"显示轮廓线", kYesNo},
    };
    const PaletteSettings settings = {
        .editable = {.opens = Opens::kFirst},
        .shown = {.otherwise = Fallback::kNotImplemented},
    };
    return {L"房间", rows, settings};
  }

 private:
  // Unlike the other properties, the hatch colour reaches an erased room and leaves error information.
  template <class Rule>
  HRESULT OpenForColour(Opening opening, const Rule& rule) {
    // Set here and not by the callers, so that reading and writing the colour both reach an erased
    // room.
    opening.evenIfErased = true;
    const HRESULT result = Open(opening, rule);
    // Only a denied access is replaced, by E_FAIL with a message. Other results pass through,
    // among them the error that put_HatchColor has already reported for a bad value.
    return result == E_ACCESSDENIED ? Error(L"Failed to open object.", E_FAIL) : result;
  }
};

OBJECT_ENTRY(ComSpace, CComSpace);

}  // namespace orvane
