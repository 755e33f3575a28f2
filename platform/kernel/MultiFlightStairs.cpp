#include "kernel/MultiFlightStairs.h"

KERNEL_ENTITY(TDbParallelStair, TDbEntity, ComParallelStair);
KERNEL_ENTITY(TDbCornerStair, TDbEntity, ComCornerStair);
KERNEL_ENTITY(TDbDoubleMulStair, TDbEntity, ComDoubleMulStair);
KERNEL_ENTITY(TDbRectStair, TDbEntity, ComRectStair);
KERNEL_ENTITY(TDbScissorsStair, TDbEntity, ComScissorsStair);
KERNEL_ENTITY(TDbTriangleStair, TDbEntity, ComTriangleStair);
KERNEL_ENTITY(TDbRectCornerStair, TDbEntity, ComRectCornerStair);

void TDbRectStair::SetDefaultSectPos() {
  assertWriteEnabled();
  sectionEnds = {1, 1};
}

void TDbWellStair::SetOption(std::uint32_t bit, int on) {
  assertWriteEnabled();
  StairOptionFlags = on ? StairOptionFlags | bit : StairOptionFlags & ~bit;
}
