// Doors and windows, their decorative casings, and glass curtain walls.
#pragma once

#include <tuple>

#include "kernel/Walls.h"

extern const wchar_t LAY_OPENING_DIM[];      // the labels of doors and windows
extern const wchar_t LAY_FILEOPENING_DIM[];  // those of fire doors and fire windows

// The label, the layers and the parts that openings and corner windows both have.
struct TOpeningParts {
  TWCString Label;
  AcDbObjectId TextStyleId = StandardTextStyle();
  double TextHeight = 3.5;
  AcDbObjectId TextLayerId{}, GlassLayerId{}, FrameLayerId{}, SlabLayerId{};
  double FrameHeight = Mm(50), FrameThickness = Mm(80), SlabThickness = Mm(100), BaffleThickness = Mm(100);
};

// The catalogue of sub-types.
class TOpeningLabelData {
 public:
  // Appends the names of "Door", "Window" or "ArcWin".
  void GetSubType(const wchar_t* category, CStringArray& names) const;
};

class TOpeningData : public TDbEntity {
 public:
  enum OpeningKind : unsigned {
    kDoor,
    kWindow,
    kHole,
    kArcWindow,
    kBayWindow,
    kBandWindow,
    kDoorWithWindow,
    kUnnamedDoor,
  };

  enum DataFlag {
    kHasCasing = 0x0001,
    kOnUpperLevel = 0x0004,
    kLabelLocks = 0x0040 | 0x0080,
    kLineOnOpeningSide = 0x0200,
    kLineOnBackSide = 0x0400,
    kEntranceDoor = 0x1000,
    kBalconyDoor = 0x2000,
    kShaded = 0x4000,
  };

  FIELD(double, Width, Mm(900));
  FIELD(double, Height, Mm(2100));
  FIELD_AS(int, IsHigh, SetHigh, 0);

  const wchar_t* GetTypeName() const;
  double GetOutlineArea() const { return GetWidth() * GetHeight(); }
  double GetOutlineLength() const { return 2 * (GetWidth() + GetHeight()); }

  // The base of the host wall, from which the sill is measured; 0 without a wall.
  double GetWallElevation() const;
  void SetSillHeight(double height);

  OpeningKind Kind = kDoor;
  std::uint16_t OpeningDataFlags = 0;
  AcDbObjectId HostWallId;
  double Elevation = 0, CasingExtension = 0, CasingWidth = 0;
};

struct OpeningBayData {
  enum BayStyle : int { kTrapezoid = 1, kTriangle, kArch, kRectangle };

  BayStyle Style = kRectangle;
  double SillExtension = Mm(60);
};

class TDbOpening : public TOpeningData, public TOpeningParts {
  RX_DECLARE();

  enum Flag { kLabelHidden = 0x1, kLeftBaffle = 0x2, kRightBaffle = 0x4, kLineCentred = 0x8 };
  enum SideSlab { kNoBaffle, kBothBaffles, kLeftBaffleOnly, kRightBaffleOnly };
  enum SlotMaterial : int { kAsWall, kConcrete, kLightweight, kInsulation };

  TDbOpening() : TOpeningParts{L"M0921"} {}

  FIELD(TWCString, SubKind, L"普通门");
  FIELD(double, DoorLineOffsetDist, 0);
  FIELD(SlotMaterial, SlotMaterial, kAsWall);
  FIELD(double, SlotInsulateThick, Mm(30));
  FIELD_AS(int, HasSlotInsulateCap, SetSlotInsulateCap, 0);
  FIELD(double, ProWinSlabInsuThick, Mm(30));

  void SetSideSlab(SideSlab baffles);
  double GetAreaIndex() const;
  const wchar_t* GetStandardLayerName() const override;

  std::uint32_t OpeningFlags = 0;
  OpeningBayData BayData;
};

class TDbCornerWin : public TDbEntity, public TOpeningParts {
  RX_DECLARE();

  enum Flag {
    kProtruding = 0x1,
    kOnGround = 0x2,
    kPlainHole = 0x8,
    kBaffle1 = 0x10,
    kBaffle2 = 0x20,
    kLabelHidden = 0x40,
    kShaded = 0x4000,
  };

  TDbCornerWin() : TOpeningParts{L"ZJC2715"} {}

  FIELD(double, ProWinSlabInsuThick, Mm(30));

  virtual const wchar_t* GetKindName() const { return L"转角窗"; }

  std::uint32_t Flags = 0;
  TADSGePoint3d BasePoint = {0, 0, Mm(900)};
  double Height = Mm(1500), Width1 = Mm(1500), Width2 = Mm(1200), TextAngle = 0;
  double Depth1 = Mm(600), Depth2 = Mm(600), Extension1 = Mm(100), Extension2 = Mm(100), GlassRecess = Mm(100);
};

class TDbBandWin : public TDbCornerWin {
  RX_DECLARE();

  const wchar_t* GetKindName() const override { return L"带形窗"; }
};

class TDbOpeningSlot : public TDbEntity {
  RX_DECLARE();

  enum SlotSide : int { kOutside, kInside, kBothSides, kNoSide };
  enum SlotKind : int { kStandard, kFullHeight, kFullLength };

  FIELD(double, InsideSlotW, Mm(100));
  FIELD(double, OutsideSlotW, Mm(120));
  FIELD(double, SlotBoardWid, Mm(200));
  FIELD_AS(int, Has2D, SetHas2D, 1);
  FIELD_AS(int, Has3D, SetHas3D, 1);
  FIELD_AS(int, IsShapeShow, ShowShape, 1);

  SlotSide GetSlotSide() const { return Side; }
  SlotKind GetSlotKind() const { return Kind; }

  void GetSlotAT(double& a, double& t) const { std::tie(a, t) = section_; }
  void SetSlotAT(double a, double t) { Store(section_, a, t); }
  void GetBoardSide(int& inside, int& outside) const { std::tie(inside, outside) = boardSides_; }
  void SetBoardSide(int inside, int outside) { Store(boardSides_, inside, outside); }
  void GetSillSide(int& inside, int& outside) const { std::tie(inside, outside) = sillSides_; }
  void SetSillSide(int inside, int outside) { Store(sillSides_, inside, outside); }
  void GetBoardSize(double& a, double& h, double& w) const { std::tie(a, h, w) = boardSize_; }
  void SetBoardSize(double a, double h, double w) { Store(boardSize_, a, h, w); }
  void GetSillSize(double& a, double& h, double& w) const { std::tie(a, h, w) = sillSize_; }
  void SetSillSize(double a, double h, double w) { Store(sillSize_, a, h, w); }

  SlotSide Side = kBothSides;
  SlotKind Kind = kStandard;
  AcDbObjectId BoardLayerId, SillLayerId;

 private:
  void Store(auto& field, auto... values) {
    assertWriteEnabled();
    field = {values...};
  }

  std::tuple<double, double> section_ = {Mm(30), Mm(20)};
  std::tuple<int, int> boardSides_, sillSides_;
  std::tuple<double, double, double> boardSize_ = {Mm(60), Mm(100), Mm(150)}, sillSize_ = {Mm(50), Mm(80), Mm(120)};
};

// Transoms part the rows of the grid, mullions its columns.
class TDbCurtainWall : public TDbWall {
  RX_DECLARE();

  enum Flag {
    kTopTransom = 0x4,
    kBottomTransom = 0x8,
    kMullionsHidden = 0x20,
    kTransomsHidden = 0x40,
    kEqualRows = 0x100,
    kSimplePlan = 0x8000,
    kEqualColumns = 0x10000,
  };

  // Where the base line runs through the mullions.
  enum ColAlignment : int { kInnerSide, kCentre, kOuterSide };

  TDbCurtainWall();

  FIELD(double, RowU, Mm(60));
  FIELD(double, RowV, Mm(120));
  FIELD(double, ColU, Mm(70));
  FIELD(double, ColV, Mm(150));
  FIELD(double, GlazeDist, Mm(50));
  FIELD(double, RowDist, 0);
  FIELD(ColAlignment, ColAlignment, kCentre);

  void SetTopRow(int on) { SetFlag(kTopTransom, on); }
  void SetBotRow(int on) { SetFlag(kBottomTransom, on); }
  void SetColHide(int on) { SetFlag(kMullionsHidden, on); }
  void SetRowHide(int on) { SetFlag(kTransomsHidden, on); }
  void SetRowAverage(int on) { SetFlag(kEqualRows, on); }
  void SetSimple2D(int on) { SetFlag(kSimplePlan, on); }
  void SetColAverage(int on) { SetFlag(kEqualColumns, on); }

  std::uint32_t CurtainWallFlags = kTopTransom | kBottomTransom;
  std::uint8_t RowCount = 3, ColCount = 4;
  TDPtrList<double> RowHeights, ColWidths;
  AcDbObjectId GlassLayerId, RowLayerId, ColLayerId;

 private:
  void SetFlag(Flag flag, int on) { Store(CurtainWallFlags, on ? CurtainWallFlags | flag : CurtainWallFlags & ~flag); }
};
