#include <filesystem>
#include <fstream>

#include "kernel/Walls.h"
#include "support/Fixture.h"
#include "typelib/walls.h"

namespace {

using Room = EntityTest<TDbSpace>;
using RoomInMetres = MetreTest<TDbSpace>;

TEST_F(Room, NearZeroSizesAreIgnoredOrZeroed) {
  EXPECT_EQ(RoundTrip("Height", 0), "3000");
  EXPECT_EQ(RoundTrip("StuccoThickness", 1e-7), "0");
}

// A late-bound call would turn the null text into an empty one.
TEST_F(Room, KeepsNoValueForItsRoof) {
  Set({{"HasRoof", "是"}});
  wchar_t stale[] = L"stale";
  BSTR text = stale;
  EXPECT_EQ(As<IComSpace>()->get_HasRoof(&text), S_OK);
  EXPECT_EQ(text, nullptr);
}

TEST_F(Room, ItsKindFixesTheNumberOrTheStucco) {
  Edit([](TDbSpace& room) { room.Kind = 2; });
  EXPECT_EQ(RoundTrip("ShowCode", "否"), "是");
  EXPECT_EQ(LockedRows(), "Code ShowCode");
  Edit([](TDbSpace& room) { room.Kind = 5; });
  EXPECT_EQ(RoundTrip("StuccoThickness", 15), "20");
  Set({{"ShowName", "否"}});
  EXPECT_EQ(Read("ShowCode"), "是");
  EXPECT_EQ(LockedRows(), "StuccoThickness NameType Name Name2");
}

TEST_F(Room, SwitchesShowTheirRows) {
  EXPECT_EQ(HiddenRows(),
            "Height FloorThickness HatchStyle HatchColor HatchScale HatchAngle Name2 TextRotation Structure Structure2 "
            "FloorType Conductivity HasRoof Conductivity2 InertiaIndex2");
  Set({{"ShowHatch", "否"}});
  EXPECT_EQ(Read("HatchLayer"), "SPACE_HATCH");
  const client::EnergyApplication energy;
  Set({{"ShowHatch", "是"},
       {"Floor3D", "有"},
       {"AreaComputeType", "一半"},
       {"NameType", "?"},
       {"DispMode", "独立控制"}});
  EXPECT_EQ(HiddenRows(), "Height TextRotation Structure2 Conductivity2 InertiaIndex2");
  EXPECT_EQ(Kernel().Flags, 0xC4);
  EXPECT_EQ(Kernel().GetSpaceDispMode(), 0);
  EXPECT_EQ(Choices("DispMode") + " " + Choices("NameType"), "独立控制=1 全局控制=0 单行名称=1 两行名称=0");
}

TEST_F(Room, NumbersAsTexts) {
  Edit([](TDbSpace& room) { room.UseArea = 12.5; });
  Set({{"HatchScale", "100.4"}, {"HatchAngle", "45"}});
  EXPECT_EQ(ReadAll({"UseArea", "UseVolume", "HatchScale", "HatchAngle"}), "12.50 37.500 100 45");
  EXPECT_DOUBLE_EQ(Kernel().HatchAngle, pi / 4);
}

TEST_F(RoomInMetres, VolumeIsInCubicMetres) {
  EXPECT_EQ(ReadAll({"UseArea", "Height", "UseVolume"}), "12.00 3 36.000");
}

TEST_F(Room, TheFloorTypeChoosesTheTable) {
  EXPECT_EQ(RoundTrip("FloorType", "普通楼板"), "接地楼板");
  const client::EnergyApplication energy;
  EXPECT_EQ(Read("Structure"), "G1 混凝土地面(缺省)");
  EXPECT_EQ(RoundTrip("FloorType", "?"), "架空不通风楼板");
  Set({{"Structure", "F2 保温楼板"}, {"Structure2", "R2 瓦屋顶"}});
  EXPECT_EQ(ReadAll({"Structure", "Conductivity", "Structure2", "Conductivity2", "InertiaIndex2"}),
            "F2 保温楼板 1.1 R2 瓦屋顶 0.9 2.1");
}

TEST_F(Room, EveryNewWrapperReadsThePatternFile) {
  const auto afterConstruction = [&] { return Probe(*TDbSpace::desc()).Choices("HatchStyle"); };
  EXPECT_EQ(afterConstruction(), "SOLID=0 LINES=1 GRID=2");
  const auto folder = std::filesystem::temp_directory_path() / "patterns";
  std::filesystem::remove_all(folder);
  host::state.supportFolder = folder;
  EXPECT_EQ(afterConstruction(), "SOLID=0 LINES=1 GRID=2") << "no file";
  std::filesystem::create_directories(folder / "acad.pat");
  EXPECT_EQ(afterConstruction(), "SOLID=0 LINES=1 GRID=2") << "found, but not readable";
  std::filesystem::remove(folder / "acad.pat");
  std::ofstream(folder / "acad.pat") << "; *comment\n*TILE,Tiles, square\n0, 0,0\n\n*BARE";
  EXPECT_EQ(afterConstruction(), "TILE=0 BARE=1");
  EXPECT_EQ(Picked("HatchStyle", 1) + " " + Picked("HatchStyle", 2), "BARE E_INVALIDARG");
}

TEST_F(Room, HatchColourTravelsAsTheHostsColourObject) {
  const Value colour = Get(Dispid("HatchColor")).value;
  ComPtr<IAcadAcCmColor> object;
  ASSERT_EQ(colour.pdispVal->QueryInterface(IID_PPV_ARGS(&object)), S_OK);
  object->put_EntityColor(0x02123456);
  Set({{"HatchColor", colour}});
  EXPECT_EQ(Kernel().GetHatchTrueColor().color(), 0x02123456U);
  for (const Value& value : {Value(3), Value(As<IDispatch>().Get()), Value(static_cast<IDispatch*>(nullptr))}) {
    EXPECT_EQ(Write("HatchColor", value), "E_INVALIDARG");
    EXPECT_EQ(Put(Find("HatchColor"), value).error, "Invalid argument.");
  }
  EXPECT_EQ(Probe(*TDbSpace::desc()).Get(Find("HatchColor")).error, "Failed to open object.");

  const wchar_t* server = L"CLSID\\{2D909319-0322-4EE7-B53E-EF48D3B1833E}\\TreatAs";
  RegSetValueW(HKEY_CLASSES_ROOT, server, REG_SZ, L"{00000000-1111-2222-3333-444444444444}", 0);
  EXPECT_EQ(Read("HatchColor"), "REGDB_E_CLASSNOTREG");
  RegDeleteKeyW(HKEY_CLASSES_ROOT, server);
}

TEST_F(Room, HatchColourHasItsOwnControl) {
  const auto control = [&](const Value& id) {
    BSTR progId = nullptr;
    const HRESULT result = As<IAcPiPropertyDisplay>()->GetCustomPropertyCtrl(id, 0, &progId);
    return FAILED(result) ? ResultName(result) : client::TakeText(progId);
  };
  const std::wstring key = L"CLSID\\{5149A9AC-E7E5-43C7-A78F-A80A53783A8D}";
  RegSetValueW(HKEY_CLASSES_ROOT, (key + L"\\ProgID").c_str(), REG_SZ, L"Host.ColorControl", 0);
  EXPECT_EQ(control(18) + " " + control(17) + " " + control("18"), "Host.ColorControl E_NOTIMPL E_NOTIMPL");

  // The id is a 16- or 32-bit integer. The same 18 as a byte, a 64-bit integer, a real number or a reference is
  // just another id.
  const auto typed = [](VARTYPE type) {
    Value id(18);
    EXPECT_EQ(VariantChangeType(&id, &id, 0, type), S_OK) << type;
    return id;
  };
  for (const VARTYPE type : {VT_I2, VT_I4, VT_INT, VT_UI4, VT_UINT})
    EXPECT_EQ(control(typed(type)), "Host.ColorControl") << type;
  for (const VARTYPE type : {VT_I1, VT_UI1, VT_UI2, VT_I8, VT_UI8, VT_R4, VT_R8, VT_CY, VT_DECIMAL})
    EXPECT_EQ(control(typed(type)), "E_NOTIMPL") << type;
  LONG eighteen = 18;
  VARIANT reference{};
  reference.vt = VT_I4 | VT_BYREF;
  reference.plVal = &eighteen;
  BSTR progId = nullptr;
  EXPECT_EQ(As<IAcPiPropertyDisplay>()->GetCustomPropertyCtrl(reference, 0, &progId), E_NOTIMPL);
  EXPECT_EQ(progId, nullptr);
  RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
  EXPECT_EQ(control(18), "REGDB_E_CLASSNOTREG");
}

}  // namespace
