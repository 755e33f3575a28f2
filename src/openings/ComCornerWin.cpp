// The corner window (转角窗), and the band window (带形窗) that the kernel derives from it.
#include "common/Points.h"
#include "openings/OpeningFamily.h"
#include "typelib/openings.h"

namespace orvane {
namespace {

using enum TDbCornerWin::Flag;

constexpr Choices CornerWinYesNoTexts = SwitchByPosition(L"是", L"否");     // yes, no
constexpr Choices CornerWinPresenceTexts = SwitchByPosition(L"有", L"无");  // present, absent
constexpr Choices kHideLabelTexts = CornerWinYesNoTexts.With(OtherText(L"是"));

constexpr auto Flag(TDbCornerWin::Flag bit) { return Bit(bit, &TDbCornerWin::Flags); }

// ---- The two kinds. The palette's title goes by the run-time class, all else by the kind name.

constexpr const wchar_t* kCornerWindow = L"转角窗";

const wchar_t* TypeName(const TDbCornerWin& window) {
  return window.isA() == TDbCornerWin::desc() ? kCornerWindow : L"带形窗";
}

bool IsCornerWindow(const TDbCornerWin& window) { return TextView(window.GetKindName()) == kCornerWindow; }

constexpr auto LegWidth(double TDbCornerWin::*width) {
  constexpr double kNarrowest = 0.1;  // in any drawing unit
  return Distance(width).Refusing(AfterOpen([](double value) { return value < kNarrowest; }));
}

// ---- Protrusion

bool IsProtruding(const TDbCornerWin& window) { return window.Flags & kProtruding; }

// A band window never protrudes. A window that does is no longer a plain hole.
void SetProtrudeFlag(TDbCornerWin& window, bool on) {
  Flag(kProtruding).Set(window, on && IsCornerWindow(window));
  if (IsProtruding(window)) Flag(kPlainHole).Set(window, false);
}

bool HasBaffles(const TDbCornerWin& window) { return IsProtruding(window) && (window.Flags & (kBaffle1 | kBaffle2)); }
bool HasInsulatedBaffles(const TDbCornerWin& window) { return HasBaffles(window) && GetDwgProWinSlabInsu(); }

// ---- The sill

constexpr auto kSillHeight = ZOf(CopyEntityPoint<TDbCornerWin>, &TDbCornerWin::BasePoint);

bool IsOnGround(const TDbCornerWin& window) {
  constexpr double kLevel = 1e-6;
  return (window.Flags & kOnGround) || std::abs(kSillHeight.Get(window)) < kLevel;
}

// Off the ground the sill goes to its usual height, wherever it was.
void SetOnGround(TDbCornerWin& window, bool on) {
  Flag(kOnGround).Set(window, on);
  kSillHeight.Set(window, on ? 0 : Millimetres(IsProtruding(window) ? 600 : 900));
}

bool HasFixedSill(const TDbCornerWin& window) { return IsProtruding(window) && IsOnGround(window); }

}  // namespace

class CComCornerWin : public OpeningWrapper<IComCornerWin, TDbCornerWin> {
 public:
  READONLY(Kind, Text(&Entity::GetKindName));
  PROPERTY(IsHole, Choice(CornerWinYesNoTexts, Flag(kPlainHole)).Then(CloseAndClip));
  PROPERTY(Height, Size(&Entity::Height));
  PROPERTY(SillHeight, Distance(kSillHeight));
  PROPERTY(Width1, LegWidth(&Entity::Width1));
  PROPERTY(Width2, LegWidth(&Entity::Width2));
  PROPERTY(FrameHeight, Size(&Entity::FrameHeight));
  PROPERTY(FrameThickness, Size(&Entity::FrameThickness));

  PROPERTY(IsProtrudeWin, Choice(CornerWinYesNoTexts, IsProtruding, SetProtrudeFlag).Then(CloseAndClip));
  PROPERTY(OnGround, Choice(CornerWinYesNoTexts, IsOnGround, SetOnGround).Then(CloseAndClip));
  PROPERTY(FrontDist, Distance(&Entity::Depth1));
  PROPERTY(FrontDist2, Distance(&Entity::Depth2));
  PROPERTY(Dist1, Distance(&Entity::Extension1));
  PROPERTY(Dist2, Distance(&Entity::Extension2));
  PROPERTY(GlassDist, Distance(&Entity::GlassRecess));
  PROPERTY(HasSlab1, Choice(CornerWinPresenceTexts, Flag(kBaffle1)).Then(CloseAndClip));
  PROPERTY(HasSlab2, Choice(CornerWinPresenceTexts, Flag(kBaffle2)).Then(CloseAndClip));
  PROPERTY(ProWinSlabWidth, Distance(&Entity::BaffleThickness));
  PROPERTY(ProWinSlabInsuThick, Distance(&Entity::GetProWinSlabInsuThick, &Entity::SetProWinSlabInsuThick));

  PROPERTY(Label, TextUnlessNull(&Entity::Label).Then(CloseAndClip));
  PROPERTY(TextAngle, Angle(&Entity::TextAngle).Then(CloseAndClip));
  PROPERTY(TextHeight, Distance(&Entity::TextHeight));
  PROPERTY(TextStyle, TextStyle(&Entity::TextStyleId).Then(CloseAndClip));
  PROPERTY(HideLabel, Choice(kHideLabelTexts, Flag(kLabelHidden)).Then(CloseAndClip));

  PROPERTY(Structure, Construction(kWinTable).Then(CloseAndClip));
  PROPERTY(ExtShading, Choice(CornerWinPresenceTexts, Flag(kShaded)).Then(CloseAndClip));
  READONLY(Conductivity, Number(QueryCornerWinUValue));

  static Palette Describe() {
    const auto corner = EditableWhen(OrFallback(IsCornerWindow));
    const auto protruding = ShownWhen(IsProtruding);
    const auto protrudingWithout = [](Entity::Flag baffle) {
      return ShownWhen([baffle](const Entity& window) { return IsProtruding(window) && !(window.Flags & baffle); });
    };
    const auto energy = ShownWhen(IsEnergyLoaded);
    const Rows rows = {
        {dispid::kScale, kGeneral},
        {18, kGeneral, L"布局转角"},
        {7, kData, L"窗高"},
        {8, kData, L"窗台高", EditableUnless(HasFixedSill)},
        {21, kData, L"宽度1", corner},
        {22, kData, L"宽度2", corner},
        {4, kData, L"窗框高"},
        {5, kData, L"窗框厚"},
        {11, kBayWindow, L"是否凸窗", CornerWinYesNoTexts, ShownWhen(IsCornerWindow)},
        {12, kBayWindow, L"出挑长1", protruding},
        {33, kBayWindow, L"出挑长2", protruding},
        {9, kBayWindow, L"是否落地", CornerWinYesNoTexts, protruding},
        {6, kBayWindow, L"窗台板厚", protruding},
        {13, kBayWindow, L"延伸1", protrudingWithout(kBaffle1)},
        {14, kBayWindow, L"延伸2", protrudingWithout(kBaffle2)},
        {15, kBayWindow, L"玻璃内凹", protruding},
        {25, kBayWindow, L"挡板1", CornerWinPresenceTexts, protruding},
        {26, kBayWindow, L"挡板2", CornerWinPresenceTexts, protruding},
        {27, kBayWindow, L"挡板厚", ShownWhen(HasBaffles)},
        {32, kBayWindow, L"挡板保温厚", ShownWhen(HasInsulatedBaffles)},
        {10, kText, L"编号"},
        {20, kText, L"文字高度"},
        {16, kText, L"文字样式", kTextStyles},
        {24, kText, L"文字转角"},
        {1, kInnerLayers, L"玻璃图层"},
        {2, kInnerLayers, L"窗框图层"},
        {3, kInnerLayers, L"窗台板图层"},
        {17, kInnerLayers, L"文字图层"},
        {19, kMisc, L"门窗类型"},
        {23, kMisc, L"作为洞口", CornerWinYesNoTexts},
        {100, kEnergy, L"构造类型", Constructions(kWinTable), energy},
        {101, kEnergy, L"外遮阳", CornerWinPresenceTexts, energy},
        {102, kEnergy, L"平均传热系数", energy},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
        {31, kText, L"隐藏编号", kHideLabelTexts},
    };
    return {TypeName, rows, {.shown = {.otherwise = Fallback::kNotImplemented, .opens = Opens::kFirst}}};
  }
};

OBJECT_ENTRY(ComCornerWin, CComCornerWin);

}  // namespace orvane
