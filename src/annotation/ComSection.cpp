// The section name (剖切名称). Its interface and coclass are named otherwise than the rest.
#include "common/EntityWrapper.h"
#include "kernel/Annotation.h"
#include "typelib/annotation.h"

namespace orvane {
namespace {

constexpr DISPID kName = 3;

void Redraw(TDbSection& section) { section.recordGraphicsModified(true); }

}  // namespace

class CComSection : public EntityWrapper<ISectionEntity, TDbSection> {
 public:
  PROPERTY(Border, Choice(kYesNo, &TDbSection::GetShowBorder, &TDbSection::SetShowBorder).Then(Redraw));
  // The kernel keeps the linetype by name, whether or not the drawing has it.
  PROPERTY(LineType, Text(&TDbSection::GetBorderLineType, &TDbSection::SetBorderLineType).Then(Redraw));
  PROPERTY(Name, Text(&TDbSection::GetName, &TDbSection::SetName).Then(Redraw));
  PROPERTY(HideLine, Choice(kYesNo, &TDbSection::GetShowCoverCurve, &TDbSection::SetShowCoverCurve).Then(Redraw));
  PROPERTY(ShowFill, Choice(kYesNo, &TDbSection::GetShowFill, &TDbSection::SetShowFill).Then(Redraw));

  // Every pick needs the entity. No names are offered, but any cookie picks the present one.
  STDMETHODIMP GetPredefinedValue(DISPID dispid, DWORD cookie, VARIANT* value) override {
    if (!value) return E_POINTER;
    return Read([&](const TDbSection& section) {
      return dispid == kName ? HandOut(section.GetName(), value)
                             : PaletteHandlers::GetPredefinedValue(dispid, cookie, value);
    });
  }

  static Palette Describe() {
    const Rows rows = {
        {1, kData, L"显示边框", kYesNo},   {2, kData, L"边框线型", kLinetypes}, {kName, kData, L"名称"},
        {4, kData, L"显示遮挡线", kYesNo}, {5, kData, L"显示填充线", kYesNo},
    };
    return {L"剖切名称", rows, {.namesCategories = false, .names = Opens::kFirst}};
  }
};

OBJECT_ENTRY(SectionEntity, CComSection);

}  // namespace orvane
