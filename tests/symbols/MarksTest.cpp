// The coordinate, elevation and section marks, and the small symbols.
#include "kernel/Symbols.h"
#include "support/Fixture.h"

namespace {

using CoordinateMark = EntityTest<TDbSymbCoord>;

TEST_F(CoordinateMark, ThePaletteEditsUserCoordinatesAndScriptsWorldCoordinates) {
  Edit([](TDbSymbCoord& mark) { mark.SetLocation({110, 5, 50}); });
  host::state.ucsOrigin = {10, 0, 0};
  EXPECT_EQ(Element(4, 0).ToString(), "100");
  EXPECT_EQ(SetElement(4, 0, "50"), S_OK);
  EXPECT_EQ(Kernel().GetLocation(), TADSGePoint3d(60, 5, 50));
  host::state.ucsRotation = pi / 2;
  EXPECT_EQ(Element(4, 1).ToString(), "-50");
  EXPECT_EQ(SetElement(4, 0, 20), S_OK);
  EXPECT_EQ(Read("Location"), "(60, 20)");
  Set({{"Location", Value::Point({100, 200})}});
  EXPECT_EQ(Kernel().GetLocation(), TADSGePoint3d(100, 200, 0));
}

TEST_F(CoordinateMark, HasTwoUngroupedElementsAndRefusesAnythingElse) {
  EXPECT_EQ(ElementTexts(4).entries.at(1).text, "位置 Y坐标");
  short size = 0;
  long count = 0;
  EXPECT_EQ(As<IOPMPropertyExpander>()->GetElementGrouping(4, &size), E_NOTIMPL);
  EXPECT_EQ(As<IOPMPropertyExpander>()->GetGroupCount(4, &count), E_NOTIMPL);
  EXPECT_EQ(SetElement(4, 2, 1), E_INVALIDARG);
  EXPECT_EQ(SetElement(4, 0, "abc"), E_INVALIDARG);
  EXPECT_EQ(Write("Location", 5), "E_INVALIDARG");
}

TEST_F(CoordinateMark, XPointsNorth) {
  Set({{"XValue", 3000}, {"YValue", 10}});
  EXPECT_EQ(Kernel().GetValue(), TADSGePoint3d(10, 3000));
  Edit([](TDbSymbCoord& mark) { mark.SetPrecNum(7); });
  EXPECT_EQ(ReadAll({"XValue", "YValue", "Precision", "Location"}), "3000 10  (0, 0)");
}

class ElevationMark : public EntityTest<TDbSymbElevation> {
 protected:
  ElevationMark() {
    Edit<TDbConfig>(drawing.Configuration(), [](TDbConfig& configuration) {
      configuration.eleTriangleSize = 3;
      configuration.eleDotSize = 2;
    });
  }

  // Solid, leader, base line, dot and hollow, by their initials; then the length of the line under the text.
  std::string State() const {
    const TDbSymbElevation& mark = Kernel();
    return std::string{mark.symbolFlags & 0x20 ? 'S' : '-', mark.HasLeader() ? 'L' : '-',
                       mark.HasBaseLine() ? 'B' : '-',      mark.IsDote() ? 'D' : '-',
                       mark.IsHollowTriangle() ? 'H' : '-', ' '} +
           Value(mark.GetTextBaseLen(1)).ToString();
  }
};

TEST_F(ElevationMark, FlagsThatExcludeEachOther) {
  const std::tuple<const char*, const char*, const char*> cases[] = {{"HasBaseLine", "是", "-LB-H 9"},
                                                                     {"HasBaseLine", "否", "SL-DH 9"},
                                                                     {"HasLeader", "是", "-LB-H 9"},
                                                                     {"HasLeader", "other", "S-BDH 9"},
                                                                     {"FillMode", "是", "S---H 3"},
                                                                     {"FillMode", "否", "-LBDH 9"},
                                                                     {"SitePlanElevMode", "三角实心", "S---- 3"},
                                                                     {"SitePlanElevMode", "圆点", "---D- 2"},
                                                                     {"SitePlanElevMode", "标准样式", "----- 9"},
                                                                     {"SitePlanElevMode", "三角空心", "----H 3"},
                                                                     {"SitePlanElevMode", "other", "SLBDH 9"}};
  for (const auto& [name, value, state] : cases) {
    Edit([](TDbSymbElevation& mark) {
      mark.symbolFlags = 0xFF;
      mark.SetLeader(1), mark.SetBaseLine(1), mark.SetDote(1), mark.SetHollowTriangle(1);
      mark.SetTextBaseLen(9, 1);
    });
    Set({{name, value}});
    EXPECT_EQ(State(), state) << name << " = " << value;
    EXPECT_EQ(Kernel().symbolFlags | 0x20, 0xFF);
  }
  EXPECT_EQ(Read("SitePlanElevMode"), "三角实心");
}

TEST_F(ElevationMark, ALineNoLongerThanTheTriangleIsRestored) {
  for (const auto& [length, state] : {std::pair{3.000005, "----- 15"}, {3.00002, "----- 3.00002"}}) {
    Edit([length = length](TDbSymbElevation& mark) { mark.SetTextBaseLen(length, 1); });
    Set({{"FillMode", "否"}});
    EXPECT_EQ(State(), state);
  }
  Edit([](TDbSymbElevation& mark) { mark.SetArchElev(0); });
  Set({{"FillMode", "是"}, {"FillMode", "否"}});
  EXPECT_EQ(State(), "---D- 15");
}

TEST_F(ElevationMark, WithoutAConfigurationOnlyTheDotSizeIsHalved) {
  drawing.Erase(drawing.Configuration());
  Set({{"SitePlanElevMode", "圆点"}});
  EXPECT_EQ(Kernel().GetTextBaseLen(1), g_dEleDoteSize / 2);
  Set({{"SitePlanElevMode", "三角空心"}});
  EXPECT_EQ(Kernel().GetTextBaseLen(1), g_dEleTriangleSize);
}

TEST_F(ElevationMark, ThePaletteShowsOneFamily) {
  EXPECT_EQ(HiddenRows(), "SitePlanElevMode TextLayer FloorsOnLeftSide");
  Edit([](TDbSymbElevation& mark) {
    mark.SetArchElev(0);
    mark.SetKnowFloorsLoc(1);
    mark.lowTextPoint = {LumGeLib::_DIST_SNAP, 0};
  });
  EXPECT_EQ(HiddenRows(), "HasBaseLine HasLeader FillMode TextLayer Text2BaseRatio");
}

using SectionMark = EntityTest<TDbSymbSection>;

TEST_F(SectionMark, TheEndsThatCarryAnIndex) {
  Set({{"DrawLocal", "始端"}});
  EXPECT_EQ(std::pair(Kernel().GetIsHasIndexS(), Kernel().GetIsHasIndexE()), std::pair(1, 0));
  EXPECT_EQ(Read("IsShowIndex") + " " + HiddenRows(), "是 TextLayer");
  Set({{"IsShowIndex", "是"}});
  EXPECT_EQ(Read("DrawLocal"), "两端");
  Set({{"IsShowIndex", "否"}});
  EXPECT_EQ(Read("DrawLocal"), "");
  EXPECT_EQ(HiddenRows(), "TextLayer DrawHeight DrawStyle DrawText DrawLocal DrawDirect DrawModulus");
}

TEST_F(SectionMark, MinusOneThousandIsTheRatioOfTheDrawing) {
  Edit<TDbConfig>(drawing.Configuration(), [](TDbConfig& configuration) { configuration.text2BaseRatio = 0.72; });
  EXPECT_EQ(RoundTrip("DrawModulus", "-999.9"), "-999.9");
  EXPECT_EQ(RoundTrip("DrawModulus", "-1000"), "0.7");
  drawing.Erase(drawing.Configuration());
  EXPECT_EQ(Number("DrawModulus"), g_nText2BaseRatio);
}

TEST_F(SectionMark, TheTypeIsAShortThatNamesTheMark) {
  EXPECT_EQ(Choices("SectionType") + " " + Picked("SectionType", 2), "断面剖切=0 剖面剖切=1 E_NOTIMPL");
  EXPECT_EQ(Pick(6, 1).value.vt, VT_I2);
  for (const auto& [type, name] : {std::pair{0, "断面剖切"}, {-1, "剖面剖切"}}) {
    EXPECT_EQ(RoundTrip("SectionType", type), std::to_string(type));
    EXPECT_EQ(Name(1025), name);
  }
}

using NorthArrow = EntityTest<TDbSymbNorthThumb>;

TEST_F(NorthArrow, TheAngleHasThePrecisionOfTheHost) {
  EXPECT_EQ(RoundTrip("Rotation", "-450"), "-450");
  EXPECT_DOUBLE_EQ(Kernel().GetRotation(), -2.5 * pi);
  host::state.variables[L"AUPREC"] = short{4};
  EXPECT_EQ(RoundTrip("Rotation", "90"), "90.0000");
}

using RevisionCloud = EntityTest<TDbSymbModi>;

TEST_F(RevisionCloud, HidingTheEditionRedrawsAndHidesItsRows) {
  EXPECT_EQ(HiddenRows(), "");
  Set({{"EditText", "否"}});
  EXPECT_EQ(Calls(), "recordGraphicsModified (open)");
  EXPECT_EQ(HiddenRows(), "TextHeight TextColor TextStyle TextContent");
}

using CutLine = EntityTest<TDbSymbCut>;

TEST_F(CutLine, AnyCutTypeTextUpdatesTheClipping) {
  for (const char* text : {"切除外部", "other"}) {
    SCOPED_TRACE(text);
    Set({{"CutType", text}, {"IsHide", "是"}});
    EXPECT_EQ(Calls(), "Close (open), UpdateClip (open)");
    EXPECT_EQ(Kernel().GetClipType(), 1);
  }
}

TEST_F(CutLine, AnUnknownClipTypeReadsAsTheEmptyText) {
  Edit([](TDbSymbCut& line) { line.SetClipType(TGGiClipBoundary::ClipType{2}); });
  EXPECT_EQ(Read("CutType"), "");
}

using BreakLine = EntityTest<TDbSymbRupture>;

TEST_F(BreakLine, ACountThatWouldWrapIsRefused) {
  EXPECT_EQ(RoundTrip("RuptureNum", 255), "255");
  for (const int count : {256, -1}) EXPECT_EQ(Write("RuptureNum", count), "E_ACCESSDENIED");
  EXPECT_EQ(Read("RuptureNum") + " " + Choices("RuptureNum"), "255 E_NOTIMPL");
}

}  // namespace
