// The structural floor slab (楼板).
#include "structure/StructureFamily.h"

namespace orvane {
namespace {

constexpr Choices kKinds = OnOff(L"悬挑板", L"普通板");  // cantilever, ordinary

bool IsCantilever(const TDbStruFloorSlab& slab) {
  constexpr int kCantilever = 1;
  return kMemberKind.Get(slab) == kCantilever;
}

}  // namespace

class CComStruFloorSlab : public StructureWrapper<IComStruFloorSlab, TDbStruFloorSlab> {
 public:
  READONLY(FloorSlabType, Choice(kKinds, IsCantilever));
  PROPERTY(FloorSlabNumber, Text(kMemberNumber));
  PROPERTY(FloorSlabThick, KeyedLength(L"Thick"));
  PROPERTY(FloorSlabHeight, KeyedLength(L"UpHigh"));

  static Palette Describe() {
    const Rows rows = {
        {5, kData, L"板厚"},
        {6, kData, L"楼板类型"},
        {7, kData, L"相对标高", ShownUnless(IsCantilever)},
        {8, kData, L"楼板编号", ShownUnless(IsCantilever)},
    };
    return DescribeAs(L"楼板", rows, {.lists = DefaultGetPredefinedStrings, .shown = kShownByKind});
  }
};

OBJECT_ENTRY(ComStruFloorSlab, CComStruFloorSlab);

}  // namespace orvane
