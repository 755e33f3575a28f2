/*
 * Drives a corner window through its wrapper and compares what the wrapper reads back with the
 * flags and base point in the kernel object. Edits go either through Set, as a user's would, or
 * straight into the kernel to create states that Set does not reach. The steps of a test build on
 * one another, so their order matters. Energy rows and values depend on an EnergyApplication
 * object being alive.
 */
#include "kernel/Openings.h"
#include "support/Fixture.h"

namespace {

using CornerWin = EntityTest<TDbCornerWin>;
using CornerWinInMetres = MetreTest<TDbCornerWin>;

// Rows that are hidden while no EnergyApplication exists, in the order HiddenRows gives them.
const std::string kEnergyRows = "Structure ExtShading Conductivity";

TEST_F(CornerWin, AWidthTakesATenth) { EXPECT_EQ(RoundTrip("Width2", 0.1), "0.1"); }

TEST_F(CornerWin, StandingOnTheGroundMovesTheSill) {
  const auto sill = [&] { return ReadAll({"OnGround", "SillHeight"}) + " " + Editable("SillHeight"); };
  // A base point this close to zero already reads as on the ground, but the sill stays editable.
  // Only writing 是 locks it, and a height of 300 written afterwards does not turn the switch back.
  Edit([](TDbCornerWin& window) { window.BasePoint = {10, 20, 5e-7}; });
  EXPECT_EQ(sill(), "是 5e-07 yes");
  Set({{"OnGround", "否"}});
  EXPECT_EQ(sill(), "否 900 yes");
  // The window already protrudes when 否 arrives, so the sill becomes 600 and not 900.
  Set({{"IsProtrudeWin", "是"}, {"OnGround", "否"}});
  EXPECT_EQ(sill(), "否 600 yes");
  Set({{"OnGround", "是"}});
  EXPECT_EQ(sill(), "是 0 no");
  Set({{"SillHeight", 300}});
  EXPECT_EQ(sill(), "是 300 no");
  EXPECT_EQ(std::pair(Kernel().BasePoint.x, Kernel().BasePoint.y), std::pair(10.0, 20.0));
}

TEST_F(CornerWinInMetres, UsualSillHeightsAreMillimetres) {
  Set({{"OnGround", "否"}});
  EXPECT_EQ(Read("SillHeight"), "0.9");
  Set({{"IsProtrudeWin", "是"}, {"OnGround", "否"}});
  EXPECT_EQ(Read("SillHeight"), "0.6");
}

TEST_F(CornerWin, SwitchesChangeTheirOwnBits) {
  // Each row starts from the flags the row before it left. Making the window protrude clears the
  // hole bit, 0x8 to 0x1, but a later IsHole brings it back, giving 0x9. The stray text x clears
  // HasSlab1, 0x39 to 0x29, yet sets HideLabel, 0x29 to 0x69.
  for (const auto& [name, text, flags] : {std::tuple{"IsHole", "是", 0x8U},
                                          {"IsProtrudeWin", "否", 0x8},
                                          {"IsProtrudeWin", "是", 0x1},
                                          {"IsHole", "是", 0x9},
                                          {"HasSlab1", "有", 0x19},
                                          {"HasSlab2", "有", 0x39},
                                          {"HasSlab1", "x", 0x29},
                                          {"HideLabel", "x", 0x69},
                                          {"ExtShading", "有", 0x4069},
                                          {"HideLabel", "否", 0x4029},
                                          {"OnGround", "是", 0x402B}}) {
    Set({{name, text}});
    EXPECT_EQ(Kernel().Flags, flags) << name << " = " << text;
  }
  EXPECT_EQ(Choices("HideLabel") + " " + Picked("HideLabel", 7) + Picked("HasSlab2", 7), "是=0 否=1 否无");
}

TEST_F(CornerWin, HiddenRowsFollowProtrusionAndBaffles) {
  EXPECT_EQ(HiddenRows(),
            "FrontDist FrontDist2 OnGround SlabThickness Dist1 Dist2 GlassDist HasSlab1 HasSlab2 ProWinSlabWidth "
            "ProWinSlabInsuThick " +
                kEnergyRows);
  const client::EnergyApplication energy;
  Set({{"IsProtrudeWin", "是"}});
  EXPECT_EQ(HiddenRows(), "ProWinSlabWidth ProWinSlabInsuThick");
  // A baffle hides the distance on its own side and brings in the two ProWinSlab rows. With
  // SetProWinSlabInsu(0) the insulation row goes again.
  Set({{"HasSlab1", "有"}});
  EXPECT_EQ(HiddenRows(), "Dist1");
  Set({{"HasSlab1", "无"}, {"HasSlab2", "有"}});
  Edit<TDbConfig>(drawing.Configuration(), [](TDbConfig& configuration) { configuration.SetProWinSlabInsu(0); });
  EXPECT_EQ(HiddenRows(), "Dist2 ProWinSlabInsuThick");
}

TEST_F(CornerWin, ABandWindowNeverProtrudes) {
  const auto kind = [](const Probe& window) {
    return window.Name(1025) + " " + window.Shown("IsProtrudeWin") + " " + window.Editable("Width1");
  };
  // The probe is made without a drawing, so that a band window can be bound to the corner window's
  // wrapper.
  const Probe band(*TDbCornerWin::desc());
  band.Bind(drawing.Append(new TDbBandWin));
  // Sets the bits for hole and protrusion; the wrapper reports only the hole.
  Edit<TDbBandWin>(band.Id(), [](TDbBandWin& window) { window.Flags = 0x9; });
  EXPECT_EQ(kind(*this), "转角窗 yes E_NOTIMPL");
  EXPECT_EQ(kind(band), "带形窗 no no");
  band.Set({{"IsProtrudeWin", "是"}});
  EXPECT_EQ(band.ReadAll({"IsProtrudeWin", "IsHole"}), "否 是");
}

TEST_F(CornerWin, ConstructionsNeedTheEnergyApplicationButNoEntity) {
  EXPECT_EQ(ReadAll({"Structure", "Conductivity"}), " (缺省) 0");
  const client::EnergyApplication energy;
  Set({{"Structure", "C2 单层玻璃窗"}});
  EXPECT_EQ(ReadAll({"Structure", "Conductivity"}), "C2 单层玻璃窗 4.7");
  // Cookie 2 is still turned into its text after the entity is gone.
  Erase();
  EXPECT_EQ(Picked("Structure", 2), "C2 单层玻璃窗");
}

}  // namespace
