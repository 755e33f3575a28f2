// The node point (节点). In the palette it goes by the beam's type name.
#include "structure/StructureFamily.h"

namespace orvane {

class CComStruNodePoint : public StructureWrapper<IComStruNodePoint, TDbStruNodePoint> {
 public:
  PROPERTY(NodeNumber, Text(Keyed<CString>(L"No")));

  static Palette Describe() { return DescribeAs(L"梁", {{8, kMisc, L"节点编号"}}); }
};

OBJECT_ENTRY(ComStruNodePoint, CComStruNodePoint);

}  // namespace orvane
