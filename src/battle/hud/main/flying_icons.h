// Small pictures that fly from the team across the battle screen.
#pragma once

#include <string>
#include <vector>

#include "framework/presentation/effects/ui_effect_slot.h"
#include "framework/presentation/ui/ui_view_base.h"

namespace emberwick::battle {

// A picture, an effect, or both.
class UICollectIcon : public framework::UIViewBase {
 public:
  void SetIcon(std::string_view atlas, std::string_view sprite, const std::string& effect);

 private:
  void OnHide() override { m_particleEffect.Remove(); }
  void OnDispose() override { m_particleEffect.Remove(); }

  framework::UIEffectSlot m_particleEffect;
};

// The pool only grows. An icon returns to it when it lands.
class FlyingIcons : public Object {
 public:
  // `parent` must share the root canvas's space.
  void Init(engine::Node* iconTemplate, engine::Node* parent, int prepared = 0);
  void Dispose();

  // Each starts a blank icon at the team, for the caller to fill.
  UICollectIcon& FlyToWidget(const engine::Node& widget, Delegate<> onLanded = {});
  UICollectIcon& FlyToScenePoint(const Vec3& point);

 private:
  void Grow();
  UICollectIcon& Launch();
  void Land(UICollectIcon& icon);

  Handle<engine::Node> m_template;
  Handle<engine::Node> m_parent;
  std::vector<Owned<UICollectIcon>> m_icons;
  std::vector<UICollectIcon*> m_idle;
};

}  // namespace emberwick::battle
