// State of a room that the kernel offers only as fields.
#pragma once

#include "common/Access.h"
#include "kernel/Walls.h"

namespace orvane {

// Returned by value, so the name stays usable after the room is closed, which RoomName in
// ComWall.cpp relies on.
inline CString GetSpaceName(const TDbSpace& room) { return room.Name; }
inline CString GetSpaceName2(const TDbSpace& room) { return room.Name2; }
inline CString GetSpaceCode(const TDbSpace& room) { return room.Code; }

// The three settings share the one field Flags, each with its own mask. Go through these
// accessors, since assigning Flags directly would overwrite the others.
inline constexpr auto kSpaceFloor3D = Bit(0x04, &TDbSpace::Flags);
inline constexpr auto kSpaceHalfArea = Bit(0x40, &TDbSpace::Flags);
inline constexpr auto kSpaceShowHatch = Bit(0x80, &TDbSpace::Flags);

inline void SetSpaceFloor3D(TDbSpace& room, bool on) { kSpaceFloor3D.Set(room, on); }
inline void SetSpaceHalfArea(TDbSpace& room, bool on) { kSpaceHalfArea.Set(room, on); }
inline void SetSpaceShowHatch(TDbSpace& room, bool on) { kSpaceShowHatch.Set(room, on); }

}  // namespace orvane
