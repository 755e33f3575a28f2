// What walls and glass curtain walls have in common.
#pragma once

#include "common/EntityWrapper.h"
#include "kernel/Walls.h"
#include "walls/energy/Energy.h"

namespace orvane {

inline constexpr Choices WallFormTexts = OnOff(L"弧墙", L"直墙");  // arc, straight
inline constexpr Choices WallPresenceTexts = OffOn(L"无", L"有").With(OtherText(L"有"), OtherCookie(L"有"));

inline constexpr Choices WallEnUsageTexts{
    {L"外墙", TDbWall::kExternal},
    {L"分户墙", TDbWall::kParty},
    {L"内墙", TDbWall::kInternal},
    AnyOther(L"内墙"),
};

// Which sides face outside: neither, the left, the right, both.
inline constexpr Choices WallIOFeatureTexts{{L"双内", 0}, {L"左外", 1},       {L"右外", 2},
                                            {L"双外", 3}, OtherText(L"双外"), OtherCookie(L"双外")};

inline StructTable WallTable(const TDbWall& wall) {
  if (wall.GetCatalog() == TDbWall::kExternal) return kOutWallTable;
  return wall.GetCatalog() == TDbWall::kParty ? kOwnerWallTable : kInWallTable;
}

inline bool HasEnergyGroup(const TDbWall& wall) {
  return IsEnergyLoaded() && wall.GetUsageFlag() == TWallData::kOrdinary;
}

constexpr auto SideWidth(TWallData::Side side) {
  return Access([side](const TDbWall& wall) { return wall.GetWidth(side); },
                [side](TDbWall& wall, double width) { return wall.SetWidth(side, width); });
}

inline bool IsArc(const TDbWall& wall) { return wall.Is(TGGeCurveSegment::kArc); }

inline double GetRadius(const TDbWall& wall) { return IsArc(wall) ? wall.GetArc().GetRadius() : 0; }

// The included angle of the minor arc of that radius between the wall's ends, if the radius can span them.
inline std::optional<double> MinorArcAngle(const TDbWall& wall, double radius) {
  constexpr double kSlack = 1e-6;
  const double chord = wall.TGGeLine::GetLength();
  if (2 * radius - kSlack <= chord) return std::nullopt;
  return 2 * std::asin(chord / 2 / radius);
}

inline constexpr auto Redraw = &TDbWall::UpdateAssocObjectGraphics;

template <class Interface, class Entity>
class WallWrapper : public EntityWrapper<Interface, Entity> {
 public:
  PROPERTY(LayoutRotation, LayoutRotation());
  PROPERTY(Elevation, Number(&TDbWall::GetElevation, &TDbWall::SetElevation).Then(Redraw));
  // The kernel refuses a negative width; asked first, so that a refusal leaves no undo step.
  PROPERTY(LeftWidth, Number(SideWidth(TWallData::kLeft)).Refusing(AfterOpen(IsNegative)).Then(Redraw));
  PROPERTY(RightWidth, Number(SideWidth(TWallData::kRight)).Refusing(AfterOpen(IsNegative)).Then(Redraw));
  READONLY(IsArc, Choice(WallFormTexts, IsArc));
  PROPERTY(ShadowType, ShadowType());

  // The energy group.
  PROPERTY(Structure, Construction(WallTable));
  READONLY(AreaRatio, Number(&TDbWall::GetAreaIndex));
  READONLY(Conductivity, Number(QueryWallUValue));
  READONLY(InertiaIndex, Number(QueryWallInertiaIndex));
  PROPERTY(EnUsage, Choice(WallEnUsageTexts, &TDbWall::GetCatalog, &TDbWall::SetCatalog));
  PROPERTY(IOFeature, Choice(WallIOFeatureTexts, &TDbWall::GetIOFeature, &TDbWall::SetIOFeature));
};

}  // namespace orvane
