// What openings and corner windows have in common: both are cut out of walls.
#pragma once

#include "common/Configuration.h"
#include "common/EntityWrapper.h"
#include "kernel/Openings.h"
#include "walls/energy/Energy.h"

namespace orvane {

// Ends a change and has the walls cut again, with the entity still open.
inline void CloseAndClip(TEntityBase& entity) {
  entity.Close();
  QuorixCmdReactor::UpdateClip();
}

// A length that the walls are cut to: one that takes any value, and one that must be positive.
constexpr auto Distance(auto... access) { return Number(access...).Then(CloseAndClip); }
constexpr auto Size(auto... access) { return Distance(access...).Refusing(BelowTolerance); }

// Whether the current drawing insulates the baffles of bay windows and protruding windows.
inline bool GetDwgProWinSlabInsu() { return DrawingDefault(&TDbConfig::IsProWinSlabInsu, true); }

template <class Interface, class Entity>
class OpeningWrapper : public EntityWrapper<Interface, Entity> {
 public:
  PROPERTY(Scale, Scale().Then(CloseAndClip));
  PROPERTY(LayoutRotation, LayoutRotation().Then(CloseAndClip));
  PROPERTY(SlabThickness, Size(&Entity::SlabThickness));
  PROPERTY(TextLayer, Layer(&Entity::TextLayerId).Then(CloseAndClip));
  PROPERTY(GlassLayer, Layer(&Entity::GlassLayerId).Then(CloseAndClip));
  PROPERTY(FrameLayer, Layer(&Entity::FrameLayerId).Then(CloseAndClip));
  PROPERTY(SlabLayer, Layer(&Entity::SlabLayerId).Then(CloseAndClip));
  PROPERTY(ShadowType, ShadowType());
};

}  // namespace orvane
