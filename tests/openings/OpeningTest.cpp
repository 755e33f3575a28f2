/*
 * Covers an opening in a wall through its wrapper: which writes update the wall, how switches map
 * to bits in two kernel flag words, and which rows, lists and values each kind of opening gets.
 * Become and PutIntoWall prepare the kernel object directly, and the properties are then written
 * and read by name. A change often has side effects on other properties, so many tests compare
 * several of them after each step.
 */
#include "kernel/Openings.h"
#include "support/Fixture.h"

namespace {

// The whole log expected after an ordinary write; "(open)" marks a call made while the entity was
// still open.
const std::string kClip = "Close (open), UpdateClip (open)";
const double kSnap = LumGeLib::_DIST_SNAP;

class Opening : public EntityTest<TDbOpening> {
 protected:
  // Writes the number straight into the kernel, so that a kind without a name, such as 7, can be
  // tried too.
  void Become(unsigned kind) const {
    Edit([&](TDbOpening& opening) { opening.Kind = static_cast<TDbOpening::OpeningKind>(kind); });
  }

  // Into a wall 240 wide that stands at 3000.
  void PutIntoWall() {
    const Probe wall(*TDbWall::desc(), drawing);
    wall.Set({{"Elevation", 3000}});
    // Only the id is kept, as the wall stays in the drawing after its probe is gone.
    Edit([&](TDbOpening& opening) { opening.HostWallId = wall.Id(); });
  }

  std::string ShownOf(std::initializer_list<const char*> names) const {
    std::string shown;
    // Keeps a name only for the exact answer "yes"; "no", "host" and error texts all drop it.
    for (const char* name : names) shown += Shown(name) == "yes" ? (shown.empty() ? "" : " ") + std::string(name) : "";
    return shown;
  }
};

using Openings = DrawingTest;

// A write of a member of the class's own clips the walls while the entity is still open, but for the members listed.
TEST_F(Openings, EveryWriteClipsTheWallsWhileItIsStillOpen) {
  // Maps each class to the members whose log differs from kClip. An empty text means that the
  // write makes no call at all.
  const std::pair<const AcRxClass*, std::map<std::string, std::string>> classes[] = {
      {TDbOpening::desc(),
       {{"Width", "UpdateOpenings, UpdateClip"},
        {"LineOffsetDist", ""},
        {"GetSubKind", ""},
        {"SlotMaterial", ""},
        {"SlotInsuThick", ""},
        {"SlotInsuCap", ""},
        {"ProWinSlabInsuThick", ""},
        {"ShadowType", ""}}},
      {TDbCornerWin::desc(), {{"ShadowType", ""}}},
  };
  for (const auto& [kernel, others] : classes) {
    SCOPED_TRACE(kernel->name());
    const Probe opening(*kernel, drawing);
    // Throws away what creating the opening logged, so the first member is judged by its own
    // write.
    Calls();
    for (const client::Member& member : opening.Members()) {
      if (member.inherited || !member.writable) continue;
      opening.Set({{member.name, member.type == VT_BSTR ? "Standard" : Value(1)}});
      EXPECT_EQ(Calls(), others.contains(member.name) ? others.at(member.name) : kClip) << member.name;
    }
  }
}

TEST_F(Opening, ScaleSillAndCasingExtensionMayBeNegative) {
  for (const char* name : {"Scale", "WinSill", "SlotExt"}) EXPECT_EQ(RoundTrip(name, -5), "-5") << name;
}

TEST_F(Opening, SillAndDoorLineAreMeasuredFromTheHostWall) {
  // Without a host wall there is nothing to measure from, and the offset stays 0.
  EXPECT_EQ(RoundTrip("LineOffsetDist", 100), "0");
  PutIntoWall();
  Set({{"WinSill", 900}, {"Width", 1000}, {"Height", 2000}});
  EXPECT_EQ(Kernel().Elevation, 3900);
  // The sill reads 3900 - 3000 = 900. The area, 1000 by 2000 millimetres, comes out in square
  // metres, and the outline is 2 * (1000 + 2000) = 6000.
  EXPECT_EQ(ReadAll({"DoorSill", "OutlineArea", "OutlineLength"}), "900 2.00 6000");
  // The offset cannot exceed the wall's width: 500 becomes 240, and a value within the snap
  // distance of 240 becomes 240 as well.
  for (const auto& [offset, stored] : {std::pair{100.0, "100"}, {500, "240"}, {240 - kSnap / 2, "240"}}) {
    EXPECT_EQ(RoundTrip("LineOffsetDist", offset), stored) << Value(offset).ToString();
  }
}

TEST_F(Opening, DoorLineIsThreeBits) {
  // Codes 1 and 2 set the side bits 0x200 and 0x400, and 3 sets both. Bit 4 is kept outside this
  // flag word and wins on reading, so 5 reads as 4 though 0x200 is stored. The offset row follows
  // the side bits, and 8 has none of the three.
  for (const auto& [code, read, sides, offsetShown] : {std::tuple{1, "1", 0x200, "yes"},
                                                       {2, "2", 0x400, "yes"},
                                                       {5, "4", 0x200, "yes"},
                                                       {4, "4", 0, "no"},
                                                       {3, "3", 0x600, "yes"},
                                                       {8, "0", 0, "no"}}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(RoundTrip("DoorLine", code), read);
    EXPECT_EQ(Kernel().OpeningDataFlags, sides);
    EXPECT_EQ(Shown("LineOffsetDist"), offsetShown);
  }
  EXPECT_EQ(Pick(Find("DoorLine"), 3).value.vt, VT_I2);
}

TEST_F(Opening, EachSwitchOwnsOneBitAndAStrayTextClearsIt) {
  for (const auto& [name, on, dataBit, bit] : {std::tuple{"Slot", "有", 0x1, 0U},
                                               {"UpLevel", "是", 0x4, 0},
                                               {"ExtShading", "有", 0x4000, 0},
                                               {"HideLabel", "是", 0, 0x1},
                                               {"LeftSlab", "有", 0, 0x2},
                                               {"RightSlab", "有", 0, 0x4}}) {
    Set({{name, on}});
    EXPECT_EQ(std::pair(+Kernel().OpeningDataFlags, Kernel().OpeningFlags), std::pair(dataBit, bit)) << name;
    // A trailing blank is enough to make the text a stray one. Clearing the bit also returns both
    // words to zero for the next row.
    Set({{name, std::string(on) + " "}});
    EXPECT_EQ(Kernel().OpeningDataFlags | Kernel().OpeningFlags, 0U) << name;
  }
}

TEST_F(Opening, CasingSizesAndItsSwitchGoTogether) {
  const auto casing = [&] { return ReadAll({"Slot", "SlotExt", "SlotWidth"}); };
  const auto rows = [&] { return ShownOf({"SlotExt", "SlotWidth", "SlotMaterial", "SlotInsuThick", "SlotInsuCap"}); };
  EXPECT_EQ(InOrder({Write("SlotWidth", 0), casing() + rows()}), "E_ACCESSDENIED 无 0 0");
  // A size turns the casing on by itself and leaves the other size at 0, whereas writing 有 sets
  // both to 200. Turning it off clears both, so the 60 that follows stands beside a width of 0.
  Set({{"SlotWidth", 120}});
  EXPECT_EQ(casing(), "有 0 120");
  Set({{"Slot", "有"}});
  EXPECT_EQ(casing(), "有 200 200");
  Set({{"Slot", "无"}, {"SlotExt", 60}});
  EXPECT_EQ(casing(), "有 60 0");

  Edit<TDbConfig>(drawing.Configuration(), [](TDbConfig& configuration) { configuration.SetProWinSlabInsu(0); });
  EXPECT_EQ(rows(), "SlotExt SlotWidth SlotMaterial");
  // With no configuration in the drawing the insulation rows are shown, unlike with a setting of
  // 0.
  drawing.Erase(drawing.Configuration());
  EXPECT_EQ(rows(), "SlotExt SlotWidth SlotMaterial SlotInsuThick SlotInsuCap");
}

TEST_F(Opening, OnlyARectangularBayKeepsItsBaffles) {
  Become(4);
  const auto bay = [&] { return ReadAll({"ProStyle", "LeftSlab", "RightSlab"}); };
  const auto rows = [&] { return ShownOf({"LeftSlab", "RightSlab", "ProWinSlabWidth", "ProWinSlabInsuThick"}); };
  EXPECT_EQ(rows(), "LeftSlab RightSlab");
  // 圆形 is not one of the styles, so the rectangle and its baffles remain.
  Set({{"LeftSlab", "有"}, {"RightSlab", "有"}, {"ProStyle", "矩形"}, {"ProStyle", "圆形"}});
  EXPECT_EQ(bay(), "矩形 有 有");
  Set({{"LeftSlab", "无"}});
  EXPECT_EQ(bay() + " " + rows(), "矩形 无 有 LeftSlab RightSlab ProWinSlabWidth ProWinSlabInsuThick");
  // A real change of style clears both baffles and hides all four rows.
  Set({{"ProStyle", "梯形"}});
  EXPECT_EQ(bay() + rows(), "梯形 无 无");
  EXPECT_EQ(RoundTrip("BayThick", 40), "40");
  // 40 is the least thickness taken; 39.99 is ignored and the old value stays.
  EXPECT_EQ(RoundTrip("BayThick", 39.99), "40");
}

using OpeningInMetres = MetreTest<TDbOpening>;

TEST_F(OpeningInMetres, BuiltInSizesAreMillimetres) {
  // In metres the limit is 0.04, so 0.039 is ignored. The usual casing sizes of 200 millimetres
  // read as 0.2.
  Set({{"Slot", "有"}, {"BayThick", 0.04}, {"BayThick", 0.039}, {"Width", 1.25}, {"Height", 2}});
  EXPECT_EQ(ReadAll({"SlotExt", "SlotWidth", "BayThick", "OutlineArea"}), "0.2 0.2 0.04 2.50");
}

TEST_F(Opening, TheKindDecidesRowsConstructionsAndUsage) {
  // The last two columns are what Usage reads after 户门 and after a text not in its list. Kind 6
  // shows the door rows but takes its constructions from the windows, and the unnamed 7 behaves as
  // a door.
  const struct {
    unsigned code;
    const char *kind, *shown, *construction, *conductivity, *asEntrance, *asStray;
  } kinds[] = {
      {0, "普通门", "DoorSill Slot GetSubKind Structure Usage", "D1", "2.5", "户门", "阳台门"},
      {1, "普通窗", "WinSill Slot GetSubKind Structure", "C1", "2.8", "其它", "其它"},
      {2, "洞", "WinSill Slot", "C1", "2.8", "其它", "其它"},
      {3, "弧窗", "WinSill Slot GetSubKind Structure", "C1", "2.8", "其它", "其它"},
      {4, "凸窗", "WinSill BayThick ProStyle Structure", "C1", "2.8", "其它", "其它"},
      {5, "带形窗", "WinSill Slot Structure", "C1", "2.8", "其它", "其它"},
      {6, "门连窗", "DoorSill Slot Structure Usage", "C1", "2.8", "其它", "阳台门"},
      {7, "", "DoorSill Slot Structure Usage", "D1", "2.5", "户门", "阳台门"},
  };
  const client::EnergyApplication energy;
  for (const auto& each : kinds) {
    SCOPED_TRACE(each.code);
    Become(each.code);
    EXPECT_EQ(Read("GetKind"), each.kind);
    EXPECT_EQ(ShownOf({"WinSill", "DoorSill", "Slot", "BayThick", "ProStyle", "GetSubKind", "Structure", "Usage"}),
              each.shown);
    // The first two characters are the code of the first construction offered.
    EXPECT_EQ(Choices("Structure").substr(0, 2), each.construction);
    EXPECT_EQ(Read("Conductivity"), each.conductivity);
    EXPECT_EQ(RoundTrip("Usage", "户门"), each.asEntrance);
    EXPECT_EQ(RoundTrip("Usage", "车库门"), each.asStray);
    // The stored usage is the same for every kind, so the kind decides on reading whether it shows
    // as 阳台门 or 其它.
    EXPECT_EQ(Kernel().OpeningDataFlags, 0x2000);
  }
}

TEST_F(Opening, ThermalValuesNeedTheEnergyApplication) {
  {
    // Lives only to the closing brace. After that the construction reads as the default, although
    // D2 was written.
    const client::EnergyApplication energy;
    Set({{"Structure", "D2 保温门"}});
    EXPECT_EQ(ReadAll({"Structure", "Conductivity"}), "D2 保温门 1.5");
  }
  EXPECT_EQ(ReadAll({"Structure", "Conductivity"}), " (缺省) 0");
  EXPECT_EQ(ShownOf({"Structure", "ExtShading", "AreaRatio", "Conductivity", "Usage"}), "");
}

TEST_F(Opening, SubKindsAreTheCataloguesAndItsOwn) {
  // Set in the kernel, since the wrapper takes only texts from its list. The opening's own sub
  // kind is added at the end as number 5 and is then found whatever its case, while a window's 防火窗
  // is refused for a door.
  Edit([](TDbOpening& opening) { opening.SetSubKind(L"Pm"); });
  EXPECT_EQ(Choices("GetSubKind"), "普通门=0 甲级防火门=1 防火卷帘=2 隔断门=3 电梯门=4 Pm=5");
  EXPECT_EQ(RoundTrip("GetSubKind", "pM"), "Pm");
  EXPECT_EQ(RoundTrip("GetSubKind", "防火窗"), "Pm");
  Become(4);
  EXPECT_EQ(Choices("GetSubKind") + " " + Read("GetSubKind"), "凸窗=0 凸窗");
  Become(1);
  // An empty sub kind of its own still gets an entry, the nameless one numbered 2.
  Edit([](TDbOpening& opening) { opening.SetSubKind(L""); });
  EXPECT_EQ(Choices("GetSubKind"), "普通窗=0 防火窗=1 =2");
}

TEST_F(Opening, LayersFollowTheSubKindOnlyFromTheStandardLayer) {
  const auto layers = [&] { return ReadAll({"Layer", "TextLayer"}); };
  // On layer 0 a fire door moves nothing. Once the opening is on opening_fire, its text goes to
  // the matching text layer, and 普通门 then takes both to the ordinary layers.
  Set({{"GetSubKind", "甲级防火门"}});
  EXPECT_EQ(layers(), "0 0");
  drawing.AddLayer(L"opening_fire");
  Set({{"Layer", "opening_fire"}, {"GetSubKind", "no such door"}});
  EXPECT_EQ(layers(), "opening_fire OPENING_FIRE_TEXT");
  Set({{"GetSubKind", "普通门"}});
  EXPECT_EQ(layers(), "OPENING OPENING_TEXT");
}

TEST_F(Opening, LabelIsLockedByTheKernelOrTheSubKind) {
  // 0xFF3F has every bit but 0x40 and 0x80 and leaves the label editable; either of those two
  // locks it. The last two sub kinds lock it with no flag set.
  for (const auto& [subKind, flags, editable] : {std::tuple{"普通门", 0xFF3F, "yes"},
                                                 {"普通门", 0x40, "no"},
                                                 {"普通门", 0x80, "no"},
                                                 {"隔断门", 0, "no"},
                                                 {"电梯门", 0, "no"}}) {
    Set({{"GetSubKind", subKind}});
    // Done after the sub kind is written, so the flags are exactly those of the table.
    Edit([&](TDbOpening& opening) { opening.OpeningDataFlags = flags; });
    EXPECT_EQ(Editable("Label"), editable) << subKind << flags;
  }
}

TEST_F(Opening, ListsAndStrayCookies) {
  // Cookie 5 is beyond the end of every list here, and the replies differ: some properties fall
  // back to a text, others give an error or leave the output untouched.
  for (const auto& [name, list, stray] :
       {std::tuple{"Slot", "有=1 无=0", "有"},
        {"IsHigh", "是=1 否=0", "是"},
        {"ExtShading", "有=0 无=1", "无"},
        {"DoorLine", "无=0 开启侧=1 背开侧=2 双侧=3 居中=4", "E_NOTIMPL"},
        {"ProStyle", "梯形=0 三角形=1 拱形=2 矩形=3", "untouched"},
        {"Usage", "户门=0 阳台门=1 其它=2", "其它"},
        {"SlotMaterial", "同相邻墙体=0 钢筋混凝土=1 轻质材料=2 保温材料=3", "同相邻墙体"},
        {"TextStyle", "Standard=0", "E_FAIL"}}) {
    EXPECT_EQ(Choices(name), list);
    EXPECT_EQ(Picked(name, 5), stray) << name;
  }
  EXPECT_EQ(Picked("GetSubKind", 5), "untouched");
}

TEST_F(Opening, PaletteWithoutAnEntity) {
  EXPECT_EQ(Editable("Width") + " " + Shown("Width"), "host host");
  Erase();
  EXPECT_EQ(Editable("Width") + " " + Shown("Width") + " " + Name("Usage"), "E_NOTIMPL E_ACCESSDENIED 门用途");
  // Constructions depend on the kind of opening, so without the entity neither the list nor a pick
  // can be answered.
  EXPECT_EQ(Choices("Structure") + " " + Picked("Structure", 0), "E_ACCESSDENIED E_ACCESSDENIED");
  // The list of sub kinds comes back empty, so the expected text is the pick's reply alone.
  EXPECT_EQ(Choices("GetSubKind") + Picked("GetSubKind", 0), "untouched");
}

}  // namespace
