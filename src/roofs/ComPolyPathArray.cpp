// The line pattern (线图案): a unit repeated along a path.
#include "common/EntityWrapper.h"
#include "kernel/Surfaces.h"
#include "typelib/roofs.h"

namespace orvane {
namespace {

// Publishes a pattern repeated along a path, with its palette page. The kernel keeps the alignment
// of the units as two flags; GetAlignment and SetAlignment fold them into this one enum and back,
// and kAlignments gives its values their texts. The same choice lists serve the properties and the
// palette rows, so both show the same words.
enum Alignment { kUnitsAdapt, kJustified, kCentred };

constexpr Choices kAlignments{
    {L"单元自调", kUnitsAdapt}, {L"两边对齐", kJustified}, {L"中间对齐", kCentred}, AnyOther(L"中间对齐")};

Alignment GetAlignment(const TDbPolyPathArray& pattern) {
  // This flag is tested first because it overrules the other: with equal scale off, the units
  // adapt even if auto-expand is still on.
  if (!pattern.IsEqualScale()) return kUnitsAdapt;
  return pattern.IsAutoExpand() ? kJustified : kCentred;
}

// While the units adapt, the second flag means nothing and keeps its value.
void SetAlignment(TDbPolyPathArray& pattern, Alignment alignment) {
  pattern.SetEqualScale(alignment != kUnitsAdapt);
  // Going from justified to adapting turns the flags from (true, true) into (false, true);
  // choosing centred after that gives (true, false).
  if (alignment != kUnitsAdapt) pattern.SetAutoExpand(alignment == kJustified);
}

// The three fallbacks name three different texts, so they cannot be merged into one AnyOther as in
// kAlignments.
constexpr Choices kBaseLines{
    {L"中间", TDbPolyPathArray::kMiddle},
    {L"左边", TDbPolyPathArray::kLeft},
    {L"右边", TDbPolyPathArray::kRight},
    OtherCode(L"中间"),
    OtherText(L"左边"),
    OtherCookie(L"右边"),
};

}  // namespace

class CComPolyPathArray : public EntityWrapper<IComPolyPathArray, TDbPolyPathArray> {
 public:
  PROPERTY(Scale, Scale());
  PROPERTY(LayoutRotation, LayoutRotation());
  PROPERTY(CellAlign, Choice(kAlignments, GetAlignment, SetAlignment));
  PROPERTY(BasePos, Choice(kBaseLines, &TDbPolyPathArray::GetBaseType, &TDbPolyPathArray::SetBaseType));
  // The width of the pattern is the kernel's unit height.
  PROPERTY(PicWidth, Number(&TDbPolyPathArray::GetUnitHeight, &TDbPolyPathArray::SetUnitHeight));
  PROPERTY(PicRatio, NumberAsText(2, &TDbPolyPathArray::GetRatio, &TDbPolyPathArray::SetRatio));

  static Palette Describe() {
    const Rows rows = {
        {dispid::kScale, kGeneral},           {31, kGeneral, L"布局转角"}, {32, kData, L"单元对齐", kAlignments},
        {33, kData, L"基线位置", kBaseLines}, {34, kData, L"图案宽度"},    {35, kData, L"填充比例(0-1)"},
    };
    return {L"线图案", rows, {.editable = {.otherwise = Fallback::kHost}, .shown = {.otherwise = Fallback::kHost}}};
  }
};

OBJECT_ENTRY(ComPolyPathArray, CComPolyPathArray);

}  // namespace orvane
