/*
 * Checks that each property of the structural entities reaches the right key of the entity's store
 * in the right unit, and that codes in the store choose the texts and the rows shown. Each test
 * starts from an empty store, so a missing key can be told from a written one. Values go in
 * through the wrapper and are looked up with Stored, or are planted with Store and read back
 * through the wrapper. The isolated footing differs, as its sizes live in its extended data.
 * Unknown text leaves the stored code as it was.
 */
#include "kernel/Structure.h"
#include "support/Fixture.h"

namespace {

// Starts from an entity whose store is empty.
template <class Entity>
class StructureTest : public EntityTest<Entity> {
 protected:
  // Empties the store that the new entity came with; otherwise its own values would hide the
  // presets that a missing key reads as.
  StructureTest() {
    this->Edit([](Entity& entity) { entity.store = {}; });
  }

  // Writes to the kernel directly, so a test can plant codes without going through the wrapper.
  void Store(const wchar_t* key, const auto& value) {
    this->Edit([&](Entity& entity) { entity.SetAt(key, value); });
  }

  // Gives nullopt when the key is not found, which keeps a missing value apart from a stored 0.
  template <class Kind>
  std::optional<Kind> Stored(const wchar_t* key) const {
    Kind value{};
    return this->Kernel().GetAt(key, value) ? std::optional(value) : std::nullopt;
  }
};

using Beam = StructureTest<TDbStruBeam>;
using StructuralSlab = StructureTest<TDbStruFloorSlab>;
using SlabHole = StructureTest<TDbStruSlabHole>;
using StripFooting = StructureTest<TDbStruBarBase>;
using IsolatedFooting = StructureTest<TDbStruSelfBase>;
using NodePoint = StructureTest<TDbStruNodePoint>;
using ReinforcingBar = StructureTest<TDbStruReinBar>;

TEST_F(Beam, MissingKeysReadAsTheirPresets) {
  EXPECT_EQ(ReadAll({"BeamShape", "BeamMaterial", "BeamIsArc", "BeamNumber", "BeamHeight", "BeamTopHeight2"}),
            "矩形 混凝土 直梁  0 0");
}

TEST_F(Beam, EachSizeHasItsKey) {
  // Height and total height share the key H, and width and total width share B, so writing one of
  // a pair changes the other too.
  const std::pair<const char*, const wchar_t*> keys[] = {
      {"BeamHeight", L"H"},         {"BeamTotalHeight", L"H"},   {"BeamWidth", L"B"},      {"BeamTotalWidth", L"B"},
      {"BeamUpHeight", L"U"},       {"BeamUpWidth", L"T"},       {"BeamDownHeight", L"D"}, {"BeamDownWidth", L"F"},
      {"BeamTopHeight1", L"TopE1"}, {"BeamTopHeight2", L"TopE2"}};
  // The first size written is 0 and each later one is larger by 1, so a value left under a shared
  // key by an earlier write cannot pass for the new one.
  double size = -1;
  for (const auto& [name, key] : keys) {
    Set({{name, size += 1}});
    EXPECT_EQ(Stored<double>(key), size) << name;
  }
  Set({{"BeamCorner", 450}, {"BeamMaterial", "钢"}, {"BeamMaterial", "木"}, {"BeamNumber", "KL-7 (2A)"}});
  // 450 degrees is kept as 2.5 pi and not brought back into one turn.
  EXPECT_NEAR(*Stored<double>(L"AxAng"), 2.5 * pi, 1e-12);
  EXPECT_EQ(Stored<int>(L"MatTyp"), 1);
  EXPECT_TRUE(*Stored<CString>(L"CLab") == L"KL-7 (2A)");
  EXPECT_EQ(Choices("BeamMaterial") + " " + Picked("BeamMaterial", 3), "混凝土=0 钢=1 刚性杆=2 untouched");
}

TEST_F(Beam, ATopHeightIsTheZOfItsEnd) {
  // Only the start point exists. Its X and Y must survive the new height, while the missing end
  // point is created at 0, 0 with the height as its Z.
  Store(L"Start", TADSGePoint3d(1, 2, 3));
  Set({{"BeamTopHeight1", 3000}, {"BeamTopHeight2", 2800}});
  EXPECT_EQ(Stored<TADSGePoint3d>(L"Start"), TADSGePoint3d(1, 2, 3000));
  EXPECT_EQ(Stored<TADSGePoint3d>(L"End"), TADSGePoint3d(0, 0, 2800));
  // The end point wins over the TopE1 key when the height is read: a 5 planted there does not
  // show.
  Store(L"TopE1", 5.0);
  EXPECT_EQ(Read("BeamTopHeight1"), "3000");
}

TEST_F(Beam, IsCurvedWhicheverWayItBends) {
  // The amount of the bulge decides, whatever its sign: one snap distance still counts as
  // straight, two as curved.
  for (const auto& [tolerances, form] : {std::pair{1, "直梁"}, {2, "曲梁"}, {-1, "直梁"}, {-2, "曲梁"}}) {
    Store(L"Bulge", tolerances * LumGeLib::_DIST_SNAP);
    EXPECT_EQ(Read("BeamIsArc"), form) << tolerances;
  }
}

TEST_F(Beam, ItsShapeChoosesItsRows) {
  EXPECT_EQ(HiddenRows(), "BeamUpHeight BeamUpWidth BeamDownHeight BeamDownWidth BeamTotalHeight BeamTotalWidth");
  // Code 3 has no name and reads as empty text, yet it gets the same rows as 工字形.
  for (const auto& [code, shape] : {std::pair{2, "工字形"}, {3, ""}}) {
    Store(L"SecTyp", code);
    EXPECT_EQ(Read("BeamShape"), shape);
    EXPECT_EQ(HiddenRows(), "BeamHeight BeamWidth");
  }
}

TEST_F(StructuralSlab, ACantileverHasNoRaiseAndNoNumber) {
  Set({{"FloorSlabThick", 100}, {"FloorSlabHeight", -30}});
  EXPECT_TRUE(Stored<double>(L"Thick") == 100 && Stored<double>(L"UpHigh") == -30);
  for (const auto& [kind, answer] : {std::pair{2, "普通板 "}, {1, "悬挑板 FloorSlabHeight FloorSlabNumber"}}) {
    Store(L"Kind", kind);
    EXPECT_EQ(Read("FloorSlabType") + " " + HiddenRows(), answer);
  }
}

TEST_F(SlabHole, ItsShapeChoosesItsRows) {
  // With no code stored the hole reads 矩形洞 but hides nothing; a stored 1 has the same name and
  // hides the diameter.
  EXPECT_EQ(Read("SlabHoleType") + " " + HiddenRows(), "矩形洞 ");
  for (const auto& [code, answer] :
       {std::pair{1, "矩形洞 SlabHoleDiam"}, {2, " "}, {3, "圆洞 SlabHoleWidth SlabHoleHeight SlabHoleAngle"}}) {
    Store(L"SecTyp", code);
    EXPECT_EQ(Read("SlabHoleType") + " " + HiddenRows(), answer);
  }
  Set({{"SlabHoleDiam", 600}, {"SlabHoleHeight", 400}, {"SlabHoleAngle", -90}, {"SlabHoleElevation", 3000}});
  // Diameter and width share the key B, so the 600 written as the diameter is read as the width.
  EXPECT_EQ(Read("SlabHoleWidth"), "600");
  EXPECT_TRUE(Stored<double>(L"B") == 600 && Stored<double>(L"H") == 400 && Stored<double>(L"Angle") == -pi / 2);
  EXPECT_EQ(Stored<TADSGePoint3d>(L"Pos"), TADSGePoint3d(0, 0, 3000));
}

// The wrapper announces the write itself, before the kernel's writer does.
TEST_F(StripFooting, ItsWidthIsInTheStore) {
  const long announced = host::state.writesAnnounced;
  Set({{"BaseWidth", 900}});
  EXPECT_EQ(host::state.writesAnnounced - announced, 2);
  EXPECT_EQ(Stored<double>(L"W"), 900);
}

TEST_F(IsolatedFooting, ItsSizesAreExtendedData) {
  Edit([](TDbStruSelfBase& footing) { footing.GetXDataForWrite() = {}; });
  const long announced = host::state.writesAnnounced;
  EXPECT_EQ(InOrder({RoundTrip("BaseWidth", 1200), Read("BaseHeight")}), "1200 0");
  // Two announcements are expected, as for the strip footing, although the value goes to the
  // extended data.
  EXPECT_EQ(host::state.writesAnnounced - announced, 2);
  double width = 0;
  EXPECT_TRUE(Kernel().GetXData().GetAt(L"B", width) && width == 1200);
  // The store has no B, which shows that the size went to the extended data alone.
  EXPECT_EQ(Stored<double>(L"B"), std::nullopt);
}

TEST_F(NodePoint, GoesByTheBeamsName) {
  Set({{"NodeNumber", "N3"}});
  EXPECT_TRUE(*Stored<CString>(L"No") == L"N3");
  EXPECT_EQ(Name(1025), "梁");
}

TEST_F(ReinforcingBar, AHookEditKeepsTheRestOfItsRecord) {
  // Kind 7 has no text of its own and reads 无钩. Choosing 弯钩 must change only the kind, to 2, and
  // keep the three values; the unknown text after it changes nothing.
  Store(L"HookS", THookRecord{{1, 2, 3}, 7});
  EXPECT_EQ(Read("BarTypeStart"), "无钩");
  EXPECT_EQ(RoundTrip("BarTypeStart", "弯钩"), "弯钩");
  EXPECT_EQ(RoundTrip("BarTypeStart", "?"), "弯钩");
  EXPECT_TRUE(Stored<THookRecord>(L"HookS")->kind == 2 && Stored<THookRecord>(L"HookS")->values[2] == 3);

  Set({{"BarTypeEnd", "?"}});
  // Unknown text must not create a record where there was none, while a known one does.
  EXPECT_FALSE(Stored<THookRecord>(L"HookE"));
  EXPECT_EQ(RoundTrip("BarTypeEnd", "直钩"), "直钩");
}

TEST_F(ReinforcingBar, APointBarShowsOnlyItsDiameter) {
  EXPECT_EQ(Read("BarType") + HiddenRows(), "普通钢筋");
  // Before this the store has no Kind, which reads as an ordinary bar with no row hidden.
  Store(L"Kind", 1);
  EXPECT_EQ(Read("BarType") + " " + HiddenRows(), "点钢筋 BarTypeStart BarTypeEnd LengthS LengthO LengthB DiaB");
}

}  // namespace
