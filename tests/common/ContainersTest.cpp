/*
 * Exercises a linked list that carries its own cursor, once holding one-letter strings and once
 * holding pointers to doubles. The table-driven test builds a fresh list for each row, places the
 * cursor, runs one operation and compares a text of the letters and the cursor. The cursor is part
 * of the result, because insertion and removal depend on it, and an index of -1 means that it
 * stands outside. The remaining tests cover sorting, moving nodes between lists and access by
 * index.
 */
#include "common/DualPtrList.h"
#include "support/Fixture.h"

namespace {

struct Letters : TDualPtrList<CString> {
  explicit Letters(std::wstring_view letters) {
    for (const wchar_t letter : letters) *this << std::wstring(1, letter).c_str();
    // Gives a known start, outside the list, whatever the appends did to the cursor.
    MoveTo(-1);
  }

  // The letters, then the cursor's index and letter. It walks both ways, so that a broken link shows.
  std::string State() {
    // Taken before the walks below, which move the cursor; the MoveTo at the end restores it.
    const long cursor = GetCur();
    // With the cursor outside, this must be an empty text, since such states end in a bare -1.
    const std::wstring held(GetCurData());
    std::wstring forwards, backwards;
    for (MoveToFirst(); !IsOut(); MoveToNext()) forwards += GetCurData();
    for (MoveToLast(); !IsBegin(); MoveToPrev()) backwards.insert(0, GetCurData());
    EXPECT_EQ(forwards, backwards);
    EXPECT_EQ(std::ssize(forwards), GetLength());
    MoveTo(cursor);
    return client::Narrow(forwards + L" " + std::to_wstring(cursor) + held);
  }
};

TEST(StringList, Operations) {
  // Rotate(3, 1) turns the whole ring until the element at index 3 stands at index 1: D of ABCDE
  // gives CDEAB, and the cursor ends on the first element.
  const struct {
    const char* what;
    const wchar_t* letters;
    long cursor;
    void (*operation)(Letters&);
    const char* state;
  } cases[] = {
      {"stepping back in an empty list stays outside", L"", -1, [](Letters& list) { list.MoveToPrev(); }, " -1"},
      {"moving past the end puts the cursor outside", L"ABC", 1, [](Letters& list) { list.MoveTo(3); }, "ABC -1"},
      {"moving to an index", L"ABCDE", 4, [](Letters& list) { list.MoveTo(1); }, "ABCDE 1B"},
      {"stepping back from outside reaches the last", L"ABC", -1, [](Letters& list) { list.MoveToPrev(); }, "ABC 2C"},
      {"removing the only element empties the list", L"A", 0, [](Letters& list) { list.RemoveCur(); }, " -1"},
      {"removing the last element steps the cursor back", L"ABC", 2, [](Letters& list) { list.RemoveCur(); }, "AB 1B"},
      {"removing with the cursor outside removes nothing", L"ABC", -1, [](Letters& list) { list.RemoveCur(); },
       "ABC -1"},
      {"removing all puts the cursor outside", L"ABC", 1, [](Letters& list) { list.RemoveAll(); }, " -1"},
      {"inserting with the cursor outside puts the element first", L"BC", -1,
       [](Letters& list) { list.InsertAfterCur(L"A"); }, "ABC 0A"},
      {"reversing keeps the cursor on its element", L"ABCDE", 1, [](Letters& list) { list.Reverse(); }, "EDCBA 3B"},
      {"rotating the fourth element to second place", L"ABCDE", -1, [](Letters& list) { list.Rotate(3, 1); },
       "CDEAB 0C"},
      {"rotating the first element to second place", L"ABCDE", 2, [](Letters& list) { list.Rotate(0, 1); }, "EABCD 0E"},
      {"rotating by the length changes nothing but the cursor", L"ABC", 2, [](Letters& list) { list.Rotate(3, 0); },
       "ABC 0A"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    Letters list(each.letters);
    list.MoveTo(each.cursor);
    each.operation(list);
    EXPECT_EQ(list.State(), each.state);
  }
}

TEST(StringList, SortsStablyByCodeUnit) {
  Letters list(L"bBaA");
  // The comparison ignores case, so a and A tie and must keep their order from bBaA: aAbB.
  list.Sort([](const CString& left, const CString& right) { return _wcsicmp(left, right); });
  EXPECT_EQ(list.State().substr(0, 4), "aAbB");
  // Without a comparison function, capitals sort first, their code units being lower; false
  // reverses the order.
  list.Sort(true);
  EXPECT_EQ(list.State().substr(0, 4), "ABab");
  list.Sort(false);
  EXPECT_EQ(list.State().substr(0, 4), "baBA");
  EXPECT_EQ(list.Find(L"B", 0, -1), 2);
  EXPECT_EQ(list.GetPrev(&list[2]), &list[1]);
  EXPECT_EQ(list.GetPrev(&list[0]), nullptr);
}

TEST(StringList, MovesNodesBetweenLists) {
  Letters list(L"X"), source(L"ABCD");
  // Index 4 is past the source's end, so nothing moves. The result is the receiving list's length,
  // here 1.
  EXPECT_EQ(list.AppendFrom(source, 4), 1);
  EXPECT_EQ(list.AppendFrom(source, 2), 3);
  // Cutting the source at index 2 leaves its cursor on B, its new last element.
  EXPECT_EQ(list.State() + ", " + source.State(), "XCD -1, AB 1B");
  EXPECT_EQ(list.AppendFrom(source, 0), 5);
  EXPECT_EQ(list.State() + ", " + source.State(), "XCDAB -1,  -1");
}

TEST(PointerList, AppendsBeforeTheCursor) {
  TDPtrList<double> list;
  for (const double number : {1, 2, 3}) list.Append(new double(number));
  EXPECT_EQ(list[3], nullptr);
  EXPECT_EQ(*list[1], 2);
  // Reading list[1] moved the cursor to the 2, so 1.5 lands before it. Reading list[0] then makes
  // the 0 land first, giving 0, 1, 1.5, 2, 3.
  list.Append(new double(1.5));
  EXPECT_EQ(*list[0], 1);
  list.Append(new double(0));
  EXPECT_EQ((std::vector{*list[4], *list[0], *list[2], *list[1], *list[3]}), (std::vector<double>{3, 0, 1.5, 1, 2}));
  list.RemoveAll();
  EXPECT_EQ(list[0], nullptr);
}

}  // namespace
