#include "kernel/Stairs.h"

KERNEL_ENTITY(TDbAscent, TDbEntity, ComAscent);
KERNEL_ENTITY(TDbStep, TDbEntity, ComStep);
KERNEL_ENTITY(TDbHandRail, TDbPolyPathEnt, ComHandRail);
KERNEL_ENTITY(TDbRail, TDbEntity, ComRail);

void TDbAscent::SetAlignment(int side, int on) {
  assertWriteEnabled();
  aligned_.at(side) = on;
}

void TDbHandRail::SetStyle(TRailStyle style, AcDbObjectId /*section*/) {
  assertWriteEnabled();
  style_ = style;
}
