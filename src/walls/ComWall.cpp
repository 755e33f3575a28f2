// The wall (墙).
#include "typelib/walls.h"
#include "walls/Room.h"
#include "walls/WallFamily.h"
#include "walls/WallInsulation.h"

namespace orvane {
namespace {

using namespace wall;
using enum TWallData::Side;

// ---- Geometry

constexpr Choices kExternalTexts = OnOff(L"外墙", L"内墙");  // external, internal
constexpr Choices WallEndCloseTexts = OnOff(L"是", L"否").Renumbered().With(OtherText(L"是"), OtherCookie(L"否"));

// One bit of the wall flag, wrapped so that EndClose can use it where other properties take a
// getter and a setter.
constexpr auto kEndsClosed = Bit(0x80, &TDbWall::GetWallFlag, &TDbWall::SetWallFlag);

bool HasFreeEnd(const TDbWall& wall) { return wall.IsTermAt(TWallData::kStart) || wall.IsTermAt(TWallData::kEnd); }

// The ends stay where they are, and a major arc stays a major arc.
void SetRadius(TDbWall& wall, double radius) {
  // GetBulge is compared with kPi, so it holds the included angle in radians. For a chord of 6000
  // and a radius of 5000, MinorArcAngle gives 2 * asin(0.6), about 1.287; a wall whose angle was
  // above kPi gets the rest of the circle, about 4.996. A radius of 3000 or less cannot span that
  // chord, and the wall stays unchanged.
  if (const auto angle = MinorArcAngle(wall, radius)) wall.SetBulge(wall.GetBulge() > kPi ? 2 * kPi - *angle : *angle);
}

constexpr auto SurfaceArea(TWallData::Side side) {
  // The side is captured by value because the lambda is still needed after this function has
  // returned.
  return SquareMetres([side](const TDbWall& wall) { return wall.GetSurfaceArea(side); });
}

constexpr auto RoomName(AcDbObjectId (TDbWall::*roomOnSide)() const) {
  return Text([roomOnSide](const TDbWall& wall) -> Result<CString> {
    // The room is open only until the lambda ends, and GetSpaceName hands back a CString of its
    // own, so the name outlives it. An id that cannot be opened, such as a null one, yields
    // E_ACCESSDENIED instead of an empty name.
    const AcDbObjectPointer<TDbSpace> room((wall.*roomOnSide)(), AcDb::kForRead);
    if (room.openStatus() != Acad::eOk) return NoValue{E_ACCESSDENIED};
    return GetSpaceName(*room);
  });
}

// ---- Material and usage

// Several texts share a code, so the text that was chosen is kept beside the code.
constexpr Choices WallMaterialTexts{
    {L"钢筋砼", TWallData::kConcrete},     {L"混凝土", TWallData::kConcrete},     {L"砖", TWallData::kBrick},
    {L"耐火砖", TWallData::kBrick},        {L"石材", TWallData::kStone},          {L"毛石", TWallData::kStone},
    {L"填充墙", TWallData::kInfill},       {L"加气块", TWallData::kAeratedBlock}, {L"空心砖", TWallData::kHollowBrick},
    {L"石膏板", TWallData::kPlasterboard},
};

const wchar_t* GetMaterial(const TDbWall& wall) {
  // The stored text wins because the style code alone cannot tell 钢筋砼 from 混凝土, both kConcrete.
  // The style decides only when the stored text is not in the table.
  const ChoiceRow* chosen = WallMaterialTexts.Find(wall.GetK37WallMat());
  return chosen ? chosen->text : WallMaterialTexts.TextOf(wall.GetStyle()).value;
}

void SetMaterial(TDbWall& wall, TextView text) {
  const ChoiceRow* material = WallMaterialTexts.Find(text);
  // An unlisted text leaves both fields alone. A listed one sets both, since GetMaterial looks at
  // the text first and a stale one would hide the new style.
  if (!material) return;
  wall.SetK37WallMat(material->text);
  wall.SetStyle(static_cast<TWallData::TWallStyle>(material->code));
}

// The first three are ordinary walls of three catalogues; the others have a usage flag of their own.
enum Usage { kExternal, kInternal, kParty, kVirtual, kLow, kSanitaryPartition };

constexpr Choices WallUsageTexts{
    {L"外墙", kExternal},     {L"内墙", kInternal}, {L"分户墙", kParty},
    {L"虚墙", kVirtual},      {L"矮墙", kLow},      {L"卫生隔断", kSanitaryPartition},
    OtherCookie(L"卫生隔断"),
};

// The usage flag is looked at first, and the catalogue counts only for ordinary walls. A catalogue
// other than external or party reads as internal, and a flag without a case of its own reads as
// low.
Usage GetUsage(const TDbWall& wall) {
  switch (wall.GetUsageFlag()) {
    case TWallData::kOrdinary:
      if (wall.GetCatalog() == TDbWall::kExternal) return kExternal;
      return wall.GetCatalog() == TDbWall::kParty ? kParty : kInternal;
    case TWallData::kSanitaryPartition: return kSanitaryPartition;
    case TWallData::kVirtual: return kVirtual;
    default: return kLow;
  }
}

HRESULT MakeOrdinary(TDbWall& wall, TDbWall::Catalog catalog) {
  // The catalogue goes first: if it is refused, the function returns before the usage flag
  // changes, so a low wall, say, stays low.
  RETURN_UNLESS_OK(Accepted(wall.SetCatalog(catalog)));
  wall.SetUsageFlag(TWallData::kOrdinary);
  return S_OK;
}

HRESULT SetUsage(TDbWall& wall, Usage usage) {
  switch (usage) {
    case kExternal: return MakeOrdinary(wall, TDbWall::kExternal);
    case kInternal: return MakeOrdinary(wall, TDbWall::kInternal);
    case kParty: return MakeOrdinary(wall, TDbWall::kParty);
    case kSanitaryPartition: wall.SetUsageFlag(TWallData::kSanitaryPartition); break;
    case kLow: wall.SetUsageFlag(TWallData::kLow); break;
    case kVirtual:  // The widths are lost for good.
      RETURN_UNLESS_OK(Accepted(wall.SetWidth(kLeft, 0)));
      RETURN_UNLESS_OK(Accepted(wall.SetWidth(kRight, 0)));
      // Set last, so a refused width returns with the old usage flag still in place.
      wall.SetUsageFlag(TWallData::kVirtual);
      break;
  }
  return S_OK;
}

bool IsVirtual(const TDbWall& wall) { return wall.GetUsageFlag() == TWallData::kVirtual; }
// Locks the material row in Describe. A sanitary partition is not covered and keeps an editable
// material.
bool HasFixedMaterial(const TDbWall& wall) { return IsVirtual(wall) || wall.GetUsageFlag() == TWallData::kLow; }

// ---- Follow-ups

constexpr auto Thickness(auto... access) {
  // Takes either a getter and a setter, as InsuThick passes them, or a single access object, as
  // LeftInsuThick does.
  return Number(access...).Then(Redraw).OnceClosed(QuorixCmdReactor::UpdateCorners);
}

}  // namespace

class CComWall : public WallWrapper<IComWall, TDbWall> {
  static constexpr DISPID kInsulate = 32;

 public:
  PROPERTY(Scale, Scale().Then(Redraw));
  READONLY(TotalWidth, Number([](const TDbWall& wall) { return wall.GetWidth(); }));
  // Zero is refused here, whereas the side widths in WallWrapper refuse only negative values.
  PROPERTY(Height, Number(&TDbWall::GetHeight, &TDbWall::SetHeight).Refusing(AfterOpen(IsNotPositive)).Then(Redraw));
  // On a straight wall the assignment is ignored; without that test SetRadius would give the wall
  // a bulge. Reading needs no such test, since GetRadius returns 0 there.
  PROPERTY(Radius, Number(GetRadius, SetRadius).Ignoring(While(std::not_fn(IsArc))).Then(Redraw));
  READONLY(IsExternal, Choice(kExternalTexts, [](const TDbWall& wall) { return wall.IsExternal(); }));
  PROPERTY(TopFace, Choice(WallPresenceTexts, &TDbWall::HasTop, &TDbWall::SetTop));
  PROPERTY(BottomFace, Choice(WallPresenceTexts, &TDbWall::HasBottom, &TDbWall::SetBottom));
  PROPERTY(EndClose, Choice(WallEndCloseTexts, kEndsClosed));
  READONLY(LeftSpace, RoomName(&TDbWall::GetLeftSpace));
  READONLY(RightSpace, RoomName(&TDbWall::GetRightSpace));

  READONLY(LSurfaceArea, SurfaceArea(kLeft));
  READONLY(RSurfaceArea, SurfaceArea(kRight));
  READONLY(HoleArea, SquareMetres(&TDbWall::GetHoleArea));
  READONLY(Volume, CubicMetres(&TDbWall::GetVolume));
  READONLY(HoleVolume, CubicMetres(&TDbWall::GetHoleVolume));

  PROPERTY(Usage, Choice(WallUsageTexts, GetUsage, SetUsage).Then(MoveToStandardLayer).Then(Redraw));
  PROPERTY(Style, Text(GetMaterial, SetMaterial).Then(MoveToStandardLayer).Then(Redraw));
  PROPERTY(LeftLayer, Layer(&TDbWall::GetLayerLeft3d, &TDbWall::SetLayerLeft3d));
  PROPERTY(RightLayer, Layer(&TDbWall::GetLayerRight3d, &TDbWall::SetLayerRight3d));
  PROPERTY(HatchLayer, Layer(&TDbWall::GetLayerHatch2d, &TDbWall::SetLayerHatch2d));
  PROPERTY(SurfLayer, Layer(&TDbWall::GetLayerSurf2d, &TDbWall::SetLayerSurf2d));

  PROPERTY(Insulate, Text(GetInsulation, SetInsulation).Then(Redraw));
  PROPERTY(InsuThick, Thickness(GetInsulationThickness, SetInsulationThickness));
  PROPERTY(LeftInsuThick, Thickness(InsulationThickness(kLeft)));
  PROPERTY(RightInsuThick, Thickness(InsulationThickness(kRight)));
  PROPERTY(StemInsulate, Choice(WallPresenceTexts, &TDbWall::HasInsulateEnd, &TDbWall::SetInsulateEnd));
  PROPERTY(InsulateClose, Choice(WallPresenceTexts, &TDbWall::HasInsulateCap, &TDbWall::SetInsulateCap));

  // "Neither side" and "both sides" are the same for every wall, so they can be picked without opening it.
  STDMETHODIMP GetPredefinedValue(DISPID dispid, DWORD cookie, VARIANT* value) override {
    // The table for internal walls serves external ones too, because 无 and 双侧 are the first two
    // rows of both. Cookie 2 is 左侧 in one table and 内侧 in the other, so from there on the base
    // class has to answer. Moving those two rows in either table would break this shortcut.
    if (value && dispid == kInsulate && cookie <= 1) return WallInsulateTexts(false).Pick(cookie, value);
    return WallWrapper::GetPredefinedValue(dispid, cookie, value);
  }

  static Palette Describe() {
    const auto solid = EditableUnless(IsVirtual);
    const auto energy = ShownWhen(HasEnergyGroup);
    const auto insulated = ShownWhen([](const TDbWall& wall) { return InsulatedSides(wall) > 0; });
    // This test and the next exclude each other: row 33 shows one thickness when a single side is
    // insulated, rows 34 and 35 show two when both are, and without insulation none of the three
    // appears.
    const auto oneSide = ShownWhen([](const TDbWall& wall) { return InsulatedSides(wall) == 1; });
    const auto bothSides = ShownWhen([](const TDbWall& wall) { return InsulatedSides(wall) == 2; });
    // The list is built per wall because external walls offer 内侧 and 外侧 where others offer 左侧 and
    // 右侧.
    const auto sides = ListedBy([](const TDbWall& wall) { return WallInsulateTexts(wall.IsExternal()); });
    const auto thickness = [](TWallData::Side side) {
      // The label depends on the wall: row 34 reads 左侧保温厚度 on an internal wall, but 外侧保温厚度 or
      // 内侧保温厚度 on an external one.
      return NamedBy([side](const TDbWall& wall) { return ThicknessName(wall, side); });
    };
    const Rows rows = {
        {1, kData, L"标高", solid},
        {2, kData, L"左侧宽", solid},
        {3, kData, L"右侧宽", solid},
        {4, kData, L"墙高", solid},
        {5, kQuantities, L"左墙表面积"},
        {6, kQuantities, L"右墙表面积"},
        {7, kQuantities, L"洞面积(墙面)"},
        {8, kQuantities, L"墙体体积"},
        {9, kQuantities, L"洞的体积"},
        {23, kInnerLayers, L"右面图层"},
        {24, kInnerLayers, L"填充图层"},
        {25, kInnerLayers, L"保温图层"},
        {10, kInnerLayers, L"左面图层"},
        {22, kMisc, L"墙体材料", WallMaterialTexts, EditableUnless(HasFixedMaterial)},
        {11, kAppearance, L"墙体外形"},
        {12, kData, L"半径", ShownWhen(OrFallback(IsArc))},
        {13, kMisc, L"内外特征"},
        {14, kAppearance, L"顶面", WallPresenceTexts},
        {15, kAppearance, L"底面", WallPresenceTexts},
        {dispid::kScale, kGeneral},
        {26, kMisc, L"左面房间"},
        {27, kMisc, L"右面房间"},
        {28, kGeneral, L"布局转角"},
        {16, kAppearance, L"墙端封口", WallEndCloseTexts, ShownWhen(HasFreeEnd)},
        {100, kEnergy, L"构造类型", Constructions(WallTable), energy},
        {101, kEnergy, L"窗墙面积比", energy},
        {102, kEnergy, L"平均传热系数", energy},
        {103, kEnergy, L"热惰性指标", energy},
        {104, kEnergy, L"墙类型", WallEnUsageTexts, energy},
        {105, kEnergy, L"内外特征", WallIOFeatureTexts, energy},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
        {31, kData, L"总宽"},
        {kInsulate, kMisc, L"保温层", sides, solid},
        {33, kMisc, L"保温层厚", oneSide, solid},
        {34, kMisc, thickness(kLeft), bothSides, solid},
        {35, kMisc, thickness(kRight), bothSides, solid},
        {36, kMisc, L"墙端保温", WallPresenceTexts, insulated, solid},
        {37, kMisc, L"保温封口", WallPresenceTexts, insulated, solid},
        {21, kMisc, L"用途", WallUsageTexts},
    };
    const PaletteSettings settings = {
        .names = Opens::kAfterCommon,
        .editable = {.unopenable = E_ACCESSDENIED},
        .shown = {.opens = Opens::kFirst, .unopenable = E_ACCESSDENIED},
    };
    return {L"墙", rows, settings};
  }
};

OBJECT_ENTRY(ComWall, CComWall);

}  // namespace orvane
