// What the kernel's entities have in common, and the means to declare one in a line per field.
#pragma once

#include <variant>

#include "kernel/Geometry.h"
#include "kernel/Services.h"

// A value with its getter and its setter. The setter insists on the right to write.
#define FIELD_AS(Type, Getter, Setter, ...) \
 private:                                   \
  Type Getter##_ = __VA_ARGS__;             \
                                            \
 public:                                    \
  Type Getter() const { return Getter##_; } \
  void Setter(Type value) {                 \
    assertWriteEnabled();                   \
    Getter##_ = value;                      \
  }

#define FIELD(Type, Name, ...) FIELD_AS(Type, Get##Name, Set##Name, __VA_ARGS__)

// A piece with fields that does not know its entity. Either it is a copy, or the writer tells the entity first.
class TEntityPart {
 protected:
  static void assertWriteEnabled() {}
};

// A length that grows with its entity's scale. It reads back exactly at the scale at which it was given.
struct TScaledSize {
  double At(double wanted) const { return wanted == scale || scale == 0 ? length : length * wanted / scale; }

  double length;
  double scale = 1;
};

// The last argument of an accessor of such a length: as it measures in the drawing, or as plotted.
inline constexpr int kInDrawing = 0, kOnPaper = 1;

// Such a length, read and written either as plotted or as it measures in the drawing. The default is as plotted.
#define SCALED_FIELD(Name, plotted)                                                          \
 private:                                                                                    \
  TScaledSize Get##Name##_{plotted};                                                         \
                                                                                             \
 public:                                                                                     \
  double Get##Name(int onPaper) const { return Get##Name##_.At(onPaper ? 1 : GetPScale()); } \
  void Set##Name(double length, int onPaper) {                                               \
    assertWriteEnabled();                                                                    \
    Get##Name##_ = {length, onPaper ? 1 : GetPScale()};                                      \
  }

// In the family's source file: the run-time class of an entity, and the coclass that serves it.
#define KERNEL_ENTITY(Class, Parent, Coclass) \
  RX_DEFINE(Class, Parent, "Orvane." #Coclass, []() -> AcDbEntity* { return new Class; })

// For the defaults of a new entity: so many millimetres in the units of the current drawing, and its text style.
double Mm(double millimetres);
AcDbObjectId StandardTextStyle();

// Values filed under keys. A read that finds no value of its kind leaves the caller's value alone.
template <class... Kinds>
class TKeyedValues {
 public:
  template <class Value>
  bool GetAt(const wchar_t* key, Value& value) const {
    const auto found = values_.find(key);
    const Value* held = found == values_.end() ? nullptr : std::get_if<Value>(&found->second);
    if (held) value = *held;
    return held != nullptr;
  }

  void SetAt(const wchar_t* key, std::variant<Kinds...> value) { values_[key] = std::move(value); }

 private:
  std::map<std::wstring, std::variant<Kinds...>> values_;
};

using TDbXDataMap = TKeyedValues<int, double, CString>;

class TEntityBase : public AcDbEntity {
  FIELD(double, PScale, Mm(100));
  FIELD(double, LayoutRotation, 0);

  // The path or the boundary, as seen along `direction`. This kernel has only the plan view. An entity may answer with
  // its own normal in `direction`.
  virtual void GetOutline(TGGePoly2D& outline, AcGeVector3d& direction) const;
  virtual void SetOutline(const TGGePoly2D& outline, const AcGeVector3d& direction);

  // The layer on which the kernel would put the entity as it now is.
  virtual const wchar_t* GetStandardLayerName() const { return L"0"; }

  const TDbXDataMap& GetXData() const { return xdata_; }
  TDbXDataMap& GetXDataForWrite();

  // Ends a change. The entity stays open in the database.
  void Close();

 protected:
  TGGePoly2D outline_;

 private:
  TDbXDataMap xdata_;
};

class TDbEntity : public TEntityBase {
  RX_DECLARE();

  // Gives a new entity to the current space of the working database. With the null id it is still the caller's.
  AcDbObjectId AddToCSpace(int thenClose);
};

// An entity along a polyline. A new one's path is level and open, with three points.
class TDbPathEntity : public TDbEntity {
 public:
  TDbPathEntity();

  double GetSweepAngleAt(int vertex) const;
  void SetSweepAngleAt(int vertex, double angle);
  double GetElevationAt(int vertex) const { return outline_[vertex] ? outline_[vertex]->z : 0; }
  double GetPathLength() const { return outline_.Distance2d(); }
};

class TDbPolyCurveEnt : public TDbPathEntity {
  RX_DECLARE();

  AcGeVector3d GetNormal() const { return AcGeVector3d::kZAxis; }
};

class TDbPolyPathEnt : public TDbPathEntity {
  RX_DECLARE();

  TADSGePoint3d GetNormal() const { return AcGeVector3d::kZAxis; }
};

// A drawing's own defaults. A drawing need not have any.
class TDbConfig : public AcDbObject {
  RX_DECLARE();

  FIELD(double, AxisLabelTextRatio, 1);
  FIELD_AS(int, IsProWinSlabInsu, SetProWinSlabInsu, 1);  // the baffles of bay windows are insulated

  std::uint8_t circleTextStyle = 0;
  double eleTriangleSize = 3, eleDotSize = 2;  // of elevation marks, as plotted
  double text2BaseRatio = 0.3;
};

// The drawing's configuration, opened, for the caller to close; null when it has none.
TDbConfig* GetDwgGlobal(AcDb::OpenMode mode, AcDbDatabase* database);
