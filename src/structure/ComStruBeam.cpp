// The structural beam (梁), with a rectangular or an I-section.
#include "structure/StructureFamily.h"

namespace orvane {
namespace {

enum Shape { kRectangle = 1, kISection = 2 };

constexpr Choices kShapes{{L"矩形", kRectangle}, {L"工字形", kISection}};
constexpr Choices kAxisForms = OnOff(L"曲梁", L"直梁");                    // curved, straight
constexpr Choices kMaterials{{L"混凝土", 0}, {L"钢", 1}, {L"刚性杆", 2}};  // concrete, steel, rigid bar

constexpr auto kShape = Keyed<int>(L"SecTyp", kRectangle);

bool IsRectangle(const TDbStruBeam& beam) { return kShape.Get(beam) == kRectangle; }

// An axis may bend either way.
bool IsCurved(const TDbStruBeam& beam) { return AboveTolerance(std::abs(Keyed<double>(L"Bulge").Get(beam))); }

// The z of one end of the axis. The kernel wants a copy of it under a key of its own.
constexpr auto TopHeight(const wchar_t* end, const wchar_t* copy) {
  const auto z = ZOf(Keyed<TADSGePoint3d>(end));
  return Number(z.getter, [=](TDbStruBeam& beam, double height) {
    z.Set(beam, height);
    Keyed<double>(copy).Set(beam, height);
  });
}

}  // namespace

class CComStruBeam : public StructureWrapper<IComStruBeam, TDbStruBeam> {
 public:
  READONLY(BeamShape, Choice(kShapes, kShape));
  PROPERTY(BeamHeight, KeyedLength(L"H"));
  PROPERTY(BeamWidth, KeyedLength(L"B"));
  PROPERTY(BeamTotalWidth, BeamWidthForm());
  PROPERTY(BeamTotalHeight, BeamHeightForm());
  // Despite their names, a flange's "height" is its width, and its "width" is its thickness.
  PROPERTY(BeamUpHeight, KeyedLength(L"U"));
  PROPERTY(BeamUpWidth, KeyedLength(L"T"));
  PROPERTY(BeamDownHeight, KeyedLength(L"D"));
  PROPERTY(BeamDownWidth, KeyedLength(L"F"));
  PROPERTY(BeamTopHeight1, TopHeight(L"Start", L"TopE1"));
  PROPERTY(BeamTopHeight2, TopHeight(L"End", L"TopE2"));
  PROPERTY(BeamCorner, Angle(Keyed<double>(L"AxAng")));
  READONLY(BeamIsArc, Choice(kAxisForms, IsCurved));
  PROPERTY(BeamMaterial, Choice(kMaterials, Keyed<int>(L"MatTyp")));
  PROPERTY(BeamNumber, Text(kMemberNumber));

  static Palette Describe() {
    const auto rectangle = ShownWhen(IsRectangle);
    const auto iSection = ShownUnless(IsRectangle);
    const Rows rows = {
        {5, kCrossSection, L"截面高度H", rectangle},
        {6, kCrossSection, L"截面形状"},
        {7, kCrossSection, L"截面宽度B", rectangle},
        {8, kCrossSection, L"上翼缘宽度U", iSection},
        {9, kCrossSection, L"上翼缘厚度T", iSection},
        {10, kCrossSection, L"下翼缘宽度D", iSection},
        {11, kCrossSection, L"下翼缘厚度F", iSection},
        {12, kCrossSection, L"截面总高度H", iSection},
        {13, kCrossSection, L"腹板厚度B", iSection},
        {16, kData, L"顶高1"},
        {17, kData, L"顶高2"},
        {18, kData, L"转角"},
        {14, kMisc, L"梁体外形"},
        {15, kMisc, L"材料", kMaterials},
        {20, kMisc, L"编号"},
    };
    return DescribeAs(L"梁", rows, {.shown = kShownByKind});
  }
};

OBJECT_ENTRY(ComStruBeam, CComStruBeam);

}  // namespace orvane
