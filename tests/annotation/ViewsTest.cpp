#include "kernel/Annotation.h"
#include "support/Fixture.h"

namespace {

using Camera = EntityTest<TDbCamera>;
using SectionName = EntityTest<TDbSection>;
using MultiViewBlock = EntityTest<TDbMultiViewInsert>;

TEST_F(Camera, ClippingUnlocksItsDistances) {
  EXPECT_EQ(LockedRows(), "FrontClipAtEye FrontClipDist BackClipDist");
  Set({{"FrontClipOn", "是"}});
  EXPECT_EQ(LockedRows(), "BackClipDist");
  Set({{"FrontClipAtEye", "是"}, {"BackClipOn", "是"}});
  EXPECT_EQ(LockedRows(), "FrontClipDist");
  EXPECT_EQ(Picked("BackClipOn", 2), "untouched");
}

TEST_F(Camera, EyeAndTargetHaveTheirOwnElevations) {
  Set({{"CameraElev", 9000}, {"TargetElev", -300}});
  EXPECT_EQ(Kernel().GetElevation(1), 9000);
  EXPECT_EQ(Kernel().GetElevation(0), -300);
}

TEST_F(SectionName, EveryWriteIsStoredAndRedrawn) {
  Calls();
  // The kernel's border flag, border linetype, name, hidden-line flag and fill flag.
  const auto stored = [&] {
    const TDbSection& section = Kernel();
    const auto text = [](const wchar_t* text) { return client::Narrow(text); };
    return InOrder({std::to_string(section.GetShowBorder()), text(section.GetBorderLineType()), text(section.GetName()),
                    std::to_string(section.GetShowCoverCurve()), std::to_string(section.GetShowFill())});
  };
  EXPECT_EQ(stored(), "1 CONTINUOUS 1-1 0 1");
  const std::tuple<const char*, const char*, const char*> edits[] = {{"Border", "否", "0 CONTINUOUS 1-1 0 1"},
                                                                     {"LineType", "DASHED2", "0 DASHED2 1-1 0 1"},
                                                                     {"Name", "A-A", "0 DASHED2 A-A 0 1"},
                                                                     {"HideLine", "是", "0 DASHED2 A-A 1 1"},
                                                                     {"ShowFill", "否", "0 DASHED2 A-A 1 0"}};
  for (const auto& [property, value, fields] : edits) {
    EXPECT_EQ(RoundTrip(property, value), value);
    EXPECT_EQ(stored(), fields) << property;
    EXPECT_EQ(Calls(), "recordGraphicsModified (open)") << property;
  }
  EXPECT_EQ(Find("Linetype"), 2);
}

TEST_F(SectionName, PicksNeedTheEntity) {
  Set({{"Name", "A-A"}});
  EXPECT_EQ(Picked("Name", 9), "A-A");
  EXPECT_EQ(Picked("ShowFill", 2), "是");
  Erase();
  EXPECT_EQ(Choices("ShowFill"), "是=1 否=0");
  EXPECT_EQ(Picked("ShowFill", 1), "E_ACCESSDENIED");
  EXPECT_EQ(Name(1025), "E_ACCESSDENIED");
}

TEST_F(SectionName, ItsInterfaceIsClosedAndNamesItsResultsDifferently) {
  ComPtr<ITypeInfo> info;
  ASSERT_EQ(As<IDispatch>()->GetTypeInfo(0, 0, &info), S_OK);
  TYPEATTR* attributes = nullptr;
  ASSERT_EQ(info->GetTypeAttr(&attributes), S_OK);
  EXPECT_TRUE(attributes->wTypeFlags & TYPEFLAG_FNONEXTENSIBLE);
  info->ReleaseTypeAttr(attributes);

  HREFTYPE dual = 0;
  ComPtr<ITypeInfo> slots;
  ASSERT_EQ(info->GetRefTypeOfImplType(-1, &dual), S_OK);
  ASSERT_EQ(info->GetRefTypeInfo(dual, &slots), S_OK);
  BSTR names[2] = {};
  UINT count = 0;
  ASSERT_EQ(slots->GetNames(2, names, 2, &count), S_OK);
  EXPECT_STREQ(names[0], L"LineType");
  EXPECT_STREQ(names[1], L"pStr");
  std::ranges::for_each(names, SysFreeString);
}

TEST_F(MultiViewBlock, OneFactorChangesAtATime) {
  Set({{"ScaleY", 2.5}, {"ScaleZ", 0}});
  EXPECT_EQ(ReadAll({"ScaleX", "ScaleY", "ScaleZ"}), "1 2.5 0");
}

}  // namespace
