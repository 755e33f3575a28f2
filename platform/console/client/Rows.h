// The Properties palette, built by asking a wrapper what the host would ask.
#pragma once

#include "console/client/Wrapper.h"

namespace client {

struct ElementRow {
  DWORD cookie;
  std::string label;
  std::string value;
};

struct Row {
  Member member;
  std::string category;
  std::string label;
  std::string value;
  bool shown;
  bool editable;
  std::vector<ListEntry> choices;
  std::vector<ElementRow> elements;
};

std::string TypeName(const Wrapper& wrapper);

// The elements of an expanded property, group by group. A property that names elements but no groups has one group.
std::vector<ElementRow> ElementsOf(const Wrapper& wrapper, DISPID dispid);

// A row for every property without indexes, hidden ones included: the inherited general ones, then those of the
// class's map in its order, then any others.
std::vector<Row> RowsOf(const Wrapper& wrapper);

}  // namespace client
