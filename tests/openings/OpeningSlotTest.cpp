/*
 * Checks a slot opening through its wrapper, against both the kernel's values and the rows the
 * palette hides. Two text switches, inside and outside, are packed into one kernel code, and
 * several sizes share one kernel setting, so the tests look for a write to one part disturbing
 * another. What still answers once the entity is erased comes last.
 */
#include "kernel/Openings.h"
#include "support/Fixture.h"

namespace {

using OpeningSlot = EntityTest<TDbOpeningSlot>;

TEST_F(OpeningSlot, TwoSidesShareOneCode) {
  // Brings up the board and sill rows, so that the hidden ones below depend on the slot sides
  // alone.
  Set({{"InsideBoard", "有"}, {"InsideSill", "有"}, {"Style", "垂直通高"}});
  // The code is 0 for outside only, 1 for inside only, 2 for both and 3 for neither. From 1,
  // writing 是 to InsideSlot gives 3, because only 有 turns a side on.
  for (const auto& [name, text, side, hidden] : {std::tuple{"OutsideSlot", "无", 1, "Width2"},
                                                 {"InsideSlot", "是", 3, "Width1 Width2 A T"},
                                                 {"OutsideSlot", "有", 0, "Width1"},
                                                 {"InsideSlot", "有", 2, ""},
                                                 {"InsideSlot", "无", 0, "Width1"},
                                                 {"OutsideSlot", "", 3, "Width1 Width2 A T"},
                                                 {"InsideSlot", "有", 1, "Width2"},
                                                 {"OutsideSlot", "有", 2, ""}}) {
    SCOPED_TRACE(std::string(name) + " = " + text);
    Set({{name, text}});
    EXPECT_EQ(Kernel().GetSlotSide(), side);
    EXPECT_EQ(HiddenRows(), hidden);
  }
  const long announced = host::state.writesAnnounced;
  // Writing the value it already has announces no write.
  Set({{"InsideSlot", "有"}});
  EXPECT_EQ(host::state.writesAnnounced, announced);
}

TEST_F(OpeningSlot, AComponentLeavesItsNeighboursAlone) {
  // Written out of order and with different values, so a setter that overwrote its neighbours
  // would show. Zero and negative numbers are taken here, while the four names in the loop below
  // refuse zero.
  Set({{"A", 1}, {"T", -2}, {"A1", 3}, {"H1", 0}, {"W1", 5}, {"W2", 8}, {"H2", 7}, {"A2", -6}, {"Width1", 9}});
  Set({{"InsideBoard", "有"}, {"OutsideSill", "有"}});
  EXPECT_EQ(ReadAll({"A", "T", "A1", "H1", "W1", "A2", "H2", "W2"}), "1 -2 3 0 5 -6 7 8");
  double a = 0, h = 0, w = 0;
  Kernel().GetSillSize(a, h, w);
  EXPECT_EQ(std::tuple(a, h, w), std::tuple(-6, 7, 8));
  int inside = 0, outside = 0;
  Kernel().GetBoardSide(inside, outside);
  EXPECT_EQ(std::pair(inside, outside), std::pair(1, 0));
  EXPECT_EQ(Kernel().GetInsideSlotW(), 9);
  for (const char* name : {"Width1", "Width2", "A", "BoardWidth"}) EXPECT_EQ(Write(name, 0), "E_ACCESSDENIED") << name;
  EXPECT_EQ(Calls(), "");
}

TEST_F(OpeningSlot, BoardsAndSillsShowTheirSizes) {
  EXPECT_EQ(HiddenRows(), "BoardWidth A1 A2 H1 H2 W1 W2");
  Set({{"OutsideBoard", "有"}});
  EXPECT_EQ(HiddenRows(), "BoardWidth A2 H2 W2");
  // BoardWidth needs both this style and a board, so it is hidden again once the board goes.
  EXPECT_EQ(RoundTrip("Style", "x"), "水平通长");
  EXPECT_EQ(HiddenRows(), "A2 H2 W2");
  Set({{"OutsideBoard", "无"}, {"OutsideSill", "有"}});
  EXPECT_EQ(HiddenRows(), "BoardWidth A1 H1 W1");
}

TEST_F(OpeningSlot, OnlyShowingNeedsTheEntity) {
  EXPECT_EQ(Shown("Style") + " " + Editable("Style"), "host E_NOTIMPL");
  Erase();
  EXPECT_EQ(Shown("Style") + " " + Name("OutsideSill") + " " + Choices("InsideSlot"), "E_ACCESSDENIED 外侧 有=0 无=1");
  EXPECT_EQ(Picked("ViewType", 3) + Picked("Style", 5) + Picked("ShowShape", 2), "untouched水平通长否");
}

}  // namespace
