// The heads of NPCs: a name, and a bar, a price or a bubble.
#pragma once

#include "battle/hud/heads/head.h"
#include "framework/presentation/ui/ui_widgets.h"
#include "game/kit/countdown.h"

namespace emberwick::battle {

class NpcHead : public Head {
 public:
  // The bar appears with the first call.
  void UpdateHp() override;
  void SetName(const std::string& text);
  void SetNameKey(const std::string& key);

 protected:
  void OnAwake() override;

 private:
  void OnUpdate(float deltaTime) override { m_bar.Update(deltaTime); }

  TrailingBar m_bar;
  BarFlash m_flash;
  Handle<engine::Node> m_infoRoot;
  Handle<framework::UILocalizedText> m_nameText;
};

class NpcHeroUpgradeHead final : public NpcHead, public PriceLabel {
  void OnAwake() override;
};

// Tells how much time has gathered once that is an hour or more.
class NpcOfflineRewardHead final : public NpcHead {
  void OnAwake() override;
  void OnStart() override;
  void OnRelease() override;
  void OnOfflineRewardGet();
  void StartTimeLeft(int32_t seconds);
  void ClearTimeLeft();
  void OnTick();
  void OnFinish();

  Handle<engine::Node> m_talkRoot;
  Handle<engine::Text> m_timeInfo;
  game::Countdown m_timeLeft;
};

}  // namespace emberwick::battle
