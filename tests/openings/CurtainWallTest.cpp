/*
 * Exercises the grid of a curtain wall, whose row and column sizes are reached one by one through
 * IOPMPropertyExpander, along with the switches, radius and energy values set by name. Sizes are
 * checked as one text per grid, and edits carry over from step to step. The host's count of
 * announced writes shows which edits leave an undo step, and Calls shows which ones redraw.
 */
#include "kernel/Openings.h"
#include "support/Fixture.h"

namespace {

constexpr DISPID kRows = 20, kColumns = 21;

// A new one is 3000 high, in rows of 900, 1500 and 600, and 4000 long, in four columns.
class CurtainWall : public EntityTest<TDbCurtainWall> {
 protected:
  // Asks for the count first and then for each element. If the count fails it stays 0 and the text
  // is empty.
  std::string Sizes(DISPID grid) const {
    long count = 0;
    EXPECT_EQ(As<IOPMPropertyExpander>()->GetGroupCount(grid, &count), S_OK);
    std::string sizes;
    for (long index = 0; index < count; ++index) sizes += (index ? " " : "") + Element(grid, index).ToString();
    return sizes;
  }
};

TEST_F(CurtainWall, TheLastRowTakesWhatTheOthersLeave) {
  // The first edit leaves 3000 - 900 - 1700 = 400 for the last row. A height of 2000 beside 1000
  // would leave nothing, so it is ignored with S_OK, as are zero and the last row itself. A row
  // that does not exist or a text that is no number is an error.
  const std::tuple<DWORD, Value, HRESULT, const char*> edits[] = {
      {1, 1700, S_OK, "900 1700 400"},        {0, "1000", S_OK, "1000 1700 300"},
      {1, 2000, S_OK, "1000 1700 300"},       {0, 0, S_OK, "1000 1700 300"},
      {2, 100, S_OK, "1000 1700 300"},        {3, 100, E_INVALIDARG, "1000 1700 300"},
      {0, "x", E_INVALIDARG, "1000 1700 300"}};
  for (const auto& [row, height, result, rows] : edits) {
    EXPECT_EQ(SetElement(kRows, row, height), result);
    EXPECT_EQ(Sizes(kRows), rows) << row << " = " << height.ToString();
  }
  // A new height does not reach the rows by itself. Writing row 0 again, even with the same 1000,
  // gives the last one 4000 - 2700 = 1300.
  Set({{"Height", 4000}});
  EXPECT_EQ(Sizes(kRows), "1000 1700 300");
  SetElement(kRows, 0, 1000);
  SetElement(kColumns, 2, 1500);
  EXPECT_EQ(Sizes(kRows) + ", " + Sizes(kColumns), "1000 1700 1300, 1000 1000 1500 500");
  EXPECT_EQ(Calls(), "");
}

TEST_F(CurtainWall, EqualSizesCannotBeEditedAndOwnSizesStartEqual) {
  Set({{"RowAverage", "是"}});
  const long announced = host::state.writesAnnounced;
  EXPECT_EQ(SetElement(kRows, 0, 500), S_OK);
  EXPECT_EQ(host::state.writesAnnounced, announced) << "an ignored size leaves no undo step";
  EXPECT_EQ(*Kernel().RowHeights[0], 900);
  EXPECT_EQ(Element(kRows, 0).result, E_ACCESSDENIED);
  // Columns are not averaged, so this size is taken, but writing 否 below resets both grids to
  // equal shares: 3000 / 3 and 4000 / 4.
  SetElement(kColumns, 0, 500);
  Set({{"RowAverage", "否"}, {"ColAverage", "否"}});
  EXPECT_EQ(Sizes(kRows) + ", " + Sizes(kColumns), "1000 1000 1000, 1000 1000 1000 1000");
}

TEST_F(CurtainWall, AGridWithoutItsSizesIsRefused) {
  // Neither count matches the three stored heights, so reading and writing are refused and no
  // write is announced.
  for (const int count : {4, 0}) {
    Edit([&](TDbCurtainWall& wall) { wall.RowCount = count; });
    EXPECT_EQ(Element(kRows, 0).result, E_INVALIDARG);
    const long announced = host::state.writesAnnounced;
    EXPECT_EQ(SetElement(kRows, 0, 500), E_INVALIDARG);
    EXPECT_EQ(host::state.writesAnnounced, announced);
  }
  Set({{"RowAverage", "是"}});
  EXPECT_EQ(RoundTrip("RowAverage", "否"), "否");
  // The row count is still 0 from the loop, so 否 drops the old heights and creates none.
  EXPECT_EQ(Kernel().RowHeights.Length(), 0);
}

// Undo needs the wrapper's own announcement: a kernel setter's comes too late for the lists, or not at all.
TEST_F(CurtainWall, ChangesToTheGridAreAnnouncedByTheWrapper) {
  constexpr long kOwn = 1, kTheKernels = 1;
  // Returns the count and sets it back to zero, so each call covers only the writes since the one
  // before. The first call throws away those of the setup.
  const auto announced = [] { return std::exchange(host::state.writesAnnounced, 0); };
  announced();
  SetElement(kRows, 0, 1000);
  EXPECT_EQ(announced(), kOwn);
  for (const auto& [name, value] :
       {std::pair<const char*, Value>{"RowAverage", "否"}, {"ColAverage", "否"}, {"Height", 4000}}) {
    Set({{name, value}});
    EXPECT_EQ(announced(), kOwn + kTheKernels) << name;
  }
}

TEST_F(CurtainWall, RadiusAlwaysGivesTheMinorArc) {
  EXPECT_EQ(RoundTrip("Radius", 2500), "0");
  // A braced list is evaluated from left to right, which the operands of + are not bound to be.
  EXPECT_EQ(InOrder({Calls(), Shown("Radius")}), InOrder({"", "no"}));
  Edit([](TDbCurtainWall& wall) { wall.SetBulge(4); });
  // The ends are 4000 apart, so 2000 is just half the chord and leaves the bulge at 4.
  Set({{"Radius", 2000}});
  EXPECT_EQ(Kernel().GetBulge(), 4);
  EXPECT_EQ(Calls(), "UpdateAssocObjectGraphics (open)");
  Set({{"Radius", 2500}, {"ColAverage", "否"}});
  // Half the chord over the radius is 2000 / 2500 = 0.8, so the shorter arc is about 4636 long and
  // each of the four equal columns gets a quarter of it.
  EXPECT_NEAR(Number("Length"), 2500 * 2 * std::asin(0.8), 1e-6);
  EXPECT_DOUBLE_EQ(Element(kColumns, 3).value.dblVal, 2500 * 2 * std::asin(0.8) / 4);
  EXPECT_EQ(Shown("Radius"), "yes");
}

TEST_F(CurtainWall, ItsWidthsAndElevationRedrawIt) {
  std::string redrawn;
  for (const client::Member& member : Members()) {
    if (member.inherited || !member.writable || member.type != VT_R8) continue;
    Set({{member.name, 10}});
    // Calls empties the log as it returns it, so each write is judged alone.
    if (!Calls().empty()) redrawn += member.name + " ";
  }
  EXPECT_EQ(redrawn, "LeftWidth RightWidth Elevation ");
}

TEST_F(CurtainWall, EachSwitchOwnsOneBitAndMayHideARow) {
  const client::EnergyApplication energy;
  Edit([](TDbCurtainWall& wall) { wall.CurtainWallFlags = 0; });
  // Each switch is turned on from zero, which must give its bit alone, and then cleared by the
  // stray text x, so the next row starts from zero again. Radius is hidden throughout because the
  // wall is straight.
  for (const auto& [name, on, off, bit, hidden] : {std::tuple{"TopFrame", "有", "无", 0x4U, "Radius"},
                                                   {"BotFrame", "有", "无", 0x8, "Radius"},
                                                   {"ColHide", "是", "否", 0x20, "Radius GlassDist"},
                                                   {"RowHide", "是", "否", 0x40, "Radius FrameDist"},
                                                   {"RowAverage", "是", "否", 0x100, "Radius RowHeight"},
                                                   {"PlaneDisplay", "示意", "详图", 0x8000, "Radius"},
                                                   {"ColAverage", "是", "否", 0x10000, "Radius ColWidth"}}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(RoundTrip(name, on), on);
    EXPECT_EQ(Kernel().CurtainWallFlags, bit);
    EXPECT_EQ(HiddenRows(), hidden);
    EXPECT_EQ(RoundTrip(name, "x"), off);
    EXPECT_EQ(Picked(name, 0) + Picked(name, 5), std::string(on) + off);
  }
  EXPECT_EQ(RoundTrip("BasePos", "x") + Picked("BasePos", 7), "立柱外侧立柱外侧");
}

TEST_F(CurtainWall, HasTheWallsEnergyGroup) {
  EXPECT_EQ(Shown("Structure") + " " + Read("Conductivity"), "no 0");
  const client::EnergyApplication energy;
  Set({{"EnUsage", "外墙"}, {"Structure", "W2 加气混凝土墙"}});
  EXPECT_EQ(Shown("Structure") + " " + ReadAll({"Conductivity", "InertiaIndex"}), "yes 0.8 3.5");
}

TEST_F(CurtainWall, TheExpanderNeedsTheEntityOnlyForTheGridAndTheGrouping) {
  EXPECT_EQ(ElementTexts(kColumns).entries.at(0).text + Shown("RowAverage"), "列宽E_NOTIMPL");
  Erase();
  // Makes the five expander calls in order. After the erasure all of them fail for the rows, but
  // for dispid 22 only the grouping does.
  const auto answers = [&](DISPID dispid) {
    short size = 0;
    long count = 0;
    const auto expander = As<IOPMPropertyExpander>();
    return std::vector{ElementTexts(dispid).result, Element(dispid, 0).result, SetElement(dispid, 0, 1),
                       expander->GetGroupCount(dispid, &count), expander->GetElementGrouping(dispid, &size)};
  };
  EXPECT_EQ(answers(kRows), std::vector<HRESULT>(5, E_ACCESSDENIED));
  EXPECT_EQ(answers(22), (std::vector{S_OK, S_OK, S_OK, S_OK, E_ACCESSDENIED}));
  EXPECT_EQ(Shown("RowAverage"), "E_ACCESSDENIED");
  EXPECT_EQ(ReadAll({"RowHeight", "ColWidth"}), "E_NOTIMPL (empty)");
  EXPECT_EQ(InOrder({Write("RowHeight", 1), Write("ColWidth", 1)}), "E_NOTIMPL S_OK");
}

}  // namespace
