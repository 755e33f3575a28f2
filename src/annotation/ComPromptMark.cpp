// The prompt mark (提示标记): a small shape with a text.
#include "common/EntityWrapper.h"
#include "kernel/Annotation.h"
#include "typelib/annotation.h"

namespace orvane {
namespace {

using enum TDbPromptMark::ShapeFlag;

constexpr Choices PromptMarkShapeTexts{
    {L"方形斜叉", kSquareWithSaltire},
    {L"圆形", kCircle},
    {L"方形", kSquare},
    {L"三角形", kTriangle},
    {L"正叉", kCross},
    {L"斜叉", kSaltire},
    {L"圆形正叉", kCircleWithCross},
    {L"圆形斜叉", kCircleWithSaltire},
};

}  // namespace

class CComPromptMark : public EntityWrapper<IComPromptMark, TDbPromptMark> {
 public:
  PROPERTY(Scale, Scale());
  PROPERTY(LayoutRotation, LayoutRotation());
  PROPERTY(Length, Number(&TDbPromptMark::GetSizeX, &TDbPromptMark::SetSizeX));
  PROPERTY(Width, Number(&TDbPromptMark::GetSizeY, &TDbPromptMark::SetSizeY));
  PROPERTY(Rotation, Angle(&TDbPromptMark::GetRotation, &TDbPromptMark::SetRotation));
  PROPERTY(Text, Text(&TDbPromptMark::GetPrompt, &TDbPromptMark::SetPrompt));
  PROPERTY(TextStyle, TextStyle(&TDbPromptMark::GetTextStyle, &TDbPromptMark::SetTextStyle));
  PROPERTY(Shape, Choice(PromptMarkShapeTexts, &TDbPromptMark::GetShape, &TDbPromptMark::SetShape));

  static Palette Describe() {
    const Rows rows = {
        {dispid::kScale, kGeneral},
        {1, kGeneral, L"布局转角"},
        {2, kData, L"高"},
        {3, kData, L"宽"},
        {4, kData, L"布局转角"},  // the mark's own rotation goes by the same name
        {5, kText, L"文字内容"},
        {6, kText, L"文字样式", kTextStyles},
        {7, kAppearance, L"外观", PromptMarkShapeTexts},
    };
    return {L"提示标记", rows, {.shown = HideShadowAndMaterial}};
  }
};

OBJECT_ENTRY(ComPromptMark, CComPromptMark);

}  // namespace orvane
