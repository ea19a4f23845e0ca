// The head of a team: how many heroes it has, and the portrait of a new one flying in.
#pragma once

#include <array>

#include "battle/hud/heads/head.h"
#include "battle/hud/heads/hud_projection.h"

namespace emberwick::framework {
class UIParticleEffect;
}  // namespace emberwick::framework

namespace emberwick::battle {

class TeamUnitHead final : public Head {
 public:
  bool KeepsNumbersOff() const override { return true; }
  void SetUnitNum(int32_t count) { ShowLevel(count); }
  void SetName(const std::string& text);
  void ShowNewHero(const Vec3& worldPos, int32_t heroCfgId);

 private:
  void OnAwake() override;
  void OnStart() override { m_restingOffset = Offset(); }
  // Above the team, where it reads with the bars, unless it would cover there what the team may stand on.
  void OnUpdate(float deltaTime) override;
  void OnRelease() override;
  // Where the label would stand, in the space of the heads' canvas.
  Rect LabelAt(const HudProjection& projection, Vec3 offset) const;
  // The offsets that it may take, in the order in which it tries them: above the team, beneath, right and left.
  std::array<Vec3, 4> Places(const HudProjection& projection) const;
  void PlayParticleEffect();
  void OnShowHeroEnd();

  Handle<engine::Text> m_name;
  Handle<engine::Node> m_bgBorder;
  Handle<engine::Node> m_newHeroHead;
  Handle<engine::Image> m_newHeroHeadImg;
  Handle<framework::UIParticleEffect> m_particleEffect;
  engine::Tween m_flyIn;
  Vec3 m_restingOffset{0};
  size_t m_place = 0;
};

}  // namespace emberwick::battle
