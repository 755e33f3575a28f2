#pragma once

#include <functional>

#include "kernel/Entity.h"

namespace orvane {

// A drawing-wide default: from the current drawing's configuration, or `fallback` when the drawing has none.
template <class Getter, class Value>
Value DrawingDefault(Getter getter, Value fallback) {
  AcDbObjectPointer<TDbConfig> configuration;
  configuration.acquire(GetDwgGlobal(AcDb::kForRead, LumGeLib::g_pCurrentDb));
  return configuration.object() ? static_cast<Value>(std::invoke(getter, *configuration)) : fallback;
}

}  // namespace orvane
