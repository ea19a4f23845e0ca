/*
 * Fills NPC heads with a name and a health bar, and gives the offline-reward head a bubble that
 * follows the elapsed time. One handler serves both the start and the reward event: it refreshes
 * the bubble, then runs a countdown for whatever time is left, and each tick reads the elapsed
 * time again.
 */
#include "battle/hud/heads/npc_heads.h"

#include "framework/core/events/event_controller.h"
#include "framework/core/text/string_helper.h"
#include "framework/presentation/ui/ui_view_base.h"
#include "game/rewards/offline_reward_time.h"

namespace emberwick::battle {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::UIViewBase;

void NpcHead::OnAwake() {
  m_bar.Bind(*GetNode(), TrailingBar::Style::Plain);
  m_flash.Bind(*GetNode());
  m_infoRoot = Widget("InfoRoot");
  m_nameText = Widget<framework::UILocalizedText>("NameText");
}

void NpcHead::UpdateHp() {
  UIViewBase::SetActive(m_infoRoot, true);
  m_bar.Show(HpFraction());
  Head::UpdateHp();
  m_flash.Restart();
}

void NpcHead::SetName(const std::string& text) { m_nameText->SetText(text); }

// Localizes right after setting the key, so the name need not wait for a change of language.
void NpcHead::SetNameKey(const std::string& key) {
  m_nameText->SetKeyString(key);
  m_nameText->OnLocalize();
}

void NpcHeroUpgradeHead::OnAwake() {
  NpcHead::OnAwake();
  BindPriceLabel(*GetNode());
}

void NpcOfflineRewardHead::OnAwake() {
  NpcHead::OnAwake();
  m_talkRoot = Widget("TalkRoot");
  m_timeInfo = Widget<engine::Text>("TimeInfo");
}

void NpcOfflineRewardHead::OnStart() {
  GameEventController::Instance().AddEvent(EGameEventEnum::OfflineRewardGet,
                                           {this, &NpcOfflineRewardHead::OnOfflineRewardGet});
  // Run by hand once, so that bubble and countdown are set up before the first event arrives.
  OnOfflineRewardGet();
}

void NpcOfflineRewardHead::OnRelease() {
  if (auto* events = GameEventController::Existing()) events->RemoveEventsOf(this);
  ClearTimeLeft();
}

void NpcOfflineRewardHead::OnOfflineRewardGet() {
  OnTick();
  const int32_t left = game::OfflineRewardTime::kMaxSeconds - game::OfflineRewardTime::Instance().Elapsed();
  // At the maximum `left` is 0, so no countdown starts and the bubble is just kept on, with the
  // text OnTick has written.
  left > 0 ? StartTimeLeft(left) : OnFinish();
}

void NpcOfflineRewardHead::StartTimeLeft(int32_t seconds) {
  ClearTimeLeft();
  m_timeLeft.Start(seconds, {this, [this](int32_t) { OnTick(); }}, {this, &NpcOfflineRewardHead::OnFinish});
}

void NpcOfflineRewardHead::ClearTimeLeft() { m_timeLeft.Stop(); }

void NpcOfflineRewardHead::OnFinish() {
  ClearTimeLeft();
  UIViewBase::SetActive(m_talkRoot, true);
}

void NpcOfflineRewardHead::OnTick() {
  // In seconds: 3599 keeps the bubble hidden, 3600 shows it.
  constexpr int32_t kWorthTelling = 3600;
  const int32_t elapsed = game::OfflineRewardTime::Instance().Elapsed();
  UIViewBase::SetActive(m_talkRoot, elapsed >= kWorthTelling);
  if (elapsed >= kWorthTelling) UIViewBase::SetText(m_timeInfo, framework::StringHelper::ShowTimeDes(elapsed));
}

}  // namespace emberwick::battle
