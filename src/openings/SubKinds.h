// An opening's sub-kind (类型), such as a fire door. It decides the standard layers of the opening and of its label.
#pragma once

#include "common/Text.h"
#include "kernel/Openings.h"

namespace orvane::opening {

// Only plain doors, plain windows and arc windows have any. For the other kinds the type name stands in.
bool HasSubKinds(const TDbOpening& opening);

// The sub-kinds that the opening may take; never empty.
std::vector<std::wstring> BuildSubKindList(const TDbOpening& opening);

std::wstring GetSubKind(const TDbOpening& opening);
void SetSubKind(TDbOpening& opening, TextView text);

// Partition doors and lift doors carry no label of the user's.
bool IsUnlabelledSubKind(const TDbOpening& opening);

}  // namespace orvane::opening
