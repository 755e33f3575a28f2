// The two-flight stair, declared in its header.
#include "stairs/ComRectStair.h"

namespace orvane {

OBJECT_ENTRY(ComRectStair, CComRectStair);

}  // namespace orvane
