// The column (柱).
#include "common/EntityWrapper.h"
#include "typelib/walls.h"
#include "walls/ColumnSection.h"

namespace orvane {
namespace {

using namespace column;
using Shape = TColumnData::TSectionShape;

// ---- Shape

constexpr Choices kShapes{
    {L"矩形", Shape::kRectangle, 7},       {L"圆形", Shape::kCircle, 6},      {L"正三角形", Shape::kTriangle, 5},
    {L"正五边形", Shape::kPentagon, 4},    {L"正六边形", Shape::kHexagon, 3}, {L"正八边形", Shape::kOctagon, 2},
    {L"正十二边形", Shape::kDodecagon, 1}, {L"异形柱", Shape::kIrregular, 0}, OtherText(L"异形柱"),
};

bool IsIrregular(const TDbColumn& column) { return column.GetSectionShape() == Shape::kIrregular; }
bool IsRectangle(const TDbColumn& column) { return column.GetSectionShape() == Shape::kRectangle; }
// True for the circle and the polygons, but also for an I-section, whose diameter is simply its
// width.
bool HasDiameter(const TDbColumn& column) { return !IsIrregular(column) && !IsRectangle(column); }

// The palette offers another regular shape only for a section that is as wide as it is deep.
Choices ShapesFor(const TDbColumn& column) {
  constexpr double kSquareSlack = 1e-6;
  if (IsIrregular(column)) return {{L"异形柱", Shape::kIrregular}};
  if (column.GetSectionShape() == Shape::kISection) return {{L"工字形", Shape::kISection}};
  // A change of shape starts from the width alone, so a 400 by 600 rectangle would turn into a
  // circle of 400 and lose its depth. It is offered only the rectangle and the irregular shape,
  // while a 400 by 400 one gets the full list.
  if (IsRectangle(column) && std::abs(GetWidth(column) - GetDepth(column)) > kSquareSlack) {
    return {{L"矩形", Shape::kRectangle, 1}, {L"异形柱", Shape::kIrregular, 0}};
  }
  return kShapes;
}

const wchar_t* GetShapeText(const TDbColumn& column) {
  // The irregular shape gets the text that kShapes has for it, so that the value shown is also one
  // in the list. Other shapes keep the kernel's text.
  return IsIrregular(column) ? L"异形柱" : column.GetSectionShapeText();
}

// The result of Find is used without a null test, so kShapes has to keep its OtherText row for
// texts that are not listed.
Shape ShapeOf(TextView text) { return static_cast<Shape>(kShapes.Find(text)->code); }
// Guard and setter translate the text in the same way, so the shape that is checked is the shape
// that is set.
HRESULT CheckShapeText(const TDbColumn& column, TextView text) { return CheckShape(column, ShapeOf(text)); }
void SetShapeText(TDbColumn& column, TextView text) { SetShape(column, ShapeOf(text)); }

// The guard gets the angle in degrees, as typed, while the section's rotation is in radians: 90 is
// checked as 1.5708.
HRESULT CheckDegrees(const TDbColumn& column, double degrees) { return CheckRotation(column, ToRadians(degrees)); }

std::wstring GetPerimeter(const TDbColumn& column) {
  // The length of the outline itself, so it holds for irregular sections too. In a millimetre
  // drawing, a 400 by 600 rectangle gives 2000 mm, or 2 m.
  return FormatGeneral(ToMetres(column.GetOutlinePoly().Distance2d()));
}

std::wstring GetSideArea(const TDbColumn& column) {
  // Perimeter times height is an area, hence the power of 2 in the conversion: 2000 mm by 3000 mm
  // is 6,000,000 mm², or 6 m².
  return FormatGeneral(ToMetres(column.GetOutlinePoly().Distance2d() * column.GetHeight(), 2));
}

// ---- Material and type

// Several texts share a code, so the text that was chosen is kept beside the code.
constexpr Choices kMaterials{
    {L"钢筋砼", TColumnData::kConcrete}, {L"混凝土", TColumnData::kConcrete}, {L"砖", TColumnData::kBrick},
    {L"耐火砖", TColumnData::kBrick},    {L"石材", TColumnData::kStone},      {L"毛石", TColumnData::kStone},
    {L"金属", TColumnData::kMetal},
};
constexpr auto kChosenMaterial = XData<CString>(L"K37s5");

CString GetMaterial(const TDbColumn& column) {
  const CString chosen = kChosenMaterial.Get(column);
  // The stored text wins over the kernel's code. The table supplies a text only for a column that
  // has none stored, such as one whose material was never set through SetMaterial.
  return chosen.IsEmpty() ? CString(kMaterials.TextOf(column.GetMaterial()).value) : chosen;
}

void SetMaterial(TDbColumn& column, TextView text) {
  const ChoiceRow* material = kMaterials.Find(text);
  // A text outside the table changes neither the code nor the stored text.
  if (!material) return;
  column.SetMaterial(static_cast<TColumnData::TColumnMaterial>(material->code));
  // Code and text have to be written together. GetMaterial prefers the text, so it would go on
  // showing the old material if only the code changed.
  kChosenMaterial.Set(column, material->text);
}

enum Type { kOrdinary, kConstructional, kShort };

constexpr Choices kTypes{{L"普通柱", kOrdinary},
                         {L"构造柱", kConstructional},
                         {L"矮柱", kShort},
                         OtherText(L"普通柱"),
                         OtherCookie(L"矮柱")};

Type GetType(const TDbColumn& column) {
  // The type is not stored as such but read from two flags. The constructional flag is tested
  // first and decides where both are set.
  return column.IsFortifyColumn() ? kConstructional : column.IsShortColumn() ? kShort : kOrdinary;
}

void SetType(TDbColumn& column, Type type) {
  if (type == kConstructional) return column.SetFortifyColumn(1);
  if (type == kShort) return column.SetShortColumn(1);
  // An ordinary column is one with neither flag, so both have to be cleared.
  column.SetShortColumn(0);
  column.SetFortifyColumn(0);
}

// ---- Faces, insulation and fill

constexpr Choices kPresence = OffOn(L"无", L"有").With(OtherText(L"有"));
constexpr Choices kFillStates{{L"随按钮", 0}, {L"填实", 1}, {L"空心", 2}};    // as the toolbar has it, solid, hollow
constexpr Choices kBoldStates{{L"随按钮", 0}, {L"加粗", 1}, {L"不加粗", 2}};  // as the toolbar has it, bold, not bold

// The two faces are separate bits of one flag word; with both set, it contains 0x0006.
constexpr auto kTopFace = Bit(0x0002, &TDbColumn::GetColumnFlag, &TDbColumn::SetColumnFlag);
constexpr auto kBottomFace = Bit(0x0004, &TDbColumn::GetColumnFlag, &TDbColumn::SetColumnFlag);

void SetInsulated(TDbColumn& column, bool on) {
  // The layer has to be there before the insulation is switched on. A layer that was already
  // chosen is kept, and switching off leaves it in place for the next time.
  if (on && !column.GetInsulateLayerId().isValid()) column.SetInsulateLayerId(KernelLayer(LAY_SURFACE));
  column.SetInsulateOnColumn(on);
}

// From 0 to 500 drawing units, whatever the unit.
bool OutsideInsulationRange(double thickness) {
  constexpr double kThickest = 500, kSlack = 0.01;
  // The slack lets rounding at either end pass: -0.005 and 500.005 are accepted, while -0.02 and
  // 500.02 are not.
  return thickness <= -kSlack || thickness - kThickest >= kSlack;
}

// The walls that meet the column follow it once it is closed.
constexpr auto UpdatingCorners(auto form) { return form.OnceClosed(QuorixCmdReactor::UpdateCorners); }

}  // namespace

// Offers a column to the property palette. Sizes, rotation and shape go through the section
// functions, which build a new outline, and each has a guard that tests the new section
// beforehand. Properties that can alter how walls join the column are wrapped in UpdatingCorners;
// elevation, height and layers are not.
class CComColumn : public EntityWrapper<IComColumn, TDbColumn> {
 public:
  PROPERTY(Elevation, Number(&TDbColumn::GetElevation, &TDbColumn::SetElevation));
  PROPERTY(Height, Number(&TDbColumn::GetHeight, &TDbColumn::SetHeight));
  // The getter and the setter work in radians, and only the guard takes degrees.
  PROPERTY(Rotation, UpdatingCorners(Angle(&TDbColumn::GetRotation, SetRotation).Checking(CheckDegrees)));
  PROPERTY(Width, UpdatingCorners(Number(GetWidth, SetWidth).Checking(CheckWidth)));
  PROPERTY(Deep, UpdatingCorners(Number(GetDepth, SetDepth).Checking(CheckDepth)));
  PROPERTY(Diameter, UpdatingCorners(Number(GetDiameter, SetDiameter).Checking(CheckDiameter)));
  // A polygon's width is its side, so this is the Width property under a second name, with the
  // same guard and corner update.
  PROPERTY(SideLength, WidthForm());
  READONLY(SectionArea, SquareMetres(&TDbColumn::GetSectionArea));
  READONLY(SectionPerimeter, Text(GetPerimeter));
  READONLY(SideArea, Text(GetSideArea));
  READONLY(Volume, CubicMetres(&TDbColumn::GetVolume));
  // For an irregular or an I-section the guard answers kIgnored, whatever text is chosen, so the
  // section keeps its shape.
  PROPERTY(SectionShapeText, UpdatingCorners(Text(GetShapeText, SetShapeText).Checking(CheckShapeText)));
  PROPERTY(TopFace, Choice(kPresence, kTopFace));
  PROPERTY(BottomFace, Choice(kPresence, kBottomFace));
  PROPERTY(HatchLayer, Layer(&TDbColumn::GetLayerHatch2d, &TDbColumn::SetLayerHatch2d).UnderLock());
  PROPERTY(LayoutRotation, LayoutRotation());
  PROPERTY(Scale, Scale());
  PROPERTY(Type, UpdatingCorners(Choice(kTypes, GetType, SetType)));
  // There is no guard, because SetMaterial itself passes over a text that it does not know.
  PROPERTY(Style, UpdatingCorners(Text(GetMaterial, SetMaterial)));
  PROPERTY(ShadowType, ShadowType());
  PROPERTY(Insulate, UpdatingCorners(Choice(kPresence, &TDbColumn::IsInsulateOnColumn, SetInsulated)));
  PROPERTY(InsulateThick, UpdatingCorners(Number(&TDbColumn::GetInsulateThick, &TDbColumn::SetInsulateThick))
                              .Ignoring(AfterOpen(OutsideInsulationRange)));
  PROPERTY(InsulateLayer, Layer(&TDbColumn::GetInsulateLayerId, &TDbColumn::SetInsulateLayerId).UnderLock());
  // The number, the fill state and the bold state are kept as extended data on the entity, not in
  // members of the column. The keys must stay as they are, or values in existing drawings would no
  // longer be found.
  PROPERTY(ColumnNumber, Text(XData<CString>(L"CellNo")));
  PROPERTY(ColumnIsHatch, Choice(kFillStates, XData<int>(L"Hatch")));
  PROPERTY(ColumnIsOverThick, Choice(kBoldStates, XData<int>(L"LnWght")));

  static Palette Describe() {
    // The conditions make the size rows fit the shape: width and depth for a rectangle, diameter
    // for a circle, diameter and side for a polygon, and none of them for an irregular section.
    const Rows rows = {
        {1, kData, L"标高"},
        {2, kData, L"柱子高度"},
        {3, kData, L"旋转角度", ShownUnless(IsIrregular)},
        {4, kMisc, L"用途", kTypes},
        {5, kData, L"截面宽", ShownWhen(IsRectangle)},
        {6, kData, L"截面深", ShownWhen(IsRectangle)},
        {7, kData, L"直径", ShownWhen(HasDiameter)},
        {8, kData, L"边长", ShownWhen(IsPolygon)},
        {9, kData, L"截面积"},
        {10, kData, L"截面周长"},
        {11, kData, L"侧面积"},
        {12, kData, L"体积"},
        {13, kAppearance, L"截面形状", ListedBy(ShapesFor), EditableUnless(IsIrregular)},
        {14, kMisc, L"材料", kMaterials, EditableUnless(&TDbColumn::IsShortColumn)},
        {15, kAppearance, L"顶面", kPresence},
        {16, kAppearance, L"底面", kPresence},
        {17, kInnerLayers, L"填充图层"},
        {18, kGeneral, L"布局转角"},
        {19, kMisc, L"保温层", kPresence},
        {20, kMisc, L"保温层厚", ShownWhen(&TDbColumn::IsInsulateOnColumn)},
        {21, kInnerLayers, L"保温图层"},
        {dispid::kScale, kGeneral},
        {22, kMisc, L"柱子编号", kHidden},
        {24, kMisc, L"填充状态", kFillStates, kHidden},
        {25, kMisc, L"加粗状态", kBoldStates, kHidden},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
    };
    const PaletteSettings settings = {
        .lists = {.unopenable = E_NOTIMPL},
        .editable = {.otherwise = Fallback::kNotImplemented},
        .shown = {.otherwise = Fallback::kNotImplemented, .opens = Opens::kFirst},
    };
    return {L"柱", rows, settings};
  }
};

OBJECT_ENTRY(ComColumn, CComColumn);

}  // namespace orvane
