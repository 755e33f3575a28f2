// The ramp (坡道).
#include "common/EntityWrapper.h"
#include "kernel/Stairs.h"
#include "stairs/common/ValueLists.h"
#include "typelib/stairs.h"

namespace orvane {
namespace {

using namespace stairs;

// Publishes a ramp and its palette page. Most properties join a kernel getter to its setter
// directly. The kernel's alignment calls also take a side, so AlignedOn binds one side to them and
// yields an accessor of the same form as the rest, once for the right and once for the left.
constexpr Choices kStrips = ExactCookies(kHaveNone);
constexpr Choices kAligned = ExactCookies(kYesNo);

constexpr auto AlignedOn(Side side) {
  // The side is captured by value because the lambdas outlive this call; a reference to the
  // parameter would dangle.
  return Access([side](const TDbAscent& ramp) { return ramp.IsAligned(side); },
                [side](TDbAscent& ramp, int on) { ramp.SetAlignment(side, on); });
}

}  // namespace

class CComAscent : public EntityWrapper<IComAscent, TDbAscent> {
 public:
  PROPERTY(Elevation, Number(&TDbAscent::GetElevation, &TDbAscent::SetElevation));
  // What the kernel calls the slant is shown as 防滑条, the anti-slip strips: row 2 uses the same
  // kStrips list.
  PROPERTY(HasSlant, Choice(kStrips, &TDbAscent::HasSlant, &TDbAscent::SetSlant));
  PROPERTY(Alignment_Right, Choice(kAligned, AlignedOn(kRightSide)));
  PROPERTY(Alignment_Left, Choice(kAligned, AlignedOn(kLeftSide)));
  PROPERTY(Width, Number(&TDbAscent::GetWidth, &TDbAscent::SetWidth));
  PROPERTY(Height, Number(&TDbAscent::GetHeight, &TDbAscent::SetHeight));
  PROPERTY(Length, Number(&TDbAscent::GetLength, &TDbAscent::SetLength));
  // The kernel's own spelling is Ident, without the second n.
  PROPERTY(Indent, Number(&TDbAscent::GetIdent, &TDbAscent::SetIdent));
  PROPERTY(Scale, Scale());
  PROPERTY(LayoutRotation, LayoutRotation());
  PROPERTY(ShadowType, ShadowType());

  static Palette Describe() {
    const Rows rows = {
        {1, kData, L"坡顶标高"},
        {2, kAppearance, L"防滑条", kStrips},
        {3, kAppearance, L"右边对齐", kAligned},
        {4, kAppearance, L"左边对齐", kAligned},
        {5, kData, L"坡道宽度"},
        {6, kData, L"坡道高度"},
        {7, kData, L"坡道长度"},
        {8, kData, L"边坡宽度"},
        {dispid::kScale, kGeneral},
        {9, kGeneral, L"布局转角"},
        {dispid::kMaterial, kVisualization},
        {dispid::kShadowType, kVisualization},
    };
    // The rows carry no conditions of their own, so both fallbacks, for editing and for showing,
    // apply to the whole page.
    return {L"坡道", rows, {.editable = {.otherwise = Fallback::kHost}, .shown = {.otherwise = Fallback::kHost}}};
  }
};

OBJECT_ENTRY(ComAscent, CComAscent);

}  // namespace orvane
