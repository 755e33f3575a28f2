// The camera (相机). Its clipping switches lock rows of the palette; a script may write those all the same.
#include "common/EntityWrapper.h"
#include "kernel/Annotation.h"
#include "typelib/annotation.h"

namespace orvane {
namespace {

constexpr Choices kSwitchTexts = OnOff(L"是", L"否").With(OtherText(L"否"));
constexpr Choices kTypeTexts = OnOff(L"定位观察器", L"正常相机");  // locating viewer, normal camera

constexpr auto Elevation(TDbCamera::Point point) {
  return Number(With(&TDbCamera::GetElevation, &TDbCamera::SetElevation, point));
}

bool HasFreeFrontPlane(const TDbCamera& camera) { return camera.IsFrontClipOn() && !camera.IsFrontClipAtEye(); }

}  // namespace

class CComCamera : public EntityWrapper<IComCamera, TDbCamera> {
 public:
  PROPERTY(CameraElev, Elevation(TDbCamera::kEye));
  PROPERTY(TargetElev, Elevation(TDbCamera::kTarget));
  PROPERTY(Lens, Number(&TDbCamera::GetLens, &TDbCamera::SetLens));
  PROPERTY(Perspective, Choice(kSwitchTexts, &TDbCamera::IsPerspective, &TDbCamera::SetPerspective));
  PROPERTY(Active, Choice(kSwitchTexts, &TDbCamera::IsActive, &TDbCamera::SetActive));
  PROPERTY(Longitude, Angle(&TDbCamera::GetLongitude, &TDbCamera::SetLongitude));
  PROPERTY(Latitude, Angle(&TDbCamera::GetLatitude, &TDbCamera::SetLatitude));
  PROPERTY(FrontClipOn, Choice(kSwitchTexts, &TDbCamera::IsFrontClipOn, &TDbCamera::SetFrontClipOn));
  PROPERTY(BackClipOn, Choice(kSwitchTexts, &TDbCamera::IsBackClipOn, &TDbCamera::SetBackClipOn));
  PROPERTY(FrontClipAtEye, Choice(kSwitchTexts, &TDbCamera::IsFrontClipAtEye, &TDbCamera::SetFrontClipAtEye));
  PROPERTY(FrontClipDist, Number(&TDbCamera::GetFrontClipDist, &TDbCamera::SetFrontClipDist));
  PROPERTY(BackClipDist, Number(&TDbCamera::GetBackClipDist, &TDbCamera::SetBackClipDist));
  PROPERTY(Scale, Scale());
  READONLY(CameraType, Choice(kTypeTexts, &TDbCamera::IsLocator));
  PROPERTY(LayoutRotation, LayoutRotation());

  static Palette Describe() {
    const Rows rows = {
        {1, kData, L"相机标高"},
        {2, kData, L"目标标高"},
        {3, kData, L"焦距"},
        {4, kAppearance, L"生成透视图", kSwitchTexts},
        {5, kAppearance, L"与视口关联", kSwitchTexts},
        {6, kData, L"方位角"},
        {7, kData, L"俯仰角"},
        {8, kAppearance, L"有前裁剪", kSwitchTexts},
        {9, kAppearance, L"有后裁剪", kSwitchTexts},
        {10, kAppearance, L"裁剪面锁定在相机", kSwitchTexts, EditableWhen(&TDbCamera::IsFrontClipOn)},
        {11, kAppearance, L"前裁剪距离", EditableWhen(HasFreeFrontPlane)},
        {12, kAppearance, L"后裁剪距离", EditableWhen(&TDbCamera::IsBackClipOn)},
        {dispid::kScale, kGeneral},
        {13, kAppearance, L"相机类型", kReadOnly},
        {14, kGeneral, L"布局转角"},
    };
    constexpr FlagQuery kEditable{.opens = Opens::kFirst, .unopenable = E_ACCESSDENIED};
    return {L"相机", rows, {.namesCategories = false, .editable = kEditable, .shown = HideShadowAndMaterial}};
  }
};

OBJECT_ENTRY(ComCamera, CComCamera);

}  // namespace orvane
