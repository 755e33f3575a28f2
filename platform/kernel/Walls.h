// Walls, columns, rooms and slabs.
#pragma once

#include <array>

#include "kernel/Entity.h"

// The wall's data is at the same time its centre line.
class TWallData : public TDbEntity, public TGGeCurveSegment {
 public:
  enum Side { kLeft, kRight };
  enum End { kStart, kEnd };
  enum UsageFlag : int { kOrdinary = 0, kSanitaryPartition = 1, kVirtual = 3, kLow = 4 };
  enum TWallStyle : int {
    kPlasterboard = 10,
    kInfill = 30,
    kAeratedBlock = 31,
    kHollowBrick = 32,
    kBrick = 40,
    kStone = 50,
    kConcrete = 60,
  };

  TWallData() : TGGeCurveSegment({0, 0}, {Mm(4000), 0}) {}

  FIELD(double, Elevation, 0);
  FIELD(TWallStyle, Style, kBrick);
  FIELD(UsageFlag, UsageFlag, kOrdinary);
  FIELD(int, WallFlag, 0x80);
  FIELD_AS(int, HasTop, SetTop, 1);
  FIELD_AS(int, HasBottom, SetBottom, 1);
  FIELD_AS(int, HasInsulateEnd, SetInsulateEnd, 0);
  FIELD_AS(int, HasInsulateCap, SetInsulateCap, 0);

  // The kernel refuses a negative width, and a height that is not positive.
  double GetWidth(int side = -1) const {
    return side == kLeft || side == kRight ? width_[side] : width_[0] + width_[1];
  }
  Acad::ErrorStatus SetWidth(int side, double width) { return Store(width_.at(side), width, width >= 0); }
  double GetHeight() const { return height_; }
  Acad::ErrorStatus SetHeight(double height) { return Store(height_, height, height > 0); }
  void SetBulge(double angle) override;

  int IsInsulateOnSide(int side) const { return insulated_.at(side); }
  void SetInsulateOnSide(int side, int on) { Store(insulated_.at(side), on); }
  double GetInsulateThick(int side) const { return insulation_.at(side); }
  void SetInsulateThick(double thickness, int side) { Store(insulation_.at(side), thickness); }

  int IsExternal() const { return outerSides_ != 0; }
  int IsExternal(int side) const { return outerSides_ >> side & 1; }
  int IsTermAt(int end) const { return freeEnds.at(end); }

  std::array<bool, 2> freeEnds = {true, true};

 protected:
  template <class Value>
  Acad::ErrorStatus Store(Value& field, Value value, bool accepted = true) {
    if (!accepted) return Acad::eInvalidInput;
    assertWriteEnabled();
    field = value;
    return Acad::eOk;
  }

  int outerSides_ = 0;  // 1 left, 2 right, 3 both

 private:
  std::array<double, 2> width_ = {Mm(120), Mm(120)};
  double height_ = Mm(3000);
  std::array<int, 2> insulated_ = {};
  std::array<double, 2> insulation_ = {Mm(80), Mm(80)};
};

class TDbWall : public TWallData {
  RX_DECLARE();

  enum Catalog : int { kExternal = 1, kInternal = 2, kParty = 3 };

  FIELD(TWCString, K37WallMat, {});
  FIELD(AcDbObjectId, LayerLeft3d, {});
  FIELD(AcDbObjectId, LayerRight3d, {});
  FIELD(AcDbObjectId, LayerHatch2d, {});
  FIELD(AcDbObjectId, LayerSurf2d, {});
  FIELD(AcDbObjectId, LeftSpace, {});
  FIELD(AcDbObjectId, RightSpace, {});
  FIELD(double, HoleArea, 0);

  Catalog GetCatalog() const { return catalog_; }
  Acad::ErrorStatus SetCatalog(Catalog catalog) { return Store(catalog_, catalog); }
  int GetIOFeature() const { return outerSides_; }
  Acad::ErrorStatus SetIOFeature(int feature) { return Store(outerSides_, feature); }

  double GetSurfaceArea(int side) const;
  double GetVolume() const { return (GetSurfaceArea(kLeft) + GetSurfaceArea(kRight)) / 2 * GetWidth(); }
  double GetHoleVolume() const { return GetHoleArea() * GetWidth(); }
  double GetAreaIndex() const { return GetHoleArea() / (GetCurveLength() * GetHeight()); }

  const wchar_t* GetStandardLayerName() const override;
  void UpdateAssocObjectGraphics();

 private:
  Catalog catalog_ = kInternal;
};

class TColumnData : public TDbEntity {
 public:
  enum TSectionShape : int {
    kIrregular,
    kRectangle,
    kCircle,
    kOctagon,
    kHexagon,
    kTriangle,
    kPentagon,
    kDodecagon,
    kISection,
  };
  enum TColumnMaterial : int { kBrick = 40, kStone = 50, kConcrete = 60, kMetal = 70 };

  TColumnData();

  FIELD(double, Elevation, 0);
  FIELD(double, Height, Mm(3000));
  FIELD(TADSGePoint3d, Location, {});
  FIELD(TSectionShape, SectionShape, kRectangle);
  FIELD(TColumnMaterial, Material, kConcrete);

  // The sizes and the rotation follow from the outline, by the present shape.
  const TGGePoly2D& GetOutlinePoly() const { return outline_; }
  void SetOutlinePoly(const TGGePoly2D& outline);
  TADSGePoint3d GetParameters() const { return sizes_; }
  double GetRotation() const { return rotation_; }

  const wchar_t* GetSectionShapeText() const;
  double GetSectionArea() const { return outline_.Area(); }
  double GetVolume() const { return GetSectionArea() * GetHeight(); }

 private:
  TADSGePoint3d sizes_ = {Mm(500), Mm(500)};
  double rotation_ = 0;
};

class TDbColumn : public TColumnData {
  RX_DECLARE();

  FIELD(std::uint16_t, ColumnFlag, 0x0006);
  FIELD(AcDbObjectId, LayerHatch2d, {});
  FIELD_AS(bool, IsInsulateOnColumn, SetInsulateOnColumn, false);
  FIELD(double, InsulateThick, Mm(80));
  FIELD(AcDbObjectId, InsulateLayerId, {});

  // A column is at most one of the two.
  int IsFortifyColumn() const { return kind_ == kFortify; }
  void SetFortifyColumn(int on) { SetKind(kFortify, on); }
  int IsShortColumn() const { return kind_ == kShort; }
  void SetShortColumn(int on) { SetKind(kShort, on); }

 private:
  enum Kind { kPlain, kFortify, kShort };
  void SetKind(Kind kind, int on);

  Kind kind_ = kPlain;
};

class TDbSpace : public TDbEntity {
  RX_DECLARE();

  FIELD_AS(int, IsDimArea, SetDimArea, 1);
  FIELD_AS(int, IsMask, SetMask, 0);
  FIELD_AS(int, IsShowOutline, SetShowOutline, 1);
  FIELD(int, SpaceDispMode, 1);
  FIELD(double, StuccoThickness, Mm(20));
  FIELD(AcCmColor, HatchTrueColor, {});

  int IsDimName() const { return dimName_; }
  int IsDimCode() const { return dimCode_; }
  void SetDimNameAndCode(int name, int code);

  TWCString Code = L"1001";
  TWCString Name = L"房间";
  TWCString Name2;
  std::uint8_t TwoLineName = 0;
  std::uint8_t Flags = 0;
  int Kind = 0;
  double UseArea = 12, OccuArea = 13.74, WallSurfArea = 42, ExtWallArea = 12, ExtWinArea = 2.25, ExtDoorArea = 0;  // m²
  double Height = Mm(3000), Perimeter = Mm(14000), Kickboard = Mm(13100), FloorThickness = Mm(120);
  AcDbObjectId TextStyleId = StandardTextStyle();
  double TextHeight = 3.5, TextRotation = 0;
  TWCString HatchPattern = L"SOLID";
  AcDbObjectId HatchLayerId;
  double HatchScale = 100, HatchAngle = 0;

 private:
  int dimName_ = 1, dimCode_ = 1;
};

class TDbBalcony : public TDbEntity {
  RX_DECLARE();

  FIELD(double, Elevation, Mm(-100));
  FIELD(double, RailWidth, Mm(100));
  FIELD(double, RailHeight, Mm(1000));
  FIELD(double, SlabThickness, Mm(100));
  FIELD(double, GirderThickness, Mm(400));
  FIELD_AS(bool, IsBalconyClipInsu, SetBalconyClipInsu, false);

  int HasGirder() const { return GetGirderThickness() > GetSlabThickness(); }
  void UpdateClipEntity();

  AcDbObjectId GroundLayerId;
};

class TDbApron : public TDbPolyCurveEnt {
  RX_DECLARE();

  FIELD(double, InHeight, Mm(150));
  FIELD(double, OutHeight, Mm(100));

  // The widths, one per segment. The index -1 sets them all.
  int GetDistNum() const { return static_cast<int>(widths_.size()); }
  double GetDistAt(int index) const { return widths_.at(index); }
  void SetAllDists(double width, int index);
  void SetOutline(const TGGePoly2D& outline, const AcGeVector3d& direction) override;

  double GetSideArea() const { return GetPathLength() * GetOutHeight(); }
  double GetVolume() const;

 private:
  std::vector<double> widths_ = {Mm(600), Mm(600)};
};

class TDbSlab : public TDbEntity {
  RX_DECLARE();

  FIELD(double, Elevation, 0);
  FIELD(double, Thickness, Mm(200));
};

class TDbVertSlab : public TDbEntity {
  RX_DECLARE();

  FIELD(TADSGePoint3d, StartPoint, {});
  FIELD(TADSGePoint3d, EndPoint, {Mm(2500), 0});
  FIELD(double, HeightS, Mm(3000));
  FIELD(double, HeightE, Mm(3000));
  FIELD(double, Thickness, Mm(200));
  FIELD_AS(int, Is2DVisible, Set2DVisible, 1);

  double GetVolume() const {
    return GetStartPoint().Distance2d(GetEndPoint()) * (GetHeightS() + GetHeightE()) / 2 * GetThickness();
  }
};

class TDbWallPatch : public TDbEntity {
  RX_DECLARE();

  TDbWallPatch() { TGGeRectAngle({}, Mm(2000), Mm(1000)).AsPoly2D(outline_); }

  FIELD(double, Elevation, 0);
  FIELD(double, Height, Mm(3000));
  FIELD(AcDbObjectId, LayerHatch2d, {});
  FIELD(AcDbObjectId, LayerInsulateId, {});
  FIELD_AS(int, HasInsulate, SetInsulate, 0);
  FIELD(double, InsulateThick, Mm(80));

  void GetOutlinePoly(TGGePoly2D& outline, bool /*whole*/) const { outline = outline_; }
};

class TDbFloorRect : public TDbEntity {
  RX_DECLARE();

  FIELD(AcDbObjectId, TextStyleId, StandardTextStyle());
  FIELD(std::uint16_t, TextColor, 7);
  FIELD(double, CrossLen, Mm(1000));

  double GetTextHeight(bool /*onPaper*/) const { return textHeight_; }
  void SetTextHeight(double height, bool onPaper);

  TWCString ProjectName = L"新建工程";
  TWCString FloorName = L"1";
  double FloorHeight = Mm(3000);

 private:
  double textHeight_ = 5;
};

// A floor's name is a number, a range or a list ("-1", "2-6", "7,9"); its height is a positive decimal.
class XCheckFloorRectData {
 public:
  bool IsNameLegal(CString& name) const;
  bool IsHeightLegal(CString& height) const;
};
