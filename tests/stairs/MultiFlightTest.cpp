/*
 * Writes properties of six kinds of stair and checks what each write leaves behind: the value read
 * back, or the name of the failure. The fixtures serve as probes of one stair, so a table given to
 * ExpectOutcomes runs row after row on the same entity, and a row can depend on those above it.
 * Edit changes the kernel object directly, which sets up states that property writes would refuse
 * or ignore, and Kernel reads back what no property shows. The palette's hidden rows, locked rows
 * and choices are each compared as one text, order included.
 */
#include "kernel/MultiFlightStairs.h"
#include "stairs/ComRectStair.h"
#include "stairs/Edits.h"

namespace {

using ParallelStair = EntityTest<TDbParallelStair>;
using SplitCornerStair = EntityTest<TDbCornerStair>;
using ThreeFlightStair = EntityTest<TDbDoubleMulStair>;
using TwoFlightStair = EntityTest<TDbRectStair>;
// Named by what it is, not by its class: the scissors stair is the crossing stair (交叉楼梯), and the cross stair is
// the scissor stair (剪刀楼梯) of the own-scheme tests.
using CrossingStair = EntityTest<TDbScissorsStair>;
using TriangularStair = EntityTest<TDbTriangleStair>;

// ---- What the family shares, seen in the split parallel stair

TEST_F(ParallelStair, TheSecondFlightGetsTheOddStepAndTheSectionStaysOnTheStair) {
  const auto steps = [&] { return ReadAll({"StepNum1", "StepNum2", "SectStepNum"}); };
  // The section counts steps over the whole stair, not within a flight, so 19 still fits once the
  // stair has 9 + 10 steps.
  Set({{"SectStepNum", 19}, {"StepHeight", 160}});
  EXPECT_EQ(steps(), "9 10 19");
  // Writing StepNum1 keeps the total and gives the second flight the rest, 19 - 2 = 17. The
  // section stays at 25, past the last step, until the total is written: that splits the flights
  // evenly again and moves the section to 10.
  Set({{"SectStepNum", 25}, {"StepNum1", 2}});
  EXPECT_EQ(steps(), "2 17 25");
  Set({{"StepTotalNum", 19}});
  EXPECT_EQ(steps(), "9 10 10");
  Set({{"StairHeight", 1050}, {"StepHeight", 300}});  // three and a half steps
  EXPECT_EQ(steps(), "2 2 4");
}

// A flight's count must fit a byte and be at least two, so the total ends at 510 = 255 + 255.
// StepNum2 stops at 18 because the first flight keeps two steps. At a total of 510, a first flight
// of 254 would leave 256 for the second, which a byte turns into 0. Likewise ViewCtrl 258 would
// become 2 and SectStepNum 300 would become 44, values that look valid, hence the refusals.
TEST_F(ParallelStair, NoCountWrapsInTheKernelsByte) {
  ExpectOutcomes(*this, {{"StepTotalNum", 3, kRefusal},
                         {"StepNum2", 19, kRefusal},
                         {"StepNum2", 18, "18"},
                         {"StepTotalNum", 511, kRefusal},
                         {"StepTotalNum", 510, "510"},
                         {"StepNum1", 254, kRefusal},
                         {"ViewCtrl", 258, kRefusal},
                         {"ViewCtrl", -1, kRefusal},
                         {"ViewCtrl", 255, "255"},
                         {"SectStepNum", 300, kRefusal},
                         {"SectStepNum", -1, kRefusal},
                         {"SectStepNum", 0, "0"}});
}

TEST_F(ParallelStair, AHeightThatOverflowsIsNotRedivided) {
  // Two steps of 1e308 already exceed the largest double, about 1.8e308, so the stair's height is
  // infinite and cannot be divided into steps. Even the ordinary 150 is refused, and the stored
  // step height survives both attempts.
  Edit([](TDbParallelStair& stair) { stair.SetStepHeight(1e308); });
  ExpectOutcomes(*this, {{"StepTotalNum", 30, kRefusal}, {"StepHeight", 150, kRefusal}});
  EXPECT_EQ(Number("StepHeight"), 1e308);
}

TEST_F(ParallelStair, EachPropertyHasItsOwnAnswerToAThirdText) {
  Set({{"RailMake", "有"}, {"LeftBeam", "有"}, {"HasOutRail", "有"}, {"StartSide", "两边"}, {"StairFlag", "顶层"}});
  EXPECT_EQ(Kernel().StairOptionFlags, 0x240000U);
  // Two codes in one number: the tens hold 2 for 顶层, the units 1 for 两边.
  EXPECT_EQ(Kernel().GetStairFlag() * 10 + Kernel().GetStartSide(), 21);
  // The Set above gives the switches a state in which the answers differ: RailMake falls back to
  // 无, while LeftBeam, HasOutRail, StartSide and StairFlag keep what they had.
  ExpectOutcomes(*this, {{"RailMake", "", "无"},
                         {"HasSlab", "是", "无"},
                         {"PlatType", "", "弧形平台"},
                         {"LeftBeam", "", "有"},
                         {"HasOutRail", "否", "有"},
                         {"HasArrow", "", "有"},
                         {"StartSide", "左边", "两边"},
                         {"StairFlag", "top", "顶层"}});
  Set({{"RightBeam", "有"}, {"LeftBeam", "无"}});
  EXPECT_EQ(Kernel().StairOptionFlags, 0x100000U);
}

// A number at the start of the text is enough, and it reads back with one decimal: 2.54mm gives
// 2.5. Zero, negative and wordy texts are ignored, but a number too large for a double is an
// error. Overlong texts are ignored too: counting two for each Chinese character, the two ignored
// forms of 4 are 16 long and the accepted one 15.
TEST_F(ParallelStair, TextsAndTheirHeight) {
  ExpectOutcomes(*this, {{"TextHeight", "2.54mm", "2.5"},
                         {"TextHeight", "0", "2.5"},
                         {"TextHeight", "-3", "2.5"},
                         {"TextHeight", "abc", "2.5"},
                         {"TextHeight", "4.00000000000000", "2.5"},
                         {"TextHeight", "4.0000000000毫米", "2.5"},
                         {"TextHeight", "4.000000000毫米", "4.0"},
                         {"TextHeight", "1e999", "E_INVALIDARG"},
                         {"TextUp", "위로 ⬆", "위로 ⬆"},
                         {"FontStyle", "missing", kRefusal}});
}

// The palette's numbers run opposite to the kernel's: 顶层 is 0 here but 2 in the kernel, and 两边 is
// 0 here but 1 there. Passing one for the other would swap the ends of the list without any error.
TEST_F(ParallelStair, CookiesRunAgainstTheKernelsCodes) {
  EXPECT_EQ(Choices("StairFlag"), "首层=2 中间层=1 顶层=0");
  EXPECT_EQ(Choices("Alignment"), "齐休息平台=2 齐中间=1 齐楼板=0 自由=3");
  EXPECT_EQ(Choices("StartSide"), "中间=1 两边=0");
  EXPECT_EQ(Choices("HasSlab"), "有=0 无=1");
  // A number that is in no list, 7, has no common answer: some properties leave the caller's value
  // untouched, some fall back to an entry, and ViewCtrl fails.
  const std::pair<const char*, const char*> strays[] = {{"StairFlag", "untouched"},
                                                        {"StartSide", "untouched"},
                                                        {"PlatType", "弧形平台"},
                                                        {"HasArrow", "无"},
                                                        {"ViewCtrl", "E_NOTIMPL"}};
  for (const auto& [name, picked] : strays) EXPECT_EQ(Picked(name, 7), picked) << name;
}

TEST_F(ParallelStair, ThePaletteFollowsTheStair) {
  EXPECT_EQ(HiddenRows(), "HasOutsideHandrail BeamHeight BeamThickness BeamLayer TextLayer");
  EXPECT_EQ(LockedRows(), "BeamLayer");
  // Each switch brings back the rows that depend on it: the beam its three, the outer rail its
  // handrail. The top floor hides TextUp instead, as the ground floor below hides TextDown.
  Set({{"RightBeam", "有"}, {"HasOutRail", "有"}, {"StairFlag", "顶层"}});
  EXPECT_EQ(HiddenRows(), "TextUp TextLayer");
  Set({{"StairFlag", "首层"}, {"HasSlab", "无"}});
  EXPECT_EQ(HiddenRows(), "TextDown PlatType SlabSize SlabThickness TextLayer");
  // Without the arrow all four text rows go, whatever the floor, and the landing's rows return
  // with the landing.
  Set({{"HasArrow", "无"}, {"HasSlab", "有"}});
  EXPECT_EQ(HiddenRows(), "TextHeight FontStyle TextUp TextDown TextLayer");
  Edit([](TDbParallelStair& stair) { stair.SetAscent(1); });
  EXPECT_EQ(LockedRows(), "StepNum1 StepNum2 StepHeight StepWidth Alignment StepLayer");
  EXPECT_EQ(Editable("StairHeight"), "host");
}

// ---- Each class's own rules

TEST_F(ParallelStair, ThreeFlightsAndTheirRailsFitTheStairwell) {
  Set({{"StairWidth2", 1200}, {"StepTotalNum", 21}, {"StepNum1", 9}});
  // 3600 is three flights of 1200, and once the space is that narrow no flight can grow by even 1.
  // The rail's upper limit follows the narrower flight, by then 1000 wide: it must stay below half
  // of that, 500. Widths out of range are refused, whereas a rail distance out of range is ignored
  // and the former value reads back.
  ExpectOutcomes(*this, {{"SpaceWidth", 3599, kRefusal},
                         {"SpaceWidth", 3600, "3600"},
                         {"StairWidth", 1201, kRefusal},
                         {"StairWidth", 0, kRefusal},
                         {"StairWidth", 1200, "1200"},
                         {"StairWidth2", 1201, kRefusal},
                         {"StairWidth2", 1000, "1000"},
                         {"BeamThickness", 601, kRefusal},
                         {"BeamThickness", 600, "600"},
                         {"RailDistToSide", -50, "-50"},
                         {"RailDistToSide", -51, "-50"},
                         {"RailDistToSide", 499, "499"},
                         {"RailDistToSide", 500, "499"},
                         {"RotationDist", -1259, "-1259"},
                         {"LayerDist", -1260, "60"}});
}

TEST_F(ParallelStair, TheSmallerPartOfAFreeLandingFollowsItsSize) {
  const auto partsAfter = [&](double size) {
    EXPECT_EQ(RoundTrip("SlabSize", size), Value(size).ToString());
    return std::pair(Kernel().GetSlabSizeSide(), Kernel().GetSlabSizeMid());
  };
  Edit([](TDbParallelStair& stair) { stair.SetSlabSizeMid(1500); });
  // The landing is not free yet, so the size takes even -5 and neither part moves.
  EXPECT_EQ(partsAfter(-5), std::pair(1200.0, 1500.0));
  Set({{"Alignment", "自由"}});
  // Now the smaller part, the side at 1200, takes the size. At 1600 it would pass the middle's
  // 1500, so both become 1600, and as equals both follow down to 900.
  EXPECT_EQ(partsAfter(1300), std::pair(1300.0, 1500.0));
  EXPECT_EQ(partsAfter(1600), std::pair(1600.0, 1600.0));
  EXPECT_EQ(partsAfter(900), std::pair(900.0, 900.0));
  // With the side at 1400 the middle, at 900, is the smaller part, so the roles are reversed.
  Edit([](TDbParallelStair& stair) { stair.SetSlabSizeSide(1400); });
  EXPECT_EQ(partsAfter(1000), std::pair(1400.0, 1000.0));
}

TEST_F(SplitCornerStair, TheLandingIsNeverSmallerThanItsFlights) {
  Set({{"MidStairWidth", 2000}, {"SlabSize", 1500}, {"SideStairWidth", 1100}, {"HasSlab", "有"}});
  EXPECT_EQ(ReadAll({"SlabSize", "SlabLength"}), "1500 2000");
  // Each dimension has its own lower bound: SlabSize the side flight's width, 1100, and SlabLength
  // the middle flight's, 2000.
  ExpectOutcomes(*this, {{"SlabSize", 1099, kRefusal},
                         {"SlabSize", 1100, "1100"},
                         {"SlabLength", 1999, kRefusal},
                         {"MidStairWidth", 0, kRefusal},
                         {"HasSlab", "", "无"}});
  EXPECT_EQ(LockedRows(), "StepNum1 StepNum2 StepHeight StepWidth PlatType SlabSize SlabThickness StepLayer BeamLayer");
  // The wider flight raises the landing to its least size, 1300, and that alone makes HasSlab read
  // 有 again.
  Set({{"SideStairWidth", 1300}});
  EXPECT_EQ(ReadAll({"HasSlab", "SlabSize"}), "有 1300");
  EXPECT_EQ(Shown("HasSlab") + Shown("PlatType"), "nono");
}

TEST_F(SplitCornerStair, EachRailIsBoundByItsOwnFlight) {
  Set({{"StepNum1", 8}});
  // With eight steps in the first flight, 1960 is seven treads of 280 and bounds LayerDist; 3080
  // is eleven, the second flight's. A rail must stay short of the full run.
  ExpectOutcomes(*this, {{"RotationDist", -3080, kRefusal},
                         {"RotationDist", -3079, "-3079"},
                         {"LayerDist", -1960, kRefusal},
                         {"LayerDist", -1959, "-1959"}});
}

// The cases build on each other, and a refused one must leave the counts as they were. A new total
// is shared by thirds with the remainder in the last flight, 20 = 6 + 6 + 8. A new StepNum1 leaves
// StepNum3 alone, so the middle takes 20 - 10 - 8 = 2, and 11 would leave it only one. A new
// StepNum3 splits what remains, 20 - 5 = 7 + 8.
TEST_F(ThreeFlightStair, TheSecondRunGetsTheRest) {
  const std::pair<Attempt, const char*> cases[] = {
      {{"StepTotalNum", 8, "8"}, "2 2 4"},
      {{"StepTotalNum", 5, kRefusal}, "2 2 4"},
      {{"StepTotalNum", 20, "20"}, "6 6 8"},
      {{"StepNum1", 10, "10"}, "10 2 8"},
      {{"StepNum1", 11, kRefusal}, "10 2 8"},
      {{"StepNum3", 16, "16"}, "2 2 16"},
      {{"StepNum3", 17, kRefusal}, "2 2 16"},
      {{"StepNum3", 5, "5"}, "7 8 5"},
      {{"StepTotalNum", 764, kRefusal}, "7 8 5"},  // the second run's 256 steps do not fit a byte
      {{"StepTotalNum", 765, "765"}, "255 255 255"},
      {{"StepNum3", 254, kRefusal}, "255 255 255"},  // nor would the middle flight's
      {{"StepTotalNum", 6, "6"}, "2 2 2"}};
  for (const auto& [attempt, counts] : cases) {
    ExpectOutcomes(*this, {attempt});
    EXPECT_EQ(ReadAll({"StepNum1", "StepNum2", "StepNum3"}), counts)
        << attempt.name << " = " << attempt.value.ToString();
  }
  // The stair now has six steps, so unlike in the split parallel stair the section is not held
  // within the total.
  EXPECT_EQ(Read("SectStepNum"), "7");
}

TEST_F(ThreeFlightStair, LandingsAreBoundByTheFlightsAndANullSideLandingLocksTheSteps) {
  Edit([](TDbDoubleMulStair& stair) { stair.SetStairWidth2(1000); });
  Set({{"SideStairWidth", 1400}, {"MidStairWidth", 1500}});
  EXPECT_EQ(ReadAll({"SidePlatWidth", "MidPlatWidth"}), "1400 1800");
  // SidePlatWidth was 1400 but may shrink to 1000, the width given to SetStairWidth2; MidPlatWidth
  // needs only to be above zero.
  ExpectOutcomes(*this, {{"SidePlatLength", 1399, kRefusal},
                         {"SidePlatLength", 1400, "1400"},
                         {"SidePlatWidth", 999, kRefusal},
                         {"SidePlatWidth", 1000, "1000"},
                         {"MidPlatLength", 999, kRefusal},
                         {"MidPlatWidth", 0, kRefusal},
                         {"MidPlatWidth", 1, "1"}});
  EXPECT_EQ(Choices("HasOutsideHandrail") + " " + Picked("HasOutsideHandrail", 7), "无=0 有=1 有");
  // A landing of exactly the snap distance already counts as none.
  Edit([](TDbDoubleMulStair& stair) { stair.SetSlabSize(LumGeLib::_DIST_SNAP); });
  EXPECT_EQ(LockedRows(),
            "StepNum1 StepNum2 StepHeight StepWidth SidePlatLength MidPlatLength MidPlatWidth StepLayer BeamLayer");
}

TEST_F(TwoFlightStair, FlightsFitTheStairwellAndARailOutOfRangeIsIgnored) {
  ExpectOutcomes(*this, {{"RailDistToSide", -50, "-50"},
                         {"RailDistToSide", -51, "-50"},
                         {"RailDistToSide", 599, "599"},
                         {"RailDistToSide", 600, "599"},
                         {"StairWidth", 1251, kRefusal},
                         {"StairWidth", 1250, "1250"},
                         {"SlabSize", -1, kRefusal},
                         {"SlabSize", 0, "0"},
                         {"EndRailDist", -1260, "60"},
                         {"EndRailDist", -1259, "-1259"},
                         {"StepNum1", 12, "12"},
                         {"FirstRailDist", -1680, "60"},
                         {"FirstRailDist", -1679, "-1679"}});
  // A flight as wide as the whole space is left alone; only when the space is narrower than the
  // flight, 1000 against 1250, does the flight become half of it.
  Set({{"SpaceWidth", 1250}});
  EXPECT_EQ(Read("StairWidth"), "1250");
  Set({{"SpaceWidth", 1000}});
  EXPECT_EQ(Read("StairWidth"), "500");
}

TEST_F(TwoFlightStair, TheOuterRailingNeedsAHandrail) {
  ExpectOutcomes(*this, {{"HasOutHandRail", "有", "无"},
                         {"HasOutRail", "有", "有"},
                         {"HasOutHandRail", "有", "有"},
                         {"HasOutHandRail", "", "有"},
                         {"HasOutRail", "无", "无"}});
  // Turning the outer rail off keeps the handrail's own setting. A third text is ignored while
  // that rail is on, but without the rail the same write clears the handrail.
  EXPECT_EQ(Read("HasOutHandRail"), "有");
  EXPECT_EQ(RoundTrip("HasOutHandRail", ""), "无");
}

TEST_F(TwoFlightStair, TheSectionStepIsOneOfItsStepsOnlyWhenWritten) {
  // The kernel's 5.7 reads as 5, cut and not rounded. Writes outside 1 to 20 are ignored, yet a
  // later total of 11 leaves the section at 20.
  Edit([](TDbRectStair& stair) { stair.SetSectStepNum(5.7); });
  ExpectOutcomes(
      *this,
      {{"SectStepNum", 0, "5"}, {"SectStepNum", 21, "5"}, {"SectStepNum", 20, "20"}, {"StepTotalNum", 11, "11"}});
  EXPECT_EQ(Read("SectStepNum"), "20");
}

// The two-flight stair's section position is in no interface, so neither scripts nor the palette reach it. A compiled
// client that has the stair's declaration calls it as any virtual method, and the compiler finds its slot.
class SectionPosition {
 public:
  explicit SectionPosition(const Probe& stair) : interface_(stair.As<IComRectStair>()) {}

  std::string Get() const {
    BSTR text = nullptr;
    const HRESULT result = Stair().get_SectPosition(&text);
    return result == S_OK ? client::TakeText(text) : ResultName(result);
  }

  // The caller owns a BSTR passed in, so it is freed here whatever the call returned.
  std::string Put(const wchar_t* text) const {
    const BSTR value = SysAllocString(text);
    const HRESULT result = Stair().put_SectPosition(value);
    SysFreeString(value);
    return ResultName(result);
  }

 private:
  // The cast is unchecked: it is valid only while the object behind the interface is an
  // orvane::CComRectStair, since the call goes through that class's table of methods. interface_
  // keeps the object alive for it.
  orvane::CComRectStair& Stair() const { return *static_cast<orvane::CComRectStair*>(interface_.Get()); }

  ComPtr<IComRectStair> interface_;
};

TEST_F(TwoFlightStair, ASectionPlacedByHandStartsAfreshUnlessItLiesOnOneFlight) {
  const SectionPosition section(*this);
  EXPECT_EQ(section.Get(), "自动");
  using Ends = std::array<int, 2>;
  const std::tuple<bool, Ends, Ends> cases[] = {
      {true, {2, 2}, {2, 2}}, {true, {1, 2}, {1, 1}}, {true, {0, 0}, {1, 1}}, {false, {0, 0}, {0, 0}}};
  for (const auto& [byHand, before, after] : cases) {
    SCOPED_TRACE(std::string(byHand ? "by hand" : "automatic") + ", the ends hit " + std::to_string(before[0]) +
                 " and " + std::to_string(before[1]));
    // The ends go in before the text, because it is the write of 手动 that examines them. Ends on
    // different flights, or on none, are reset to the first flight; 自动 leaves them alone and
    // clears the bit 0x200 set by the cases before.
    Edit([&](TDbRectStair& stair) { stair.sectionEnds = before; });
    EXPECT_EQ(section.Put(byHand ? L"手动" : L"自动"), "S_OK");
    EXPECT_EQ(Kernel().sectionEnds, after);
    EXPECT_EQ(Kernel().StairOptionFlags, byHand ? 0x40200U : 0x40000U);
    EXPECT_EQ(section.Get(), byHand ? "手动" : "自动");
  }
}

TEST_F(TwoFlightStair, AsARampItSwapsRows) {
  Set({{"LeftBeam", "有"}, {"HasOutRail", "有"}});
  EXPECT_EQ(HiddenRows() + "; " + LockedRows(), "SectHeight TextLayer; HasAcsentSlab OnGround");
  // A ramp has no steps to edit, so their rows lock, and the section is given by SectHeight
  // instead of SectStepNum.
  Set({{"AsAcsent", "是"}, {"RailConnection", "是"}});
  EXPECT_EQ(HiddenRows(), "SectStepNum TextLayer");
  EXPECT_EQ(LockedRows(), "StepNum1 StepNum2 StepHeight StepWidth Alignment StepLayer");
  ExpectOutcomes(*this, {{"AsAcsent", "", "否"}, {"RailConnection", "", "是"}});
}

TEST_F(CrossingStair, ItsLandingIsItsSize) {
  // The narrower space does not refit the flight, which stays at 1200 although a later write of
  // 501 is refused: two of those exceed 1000. A negative size means there is no landing.
  Set({{"SpaceWidth", 1000}, {"SlabSize", -100}, {"StepNum1", 18}});
  EXPECT_EQ(ReadAll({"StairWidth", "HasSlab", "SlabSize"}), "1200 无 -100");
  EXPECT_EQ(Shown("SlabSize") + Editable("SlabThickness") + Shown("HasSlab"), "nonohost");
  // Switching the landing on replaces the -100 with the flight's width.
  Set({{"HasSlab", "有"}});
  EXPECT_EQ(Read("SlabSize"), "1200");
  ExpectOutcomes(*this, {{"StairWidth", 501, kRefusal},
                         {"Alignment", "自由", "齐休息平台"},
                         {"LayerDist", -280, "60"},
                         {"RotationDist", -279, "-279"}});
}

TEST_F(TriangularStair, IgnoresTooFewStepsAndRefusesTooMany) {
  // Steps are counted in whole numbers and six are the least: 800 / 150 gives 5, so the write is
  // ignored. 115200 / 150 = 768 would put 256 steps in each flight, which is refused.
  ExpectOutcomes(*this, {{"StairHeight", 800, "3600"},
                         {"StepHeight", 700, "150"},
                         {"StairHeight", 1e300, "3600"},
                         {"StepNum1", 1, kRefusal},
                         {"StepNum1", 256, kRefusal},
                         {"StairHeight", 115200, kRefusal}});
  Set({{"SectStepNum", 6}, {"StepHeight", 180}});  // 20 steps, of which 18 fit three flights
  EXPECT_EQ(ReadAll({"StepNum1", "StepHeight", "SectStepNum"}), "6 200 6");
  // 1500 / 200 gives 7 whole steps, so two for each flight, and the height is redivided over those
  // six: 250.
  Set({{"StairHeight", 1500}});
  EXPECT_EQ(ReadAll({"StepNum1", "StepHeight", "SectStepNum"}), "2 250 4");
  Edit([](TDbTriangleStair& stair) { stair.SetStepHeight(1e308); });  // the stair's height overflows
  EXPECT_EQ(Write("StepNum1", 10), kRefusal);
}

TEST_F(TriangularStair, RailsAndLanding) {
  ExpectOutcomes(*this, {{"RailOutDist", 0, "0"},
                         {"RailOutDist", -1120, "-1120"},
                         {"RailOutDist", -1121, kRefusal},
                         {"SpaceWidth", 0, "0"},
                         {"SpaceWidth", -1, kRefusal},
                         {"RailIsOpen", "是", "是"},
                         {"HasRailConnect", "是", "是"},
                         {"SlabSize", 0, "0"}});
  // Connected rails make RailIsOpen read 否 and hide its row, but the 是 written earlier is kept and
  // returns once the connection is off.
  EXPECT_EQ(Read("RailIsOpen") + Shown("RailIsOpen"), "否no");
  EXPECT_EQ(Shown("SlabSize") + Editable("SlabSize"), "yesno");
  Set({{"HasRailConnect", "否"}, {"HasSlab", ""}});
  EXPECT_EQ(Read("RailIsOpen") + Shown("SlabSize"), "是no");
}

}  // namespace
