// A hole in a structural slab (板洞).
#include "structure/StructureFamily.h"

namespace orvane {
namespace {

enum Shape { kUnstated = -1, kRectangle = 1, kCircle = 3 };

constexpr Choices kShapes{{L"矩形洞", kRectangle}, {L"圆洞", kCircle}};

// A hole without a stored shape reads as a rectangle, yet shows the sizes of both shapes.
constexpr auto HiddenFor(Shape shape) {
  return ShownWhen(
      [shape](const TDbStruSlabHole& hole) { return Keyed<int>(L"SecTyp", kUnstated).Get(hole) != shape; });
}

}  // namespace

class CComStruSlabHole : public StructureWrapper<IComStruSlabHole, TDbStruSlabHole> {
 public:
  READONLY(SlabHoleType, Choice(kShapes, Keyed<int>(L"SecTyp", kRectangle)));
  PROPERTY(SlabHoleWidth, KeyedLength(L"B"));
  PROPERTY(SlabHoleHeight, KeyedLength(L"H"));
  PROPERTY(SlabHoleAngle, Angle(Keyed<double>(L"Angle")));
  PROPERTY(SlabHoleDiam, SlabHoleWidthForm());
  PROPERTY(SlabHoleElevation, Number(ZOf(Keyed<TADSGePoint3d>(L"Pos"))));

  static Palette Describe() {
    const Rows rows = {
        {5, kData, L"类型"},
        {6, kData, L"横向", HiddenFor(kCircle)},
        {7, kData, L"纵向", HiddenFor(kCircle)},
        {8, kData, L"转角", HiddenFor(kCircle)},
        {9, kData, L"直径", HiddenFor(kRectangle)},
        {10, kData, L"底高"},
    };
    return DescribeAs(L"板洞", rows, {.lists = DefaultGetPredefinedStrings, .shown = kShownByKind});
  }
};

OBJECT_ENTRY(ComStruSlabHole, CComStruSlabHole);

}  // namespace orvane
