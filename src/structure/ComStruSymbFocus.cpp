// The concentrated annotation (集中标注). It has no properties of its own.
#include "structure/StructureFamily.h"

namespace orvane {

class CComStruSymbFocus : public StructureWrapper<IComStruSymbFocus, TDbStruSymbFocus> {
 public:
  static Palette Describe() { return DescribeAs(L"集中标注", {}); }
};

OBJECT_ENTRY(ComStruSymbFocus, CComStruSymbFocus);

}  // namespace orvane
