// The glass curtain wall (玻璃幕墙): a wall of panes between transoms (横梁) and mullions (立柱).
#include "openings/CurtainGrid.h"
#include "typelib/openings.h"
#include "walls/WallFamily.h"

namespace orvane {
namespace {

using enum TDbCurtainWall::Flag;

constexpr Choices CurtainFrameTexts = SwitchByPosition(L"有", L"无");             // present, absent
constexpr Choices CurtainYesNoTexts = SwitchByPosition(L"是", L"否");             // yes, no
constexpr Choices CurtainPlaneDisplayTexts = SwitchByPosition(L"示意", L"详图");  // schematic, detailed

constexpr Choices CurtainBasePosTexts{
    {L"立柱内侧", TDbCurtainWall::kInnerSide},
    {L"立柱中心", TDbCurtainWall::kCentre},
    {L"立柱外侧", TDbCurtainWall::kOuterSide},
    AnyOther(L"立柱外侧"),
};

// A flag is read from the flag word, and written by a setter of its own.
constexpr auto Has(TDbCurtainWall::Flag flag) {
  return [flag](const TDbCurtainWall& wall) { return (wall.CurtainWallFlags & flag) != 0; };
}

constexpr auto EqualSizes(const CurtainGrid& grid) {
  return Choice(CurtainYesNoTexts, Has(grid.equalFlag), std::bind_front(&CurtainGrid::SetEqual, &grid));
}

// The ends stay where they are. Unlike a wall's, a major arc becomes the minor one.
void SetRadius(TDbWall& wall, double radius) {
  if (const auto angle = MinorArcAngle(wall, radius)) wall.SetBulge(*angle);
}

}  // namespace

class CComCurtainWall : public WallWrapper<IComCurtainWall, TDbCurtainWall> {
  static constexpr DISPID kRowHeight = 20, kColWidth = 21;

 public:
  PROPERTY(Scale, Scale());
  PROPERTY(Height, Number(&Entity::GetHeight, &Entity::SetHeight).Refusing(BelowTolerance));
  READONLY(Length, Number(&Entity::GetCurveLength));
  PROPERTY(Radius, Number(GetRadius, SetRadius).Ignoring(While(std::not_fn(IsArc))).Then(Redraw));
  PROPERTY(PlaneDisplay, Choice(CurtainPlaneDisplayTexts, Has(kSimplePlan), &Entity::SetSimple2D));

  PROPERTY(URow, Number(&Entity::GetRowU, &Entity::SetRowU).Refusing(BelowTolerance));
  PROPERTY(VRow, Number(&Entity::GetRowV, &Entity::SetRowV).Refusing(BelowTolerance));
  PROPERTY(UCol, Number(&Entity::GetColU, &Entity::SetColU).Refusing(BelowTolerance));
  PROPERTY(VCol, Number(&Entity::GetColV, &Entity::SetColV).Refusing(BelowTolerance));
  PROPERTY(RowHide, Choice(CurtainYesNoTexts, Has(kTransomsHidden), &Entity::SetRowHide));
  PROPERTY(ColHide, Choice(CurtainYesNoTexts, Has(kMullionsHidden), &Entity::SetColHide));
  PROPERTY(TopFrame, Choice(CurtainFrameTexts, Has(kTopTransom), &Entity::SetTopRow));
  PROPERTY(BotFrame, Choice(CurtainFrameTexts, Has(kBottomTransom), &Entity::SetBotRow));
  PROPERTY(BasePos, Choice(CurtainBasePosTexts, &Entity::GetColAlignment, &Entity::SetColAlignment));
  PROPERTY(GlassDist, Number(&Entity::GetGlazeDist, &Entity::SetGlazeDist));
  PROPERTY(FrameDist, Number(&Entity::GetRowDist, &Entity::SetRowDist));
  PROPERTY(GlassLayer, Layer(&Entity::GlassLayerId));
  PROPERTY(RowLayer, Layer(&Entity::RowLayerId));
  PROPERTY(ColLayer, Layer(&Entity::ColLayerId));

  READONLY(RowNum, Number(&Entity::RowCount));
  READONLY(ColNum, Number(&Entity::ColCount));
  PROPERTY(RowAverage, EqualSizes(kCurtainRows));
  PROPERTY(ColAverage, EqualSizes(kCurtainColumns));

  // The sizes themselves travel only through the expander.
  STDMETHODIMP get_RowHeight(VARIANT* value) override { return value ? E_NOTIMPL : E_POINTER; }
  STDMETHODIMP put_RowHeight(VARIANT /*value*/) override { return E_NOTIMPL; }
  STDMETHODIMP put_ColWidth(VARIANT /*value*/) override { return S_OK; }
  STDMETHODIMP get_ColWidth(VARIANT* value) override { return EmptyPropertyAccessor(value); }

  // This expander needs its entity at other times than the shared one: for the grid always, for any other dispid
  // only to tell the grouping.
  STDMETHODIMP GetElementValue(DISPID dispid, DWORD cookie, VARIANT* value) override {
    return value && !IsGrid(dispid) ? S_OK : WallWrapper::GetElementValue(dispid, cookie, value);
  }

  STDMETHODIMP SetElementValue(DISPID dispid, DWORD cookie, VARIANT value) override {
    return IsGrid(dispid) ? WallWrapper::SetElementValue(dispid, cookie, value) : S_OK;
  }

  STDMETHODIMP GetElementStrings(DISPID dispid, CALPOLESTR* texts, CADWORD* cookies) override {
    if (texts && cookies && IsGrid(dispid)) RETURN_IF_FAILED(TryToOpen());
    return WallWrapper::GetElementStrings(dispid, texts, cookies);
  }

  STDMETHODIMP GetElementGrouping(DISPID dispid, short* size) override {
    if (size) RETURN_IF_FAILED(TryToOpen());
    return WallWrapper::GetElementGrouping(dispid, size);
  }

  static Palette Describe() {
    const auto energy = ShownWhen(HasEnergyGroup);
    const Rows rows = {
        {dispid::kScale, kGeneral},
        {1, kGeneral, L"布局转角"},
        {22, kData, L"墙高"},
        {23, kData, L"墙长度"},
        {24, kData, L"标高"},
        {26, kData, L"半径", ShownWhen(IsArc)},
        {5, kCurtainGrid, L"行数"},
        {6, kCurtainGrid, L"列数"},
        {19, kCurtainGrid, L"行均分", CurtainYesNoTexts},
        {9, kCurtainGrid, L"列均分", CurtainYesNoTexts},
        {kRowHeight, kCurtainGrid, L"行号", ExpandedAs(kCurtainRows), ShownUnless(Has(kEqualRows))},
        {kColWidth, kCurtainGrid, L"列号", ExpandedAs(kCurtainColumns), ShownUnless(Has(kEqualColumns))},
        {10, kMullions, L"横梁截面宽"},
        {11, kMullions, L"横梁截面长"},
        {12, kMullions, L"立柱截面宽"},
        {13, kMullions, L"立柱截面长"},
        {15, kMullions, L"横梁隐藏", CurtainYesNoTexts},
        {16, kMullions, L"立柱隐藏", CurtainYesNoTexts},
        {14, kMullions, L"基线位置", CurtainBasePosTexts},
        {17, kMullions, L"玻璃偏移", ShownUnless(Has(kMullionsHidden))},
        {18, kMullions, L"横梁偏移", ShownUnless(Has(kTransomsHidden))},
        {25, kAppearance, L"墙体外形"},
        {7, kAppearance, L"置顶框", CurtainFrameTexts},
        {8, kAppearance, L"置底框", CurtainFrameTexts},
        {2, kInnerLayers, L"玻璃图层"},
        {3, kInnerLayers, L"横梁图层"},
        {4, kInnerLayers, L"立柱图层"},
        {100, kEnergy, L"构造类型", Constructions(WallTable), energy},
        {101, kEnergy, L"窗墙面积比", energy},
        {102, kEnergy, L"平均传热系数", energy},
        {103, kEnergy, L"热惰性指标", energy},
        {104, kEnergy, L"墙类型", WallEnUsageTexts, energy},
        {105, kEnergy, L"内外特征", WallIOFeatureTexts, energy},
        {106, kData, L"左侧宽"},
        {107, kData, L"右侧宽"},
        {108, kAppearance, L"平面显示", CurtainPlaneDisplayTexts},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
    };
    const PaletteSettings settings = {
        .shown = {.otherwise = Fallback::kNotImplemented, .opens = Opens::kFirst, .unopenable = E_ACCESSDENIED},
        .elements = ElementValueIgnored,
    };
    return {L"玻璃幕墙", rows, settings};
  }

 private:
  static bool IsGrid(DISPID dispid) { return dispid == kRowHeight || dispid == kColWidth; }

  HRESULT TryToOpen() {
    return Read([](const Entity& /*wall*/) {});
  }
};

OBJECT_ENTRY(ComCurtainWall, CComCurtainWall);

}  // namespace orvane
