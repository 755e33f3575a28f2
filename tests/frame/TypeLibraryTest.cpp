// The built library as a whole: its totals, and which classes answer the palette in which way.
#include <set>

#include "com/Application.h"
#include "support/Fixture.h"

namespace {

using client::Member;
using Names = std::set<std::string>;

// Splits on whitespace into a set, so the order and repeats of the expected names below do not
// matter.
Names Split(const std::string& words) {
  std::istringstream stream(words);
  return {std::istream_iterator<std::string>(stream), {}};
}

// The attributes are a copy made before the type info takes its TYPEATTR back, so their plain
// numbers and flags stay readable. Pointers inside them do not, and must not be followed.
struct Type {
  ComPtr<ITypeInfo> info;
  TYPEATTR attributes;
  std::string name, help;
};

Type Describe(const ComPtr<ITypeInfo>& info) {
  TYPEATTR* attributes = nullptr;
  BSTR name = nullptr, help = nullptr;
  info->GetTypeAttr(&attributes);
  info->GetDocumentation(MEMBERID_NIL, &name, &help, nullptr, nullptr);
  // The structure has to be copied here, because the pointer may no longer be used once
  // ReleaseTypeAttr has run.
  const Type type{info, *attributes, client::TakeText(name), client::TakeText(help)};
  info->ReleaseTypeAttr(attributes);
  return type;
}

// Goes from a type to the interface at this position in its implements list: first a reference
// handle, then the type info behind it. The caller keeps the index below cImplTypes.
Type Implemented(const Type& type, UINT index) {
  HREFTYPE reference = 0;
  ComPtr<ITypeInfo> info;
  type.info->GetRefTypeOfImplType(index, &reference);
  type.info->GetRefTypeInfo(reference, &info);
  return Describe(info);
}

// Loads the type library of the built DLL for each test and sorts its types into two lists. Both
// keep the library's own order, which lets a coclass and its interface be matched by position.
class Library : public DrawingTest {
 protected:
  Library() {
    // REGKIND_NONE reads the library without registering it on the machine.
    EXPECT_EQ(LoadTypeLibEx(ModulePath(module).c_str(), REGKIND_NONE, &library), S_OK);
    for (UINT index = 0; index < library->GetTypeInfoCount(); ++index) {
      ComPtr<ITypeInfo> info;
      library->GetTypeInfo(index, &info);
      const Type type = Describe(info);
      if (type.attributes.typekind == TKIND_COCLASS) coclasses.push_back(type);
      // Dual interfaces come out of a type library as TKIND_DISPATCH; other kinds are passed over.
      // The next check holds the library to listing all of them before the first coclass.
      if (type.attributes.typekind != TKIND_DISPATCH) continue;
      EXPECT_TRUE(coclasses.empty()) << type.name << " stands after a coclass";
      interfaces.push_back(type);
    }
  }

  // The coclasses whose wrapper passes the test on a new entity.
  template <class Test>
  Names Where(Test test) {
    // A set, so its size counts distinct coclass names. The probe is a temporary that lives only
    // for one call of the test.
    Names names;
    for (const AcRxClass* each : client::EntityClasses()) {
      if (test(Probe(*each, drawing))) names.insert(client::CoclassOf(*each));
    }
    return names;
  }

  // Initialised before the constructor body runs, which needs the handle to find the DLL's path.
  const HMODULE module = LoadLibraryW(L"orvane.dll");
  ComPtr<ITypeLib> library;
  std::vector<Type> interfaces, coclasses;
};

TEST_F(Library, Attributes) {
  TLIBATTR* attributes = nullptr;
  BSTR name = nullptr, help = nullptr;
  library->GetLibAttr(&attributes);
  // Member id -1 stands for the library itself and not for one of its types.
  library->GetDocumentation(-1, &name, &help, nullptr, nullptr);
  EXPECT_EQ(client::TakeText(name) + ": " + client::TakeText(help), "ORVANELib: Lum10_Vaz18 1.0 Type Library");
  EXPECT_EQ(std::tuple(attributes->wMajorVerNum, attributes->wMinorVerNum, attributes->lcid, attributes->syskind),
            std::tuple(1, 0, 1033U, SYS_WIN32));
  library->ReleaseTLibAttr(attributes);
}

// Tallies under text labels in one map, so that a single comparison shows every difference. One
// property adds to several labels: its access, its type and, where they apply, its index and its
// help text.
TEST_F(Library, Totals) {
  std::map<std::string, int> counts;
  for (const Type& type : interfaces) {
    for (const Member& member : client::MembersOf(*type.info.Get())) {
      // Inherited members would otherwise be counted again for each interface that has them.
      if (member.inherited) continue;
      EXPECT_NE(member.help, "") << type.name << "." << member.name;
      ++counts[member.isMethod ? "methods" : member.writable ? "read-write" : "read-only"];
      if (member.isMethod) continue;
      // A named type wins over the VARTYPE: an ACAD_LAYER property is counted under that name and
      // not under a type number as well.
      ++counts[member.alias.empty() ? "type " + std::to_string(member.type) : member.alias];
      if (member.arguments > 0) ++counts["indexed"];
      if (member.dispid == 30 || member.dispid == 201) ++counts[member.name + " " + member.help];
    }
  }
  const auto type = [](VARTYPE code) { return "type " + std::to_string(code); };
  // The figures check each other: 1272 read-write and 84 read-only properties make 1356, and so do
  // the eight type counts from 617 down to 3. A new property has to raise one figure in each
  // group.
  const std::map<std::string, int> expected = {
      {"read-write", 1272}, {"read-only", 84},      {"methods", 4},
      {"indexed", 7},       {type(VT_BSTR), 617},   {type(VT_R8), 531},
      {"ACAD_LAYER", 103},  {type(VT_I2), 51},      {"AcColor", 23},
      {type(VT_I4), 15},    {type(VT_VARIANT), 13}, {type(VT_INT), 3},
      {"Scale 比例", 65},   {"Scale 出图比例", 10}, {"ShadowType 阴影显示", 50}};
  EXPECT_EQ(counts, expected);
}

// Walks the coclasses, the interfaces and the written-out object map in step, so the order of the
// map is checked too. Some names share a script: ComCurveMesh and ComCurveMesh2 both have 108, so
// that one script must name both.
TEST_F(Library, EachCoclassHasItsInterfaceAndItsRegistryScript) {
  std::istringstream objectMap(
      "ComBalcony:102 ComStair:104 ComArcStair:103 ComAscent:105 ComCamera:106 ComColumn:107 ComCurveMesh:108 "
      "ComCurveStair:109 ComHandRail:110 ComLineStair:111 ComOpening:112 ComRail:113 ComRectStair:114 ComSlab:115 "
      "ComSlopeRoof:116 ComSpace:117 ComStep:118 ComVertSlab:119 ComWall:120 ComWallPatch:121 ComLineText:122 "
      "ComMutiText:123 ComSymbComposing:124 ComSymbArrow:125 ComSymbDrawingIndex:126 ComSymbInSight:231 "
      "ComSymbMultiLeader:127 ComSymbElev:128 ComSymbIndex:129 ComSymbSection:130 ComSymbNorthThumb:131 "
      "ComDimension:132 ComRadiusDim:133 ComAxisLabel:134 ComSymbRupture:136 ComSymbCoord:137 ComSheet:138 "
      "ComMultiStair:139 ComCornerWin:145 ComRect:146 ComSlope:147 ComPolyMesh:148 ComOpeningSlot:149 "
      "ComCurtainWall:143 ComDormer:151 ComNetShelf:152 ComMultiViewInsert:204 ComPromptMark:203 ComDrawingName:205 "
      "ComCurveMesh2:108 ComPolyMesh2:148 ComCuspRoof:207 ComDualSlopeRoof:208 ComSymbCut:209 ComPolyPathArray:210 "
      "ComCrossStair:211 ComParallelStair:212 ComScissorsStair:213 ComCornerStair:214 ComDoubleMulStair:215 "
      "ComTriangleStair:216 ComRectCornerStair:217 ComAutoStair:218 ComApron:153 ComMountRoof:219 ComFloorRect:154 "
      "SectionEntity:130 ComSymbModi:220 ComStruBeam:221 ComStruFloorSlab:222 ComStruSlabHole:223 "
      "ComStruNodePoint:224 ComStruBarBase:226 ComStruSelfBase:225 ComStruReinBar:227 ComStruSymbFocus:228 "
      "ComStruSymbInsitu:229");
  // Help texts that break the rule in the lambda below, which is name plus kind, as in "IComWall
  // Interface" and "ComWall Class".
  const std::map<std::string, std::string> oddHelp = {
      {"IComScissorsStair", "IComScissorStair Interface"}, {"ComScissorsStair", "ComScissorStair Class"},
      {"ComSymbDrawingIndex", "SymbDrawingIndex Class"},   {"ComSymbInSight", "SymbInSight Class"},
      {"ComRectCornerStair", "ComRectCornerStair"},        {"ComAutoStair", "ComAutoStair"}};
  const auto help = [&](const Type& type, const char* kind) {
    return oddHelp.contains(type.name) ? oddHelp.at(type.name) : type.name + kind;
  };
  // A mismatch has to end the test here, since the loop uses one index for both lists.
  ASSERT_EQ(interfaces.size(), 77U);
  ASSERT_EQ(coclasses.size(), 77U);
  Names withoutEvents, nonextensible;
  for (size_t index = 0; index < coclasses.size(); ++index) {
    const Type &coclass = coclasses[index], &dual = interfaces[index];
    std::string name;
    WORD script = 0;
    // Reads one entry: ws skips the blank before it, getline stops at the colon and drops it, and
    // the number follows. "ComStair:104" gives the name ComStair and the script 104.
    std::getline(objectMap >> std::ws, name, ':') >> script;
    EXPECT_EQ(coclass.name, name);
    // Joining the names checks two things at once: the interface at the same position and the
    // first one the coclass implements must both be, say, IComWall.
    EXPECT_EQ(dual.name + Implemented(coclass, 0).name, "I" + name + "I" + name);
    EXPECT_EQ(coclass.help, help(coclass, " Class"));
    EXPECT_EQ(dual.help, help(dual, " Interface"));
    EXPECT_TRUE(dual.attributes.wTypeFlags & TYPEFLAG_FDUAL && coclass.attributes.wTypeFlags & TYPEFLAG_FCANCREATE)
        << name;
    if (dual.attributes.wTypeFlags & TYPEFLAG_FNONEXTENSIBLE) nonextensible.insert(name);
    // The count comes first, so that index 1 is not asked for where there is only one interface.
    if (coclass.attributes.cImplTypes == 1 || Implemented(coclass, 1).name != "IAcadObjectEvents")
      withoutEvents.insert(name);

    // A resource need not end in a null, so the view takes its length from SizeofResource. The
    // closing quote in the search keeps ComCurveMesh from being found in ComCurveMesh2.
    const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(script), L"REGISTRY");
    const std::string_view text(static_cast<char*>(LoadResource(module, resource)), SizeofResource(module, resource));
    EXPECT_NE(text.find("'Orvane." + name + "'"), text.npos) << name;
  }
  EXPECT_EQ(nonextensible, Split("ComFloorRect SectionEntity ComSymbModi"));
  EXPECT_EQ(withoutEvents,
            Split("ComApron ComFloorRect ComSheet ComSymbCoord ComSymbModi ComSymbRupture SectionEntity"));
}

TEST_F(Library, PropertyMaps) {
  std::map<PROPCAT, int> entries;
  int total = 0;
  // Where also fills the tallies as it goes through the classes, so they are complete only after
  // this statement.
  const Names withShadowRow = Where([&](const Probe& probe) {
    const auto map = probe.Map();
    for (const ACAD_OPMPROPMAP_ENTRY& entry : map) ++entries[entry.category], ++total;
    // Looks for row 1399 directly followed by row 201. The distance to the end is 0 if 1399 is
    // missing and 1 if it is the last row, so material[1] may be read only from 2 upwards.
    const auto material = std::ranges::find(map, 1399, &ACAD_OPMPROPMAP_ENTRY::dispid);
    return map.end() - material >= 2 && material[1].dispid == 201;
  });
  EXPECT_EQ(total, 1402);
  EXPECT_EQ(withShadowRow.size(), 51U);
  EXPECT_EQ(Where([](const Probe& probe) { return probe.Category(30) == -12; }).size(), 73U);
  // These nine categories hold 945 of the 1402 rows; the other 457 are in categories not listed
  // here. A category without rows reads as 0.
  for (const auto& [category, count] :
       {std::pair{-2, 122}, {-4, 1}, {-5, 67}, {-7, 403}, {-9, 69}, {-12, 171}, {-25, 6}, {-26, 4}, {-31, 102}}) {
    EXPECT_EQ(entries[category], count) << "category " << category;
  }
  // S_FALSE is a success code, so only a comparison by value tells it from S_OK.
  EXPECT_EQ(Where([](const Probe& probe) { return probe.CategoryName(-7).result == S_FALSE; }),
            Split("ComAxisLabel ComBalcony ComCamera ComDimension ComDrawingName ComLineText ComMutiText ComRadiusDim "
                  "SectionEntity ComSymbArrow ComSymbComposing ComSymbCoord ComSymbCut ComSymbDrawingIndex ComSymbElev "
                  "ComSymbInSight ComSymbIndex ComSymbModi ComSymbMultiLeader ComSymbNorthThumb ComSymbRupture "
                  "ComSymbSection"));
}

// Whether a query is E_NOTIMPL for every property of the class.
auto NeverAnswers(std::string (Probe::*query)(const Probe::Key&) const) {
  // The member pointer is captured by value because the lambda outlives this call. A class without
  // members would pass, as all_of is true for an empty range.
  return [query](const Probe& probe) {
    return std::ranges::all_of(probe.Members(),
                               [&](const Member& each) { return (probe.*query)(each.dispid) == "E_NOTIMPL"; });
  };
}

TEST_F(Library, QueriesThatAClassLeavesAlone) {
  EXPECT_EQ(Where(NeverAnswers(&Probe::Name)), Split("ComStair"));
  // The apron answers only for a path of one segment.
  EXPECT_EQ(
      Where(NeverAnswers(&Probe::Editable)),
      Split(
          "ComApron ComAxisLabel ComCurtainWall ComCurveMesh ComCurveMesh2 ComCuspRoof ComDimension ComFloorRect "
          "ComLineText ComMutiText ComOpeningSlot ComPolyMesh ComPolyMesh2 ComPromptMark ComRadiusDim ComRail ComRect "
          "SectionEntity ComSheet ComSlab ComSlope ComSlopeRoof ComStair ComStruBarBase ComStruBeam ComStruFloorSlab "
          "ComStruNodePoint ComStruReinBar ComStruSelfBase ComStruSlabHole ComStruSymbFocus ComStruSymbInsitu "
          "ComSymbArrow ComSymbCoord ComSymbElev ComSymbModi ComSymbNorthThumb ComSymbRupture ComSymbSection "
          "ComVertSlab ComWallPatch"));
  EXPECT_EQ(
      Where(NeverAnswers(&Probe::Shown)),
      Split(
          "ComApron ComArcStair ComBalcony ComCurveMesh ComCurveMesh2 ComCurveStair ComCuspRoof ComDormer ComHandRail "
          "ComLineStair ComMountRoof ComMultiViewInsert ComNetShelf ComPolyMesh ComPolyMesh2 ComRail ComRect "
          "SectionEntity ComSlab ComSlope ComSlopeRoof ComStair ComStep ComStruBarBase ComStruNodePoint "
          "ComStruSelfBase "
          "ComStruSymbFocus ComStruSymbInsitu ComSymbCut ComVertSlab"));
  // Asks each class about one fixed dispid and not about its own members, as NeverAnswers does.
  EXPECT_EQ(Where([](const Probe& probe) { return probe.Choices(999) == "E_NOTIMPL"; }),
            Split("ComSlab ComSlopeRoof ComStair ComStruFloorSlab ComStruSlabHole ComSymbRupture ComFloorRect"));
}

TEST_F(Library, ShadowDisplay) {
  // These 27 classes and the 50 ShadowType members tallied in Totals add up to the library's 77
  // interfaces.
  EXPECT_EQ(
      Where([](const Probe& probe) { return probe.Dispid("ShadowType") != 201; }),
      Split("ComAxisLabel ComCamera ComDimension ComDrawingName ComLineStair ComLineText ComMutiText ComPolyPathArray "
            "ComPromptMark ComRadiusDim SectionEntity ComSheet ComSymbArrow ComSymbComposing ComSymbCoord ComSymbCut "
            "ComSymbDrawingIndex ComSymbElev ComSymbInSight ComSymbIndex ComSymbModi ComSymbMultiLeader "
            "ComSymbNorthThumb "
            "ComSymbSection ComSymbRupture ComApron ComFloorRect"));
  // A class is listed only if both rows are hidden. All 20 are among the 27 above; the other
  // seven, such as ComLineStair and ComApron, show at least one of the two rows.
  EXPECT_EQ(
      Where([](const Probe& probe) { return !probe.IsShown(201) && !probe.IsShown(1399); }),
      Split("ComCamera ComDimension ComDrawingName ComLineText ComMutiText ComPromptMark ComRadiusDim ComSymbCoord "
            "ComSymbNorthThumb ComSymbRupture ComAxisLabel ComSheet ComSymbArrow ComSymbComposing ComSymbDrawingIndex "
            "ComSymbElev ComSymbInSight ComSymbIndex ComSymbMultiLeader ComSymbSection"));
  // Having no ShadowType at 201 does not mean having no list there: ComCamera still offers
  // entries, and only these two offer none.
  EXPECT_EQ(Where([](const Probe& probe) { return probe.Offered(201).entries.empty(); }),
            Split("ComApron ComFloorRect"));
}

TEST_F(Library, ListsOfTheDrawingsRecords) {
  // Makes a test that passes when the list of any member ends with the record. The leading blank
  // in the argument keeps a longer name with the same ending from matching.
  const auto offers = [](const char* record) {
    return [record](const Probe& probe) {
      return std::ranges::any_of(probe.Members(),
                                 [&](const Member& each) { return probe.Choices(each.dispid).ends_with(record); });
    };
  };
  // Added before the lists are read, and under three different names, so that the name tells which
  // table a list comes from.
  drawing.AddTextStyle(L"text");
  drawing.AddDimStyle(L"dimension");
  drawing.AddLinetype(L"line");
  EXPECT_EQ(
      Where(offers(" text=1")),
      Split("ComAutoStair ComAxisLabel ComCornerStair ComCornerWin ComCrossStair ComDormer ComDoubleMulStair "
            "ComDrawingName ComLineText ComMultiStair ComMutiText ComOpening ComParallelStair ComPromptMark "
            "ComRectCornerStair ComRectStair ComScissorsStair ComSheet ComSpace ComSymbArrow ComSymbComposing "
            "ComSymbCoord ComSymbDrawingIndex ComSymbElev ComSymbIndex ComSymbInSight ComSymbModi ComSymbMultiLeader "
            "ComSymbNorthThumb ComSymbSection ComTriangleStair"));
  EXPECT_EQ(Where(offers(" dimension=1")), Split("ComDimension ComRadiusDim"));
  EXPECT_EQ(Where(offers(" line=1")), Split("SectionEntity ComSheet"));
}

TEST_F(Library, Expanders) {
  std::string expanded;
  for (const AcRxClass* each : client::EntityClasses()) {
    const Probe probe(*each, drawing);
    for (const Member& member : probe.Members()) {
      // Only members with element texts leave an entry: ComApron.6x3 is member 6 of the apron with
      // three texts. The leading blank separates the entries for Split.
      const size_t size = probe.ElementTexts(member.dispid).entries.size();
      if (size > 0)
        expanded += " " + client::CoclassOf(*each) + "." + std::to_string(member.dispid) + "x" + std::to_string(size);
    }
  }
  EXPECT_EQ(Split(expanded),
            Split("ComApron.6x3 ComHandRail.8x4 ComCurveMesh.6x4 ComCurveMesh2.6x4 ComPolyMesh.6x4 ComPolyMesh.10x4 "
                  "ComPolyMesh2.6x4 ComPolyMesh2.10x4 ComSlopeRoof.2x3 ComSymbCoord.4x2 ComCurtainWall.20x1 "
                  "ComCurtainWall.21x1"));
  // Nine of these have element texts above. The three roofs ComCuspRoof, ComDualSlopeRoof and
  // ComMountRoof have none, yet answer an unlisted dispid with something other than E_NOTIMPL.
  EXPECT_EQ(Where([](const Probe& probe) { return probe.ElementTexts(999).result != E_NOTIMPL; }),
            Split("ComApron ComHandRail ComCurveMesh ComCurveMesh2 ComPolyMesh ComPolyMesh2 ComSlopeRoof ComSymbCoord "
                  "ComCurtainWall ComCuspRoof ComDualSlopeRoof ComMountRoof"));
}

}  // namespace
