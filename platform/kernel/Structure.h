// Structural objects.
#pragma once

#include <array>

#include "kernel/Entity.h"

struct THookRecord {
  std::array<double, 3> values{};
  int kind = 0;
};

// Keeps its values under keys, which are compared exactly. The extended data is a separate map.
class TDbStruEntityBase : public TDbEntity {
  RX_DECLARE();

  using Store = TKeyedValues<int, double, CString, TADSGePoint3d, THookRecord>;

  bool GetAt(const wchar_t* key, auto& value) const { return store.GetAt(key, value); }
  void SetAt(const wchar_t* key, const auto& value) {
    assertWriteEnabled();
    store.SetAt(key, value);
  }

  Store store;
};

class TDbStruBeam : public TDbStruEntityBase {
  RX_DECLARE();

  TDbStruBeam();
};

class TDbStruFloorSlab : public TDbStruEntityBase {
  RX_DECLARE();

  TDbStruFloorSlab();
};

class TDbStruSlabHole : public TDbStruEntityBase {
  RX_DECLARE();

  TDbStruSlabHole();
};

class TDbStruNodePoint : public TDbStruEntityBase {
  RX_DECLARE();

  TDbStruNodePoint();
};

class TDbStruBarBase : public TDbStruEntityBase {
  RX_DECLARE();

  TDbStruBarBase();
};

class TDbStruSelfBase : public TDbStruEntityBase {
  RX_DECLARE();

  TDbStruSelfBase();
};

// A new bar has no hook records.
class TDbStruReinBar : public TDbStruEntityBase {
  RX_DECLARE();

  FIELD(double, Width, Mm(12));
  FIELD(double, LenS, Mm(120));
  FIELD(double, LenO, Mm(60));
  FIELD(double, LenB, Mm(36));
  FIELD(double, DiaB, Mm(30));
};

class TDbStruSymbFocus : public TDbStruEntityBase {
  RX_DECLARE();
};

class TDbStruSymbInsitu : public TDbStruEntityBase {
  RX_DECLARE();
};
