// The apron (散水): a strip along a path, with a width for each segment.
#include "common/EntityWrapper.h"
#include "common/Vertices.h"
#include "kernel/Walls.h"
#include "typelib/walls.h"

namespace orvane {
namespace {

constexpr DISPID kVertex = 6;

// Returned by value, so a change to the path reaches the apron only when it is handed back through
// SetOutline.
TGGePoly2D PathOf(const TDbApron& apron) { return OutlineOf(apron, apron.GetNormal()); }

// The elevation at index 0 stands for the whole path, which SetElevation puts at a single
// elevation.
double GetElevation(const TDbApron& apron) { return apron.GetElevationAt(0); }

void SetElevation(TDbApron& apron, double elevation) {
  TGGePoly2D path = PathOf(apron);
  path.SetElevation(elevation);
  apron.SetOutline(path, apron.GetNormal());
}

bool IsClosed(const TDbApron& apron) { return PathOf(apron).IsClosed(); }
// One segment cannot enclose an area. The same test decides whether CloseFlag accepts a change and
// whether its row can be edited.
bool CanBeClosed(const TDbApron& apron) { return PathOf(apron).TotalSegments() != 1; }

void SetClosed(TDbApron& apron, bool closed) {
  TGGePoly2D path = PathOf(apron);
  path.SetFlag(closed);
  apron.SetOutline(path, apron.GetNormal());
}

// Empty unless all segments have the same width.
std::wstring GetCommonWidth(const TDbApron& apron) {
  // Each width is compared exactly with the first: 600, 600, 900 gives an empty text, and 600,
  // 600, 600 gives 600.00. An apron without segments gives an empty text as well.
  for (int segment = 1; segment < apron.GetDistNum(); ++segment) {
    if (apron.GetDistAt(segment) != apron.GetDistAt(0)) return {};
  }
  return apron.GetDistNum() > 0 ? FormatFixed(apron.GetDistAt(0), 2) : L"";
}

// A width is digits and points, with at most a minus sign before them.
bool IsNoWidth(TextView text) {
  // This looks at the characters only. "-12.5" passes and "1e3" does not, but "1.2.3" and a lone
  // "-" pass too and are left to ParsedStatus.
  return text.empty() || text.find_first_not_of(L"0123456789.", text.starts_with(L'-') ? 1 : 0) != text.npos;
}

void SetCommonWidth(TDbApron& apron, TextView text) {
  constexpr int kAllSegments = -1;
  // The parse status is not looked at here, because Dists has the text checked by ParsedStatus.
  apron.SetAllDists(ParseNumber(text).value, kAllSegments);
}

}  // namespace

class CComApron : public EntityWrapper<IComApron, TDbApron> {
 public:
  PROPERTY(Scale, Scale());
  PROPERTY(LayoutRotation, LayoutRotation().EvenIfErased());
  PROPERTY(InHeight, Number(&TDbApron::GetInHeight, &TDbApron::SetInHeight));
  PROPERTY(OutHeight, Number(&TDbApron::GetOutHeight, &TDbApron::SetOutHeight));
  PROPERTY(Elev, Number(GetElevation, SetElevation));
  READONLY(PathLength, NumberAsText(2, &TDbApron::GetPathLength));
  // Reading gives an empty text for mixed widths, and IsNoWidth ignores an empty text, so writing
  // back what was read does not level the widths.
  PROPERTY(Dists, Text(GetCommonWidth, SetCommonWidth).Ignoring(IsNoWidth).Checking(AfterOpen(ParsedStatus)));
  READONLY(SideArea, SquareMetres(&TDbApron::GetSideArea));
  READONLY(Volume, CubicMetres(&TDbApron::GetVolume));
  PROPERTY(CloseFlag, Choice(kYesNo, IsClosed, SetClosed).Ignoring(While(std::not_fn(CanBeClosed))));
  // The id ties this property to the vertex row in Describe, so both use the one constant.
  PROPERTY(Vertex, VertexAt(CurrentGroup(kVertex)));

  static Palette Describe() {
    const Rows rows = {
        {dispid::kScale, kGeneral},
        {9, kGeneral, L"布局转角"},
        {7, kData, L"内侧高度"},
        {8, kData, L"外侧高度"},
        {1, kData, L"标高"},
        {2, kData, L"长度"},
        {10, kData, L"全局宽度"},
        {3, kData, L"侧面面积"},
        {5, kData, L"体积"},
        {kVertex, kGeometry, L"顶点", ExpandedAs(PathVertices{.coordinates = 2})},
        {4, kMisc, L"是否闭合", kYesNo, EditableWhen(OrFallback(CanBeClosed))},
    };
    return {L"散水", rows, {.lists = {.offersShadowTypes = false}, .elements = ElementValueIgnored}};
  }
};

OBJECT_ENTRY(ComApron, CComApron);

}  // namespace orvane
