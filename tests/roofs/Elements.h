#pragma once

#include "support/Fixture.h"

// An expanded property as the palette reads it, group by group: "顶点 X, 顶点 Y: (0 0) (4000 0)".
inline std::string Elements(const Probe& probe, DISPID dispid) {
  short size = 0;
  long groups = 0;
  probe.As<IOPMPropertyExpander>()->GetElementGrouping(dispid, &size);
  probe.As<IOPMPropertyExpander>()->GetGroupCount(dispid, &groups);

  std::string text;
  for (const client::ListEntry& entry : probe.ElementTexts(dispid).entries)
    text += (text.empty() ? "" : ", ") + entry.text;
  text += ":";
  for (long cookie = 0; cookie < groups * size; ++cookie) {
    text += (cookie % size == 0 ? " (" : " ") + probe.Element(dispid, cookie).ToString();
    if (cookie % size == size - 1) text += ")";
  }
  return text;
}
