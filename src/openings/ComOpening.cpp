// The opening (门窗): a door, a window or a hole in a host wall.
#include "openings/OpeningFamily.h"
#include "openings/OpeningParts.h"
#include "openings/SubKinds.h"
#include "typelib/openings.h"

namespace orvane {
namespace {

using namespace opening;

constexpr const Choices& OpeningPresenceTexts = kHaveNone;
constexpr const Choices& OpeningYesNoTexts = kYesNo;
constexpr Choices OpeningShadingTexts = SwitchByPosition(L"有", L"无");  // present, absent

constexpr auto DataBit(TOpeningData::DataFlag bit) { return Bit(bit, &TDbOpening::OpeningDataFlags); }
constexpr auto EntityBit(TDbOpening::Flag bit) { return Bit(bit, &TDbOpening::OpeningFlags); }

// ---- Kind and geometry

constexpr Choices OpeningKindTexts{
    {L"普通门", TDbOpening::kDoor},           {L"普通窗", TDbOpening::kWindow},  {L"洞", TDbOpening::kHole},
    {L"弧窗", TDbOpening::kArcWindow},        {L"凸窗", TDbOpening::kBayWindow}, {L"带形窗", TDbOpening::kBandWindow},
    {L"门连窗", TDbOpening::kDoorWithWindow},
};

// Any type with "door" in its name, so a door with a window too.
bool IsDoor(const TOpeningData& opening) { return TextView(opening.GetTypeName()).find(L'门') != TextView::npos; }

bool IsDoorAlone(const TDbOpening& opening) {
  return opening.Kind == TDbOpening::kDoor || opening.Kind == TDbOpening::kUnnamedDoor;
}

double GetSillHeight(const TDbOpening& opening) { return opening.Elevation - opening.GetWallElevation(); }

bool IsLabelLocked(const TDbOpening& opening) {
  return (opening.OpeningDataFlags & TDbOpening::kLabelLocks) || IsUnlabelledSubKind(opening);
}

// ---- The door line (门口线)

enum DoorLine { kNoLine = 0, kOpeningSide = 1, kBackSide = 2, kCentred = 4 };

constexpr Choices DoorLineTexts{
    {L"无", kNoLine},    {L"开启侧", kOpeningSide}, {L"背开侧", kBackSide}, {L"双侧", kOpeningSide | kBackSide},
    {L"居中", kCentred}, OtherCookie(E_NOTIMPL),
};

constexpr auto kOpeningSideLine = DataBit(TDbOpening::kLineOnOpeningSide);
constexpr auto kBackSideLine = DataBit(TDbOpening::kLineOnBackSide);
constexpr auto kCentredLine = EntityBit(TDbOpening::kLineCentred);

int SideLines(const TDbOpening& opening) {
  return (kOpeningSideLine.Get(opening) ? kOpeningSide : 0) | (kBackSideLine.Get(opening) ? kBackSide : 0);
}

int GetDoorLine(const TDbOpening& opening) { return kCentredLine.Get(opening) ? kCentred : SideLines(opening); }

void SetDoorLine(TDbOpening& opening, int line) {
  kOpeningSideLine.Set(opening, (line & kOpeningSide) != 0);
  kBackSideLine.Set(opening, (line & kBackSide) != 0);
  kCentredLine.Set(opening, (line & kCentred) != 0);
}

// The line stays within the host wall. Without a wall it has no room at all.
void SetLineOffset(TDbOpening& opening, double offset) {
  constexpr int kAcrossTheWall = 4;
  const AcDbObjectPointer<TDbWall> wall(opening.HostWallId, AcDb::kForRead);
  const double room = wall.openStatus() == Acad::eOk ? wall->GetWidth(kAcrossTheWall) : 0;
  opening.SetDoorLineOffsetDist(room > offset + LumGeLib::_DIST_SNAP ? offset : room);
}

// ---- Energy

enum Usage { kOtherUsage, kEntrance, kBalcony };

constexpr Choices DoorUsageTexts{
    {L"户门", kEntrance}, {L"阳台门", kBalcony}, {L"其它", kOtherUsage}, OtherText(L"阳台门"), OtherCookie(L"其它"),
};

constexpr auto kEntranceDoor = DataBit(TDbOpening::kEntranceDoor);
constexpr auto kBalconyDoor = DataBit(TDbOpening::kBalconyDoor);

// A door with a window may lead to a balcony, but is never an entrance.
bool HasUsage(const TDbOpening& opening) { return IsDoorAlone(opening) || opening.Kind == TDbOpening::kDoorWithWindow; }

Usage GetUsageCode(const TDbOpening& opening) {
  if (IsDoorAlone(opening) && kEntranceDoor.Get(opening)) return kEntrance;
  return HasUsage(opening) && kBalconyDoor.Get(opening) ? kBalcony : kOtherUsage;
}

// The balcony bit is written even on the kinds that never read it.
void SetUsageCode(TDbOpening& opening, Usage usage) {
  if (IsDoorAlone(opening)) kEntranceDoor.Set(opening, usage == kEntrance);
  kBalconyDoor.Set(opening, usage == kBalcony);
}

StructTable OpeningTable(const TDbOpening& opening) { return IsDoorAlone(opening) ? kDoorTable : kWinTable; }

}  // namespace

class CComOpening : public OpeningWrapper<IComOpening, TDbOpening> {
  static constexpr DISPID kSubKind = 110;

 public:
  READONLY(GetKind, Choice(OpeningKindTexts, &Entity::Kind));
  PROPERTY(GetSubKind, Text(GetSubKind, SetSubKind));
  PROPERTY(WinSill, Distance(GetSillHeight, &Entity::SetSillHeight));
  PROPERTY(DoorSill, WinSillForm());
  PROPERTY(Height, Size(&Entity::GetHeight, &Entity::SetHeight));
  PROPERTY(Width, Number(&Entity::GetWidth, &Entity::SetWidth)
                      .Refusing(BelowTolerance)
                      .OnceClosed(QuorixCmdReactor::UpdateOpenings)
                      .OnceClosed(QuorixCmdReactor::UpdateClip));
  PROPERTY(UFrame, Size(&Entity::FrameHeight));
  PROPERTY(VFrame, Size(&Entity::FrameThickness));
  READONLY(OutlineArea, SquareMetres(&Entity::GetOutlineArea));
  READONLY(OutlineLength, Number(&Entity::GetOutlineLength));
  PROPERTY(UpLevel, Choice(OpeningYesNoTexts, DataBit(Entity::kOnUpperLevel)).Then(CloseAndClip));
  PROPERTY(IsHigh, Choice(OpeningYesNoTexts, &Entity::IsHigh, &Entity::SetHigh).Then(CloseAndClip));
  PROPERTY(DoorLine, Number(GetDoorLine, SetDoorLine).Then(CloseAndClip));
  PROPERTY(LineOffsetDist, Number(&Entity::GetDoorLineOffsetDist, SetLineOffset).Refusing(BelowMinusTolerance));

  PROPERTY(Label, Text(&Entity::Label).Then(CloseAndClip));
  PROPERTY(TextHeight, Size(&Entity::TextHeight));
  PROPERTY(TextStyle, TextStyleOrEmpty(&Entity::TextStyleId).Then(CloseAndClip));
  PROPERTY(HideLabel, Choice(OpeningYesNoTexts, EntityBit(Entity::kLabelHidden)).Then(CloseAndClip));

  PROPERTY(Slot, Choice(OpeningPresenceTexts, HasCasing, SetCasing).Then(CloseAndClip));
  PROPERTY(SlotExt, Distance(CasingSize(&Entity::CasingExtension)));
  PROPERTY(SlotWidth, Size(CasingSize(&Entity::CasingWidth)));
  PROPERTY(SlotMaterial, Choice(SlotMaterialTexts, &Entity::GetSlotMaterial, &Entity::SetSlotMaterial));
  PROPERTY(SlotInsuThick,
           Number(&Entity::GetSlotInsulateThick, &Entity::SetSlotInsulateThick).Refusing(BelowMinusTolerance));
  PROPERTY(SlotInsuCap, Choice(OpeningPresenceTexts, &Entity::HasSlotInsulateCap, &Entity::SetSlotInsulateCap));

  PROPERTY(ProStyle, Choice(BayStyleTexts, GetBayStyle, SetBayStyle).Then(CloseAndClip));
  PROPERTY(BayThick, Distance(GetSillExtension, SetSillExtension).Refusing(BelowMinusTolerance));
  PROPERTY(LeftSlab, Choice(OpeningPresenceTexts, Baffle(Entity::kLeftBaffle)).Then(CloseAndClip));
  PROPERTY(RightSlab, Choice(OpeningPresenceTexts, Baffle(Entity::kRightBaffle)).Then(CloseAndClip));
  PROPERTY(ProWinSlabWidth, Size(&Entity::BaffleThickness));
  PROPERTY(ProWinSlabInsuThick,
           Number(&Entity::GetProWinSlabInsuThick, &Entity::SetProWinSlabInsuThick).Refusing(BelowMinusTolerance));

  PROPERTY(Structure, Construction(OpeningTable).Then(CloseAndClip));
  PROPERTY(ExtShading, Choice(OpeningShadingTexts, DataBit(Entity::kShaded)).Then(CloseAndClip));
  READONLY(AreaRatio, Number(&Entity::GetAreaIndex));
  READONLY(Conductivity, Number(QueryWinUValue));
  PROPERTY(Usage, Choice(DoorUsageTexts, GetUsageCode, SetUsageCode).Then(CloseAndClip));

  // Without an entity the list of sub-kinds is merely empty, and a cookie outside that list picks nothing.
  STDMETHODIMP GetPredefinedStrings(DISPID dispid, CALPOLESTR* texts, CADWORD* cookies) override {
    const HRESULT result = OpeningWrapper::GetPredefinedStrings(dispid, texts, cookies);
    return dispid == kSubKind && result == E_ACCESSDENIED ? HandOut({}, texts, cookies) : result;
  }

  STDMETHODIMP GetPredefinedValue(DISPID dispid, DWORD cookie, VARIANT* value) override {
    const HRESULT result = OpeningWrapper::GetPredefinedValue(dispid, cookie, value);
    return dispid == kSubKind && (result == E_ACCESSDENIED || result == E_INVALIDARG) ? S_OK : result;
  }

  static Palette Describe() {
    const auto insulated = [](auto hasPart) {
      return ShownWhen([hasPart](const Entity& opening) { return hasPart(opening) && GetDwgProWinSlabInsu(); });
    };
    const auto energy =
        ShownWhen([](const Entity& opening) { return IsEnergyLoaded() && opening.Kind != TDbOpening::kHole; });
    const auto doorEnergy = ShownWhen([](const Entity& opening) { return IsEnergyLoaded() && HasUsage(opening); });
    const Rows rows = {
        {1, kData, L"窗台高", ShownUnless(IsDoor)},
        {2, kData, L"宽度"},
        {3, kMisc, L"类别"},
        {4, kData, L"洞口面积"},
        {5, kData, L"洞口周长"},
        {6, kData, L"门槛高", ShownWhen(IsDoor)},
        {7, kOpeningCasing, L"门窗套", OpeningPresenceTexts, ShownUnless(IsBayWindow)},
        {8, kOpeningCasing, L"套伸出长度", ShownWhen(HasCasing)},
        {9, kOpeningCasing, L"套宽度", ShownWhen(HasCasing)},
        {10, kData, L"高度"},
        {11, kText, L"编号", EditableUnless(IsLabelLocked)},
        {202, kMisc, L"高窗", OpeningYesNoTexts},
        {12, kMisc, L"位于上层", OpeningYesNoTexts},
        {dispid::kScale, kGeneral},
        {13, kText, L"文字高度"},
        {14, kMisc, L"门口线", DoorLineTexts.PickedAsNumber()},
        {21, kText, L"文字样式", kTextStyles},
        {22, kInnerLayers, L"文字图层"},
        {111, kData, L"窗台板延伸", ShownWhen(IsBayWindow)},
        {23, kData, L"窗台板厚度", ShownWhen(IsBayWindow)},
        {24, kInnerLayers, L"玻璃图层"},
        {25, kInnerLayers, L"窗框图层"},
        {26, kInnerLayers, L"窗台板图层"},
        {27, kData, L"窗框高度"},
        {28, kData, L"窗框厚度"},
        {29, kGeneral, L"布局转角"},
        {31, kText, L"隐藏编号", OpeningYesNoTexts},
        {33, kBayWindow, L"凸窗样式", BayStyleTexts, ShownWhen(IsBayWindow)},
        {34, kBayWindow, L"左挡板", OpeningPresenceTexts, ShownWhen(CanHaveBaffles)},
        {35, kBayWindow, L"右挡板", OpeningPresenceTexts, ShownWhen(CanHaveBaffles)},
        {36, kBayWindow, L"挡板厚", ShownWhen(HasBaffles)},
        {100, kEnergy, L"构造类型", Constructions(OpeningTable), energy},
        {101, kEnergy, L"外遮阳", OpeningShadingTexts, energy},
        {102, kEnergy, L"窗墙面积比", energy},
        {103, kEnergy, L"平均传热系数", energy},
        {104, kEnergy, L"门用途", DoorUsageTexts, doorEnergy},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
        {109, kBayWindow, L"挡板保温厚", insulated(HasBaffles)},
        {105, kOpeningCasing, L"材料", SlotMaterialTexts, ShownWhen(HasCasing)},
        {106, kOpeningCasing, L"套保温厚", insulated(HasCasing)},
        {107, kOpeningCasing, L"保温封口", OpeningPresenceTexts, insulated(HasCasing)},
        {kSubKind, kMisc, L"类型", ListedBy(BuildSubKindList), ShownWhen(HasSubKinds)},
        {108, kMisc, L"偏移距离", ShownWhen([](const Entity& opening) { return SideLines(opening) != kNoLine; })},
    };
    const PaletteSettings settings = {
        .editable = {.opens = Opens::kFirst},
        .shown = {.opens = Opens::kFirst, .unopenable = E_ACCESSDENIED},
    };
    return {L"门窗", rows, settings};
  }
};

OBJECT_ENTRY(ComOpening, CComOpening);

}  // namespace orvane
