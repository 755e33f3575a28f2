// The strip footing (条基).
#include "structure/StructureFamily.h"

namespace orvane {

class CComStruBarBase : public StructureWrapper<IComStruBarBase, TDbStruBarBase> {
 public:
  PROPERTY(BaseNumber, Text(kMemberNumber));
  PROPERTY(BaseWidth, KeyedLength(L"W"));

  static Palette Describe() { return DescribeAs(L"条基", {{8, kMisc, L"条基编号"}, {9, kMisc, L"条基宽度"}}); }
};

OBJECT_ENTRY(ComStruBarBase, CComStruBarBase);

}  // namespace orvane
