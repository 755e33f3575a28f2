#include "kernel/Annotation.h"

KERNEL_ENTITY(TDbDimension2, TDbEntity, ComDimension);
KERNEL_ENTITY(TDbRadiusDim, TDbEntity, ComRadiusDim);
KERNEL_ENTITY(TDbAxisLabelSet, TDbEntity, ComAxisLabel);
KERNEL_ENTITY(TDbDrawingName, TDbEntity, ComDrawingName);
KERNEL_ENTITY(TDbPromptMark, TDbEntity, ComPromptMark);
KERNEL_ENTITY(TDbSection, TDbEntity, SectionEntity);
KERNEL_ENTITY(TDbCamera, TDbEntity, ComCamera);
KERNEL_ENTITY(TDbMultiViewInsert, TDbEntity, ComMultiViewInsert);

TWCString TDbRadiusDim::GetDefaultText() const {
  const long millimetres = std::lround((IsDiameter() ? 2 : 1) * GetRadius() / Mm(1));
  return ((IsDiameter() ? L"φ" : L"R") + std::to_wstring(millimetres)).c_str();
}

void TDbRadiusDim::SetText(const wchar_t* text) {
  assertWriteEnabled();
  text_ = text;
}

void TDbAxisLabelSet::SetLeaderLen(int leader, double length, int onPaper) {
  assertWriteEnabled();
  leaders_.at(leader) = {length, onPaper ? 1 : GetPScale()};
}

void TDbCamera::SetElevation(double elevation, int point) {
  assertWriteEnabled();
  elevations_.at(point) = elevation;
}
