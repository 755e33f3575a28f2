// The isolated footing (独基). Its sizes are extended data, not values of the keyed store.
#include "structure/StructureFamily.h"

namespace orvane {

class CComStruSelfBase : public StructureWrapper<IComStruSelfBase, TDbStruSelfBase> {
 public:
  PROPERTY(BaseNumber, Text(kMemberNumber));
  PROPERTY(BaseWidth, Number(XData<double>(L"B")));
  PROPERTY(BaseHeight, Number(XData<double>(L"H")));

  static Palette Describe() {
    return DescribeAs(L"独基", {{8, kMisc, L"独基编号"}, {9, kMisc, L"独基宽度"}, {10, kMisc, L"独基高度"}});
  }
};

OBJECT_ENTRY(ComStruSelfBase, CComStruSelfBase);

}  // namespace orvane
