// Stairs of two to four flights with landings between them. Each new one is a valid stair, 3000 to 3600 high.
#pragma once

#include <array>

#include "kernel/StairBases.h"

// The split parallel stair: a middle flight and two side flights.
class TDbParallelStair : public TDbRailedStair {
  RX_DECLARE();

  FIELD(unsigned char, StepNum1, 10);
  FIELD(unsigned char, StepNum2, 10);
  FIELD(double, SpaceWidth, Mm(4400));
  FIELD(double, MStairWidth, Mm(1800));
  FIELD(double, RailDistMid, Mm(60));
  FIELD(int, Alignment, 0);
  FIELD_AS(int, IsArcPlatform, SetArcPlatform, 0);
  FIELD(double, SlabSizeSide, Mm(1200));
  FIELD(double, SlabSizeMid, Mm(1200));
};

// The split corner stair.
class TDbCornerStair : public TDbRailedStair {
  RX_DECLARE();

  FIELD(unsigned char, StepNum1, 10);
  FIELD(unsigned char, StepNum2, 10);
  FIELD(double, MStairWidth, Mm(1800));
  FIELD(double, RailDistMid, Mm(60));
  FIELD_AS(int, IsArcPlatform, SetArcPlatform, 0);
  FIELD(double, SlabLength, Mm(1800));
};

// The split three-flight stair.
class TDbDoubleMulStair : public TDbRailedStair {
  RX_DECLARE();

  FIELD(unsigned char, StepNum1, 7);
  FIELD(unsigned char, StepNum2, 7);
  FIELD(unsigned char, StepNum3, 7);
  FIELD(double, MStairWidth, Mm(1800));
  FIELD(double, StairWidth2, Mm(1200));
  FIELD(double, RailDistSide, Mm(60));
  FIELD(double, SlabWidth, Mm(1200));
  FIELD(double, SlabSizeM, Mm(1200));
  FIELD(double, SlabWidthM, Mm(1800));
};

// The two-flight stair.
class TDbRectStair : public TDbRailedStair {
  RX_DECLARE();

  FIELD(unsigned char, StepNum1, 10);
  FIELD(unsigned char, StepNum2, 10);
  FIELD(double, SpaceWidth, Mm(2500));
  FIELD(double, RailDistMid, Mm(60));
  FIELD(int, Alignment, 0);
  FIELD_AS(int, IsArcPlatform, SetArcPlatform, 0);
  FIELD(double, SlabSize1, Mm(1200));
  FIELD(double, SlabSize2, Mm(1200));
  FIELD_AS(int, HasSlant, SetSlant, 0);
  FIELD_AS(int, IsOnGround, SetOnGround, 0);
  FIELD(double, SectStepNum, 7);  // this stair alone can be cut within a step
  FIELD(double, SectElev, Mm(1050));

  // The flight on which one end of the section line lies; 0 for none.
  int HitTestSectPos(int end, TADSGePoint3d& /*point*/) const { return sectionEnds.at(end); }
  void SetDefaultSectPos();

  std::array<int, 2> sectionEnds = {1, 1};
};

// The crossing stair.
class TDbScissorsStair : public TDbRailedStair {
  RX_DECLARE();

  FIELD(unsigned char, StepNum1, 10);
  FIELD(unsigned char, StepNum2, 10);
  FIELD(double, SpaceWidth, Mm(2500));
  FIELD(double, RailDistMid, Mm(60));
  FIELD(int, Alignment, 0);
};

// What the two stairs that run round a well have alike. Each setter writes one bit of the option word.
class TDbWellStair : public TDbRailedStair {
 public:
  void SetOpenRail(int on) { SetOption(0x10000, on); }
  void SetConnectRail(int on) { SetOption(0x20000, on); }
  void SetShowSlab(int on) { SetOption(0x40000, on); }

 protected:
  void SetOption(std::uint32_t bit, int on);
};

// Three flights with one step count.
class TDbTriangleStair : public TDbWellStair {
  RX_DECLARE();

  FIELD(unsigned char, StepNum, 8);
  FIELD(double, SpaceWidth, Mm(2000));
};

// Two, three or four flights round a rectangle. It holds the values of all four, whatever their number.
class TDbRectCornerStair : public TDbWellStair {
  RX_DECLARE();

  FIELD(unsigned char, StairNum, 3);
  FIELD(unsigned char, StepNum1, 8);
  FIELD(unsigned char, StepNum2, 8);
  FIELD(unsigned char, StepNum3, 8);
  FIELD(unsigned char, StepNum4, 8);
  FIELD(double, StairWidth1, Mm(1200));
  FIELD(double, StairWidth2, Mm(1200));
  FIELD(double, StairWidth3, Mm(1200));
  FIELD(double, StairWidth4, Mm(1200));
  FIELD(double, SlabSize1, Mm(1200));
  FIELD(double, SlabSize2, Mm(1200));
  FIELD(double, SlabSize3, Mm(1200));
  FIELD(double, SlabLength1, Mm(1200));
  FIELD(double, SlabLength2, Mm(1200));
  FIELD(double, SlabLength3, Mm(1200));
  FIELD(double, RailDistE, Mm(60));
  FIELD_AS(int, IsArcPlatform, SetArcPlatform, 0);

  void SetSymmetry(int on) { SetOption(0x80000, on); }
};
