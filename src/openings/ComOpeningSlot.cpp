// The decorative casing of a door or window (门窗装饰套), with its eave boards (檐板) and sills (窗台).
#include "common/EntityWrapper.h"
#include "kernel/Openings.h"
#include "typelib/openings.h"

namespace orvane {
namespace {

using enum TDbOpeningSlot::SlotSide;

// Both lists are shared by the palette rows and by the properties, so a text changed here changes
// in both places.
constexpr Choices OpeningSlotYesNoTexts = SwitchByPosition(L"是", L"否");     // yes, no
constexpr Choices OpeningSlotPresenceTexts = SwitchByPosition(L"有", L"无");  // present, absent

// The last entry gives a kind outside the three listed the text of kFullLength, so Style has a
// text for it too.
constexpr Choices OpeningSlotStyleTexts{
    {L"标准样式", TDbOpeningSlot::kStandard},
    {L"垂直通高", TDbOpeningSlot::kFullHeight},
    {L"水平通长", TDbOpeningSlot::kFullLength},
    AnyOther(L"水平通长"),
};

// ---- The casing's two sides, which share one code

constexpr auto IsCasedOn(TDbOpeningSlot::SlotSide side) {
  // kBothSides counts for either side, so a plain comparison with the side would miss a casing on
  // both. The result is a predicate, which serves CasingOn as its getter and the palette as a
  // ShownWhen condition.
  return [side](const TDbOpeningSlot& slot) { return slot.GetSlotSide() == side || slot.GetSlotSide() == kBothSides; };
}

bool IsCased(const TDbOpeningSlot& slot) { return slot.GetSlotSide() != kNoSide; }

// A write that changes nothing is not even announced.
constexpr auto CasingOn(TDbOpeningSlot::SlotSide side) {
  // One stored value covers both sides, so a write for one side works out the new value from the
  // state of the other. With kBothSides stored, removing the outside leaves kInside; with kInside
  // stored, adding the outside gives kBothSides, and removing the inside gives kNoSide.
  const auto set = [side](TDbOpeningSlot& slot, bool present) {
    const TDbOpeningSlot::SlotSide other = side == kInside ? kOutside : kInside;
    if (IsCasedOn(other)(slot)) {
      slot.Side = present ? kBothSides : other;
    } else {
      slot.Side = present ? side : kNoSide;
    }
  };
  const auto unchanged = [side](const TDbOpeningSlot& slot, bool present) { return IsCasedOn(side)(slot) == present; };
  return Choice(OpeningSlotPresenceTexts, IsCasedOn(side), set).Ignoring(unchanged);
}

// ---- Values that the kernel hands out and takes only as a pair or a triple

// One access per component. A write gives the others back as they were.
template <class... Values>
constexpr auto Components(void (TDbOpeningSlot::*get)(Values&...) const, void (TDbOpeningSlot::*set)(Values...)) {
  const auto all = [get](const TDbOpeningSlot& slot) {
    // The array's type is deduced, which compiles only if the components are all of one type.
    std::array values{Values()...};
    std::apply([&](Values&... each) { (slot.*get)(each...); }, values);
    return values;
  };
  // Takes a position and gives the access to that component, so one getter and setter of the
  // kernel can back two or three properties.
  return [all, set](size_t index) {
    return Access([=](const TDbOpeningSlot& slot) { return all(slot)[index]; },
                  [=](TDbOpeningSlot& slot, auto value) {
                    // The components are read afresh at each write, so an earlier change to
                    // another one is kept. Setting the third of 100, 50, 30 to 40 hands the kernel
                    // 100, 50, 40.
                    auto values = all(slot);
                    values[index] = value;
                    std::apply(std::bind_front(set, &slot), values);
                  });
  };
}

// These are positions in the argument lists of the kernel's getter and setter, so their order must
// follow the parameters there. The same holds for the two lists below.
enum { kSectionA, kSectionT };
constexpr auto Section = Components(&TDbOpeningSlot::GetSlotAT, &TDbOpeningSlot::SetSlotAT);

enum { kIndoors, kOutdoors };
constexpr auto BoardSide = Components(&TDbOpeningSlot::GetBoardSide, &TDbOpeningSlot::SetBoardSide);
constexpr auto SillSide = Components(&TDbOpeningSlot::GetSillSide, &TDbOpeningSlot::SetSillSide);

enum { kSizeA, kSizeH, kOverhang };
constexpr auto BoardSize = Components(&TDbOpeningSlot::GetBoardSize, &TDbOpeningSlot::SetBoardSize);
constexpr auto SillSize = Components(&TDbOpeningSlot::GetSillSize, &TDbOpeningSlot::SetSillSize);

// A board on either side is enough, because the two sides share one set of sizes.
bool HasBoard(const TDbOpeningSlot& slot) { return BoardSide(kIndoors).Get(slot) || BoardSide(kOutdoors).Get(slot); }
bool HasSill(const TDbOpeningSlot& slot) { return SillSide(kIndoors).Get(slot) || SillSide(kOutdoors).Get(slot); }

// The standard style has no row for the board width, even when there is a board.
bool HasBoardWidth(const TDbOpeningSlot& slot) {
  return HasBoard(slot) && slot.GetSlotKind() != TDbOpeningSlot::kStandard;
}

}  // namespace

class CComOpeningSlot : public EntityWrapper<IComOpeningSlot, TDbOpeningSlot> {
 public:
  PROPERTY(Scale, Scale());
  PROPERTY(LayoutRotation, LayoutRotation());
  PROPERTY(ViewType, ViewType<Entity>());
  PROPERTY(ShowShape, Choice(OpeningSlotYesNoTexts, &Entity::IsShapeShow, &Entity::ShowShape));
  PROPERTY(Style, Choice(OpeningSlotStyleTexts, &Entity::GetSlotKind, &Entity::Kind));
  PROPERTY(ShadowType, ShadowType());

  PROPERTY(OutsideSlot, CasingOn(kOutside));
  PROPERTY(InsideSlot, CasingOn(kInside));
  PROPERTY(Width1, Number(&Entity::GetInsideSlotW, &Entity::SetInsideSlotW).Refusing(BelowTolerance));
  PROPERTY(Width2, Number(&Entity::GetOutsideSlotW, &Entity::SetOutsideSlotW).Refusing(BelowTolerance));
  PROPERTY(A, Number(Section(kSectionA)).Refusing(BelowTolerance));
  PROPERTY(T, Number(Section(kSectionT)));

  PROPERTY(InsideBoard, Choice(OpeningSlotPresenceTexts, BoardSide(kIndoors)));
  PROPERTY(OutsideBoard, Choice(OpeningSlotPresenceTexts, BoardSide(kOutdoors)));
  PROPERTY(BoardWidth, Number(&Entity::GetSlotBoardWid, &Entity::SetSlotBoardWid).Refusing(BelowTolerance));
  PROPERTY(A1, Number(BoardSize(kSizeA)));
  PROPERTY(H1, Number(BoardSize(kSizeH)));
  // This is the overhang of the eave board. It is not Width1, the inside width of the casing,
  // although the palette labels of both end in W1.
  PROPERTY(W1, Number(BoardSize(kOverhang)));
  PROPERTY(LayerBoard, Layer(&Entity::BoardLayerId));

  PROPERTY(InsideSill, Choice(OpeningSlotPresenceTexts, SillSide(kIndoors)));
  PROPERTY(OutsideSill, Choice(OpeningSlotPresenceTexts, SillSide(kOutdoors)));
  PROPERTY(A2, Number(SillSize(kSizeA)));
  PROPERTY(H2, Number(SillSize(kSizeH)));
  PROPERTY(W2, Number(SillSize(kOverhang)));
  PROPERTY(LayerSill, Layer(&Entity::SillLayerId));

  // Each width row depends on its own side, A and T on a casing on any side. The rows that switch
  // a side, a board or a sill on carry no condition, so a hidden group can be brought back from
  // the palette.
  static Palette Describe() {
    const Rows rows = {
        {dispid::kScale, kGeneral},
        {1, kGeneral, L"布局转角"},
        {2, kGeneral, L"视图控制", ViewTypeTexts},
        {4, kAppearance, L"显示截面", OpeningSlotYesNoTexts},
        {5, kCasing, L"外侧", OpeningSlotPresenceTexts},
        {6, kCasing, L"内侧", OpeningSlotPresenceTexts},
        {7, kCasing, L"内侧宽度W1", ShownWhen(IsCasedOn(kInside))},
        {8, kCasing, L"外侧宽度W2", ShownWhen(IsCasedOn(kOutside))},
        {9, kCasing, L"A", ShownWhen(IsCased)},
        {10, kCasing, L"T", ShownWhen(IsCased)},
        {11, kAppearance, L"样式", OpeningSlotStyleTexts},
        {12, kCornice, L"檐板宽", ShownWhen(HasBoardWidth)},
        {13, kCornice, L"内侧", OpeningSlotPresenceTexts},
        {14, kCornice, L"外侧", OpeningSlotPresenceTexts},
        {15, kSill, L"内侧", OpeningSlotPresenceTexts},
        {16, kSill, L"外侧", OpeningSlotPresenceTexts},
        {17, kCornice, L"A1", ShownWhen(HasBoard)},
        {18, kSill, L"A2", ShownWhen(HasSill)},
        {19, kCornice, L"H1", ShownWhen(HasBoard)},
        {20, kSill, L"H2", ShownWhen(HasSill)},
        {21, kCornice, L"外挑长度W1", ShownWhen(HasBoard)},
        {22, kSill, L"外挑长度W2", ShownWhen(HasSill)},
        {23, kCornice, L"檐板图层"},
        {24, kSill, L"窗台图层"},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
    };
    return {L"门窗装饰套", rows, {.shown = {.opens = Opens::kFirst, .unopenable = E_ACCESSDENIED}}};
  }
};

OBJECT_ENTRY(ComOpeningSlot, CComOpeningSlot);

}  // namespace orvane
