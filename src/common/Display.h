// The shadow display and the view switch, which many classes share.
#pragma once

#include "common/Forms.h"

namespace orvane {

enum ShadowBits { kCastsShadows = 1, kReceivesShadows = 2 };

inline constexpr Choices ShadowTypeTexts{
    {L"投射和接收阴影", kCastsShadows | kReceivesShadows},
    {L"投射阴影", kCastsShadows},
    {L"接收阴影", kReceivesShadows},
    {L"忽略阴影", 0},
    OtherText(L"忽略阴影"),
    OtherCookie(L"忽略阴影"),
};

inline int GetShadows(const AcDbEntity& entity) {
  return (entity.castShadows() ? kCastsShadows : 0) | (entity.receiveShadows() ? kReceivesShadows : 0);
}

inline void SetShadows(AcDbEntity& entity, int shadows) {
  entity.setCastShadows(shadows & kCastsShadows);
  entity.setReceiveShadows(shadows & kReceivesShadows);
}

constexpr auto ShadowType() { return Choice(ShadowTypeTexts, GetShadows, SetShadows); }

// For an entity whose plan alone can be switched off.
inline constexpr Choices kPlanSwitch = Switch(L"显示二维", L"关闭二维");  // plan shown, plan off

enum View { kAllViews, kWithout3D, kWithout2D };

inline constexpr Choices ViewTypeTexts{{L"全部视图", kAllViews}, {L"关闭三维", kWithout3D}, {L"关闭二维", kWithout2D}};

// A View over the two accesses that switch an entity's plan and its three-dimensional drawing.
constexpr auto Views(auto has2D, auto has3D) {
  return Access(
      [=](auto& entity) { return !has2D.Get(entity)  ? kWithout2D
                                 : has3D.Get(entity) ? kAllViews
                                                     : kWithout3D; },
      [=](auto& entity, View view) {
        if (view == kAllViews) {
          has2D.Set(entity, true);
          has3D.Set(entity, true);
        } else {
          has3D.Set(entity, view == kWithout2D);
          has2D.Set(entity, view == kWithout3D);
        }
      });
}

template <class Entity>
constexpr auto ViewType() {
  return Choice(ViewTypeTexts,
                Views(Access(&Entity::Has2D, &Entity::SetHas2D), Access(&Entity::Has3D, &Entity::SetHas3D)));
}

}  // namespace orvane
