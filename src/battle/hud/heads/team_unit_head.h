// The head of a team: how many heroes it has, and the portrait of a new one flying in.
#pragma once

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
  void OnRelease() override;
  void PlayParticleEffect();
  void OnShowHeroEnd();

  Handle<engine::Text> m_name;
  Handle<engine::Node> m_bgBorder;
  Handle<engine::Node> m_newHeroHead;
  Handle<engine::Image> m_newHeroHeadImg;
  Handle<framework::UIParticleEffect> m_particleEffect;
  engine::Tween m_flyIn;
};

}  // namespace emberwick::battle
