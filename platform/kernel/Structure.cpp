#include "kernel/Structure.h"

RX_DEFINE(TDbStruEntityBase, TDbEntity);
KERNEL_ENTITY(TDbStruBeam, TDbStruEntityBase, ComStruBeam);
KERNEL_ENTITY(TDbStruFloorSlab, TDbStruEntityBase, ComStruFloorSlab);
KERNEL_ENTITY(TDbStruSlabHole, TDbStruEntityBase, ComStruSlabHole);
KERNEL_ENTITY(TDbStruNodePoint, TDbStruEntityBase, ComStruNodePoint);
KERNEL_ENTITY(TDbStruBarBase, TDbStruEntityBase, ComStruBarBase);
KERNEL_ENTITY(TDbStruSelfBase, TDbStruEntityBase, ComStruSelfBase);
KERNEL_ENTITY(TDbStruReinBar, TDbStruEntityBase, ComStruReinBar);
KERNEL_ENTITY(TDbStruSymbFocus, TDbStruEntityBase, ComStruSymbFocus);
KERNEL_ENTITY(TDbStruSymbInsitu, TDbStruEntityBase, ComStruSymbInsitu);

TDbStruBeam::TDbStruBeam() {
  SetAt(L"SecTyp", 1);
  SetAt(L"CLab", L"KL1");
  for (const auto& [key, size] :
       {std::pair{L"H", 500}, {L"B", 250}, {L"U", 200}, {L"T", 16}, {L"D", 200}, {L"F", 16}}) {
    SetAt(key, Mm(size));
  }
  SetAt(L"Start", TADSGePoint3d(0, 0, Mm(3000)));
  SetAt(L"End", TADSGePoint3d(Mm(6000), 0, Mm(3000)));
}

TDbStruFloorSlab::TDbStruFloorSlab() {
  SetAt(L"CLab", L"LB1");
  SetAt(L"Thick", Mm(120));
}

TDbStruSlabHole::TDbStruSlabHole() {
  SetAt(L"SecTyp", 1);
  SetAt(L"B", Mm(800));
  SetAt(L"H", Mm(600));
}

TDbStruNodePoint::TDbStruNodePoint() { SetAt(L"No", L"1"); }

TDbStruBarBase::TDbStruBarBase() {
  SetAt(L"CLab", L"TJ1");
  SetAt(L"W", Mm(1200));
}

TDbStruSelfBase::TDbStruSelfBase() {
  SetAt(L"CLab", L"DJ1");
  GetXDataForWrite().SetAt(L"B", Mm(2000));
  GetXDataForWrite().SetAt(L"H", Mm(600));
}
