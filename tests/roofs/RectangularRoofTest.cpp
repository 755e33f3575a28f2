// A new rectangular roof is 12000 long and 3000 high, with gables of 1000 on hips that slope at 45°.
#include "kernel/Roofs.h"
#include "support/Fixture.h"

namespace {

class RectangularRoof : public EntityTest<TDbMountRoof> {
 protected:
  // Each of the values is refused, and nothing changes.
  void ExpectRefused(const char* property, std::initializer_list<Value> values) const {
    // One snapshot serves the whole list, so the values are all tried on the state that the caller
    // left.
    const std::string before = Snapshot();
    for (const Value& value : values)
      EXPECT_EQ(Write(property, value), "E_ACCESSDENIED") << property << " " << value.ToString();
    EXPECT_EQ(Snapshot(), before);
  }

  std::string Shape() const { return ReadAll({"RoofType", "SlopeAng", "TopLength", "MountLength"}); }
};

// The ridge is the length less two hip runs of (RoofHeight − MountHeight) / tan(SlopeAng): 12000 −
// 2 × 2000 = 8000. Writing TopLength solves this for the slope, so 10000 gives atan(2000 / 1000) =
// 63°. A ridge of 13000 stands the ends upright and overhangs by (13000 − 12000) / 2 = 500.
TEST_F(RectangularRoof, TheRidgeLengthDecidesItsKind) {
  EXPECT_EQ(Shape() + " " + LockedRows(), "歇山屋顶 45 8000 0 MountLength");
  ExpectRefused("TopLength", {0, -1});
  Set({{"TopLength", 13000}});
  EXPECT_EQ(Shape() + " " + LockedRows(), "人字屋顶 90 13000 500 ");
  Set({{"TopLength", 10000}});
  EXPECT_EQ(Shape(), "歇山屋顶 63 10000 500");
  Set({{"TopLength", 12000}});
  EXPECT_EQ(Shape(), "人字屋顶 90 12000 0");
  Set({{"MountHeight", 0}, {"TopLength", 6000}});
  EXPECT_EQ(Shape(), "四坡屋顶 45 6000 0");
  Set({{"TopLength", 0}});
  EXPECT_EQ(Read("RoofType") + " " + LockedRows(), "攒尖屋顶 SlopeAng MountLength");
  EXPECT_EQ(Editable("RoofType") + " " + Editable("Width"), "no host");
}

TEST_F(RectangularRoof, TheSideSlopeLeavesARidgeOrIsUpright) {
  // Hips 2000 high on a half length of 6000 need more than atan(2000 / 6000) = 18.43°, so 18.4 is
  // refused and 18.5 fits.
  ExpectRefused("SlopeAng", {"0", "-5", "95", "steep", "18.4", "1e308"});
  EXPECT_EQ(Write("SlopeAng", "1e999"), "E_INVALIDARG");
  host::state.variables[L"AUPREC"] = short{2};
  EXPECT_EQ(RoundTrip("SlopeAng", "18.5°"), "18.50");
  Set({{"SlopeAng", "90.03"}});
  EXPECT_EQ(Kernel().GetSlopeAngle2(), pi / 2);
}

TEST_F(RectangularRoof, WithoutHipsItIsAGableWhateverItsSlope) {
  Edit([](TDbMountRoof& roof) { roof.SetMountHeight(3000); });
  EXPECT_EQ(InOrder({Read("RoofType"), RoundTrip("MountLength", 300)}), "人字屋顶 300");
  ExpectRefused("SlopeAng", {"60"});
  ExpectRefused("TopLength", {0, 6000});
}

TEST_F(RectangularRoof, InclinedHipsMustNotMeet) {
  // At 45° the hips take twice their height from the length: 2 × (7001 − 1000) = 12002 is more
  // than 12000, while 6999 leaves a ridge of 2.
  ExpectRefused("RoofHeight", {1000, 7001});
  ExpectRefused("Length", {3999});
  ExpectRefused("MountHeight", {-1, 3000 - LumGeLib::_DIST_SNAP / 2});
  Set({{"RoofHeight", 6999}});
  ExpectRefused("MountHeight", {998});
  Set({{"MountHeight", 4999}, {"Length", 4001}});
  EXPECT_EQ(Read("SlopeAng"), "45");
  EXPECT_NEAR(Number("TopLength"), 1, 1e-9);
}

TEST_F(RectangularRoof, UprightEndsSetNoSuchLimit) {
  // The slope is written first, because the later sizes fit only once the hips have no run.
  Set({{"SlopeAng", "90"}, {"Length", 1}, {"RoofHeight", 1e20}, {"MountHeight", 0}});
  ExpectRefused("Length", {0});
}

TEST_F(RectangularRoof, APyramidStaysOne) {
  // With the ridge held at 0 the slope gives way instead: 9000 / 6000 = 1.5, then 9000 / 9000 =
  // 45°.
  Set({{"MountHeight", 0}, {"TopLength", 0}, {"RoofHeight", 9000}});
  EXPECT_DOUBLE_EQ(Kernel().GetSlopeAngle2(), std::atan(1.5));
  Set({{"Length", 18000}});
  EXPECT_EQ(ReadAll({"RoofType", "SlopeAng"}), "攒尖屋顶 45");
  ExpectRefused("Length", {0});
}

TEST_F(RectangularRoof, BadSizesAndOverhangsAreRefused) {
  const double tolerance = LumGeLib::_DIST_SNAP;
  ExpectRefused("Width", {tolerance});
  ExpectRefused("SlabThick", {0});
  ExpectRefused("EavesLength", {-1});
  ExpectRefused("MountLength", {0, 300});
  // This ridge makes the roof a gable, and only then is MountLength judged by its value.
  Set({{"TopLength", 13000}});
  ExpectRefused("MountLength", {-1});
  Set({{"EavesLength", tolerance / 2}, {"MountLength", -tolerance / 2}});
  EXPECT_EQ(ReadAll({"EavesLength", "MountLength"}), "0 0");
}

}  // namespace
