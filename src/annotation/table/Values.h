// The table's value lists, and the forms in which its values travel.
#pragma once

#include "common/Forms.h"
#include "kernel/Sheet.h"

namespace orvane::table {

// ---- Yes and no. Unlike the other classes, the table offers "yes" under cookie 0.

constexpr Choices YesNo(int yes, int no) { return {{L"是", yes}, {L"否", no}, AnyOther(L"否")}; }

inline constexpr Choices kYesIfSet = YesNo(true, false).With(OtherCode(L"是"));
inline constexpr Choices kYesIfClear = YesNo(false, true);

// ---- Row heights: fixed, at least, free, automatic.

inline constexpr Choices SheetRowHeightTexts{
    {L"固定", TSheetRow::kFixed}, {L"至少", TSheetRow::kAtLeast},
    {L"自由", TSheetRow::kFree},  {L"自动", TSheetRow::kAutomatic},
    OtherText(L"固定"),           OtherCode(L"固定"),
};

// ---- Alignments. The kernel has more modes than the lists have texts, so a row's code is only its index.

enum HorzAlign { kLeft, kCentred, kRight, kJustified };
enum VertAlign { kTop, kMiddle, kBottom };
inline constexpr int kUnlisted = -1;

inline constexpr Choices SheetHorzAlignTexts{
    {L"左对齐", kLeft}, {L"居中", kCentred}, {L"右对齐", kRight}, {L"两端对齐", kJustified}};
inline constexpr Choices SheetVertAlignTexts{{L"靠上", kTop}, {L"居中", kMiddle}, {L"靠下", kBottom}};

constexpr int HorzModeFromListIndex(int index) {
  if (index == kCentred) return AcDb::kTextCenter;
  if (index == kRight) return AcDb::kTextRight;
  return index == kJustified ? AcDb::kTextFit : AcDb::kTextLeft;
}

constexpr int ListIndexFromHorzMode(int mode) {
  if (mode == AcDb::kTextCenter || mode == AcDb::kTextMid) return kCentred;
  if (mode == AcDb::kTextRight) return kRight;
  return mode == AcDb::kTextFit ? kJustified : kLeft;
}

constexpr int VertModeFromListIndex(int index) {
  if (index == kTop) return AcDb::kTextTop;
  if (index == kMiddle) return AcDb::kTextVertMid;
  return index == kBottom ? AcDb::kTextBottom : AcDb::kTextBase;
}

constexpr int ListIndexFromVertMode(int mode) {
  if (mode == AcDb::kTextBase || mode == AcDb::kTextBottom) return kBottom;
  return mode == AcDb::kTextVertMid ? kMiddle : kTop;
}

struct AlignmentCodec {
  HRESULT Encode(int mode, BSTR* out) const { return HandOut(list->TextOf(indexOf(mode)).value, out); }

  Result<int> Decode(BSTR text) const {
    const ChoiceRow* row = list->Find(text);
    return modeOf(row ? row->code : kUnlisted);
  }

  const Choices* list;
  int (*indexOf)(int mode);
  int (*modeOf)(int index);
};

constexpr auto HorzAlignment(auto mode) {
  return MakeForm(AlignmentCodec{&SheetHorzAlignTexts, ListIndexFromHorzMode, HorzModeFromListIndex}, mode);
}

constexpr auto VertAlignment(auto mode) {
  return MakeForm(AlignmentCodec{&SheetVertAlignTexts, ListIndexFromVertMode, VertModeFromListIndex}, mode);
}

// ---- Numbers travel as text. The table tests their bounds once it is open.

inline constexpr double kLeastSize = 0.001;
inline constexpr double kLeastSpaceFactor = -0.001;

constexpr auto AtLeast(double least, int decimals, auto access) {
  return NumberAsText(decimals, access).Refusing(AfterOpen([least](double number) { return number < least; }));
}

constexpr auto Size(auto access) { return AtLeast(kLeastSize, 1, access); }
constexpr auto SpaceFactor(auto access) { return AtLeast(kLeastSpaceFactor, 1, access); }

// ---- A text style without a name reads as a null text.

inline HRESULT StyleNameOrNull(AcDbObjectId id, BSTR* name) {
  *name = nullptr;
  const HRESULT result = GetTextStyleName(id, name);
  return result == E_FAIL ? S_OK : result;
}

constexpr auto StyleName(auto id) { return MakeForm(codecs::Style{StyleNameOrNull, LumExport::GetTextStyleId}, id); }

}  // namespace orvane::table
