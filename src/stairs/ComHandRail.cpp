// The handrail (扶手): a section swept along a path.
#include "common/EntityWrapper.h"
#include "common/Vertices.h"
#include "kernel/Stairs.h"
#include "typelib/stairs.h"

namespace orvane {
namespace {

// Named because the property and its palette row must use the same id: CurrentGroup looks up the
// vertex under it.
constexpr DISPID kVertex = 8;

// The second entry is the code that the rail keeps; the third is a separate number that runs the
// other way, 0 going with 2. Do not take one for the other.
constexpr Choices kAlignments{{L"中间对齐", 0, 2}, {L"左边对齐", 1, 1}, {L"右边对齐", 2, 0}};  // centre, left, right
// A rail whose style is none of the three is answered with E_NOTIMPL instead of a text.
constexpr Choices kShapes{{L"方形", TDbHandRail::kSquare, 2},
                          {L"圆形", TDbHandRail::kRound, 1},
                          {L"栏板", TDbHandRail::kPanel, 0},
                          OtherCode(E_NOTIMPL)};

bool IsSquare(const TDbHandRail& rail) { return rail.GetStyle() == TDbHandRail::kSquare; }
// SetStyle also wants an object id. A choice from the list has none to give, so a null id goes in.
void SetShape(TDbHandRail& rail, TDbHandRail::TRailStyle style) { rail.SetStyle(style, AcDbObjectId()); }

std::wstring FormatWithLinearPrecision(double length) {
  constexpr short kUsualDecimals = 4;
  // LUPREC is AutoCAD's number of decimals for lengths; with 4, a thickness of 12.345678 is shown
  // as 12.3457. The constant stands in when the variable cannot be read.
  return FormatFixed(length, SystemVariable(L"LUPREC", kUsualDecimals));
}

std::wstring GetThickness(const TDbHandRail& rail) { return FormatWithLinearPrecision(rail.GetThickness()); }

// Uses the parsed value without its status. The property's ParsedStatus check is what deals with
// text that is no number, so keep the two together.
void SetThickness(TDbHandRail& rail, TextView text) { rail.SetThickness(ParseNumber(text).value); }

}  // namespace

class CComHandRail : public EntityWrapper<IComHandRail, TDbHandRail> {
 public:
  PROPERTY(Scale, Scale());
  PROPERTY(LayoutRotation, LayoutRotation().EvenIfErased());
  PROPERTY(ViewType, ViewType<TDbHandRail>());
  PROPERTY(Height, Number(&TDbHandRail::GetHeight, &TDbHandRail::SetHeight));
  PROPERTY(Thickness, Text(GetThickness, SetThickness).Checking(AfterOpen(ParsedStatus)));
  PROPERTY(Width, Number(&TDbHandRail::GetWidth, &TDbHandRail::SetWidth));
  PROPERTY(Vertex, VertexAt(CurrentGroup(kVertex)));
  PROPERTY(Alignment, Choice(kAlignments, &TDbHandRail::GetAlignment, &TDbHandRail::SetAlignment));
  PROPERTY(Shape, Choice(kShapes, &TDbHandRail::GetStyle, SetShape));
  PROPERTY(ShadowType, ShadowType());

  static Palette Describe() {
    const Rows rows = {
        {dispid::kScale, kGeneral},
        {10, kGeneral, L"布局转角"},
        {3, kGeneral, L"视图控制", ViewTypeTexts},
        {1, kData, L"高度"},
        {7, kData, L"厚度", EditableWhen(IsSquare)},
        {2, kData, L"扶手宽度"},
        {kVertex, kGeometry, L"顶点", ExpandedAs(PathVertices{})},
        {5, kMisc, L"对齐方式", kAlignments},
        {6, kMisc, L"形状", kShapes},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
    };
    // A rail that cannot be opened is answered with E_ACCESSDENIED when the palette asks whether a
    // row is editable.
    const PaletteSettings settings = {
        .editable = {.opens = Opens::kFirst, .unopenable = E_ACCESSDENIED},
        .elements = ElementValueIgnored,
    };
    return {L"扶手", rows, settings};
  }
};

OBJECT_ENTRY(ComHandRail, CComHandRail);

}  // namespace orvane
