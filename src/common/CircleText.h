// How a number sits in its circle: in axis labels, drawing indexes and index pointers.
#pragma once

#include "common/Choices.h"
#include "common/Configuration.h"

namespace orvane {

enum CircleTextStyle { kInsideCircle, kOldCircleStyle, kCircleAsDrawing, kMayLeaveCircle };

inline constexpr Choices CircleTextStyleTexts{
    {L"标注在圈内", kInsideCircle},
    {L"旧圆圈样式", kOldCircleStyle},
    {L"随“基本设定”", kCircleAsDrawing},
    {L"标注可出圈", kMayLeaveCircle},
};

// What kCircleAsDrawing stands for in the current drawing.
inline int GetDefaultCircleTextStyle() {
  const int unconfigured = g_bDIOutCircleStyle    ? kMayLeaveCircle
                           : g_bDrawIndexOldStyle ? kOldCircleStyle
                                                  : kInsideCircle;
  return DrawingDefault(&TDbConfig::circleTextStyle, unconfigured);
}

}  // namespace orvane
