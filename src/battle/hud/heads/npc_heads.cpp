#include "battle/hud/heads/npc_heads.h"

#include "features/items/offline/offline_reward_mgr.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/string_helper.h"
#include "framework/presentation/ui/ui_view_base.h"

namespace emberwick::battle {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::TimeTaskManager;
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
  OnOfflineRewardGet();
}

void NpcOfflineRewardHead::OnRelease() {
  if (auto* events = GameEventController::Existing()) events->RemoveEventsOf(this);
  if (auto* tasks = TimeTaskManager::Existing()) tasks->RemoveTask(m_timeLeftTask);
}

void NpcOfflineRewardHead::OnOfflineRewardGet() {
  ShowGathered({this, [] { return items::RoleOfflineReward().GetOfflineRewardTime(); }},
               items::OfflineRewardMgr::MaxRewardTime);
}

void NpcOfflineRewardHead::ShowGathered(Delegate<int32_t()> elapsedSeconds, int32_t maxSeconds) {
  const Delegate<> tick{this, [this, elapsedSeconds] { OnTick(elapsedSeconds()); }};
  const Delegate<> showTalk{this, [this] { UIViewBase::SetActive(m_talkRoot, true); }};
  tick();
  TimeTaskManager::Instance().RemoveTask(m_timeLeftTask);
  const int32_t left = maxSeconds - elapsedSeconds();
  if (left <= 0) return showTalk();
  m_timeLeftTask = TimeTaskManager::Instance().AddTask(tick, static_cast<float>(left), 1, showTalk);
}

void NpcOfflineRewardHead::OnTick(int32_t elapsed) {
  constexpr int32_t kWorthTelling = 3600;
  UIViewBase::SetActive(m_talkRoot, elapsed >= kWorthTelling);
  if (elapsed >= kWorthTelling) UIViewBase::SetText(m_timeInfo, framework::StringHelper::ShowTimeDes(elapsed));
}

}  // namespace emberwick::battle
