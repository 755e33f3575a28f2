// The machinery that all classes share, seen through a few of them; and the rules that many share, as tables over the
// classes.
#include "kernel/Annotation.h"
#include "kernel/MultiFlightStairs.h"
#include "kernel/Openings.h"
#include "kernel/Roofs.h"
#include "kernel/Sheet.h"
#include "kernel/Stairs.h"
#include "kernel/Structure.h"
#include "kernel/Surfaces.h"
#include "kernel/Symbols.h"
#include "kernel/Walls.h"
#include "support/Fixture.h"

namespace {

// Most of the shared rules are seen through a room.
using Room = EntityTest<TDbSpace>;

// The four choices are the combinations of two booleans on the entity, casting and receiving:
// choice 1 must set the first and clear the second.
TEST_F(Room, ShadowDisplayIsTwoFlags) {
  EXPECT_EQ(Choices(201), "投射和接收阴影=0 投射阴影=1 接收阴影=2 忽略阴影=3");
  EXPECT_EQ(Picked(201, 7), "忽略阴影");
  EXPECT_EQ(RoundTrip("ShadowType", "投射阴影"), "投射阴影");
  EXPECT_TRUE(Kernel().castShadows() && !Kernel().receiveShadows());
  // The trailing space makes this text match no choice, and the property then reads as the last
  // one, ignoring shadows, and does not keep its earlier value.
  EXPECT_EQ(RoundTrip("ShadowType", "投射阴影 "), "忽略阴影");
}

TEST_F(Room, NamesComeFromTheCommonTablesThenTheClassThenTheHost) {
  // The first ten ids are rows such as colour and layer, the next two belong to the room, and 99
  // is an id that nothing here names, so the answer comes from the host.
  const std::pair<DISPID, const char*> names[] = {
      {1302, "颜色"}, {1281, "图层"},     {1282, "线型"},   {1283, "线型比例"}, {1299, "打印样式"},
      {1300, "线宽"}, {1301, "超级链接"}, {30, "出图比例"}, {1399, "材质"},     {201, "阴影显示"},
      {1025, "房间"}, {26, "布局转角"},   {99, "host"}};
  for (const auto& [dispid, name] : names) EXPECT_EQ(Name(dispid), name) << dispid;

  // A category without a name answers E_NOTIMPL, which stands in the name's place: 99, 123 and -31
  // are such numbers.
  const std::pair<PROPCAT, const char*> categories[] = {{-25, "几何图形"},  {-3, "字体"},        {100, "幕墙分格"},
                                                        {104, "内部图层"},  {122, "门窗套设置"}, {99, "E_NOTIMPL"},
                                                        {123, "E_NOTIMPL"}, {-31, "E_NOTIMPL"}};
  for (const auto& [category, name] : categories) EXPECT_EQ(CategoryName(category).ToString(), name) << category;
  // A class can also answer S_FALSE for a category, which is a different result from the E_NOTIMPL
  // above.
  EXPECT_EQ(Probe(*TDbBalcony::desc()).CategoryName(-7).result, S_FALSE);
}

TEST_F(Room, NumbersInTextsAreDecimalPrefixes) {
  // Leading blanks and a sign are accepted, then reading stops at the first character that cannot
  // continue a decimal number. So " \t+12.5e1abc" is 12.5 times 10, or 125, "7e" drops its
  // unfinished exponent, and "0x10" ends at the x. A text with no such prefix is 0, as is one too
  // small to represent.
  const std::pair<const char*, double> cases[] = {{" \t+12.5e1abc", 125},
                                                  {"-.5", -0.5},
                                                  {"1.2.3", 1.2},
                                                  {"7e", 7},
                                                  {"1,5", 1},
                                                  {"1e-999", 0},
                                                  {"", 0},
                                                  {"abc", 0},
                                                  {"nan", 0},
                                                  {"inf", 0},
                                                  {"0x10", 0},
                                                  {"１２", 0},
                                                  {"+-3", 0}};
  for (const auto& [text, number] : cases) {
    // Writing 99 first makes a 0 meaningful: it must come from the text under test and cannot be
    // left from the row before.
    Set({{"HatchScale", "99"}, {"HatchScale", text}});
    EXPECT_EQ(Kernel().HatchScale, number) << text;
  }
}

TEST_F(Room, NumbersThatAreNotFiniteChangeNothing) {
  const std::string before = Snapshot();
  // The count of locks shows that the refusals below come before the document is locked, and not
  // merely that the value stayed the same.
  const long locks = host::state.locksTaken;
  EXPECT_EQ(Write("HatchScale", "1e999"), "E_INVALIDARG");
  // A 1 followed by 400 zeros is beyond the range of a double, so the sign alone does not matter:
  // overflow is refused in both directions, unlike the underflow to 0 in the test above.
  EXPECT_EQ(Write("HatchScale", "-1" + std::string(400, '0')), "E_INVALIDARG");
  EXPECT_EQ(Write("TextHeight", NAN), "E_INVALIDARG");
  EXPECT_EQ(Write("Scale", INFINITY), "E_INVALIDARG");
  EXPECT_EQ(host::state.locksTaken, locks);
  // Stands after the lock check on purpose: for the angle, the test claims the refusal and the
  // unchanged snapshot, but nothing about the lock.
  EXPECT_EQ(Write("LayoutRotation", -INFINITY), "E_INVALIDARG");
  EXPECT_EQ(Snapshot(), before);
}

// Undo keeps what a write announces. A text that stands for no value stores nothing, and announces nothing.
TEST_F(Room, ATextForNoValueLeavesNoUndoStep) {
  // Both entities are made before the counter is read, so that making them cannot count as an
  // announcement.
  const Probe casing(*TDbOpeningSlot::desc(), drawing), table(*TDbSheet::desc(), drawing);
  const long announced = host::state.writesAnnounced;
  // The text written is not the one read back: 全部 names no value, so the view type stays at 全部视图.
  EXPECT_EQ(casing.RoundTrip("ViewType", "全部"), "全部视图");
  EXPECT_EQ(table.Write("AllInherit", "是"), "S_OK");
  EXPECT_EQ(host::state.writesAnnounced, announced);
  // The counterpart: a text that does name a value is stored and must raise the counter, which
  // proves that the counter works for this property.
  EXPECT_EQ(casing.RoundTrip("ViewType", "关闭三维"), "关闭三维");
  EXPECT_GT(host::state.writesAnnounced, announced);
}

// Rules that many classes share, as tables over the classes: each row makes its own entity.
class AnyClass : public DrawingTest {
 protected:
  // Leaves the entity with no text style.
  template <class Entity>
  static void ForgetTextStyle(AcDbObjectId id) {
    // Clears the id on the entity itself, because a write through the property refuses a style
    // that the drawing does not have.
    Edit<Entity>(id, [](Entity& entity) { entity.TextStyleId = {}; });
  }
};

// A call that its class ignores answers S_OK, changes nothing and announces nothing. A write of the value held is a
// write all the same, and announces itself.
TEST_F(AnyClass, AnIgnoredCallLeavesNoUndoStep) {
  constexpr DISPID kSections = 10;
  // Element cookies inside the sections property. The table expects writes to the perimeter and
  // the area to be ignored, and a write to the base point's X to be taken.
  constexpr DWORD kPerimeter = 2, kArea = 3, kBaseX = 4;
  // A call, and the words that name it when it fails.
  struct Call {
    std::string what;
    std::function<std::string(const Probe&)> make;
  };
  // The inner lambda captures by copy, since it runs long after this call has returned and its
  // parameters are gone.
  const auto write = [](const char* name, Value value) {
    return Call{std::string(name) + " = " + value.ToString(),
                [=](const Probe& probe) { return probe.Write(name, value); }};
  };
  const auto element = [](DWORD cookie, double value) {
    return Call{"element " + std::to_string(cookie) + " = " + Value(value).ToString(),
                [=](const Probe& probe) { return ResultName(probe.SetElement(kSections, cookie, value)); }};
  };
  // Puts the text at the line's end, the state in which the table expects a write to Space to be
  // ignored.
  const auto atTheEnd = [](const Probe& probe) { probe.Set({{"TextSide", "文字在线端"}}); };
  const struct {
    const AcRxClass* kind;
    std::function<void(const Probe&)> prepare;
    Call call;
    // Whether the call must raise the host's count of announced writes. The result code cannot
    // tell the two kinds apart, because both answer S_OK.
    bool announced;
  } cases[] = {
      {TDbFloorRect::desc(), {}, write("FloorName", "B1"), false},  // a name that the validator refuses
      {TDbFloorRect::desc(), {}, write("FloorHeight", "abc"), false},
      {TDbFloorRect::desc(), {}, write("FloorName", "1"), true},
      {TDbPolyMesh::desc(), {}, element(kPerimeter, 5), false},
      {TDbPolyMesh2::desc(), {}, element(kArea, 5), false},
      {TDbPolyMesh::desc(), {}, element(kBaseX, 100), true},
      {TDbSymbComposing::desc(), atTheEnd, write("Space", "3"), false},
      {TDbSymbComposing::desc(), atTheEnd, write("TextSide", "文字在线端"), true},
  };
  for (const auto& [kind, prepare, call, announced] : cases) {
    SCOPED_TRACE(std::string(kind->name()) + " " + call.what);
    const Probe probe(*kind, drawing);
    // Most rows leave this function empty, and calling an empty std::function throws.
    if (prepare) prepare(probe);
    // Taken after the preparation, so that its own changes and announcements are not laid to the
    // call under test.
    const std::string before = probe.Snapshot();
    const long writes = host::state.writesAnnounced;
    EXPECT_EQ(call.make(probe), "S_OK");
    EXPECT_EQ(host::state.writesAnnounced > writes, announced);
    // Holds for the announced rows too, because they write the value that the entity already has.
    EXPECT_EQ(probe.Snapshot(), before);
  }
}

TEST_F(Room, EveryFiniteAngleIsStoredAndReadBack) {
  // The two large angles fix the order of the arithmetic. Multiplying 1.7e308 by pi before
  // dividing by 180 would overflow to infinity, while dividing first stays in range.
  for (const double degrees : {90.0, -30.0, 1e308, -1.7e308}) {
    Set({{"LayoutRotation", degrees}});
    EXPECT_DOUBLE_EQ(Kernel().GetLayoutRotation(), degrees / 180 * pi) << degrees;
    EXPECT_DOUBLE_EQ(Number("LayoutRotation"), degrees);
  }
  Set({{"LayoutRotation", 90}});
  // An exact comparison, not a near one: 90 / 180 is exactly 0.5, so the stored angle must be pi /
  // 2 to the last bit.
  EXPECT_EQ(Kernel().GetLayoutRotation(), pi / 2);
}

TEST_F(Room, LayerZeroAndUnknownLayersAreTheNullId) {
  // The second character lies outside the basic plane and takes two UTF-16 units, so the name also
  // tests the conversion between UTF-8 and wide text.
  const AcDbObjectId layer = drawing.AddLayer(L"층𠀀");
  for (const char* name : {"0", "no such layer", ""}) {
    SCOPED_TRACE(std::string("HatchLayer = \"") + name + "\"");
    // The real layer is set again for each name, so that the null id below must come from the
    // write under test and not from the previous round.
    EXPECT_EQ(RoundTrip("HatchLayer", "층𠀀"), "층𠀀");
    EXPECT_EQ(Kernel().HatchLayerId, layer);
    // All three names succeed as writes and read back as "0"; an unknown layer is not reported as
    // an error.
    EXPECT_EQ(RoundTrip("HatchLayer", name), "0");
    EXPECT_TRUE(Kernel().HatchLayerId.isNull());
  }
}

TEST_F(Room, AStylePickRefersToTheListOfferedLast) {
  // No list has been offered yet, so there is nothing that index 0 could refer to.
  EXPECT_EQ(Picked("TextStyle", 0), "E_FAIL");
  const AcDbObjectId song = drawing.AddTextStyle(L"宋体");
  drawing.AddTextStyle(L"黑体");
  EXPECT_EQ(Choices("TextStyle"), "Standard=0 宋体=1 黑体=2");
  drawing.Erase(song);
  // Index 1 still means 宋体, the style in the list offered last, and that style is now erased. It
  // must fail and must not slide on to 黑体.
  EXPECT_EQ(Picked("TextStyle", 1), "E_FAIL");
  EXPECT_EQ(Choices("TextStyle"), "Standard=0 黑体=1");
  // The new list has two entries, so the index that meant 黑体 a moment ago is out of range.
  EXPECT_EQ(Picked("TextStyle", 2), "E_FAIL");

  // Inside this edit the style table is held open, and the list cannot be read.
  Edit<AcDbSymbolTable>(drawing.Database().textStyleTableId(),
                        [&](auto&) { EXPECT_EQ(Choices("TextStyle"), "E_FAIL"); });
  // The failed attempt leaves the earlier list in force, so index 1 is still 黑体.
  EXPECT_EQ(Picked("TextStyle", 1), "黑体");

  // Once this second drawing exists, the choices show Standard alone: 黑体, which belongs to the
  // room's drawing, is no longer offered.
  const kernel::Drawing working;
  EXPECT_EQ(Choices("TextStyle"), "Standard=0");
}

using Apron = EntityTest<TDbApron>;

TEST_F(Apron, IsEditedOneVertexAtATime) {
  // 77 is a marker: property 1 has no groups, so its call must answer S_OK and leave the variable
  // untouched.
  short size = 77;
  long count = 77;
  EXPECT_EQ(As<IOPMPropertyExpander>()->GetElementGrouping(1, &size), S_OK);
  EXPECT_EQ(size, 77);
  As<IOPMPropertyExpander>()->GetElementGrouping(6, &size);
  As<IOPMPropertyExpander>()->GetGroupCount(6, &count);
  // Three vertices with three numbers each. A cookie is therefore 3 * vertex + item, and the items
  // of vertex 1 are 3, 4 and 5.
  EXPECT_EQ(std::pair(size, count), std::pair(short{3}, 3L));
  EXPECT_EQ(ElementTexts(6).entries.at(2).text, "夹角");

  // Cookie 5 is 3 * 1 + 2, the angle of vertex 1. It is given in degrees and stored in radians.
  EXPECT_EQ(SetElement(6, 5, 90), S_OK);
  EXPECT_NEAR(Kernel().GetSweepAngleAt(1), pi / 2, 1e-12);
  EXPECT_EQ(SetElement(6, 4, "250.5"), S_OK);
  // Reading all three items back shows that neither write disturbed its neighbours.
  EXPECT_EQ(Element(6, 3).ToString() + " " + Element(6, 4).ToString() + " " + Element(6, 5).ToString(),
            "4000 250.5 90");

  // What is refused leaves vertex 1 the current one.
  EXPECT_EQ(Element(6, 9).result, E_INVALIDARG);
  // The largest cookie, to show that the range check holds far beyond 9, the first cookie past the
  // three vertices.
  EXPECT_EQ(SetElement(6, ~DWORD{0}, 1), E_INVALIDARG);
  EXPECT_EQ(SetElement(6, 0, "x"), E_INVALIDARG);
  // A vertex must be a point of three finite numbers: a plain number, an empty value, two
  // coordinates and a NaN are each refused.
  for (const Value& value : {Value(5), Value(), Value::Point({1, 2}), Value::Point({1, 2, NAN})}) {
    EXPECT_EQ(Write("Vertex", value), "E_INVALIDARG") << value.ToString();
  }
  // The point goes to the current vertex, which the next check shows to be vertex 1. The property
  // itself reads as empty.
  EXPECT_EQ(RoundTrip("Vertex", Value::Point({1, 2, 3})), "(empty)");
  EXPECT_EQ(Kernel().GetElevationAt(1), 3);

  // Leaves an outline of one vertex, so that the current vertex, number 1, no longer exists.
  Edit([](TDbApron& apron) { apron.SetOutline({{{0, 0}}, false}, {}); });
  const long announced = host::state.writesAnnounced;
  EXPECT_EQ(Write("Vertex", Value::Point({1, 2, 3})), "E_INVALIDARG");
  EXPECT_EQ(host::state.writesAnnounced, announced) << "a vertex that is gone leaves no undo step";
}

TEST_F(Apron, AVertexThatIsReadIsMarkedInUserCoordinates) {
  // The second vertex has X 4000, so with the user origin at 1000 its mark must be centred on
  // 3000.
  host::state.ucsOrigin = {1000, 0, 0};
  Element(6, 0);
  Element(6, 5);
  // Two diagonals reaching 150 to each side of (3000, 0). The list holds the cross of vertex 1
  // alone, although vertex 0 was read first.
  const std::vector<std::pair<AcGePoint3d, AcGePoint3d>> cross = {{{2850, -150}, {3150, 150}},
                                                                  {{2850, 150}, {3150, -150}}};
  EXPECT_TRUE(host::state.temporaryVectors == cross);
  // Empties the record of host calls, so that the last check sees just what reading without a
  // document does.
  Calls();
  host::state.hasDocument = false;
  Element(6, 0);
  EXPECT_EQ(Calls(), "acedUpdateDisplay");
}

// A text style that the drawing does not have is refused and changes nothing, on a new entity and on one whose style
// was chosen. Where a row forgets the entity's style, it says what the style then reads.
TEST_F(AnyClass, RefusesAnUnknownTextStyle) {
  const struct {
    const AcRxClass* kernel;
    const char* unknown;
    // Null where a row does not test an entity without a style; the loop then stops after the two
    // refusals.
    void (*forget)(AcDbObjectId);
    // What the style reads once it is forgotten differs by class: the corner window fails, while
    // the opening and the dormer give an empty text.
    const char* forgotten;
  } classes[] = {
      {TDbSpace::desc(), "no such style", nullptr, nullptr},
      {TDbCornerWin::desc(), "none", &ForgetTextStyle<TDbCornerWin>, "E_FAIL"},
      {TDbOpening::desc(), "none", &ForgetTextStyle<TDbOpening>, ""},
      {TDbDormer::desc(), "?", &ForgetTextStyle<TDbDormer>, ""},
      {TDbPromptMark::desc(), "没有", nullptr, nullptr},
      {TDbFloorRect::desc(), "?", nullptr, nullptr},
  };
  // Added so that each entity can be given a style other than the one it starts with.
  drawing.AddTextStyle(L"宋体");
  for (const auto& [kernel, unknown, forget, forgotten] : classes) {
    SCOPED_TRACE(kernel->name());
    const Probe entity(*kernel, drawing);
    // The style that the entity keeps.
    const auto refusal = [&] {
      const std::string before = entity.Snapshot();
      Calls();
      EXPECT_EQ(entity.Write("TextStyle", unknown), "E_ACCESSDENIED");
      // The braces evaluate their items from left to right, so the host calls are collected before
      // the snapshot can add calls of its own.
      EXPECT_EQ(InOrder({Calls(), entity.Snapshot()}), InOrder({"", before}));
      return entity.Read("TextStyle");
    };
    EXPECT_EQ(refusal(), "Standard");
    EXPECT_EQ(entity.RoundTrip("TextStyle", "宋体"), "宋体");
    // Repeated with a chosen style, to show that a refusal keeps the style held and does not fall
    // back to Standard.
    EXPECT_EQ(refusal(), "宋体");
    if (!forget) continue;
    forget(entity.Id());
    EXPECT_EQ(entity.Read("TextStyle"), forgotten);
  }
}

// A null text is no label: it keeps the one there is, where an empty text clears it.
TEST_F(AnyClass, KeepsTheLabelForANullText) {
  for (const AcRxClass* kernel : {TDbCornerWin::desc(), TDbDormer::desc()}) {
    SCOPED_TRACE(kernel->name());
    const Probe entity(*kernel, drawing);
    entity.Set({{"Label", "C1"}});
    // The null text answers S_OK as well, so the result code does not show that the label was
    // kept; the read does.
    EXPECT_EQ(InOrder({entity.WriteNullText("Label"), entity.Read("Label")}), "S_OK C1");
    EXPECT_EQ(entity.RoundTrip("Label", ""), "");
  }
}

// A guarded number refuses a value below its least and changes nothing. Some classes test it before they take the
// document's lock, others once the entity is open. Each row writes its value to every number of the class's own.
TEST_F(AnyClass, RefusesNumbersEitherBeforeTheLockOrOnceOpen) {
  // The least value for most of the opening's numbers: half of it is refused and the value itself
  // is accepted.
  const double snap = LumGeLib::_DIST_SNAP;
  const char* const openingSizes = "Height Width SlabThickness UFrame VFrame TextHeight ProWinSlabWidth SlotWidth";
  const char* const grid = "Height URow VRow UCol VCol";
  const struct {
    const AcRxClass* kernel;
    double value;
    // The refused members by name, in the order in which the probe lists them. A number in neither
    // text must have been accepted. So BayThick, absent at -snap but present at -1.5 * snap, may
    // be slightly negative.
    const char *beforeTheLock, *onceOpen;
  } rows[] = {
      {TDbOpening::desc(), snap / 2, openingSizes, ""},
      {TDbOpening::desc(), snap, "", ""},
      {TDbOpening::desc(), -snap, openingSizes, ""},
      {TDbOpening::desc(), -1.5 * snap,
       "Height Width BayThick SlabThickness UFrame VFrame TextHeight ProWinSlabWidth ProWinSlabInsuThick SlotWidth "
       "SlotInsuThick LineOffsetDist",
       ""},
      {TDbCornerWin::desc(), 0, "Height FrameHeight FrameThickness SlabThickness", "Width1 Width2"},
      {TDbCornerWin::desc(), 0.05, "", "Width1 Width2"},
      {TDbCurtainWall::desc(), 0, grid, ""},
      {TDbCurtainWall::desc(), -1, grid, "LeftWidth RightWidth"},
      {TDbSpace::desc(), 0, "FloorThickness TextHeight", ""},
      {TDbRect::desc(), 0, "Height", ""},
  };
  for (const auto& [kernel, value, beforeTheLock, onceOpen] : rows) {
    SCOPED_TRACE(testing::Message() << kernel->name() << " = " << value);
    // One entity takes all the writes of a row, so a value accepted for one number is still in
    // place when the next is tried.
    const Probe entity(*kernel, drawing);
    std::string refusedBeforeTheLock, refusedOnceOpen;
    for (const client::Member& member : entity.Members()) {
      // Keeps to the numbers that the class itself declares and lets a client write; inherited
      // ones would repeat in each row.
      if (member.inherited || !member.writable || member.type != VT_R8) continue;
      const std::string before = entity.Snapshot();
      // Discards the calls made by the snapshot, so that the comparison below sees those of the
      // write alone.
      Calls();
      const long locks = host::state.locksTaken;
      const std::string answer = entity.Write(member.name, value);
      const long locksTaken = host::state.locksTaken - locks;
      // Accepted writes are not recorded here; the comparison after the loop notices if one should
      // have been refused.
      if (answer == "S_OK") continue;
      EXPECT_EQ(answer, "E_ACCESSDENIED") << member.name;
      EXPECT_EQ(InOrder({Calls(), entity.Snapshot()}), InOrder({"", before})) << member.name;
      // The lock count decides the list: no lock taken means that the value was tested beforehand.
      std::string& refused = locksTaken == 0 ? refusedBeforeTheLock : refusedOnceOpen;
      refused += (refused.empty() ? "" : " ") + member.name;
    }
    EXPECT_EQ(refusedBeforeTheLock, beforeTheLock);
    EXPECT_EQ(refusedOnceOpen, onceOpen);
  }
}

// What a class answers while its entity is there, and once it is erased: a call that needs the entity fails, one that
// does not answers as before.
TEST_F(AnyClass, AnswersWithAndWithoutItsEntity) {
  // Rows of the palette's own, which no interface has as a member.
  constexpr DISPID kMaterialRow = 1399, kShadowRow = 201;
  const struct {
    const AcRxClass* kernel;
    // The same questions are put twice to one probe, so a row must give repeatable answers while
    // its entity is there.
    std::string (*answers)(const Probe&);
    // The answers in order, parted by spaces. "host" marks a question that the class leaves to the
    // host.
    const char *bound, *erased;
  } classes[] = {
      {TDbRadiusDim::desc(), [](const Probe& dimension) { return dimension.Name("Scale"); }, "出图比例",
       "E_ACCESSDENIED"},
      {TDbAxisLabelSet::desc(),
       [](const Probe& label) {
         return InOrder({label.Shown("Radius"), label.Shown(kMaterialRow)});
       },
       "host no", "E_NOTIMPL no"},
      {TDbCamera::desc(), [](const Probe& camera) { return camera.Editable("Lens"); }, "host", "E_ACCESSDENIED"},
      {TDbDrawingName::desc(), [](const Probe& title) { return title.Editable("NameText"); }, "host", "E_NOTIMPL"},
      {TDbStruBeam::desc(), [](const Probe& beam) { return beam.Shown(kShadowRow); }, "host", "E_ACCESSDENIED"},
      {TDbStruReinBar::desc(), [](const Probe& bar) { return bar.Shown("Width"); }, "host", "E_NOTIMPL"},
      {TDbSpace::desc(),
       [](const Probe& room) {
         // Declared for its lifetime alone: the questions below are asked while this object
         // exists, and it ends with the lambda. The corner window's row does the same.
         const client::EnergyApplication energy;
         return InOrder({room.Shown("Structure2"), room.Shown("Name2"), room.Shown("Height"), room.Editable("Scale")});
       },
       "no no no host", "E_ACCESSDENIED E_NOTIMPL no E_NOTIMPL"},
      {TDbColumn::desc(),
       [](const Probe& column) {
         // The numbers beside the shapes are what a pick must pass, and they run against the order
         // shown: the rectangle comes first but is 7.
         return InOrder(
             {column.Choices("SectionShapeText"), column.Editable("SectionShapeText"), column.Shown("ColumnNumber")});
       },
       "矩形=7 圆形=6 正三角形=5 正五边形=4 正六边形=3 正八边形=2 正十二边形=1 异形柱=0 yes no",
       "E_NOTIMPL E_NOTIMPL E_NOTIMPL"},
      {TDbBalcony::desc(),
       [](const Probe& balcony) {
         // The two sizes differ on purpose: asking about the girder needs the entity, while the
         // slab's answer is the same once it is erased.
         return InOrder({balcony.Editable("GirderThickness"), balcony.Editable("SlabThickness")});
       },
       "yes host", "E_ACCESSDENIED host"},
      {TDbApron::desc(),
       [](const Probe& apron) {
         // Writing Dists answers S_OK even when the entity is gone, so the element read is what
         // tells the two states apart.
         return InOrder({apron.Write("Dists", "x"), ResultName(apron.Element(1, 0).result)});
       },
       "S_OK S_OK", "S_OK E_ACCESSDENIED"},
      {TDbWallPatch::desc(),
       [](const Probe& patch) {
         return InOrder({patch.Shown("Elevation"), patch.Name("InsuThick")});
       },
       "host 保温层厚", "E_ACCESSDENIED 保温层厚"},
      {TDbWall::desc(),
       [](const Probe& wall) {
         constexpr DISPID kNoMember = 99;
         // The order of these calls is part of the expected text. Index 1 of Insulate is picked
         // before its list is asked for and answers even on the erased wall; index 2 is picked
         // afterwards and then fails.
         return InOrder({wall.Name("Scale"), wall.Editable("Usage"), wall.Picked("Insulate", 1), wall.Name("Elevation"),
                         wall.Name(kNoMember), wall.Shown("ShadowType"), wall.Editable("Elevation"),
                         wall.Choices("Insulate"), wall.Picked("Insulate", 2), wall.Choices("Structure")});
       },
       "出图比例 host 双侧 标高 host host yes 无=0 双侧=1 左侧=2 右侧=3 左侧  (缺省)=0",
       "出图比例 host 双侧 E_ACCESSDENIED E_ACCESSDENIED E_ACCESSDENIED E_ACCESSDENIED E_ACCESSDENIED E_ACCESSDENIED "
       "E_ACCESSDENIED"},
      {TDbHandRail::desc(), [](const Probe& rail) { return rail.Editable("Height"); }, "host", "E_ACCESSDENIED"},
      {TDbParallelStair::desc(),
       [](const Probe& stair) {
         return InOrder({stair.Editable("StairHeight"), stair.Shown("TextLayer")});
       },
       "host no", "E_NOTIMPL E_NOTIMPL"},
      {TDbLineStair::desc(), [](const Probe& flight) { return flight.Editable("StairHeight"); }, "host", "E_NOTIMPL"},
      {TDbSymbCoord::desc(),
       [](const Probe& mark) {
         // XValue has no element to read and still accepts a write to one, with or without the
         // entity; Location alone shows the difference.
         return InOrder({mark.Element(mark.Find("Location"), 0).ToString(),
                         mark.Element(mark.Find("XValue"), 0).ToString(),
                         ResultName(mark.SetElement(mark.Find("XValue"), 0, 1))});
       },
       "0 (empty) S_OK", "E_ACCESSDENIED (empty) S_OK"},
      {TDbSymbIndexPointer::desc(), [](const Probe& pointer) { return pointer.Shown("TextLayer"); }, "no", "no"},
      {TDbCornerWin::desc(),
       [](const Probe& window) {
         const client::EnergyApplication energy;
         return InOrder({window.Name("Scale"), window.Shown("Structure"), window.Editable("SillHeight")});
       },
       "出图比例 yes yes", "E_ACCESSDENIED E_NOTIMPL E_NOTIMPL"},
      {TDbMountRoof::desc(),
       [](const Probe& roof) {
         return InOrder({roof.Editable("RoofType"), roof.Editable("Width")});
       },
       "no host", "E_NOTIMPL E_NOTIMPL"},
      {TDbNetshelf::desc(),
       [](const Probe& truss) {
         // Whether the row is shown is not implemented here even while the entity exists, so this
         // class answers the same in both states.
         return InOrder({truss.Editable("PoleRadius"), truss.Shown("PoleRadius")});
       },
       "host E_NOTIMPL", "host E_NOTIMPL"},
      {TDbCuspRoof::desc(),
       [](const Probe& roof) {
         return InOrder({roof.Write("Height", 0), roof.Element(roof.Find("Height"), 0).ToString()});
       },
       "S_OK (empty)", "E_ACCESSDENIED (empty)"},
      {TDbDualSlopeRoof::desc(),
       [](const Probe& roof) {
         return InOrder({roof.Editable("Elev"), roof.Shown("Elev")});
       },
       "host host", "E_NOTIMPL E_NOTIMPL"},
      {TDbDormer::desc(), [](const Probe& dormer) { return dormer.Editable("Label"); }, "host", "E_NOTIMPL"},
  };
  for (const auto& [kernel, answers, bound, erased] : classes) {
    SCOPED_TRACE(kernel->name());
    const Probe entity(*kernel, drawing);
    EXPECT_EQ(answers(entity), bound);
    // The probe is kept and only its entity goes, which is the state of a client still holding a
    // wrapper after an erase.
    drawing.Erase(entity.Id());
    EXPECT_EQ(answers(entity), erased);
  }
}

}  // namespace
