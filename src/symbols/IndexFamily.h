// What the drawing index and the index pointer have in common: a circle with an index number and a drawing number.
#pragma once

#include "common/CircleText.h"
#include "symbols/SymbolFamily.h"

namespace orvane::symbols {

template <class Interface, class Entity>
class IndexWrapper : public LayeredSymbolWrapper<Interface, Entity> {
 public:
  PROPERTY(DrawingLabel, Text(&Entity::GetDrawingLabel, &Entity::SetDrawingLabel));
  PROPERTY(IndexLabel, Text(&Entity::GetIndexLabel, &Entity::SetIndexLabel));
  PROPERTY(OldStyle, Choice(CircleTextStyleTexts, &Entity::GetOldStyle, &Entity::SetOldStyle));
};

}  // namespace orvane::symbols
