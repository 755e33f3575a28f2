// The in-place annotation (原位标注). It has no properties of its own.
#include "structure/StructureFamily.h"

namespace orvane {

class CComStruSymbInsitu : public StructureWrapper<IComStruSymbInsitu, TDbStruSymbInsitu> {
 public:
  static Palette Describe() { return DescribeAs(L"原位标注", {}); }
};

OBJECT_ENTRY(ComStruSymbInsitu, CComStruSymbInsitu);

}  // namespace orvane
