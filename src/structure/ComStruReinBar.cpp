// The reinforcing bar (钢筋). An ordinary bar has a hook at each end; a point bar has none.
#include "structure/StructureFamily.h"

namespace orvane {
namespace {

constexpr Choices kKinds = OnOff(L"点钢筋", L"普通钢筋");  // point bar, ordinary bar

// None, straight, bent, oblique.
constexpr Choices kHooks{{L"无钩", 0}, {L"直钩", 1}, {L"弯钩", 2}, {L"斜钩", 3}, OtherCode(L"无钩")};

bool IsPointBar(const TDbStruReinBar& bar) {
  constexpr int kPointBar = 1;
  return kMemberKind.Get(bar) == kPointBar;
}

// A write keeps the kernel's values in the hook's record. A bar without that record gets one.
constexpr auto Hook(const wchar_t* key) {
  const auto record = Keyed<THookRecord>(key);
  return Choice(
      kHooks, [record](const TDbStruReinBar& bar) { return record.Get(bar).kind; },
      [record](TDbStruReinBar& bar, int kind) {
        return record.Set(bar, THookRecord{record.Get(bar).values, kind});
      });
}

}  // namespace

class CComStruReinBar : public StructureWrapper<IComStruReinBar, TDbStruReinBar> {
 public:
  READONLY(BarType, Choice(kKinds, IsPointBar));
  PROPERTY(BarTypeStart, Hook(L"HookS"));
  PROPERTY(BarTypeEnd, Hook(L"HookE"));
  PROPERTY(Width, Number(&TDbStruReinBar::GetWidth, &TDbStruReinBar::SetWidth));
  PROPERTY(LengthS, Number(&TDbStruReinBar::GetLenS, &TDbStruReinBar::SetLenS));
  PROPERTY(LengthO, Number(&TDbStruReinBar::GetLenO, &TDbStruReinBar::SetLenO));
  PROPERTY(LengthB, Number(&TDbStruReinBar::GetLenB, &TDbStruReinBar::SetLenB));
  PROPERTY(DiaB, Number(&TDbStruReinBar::GetDiaB, &TDbStruReinBar::SetDiaB));

  static Palette Describe() {
    const auto hooked = ShownUnless(IsPointBar);
    const Rows rows = {
        {6, kMisc, L"钢筋类型"},
        {8, kMisc, L"起点钩子类型", kHooks, hooked},
        {9, kMisc, L"终点钩子类型", kHooks, hooked},
        {10, kMisc, L"钢筋直径"},
        {11, kMisc, L"直钩平直长度", hooked},
        {12, kMisc, L"斜钩平直长度", hooked},
        {13, kMisc, L"弯钩平直长度", hooked},
        {14, kMisc, L"弯钩直径", hooked},
    };
    return DescribeAs(L"钢筋", rows, {.shown = {.opens = Opens::kFirst}});
  }
};

OBJECT_ENTRY(ComStruReinBar, CComStruReinBar);

}  // namespace orvane
