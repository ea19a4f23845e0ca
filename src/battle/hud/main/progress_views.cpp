/*
 * Feeds two progress displays, one for waves and one for the boss map, from battle events. Each
 * subscribes in OnShow and unsubscribes in OnHide, and the handlers write both a text and a
 * slider. The boss view takes its figures from the running battle rather than from the event.
 */
#include "battle/hud/main/progress_views.h"

#include "battle/hud/battle_host.h"
#include "battle/level/scene_fight_manager.h"
#include "config/configure_manager.h"
#include "config/generated/dungeons.h"
#include "engine/ui/widgets/slider.h"
#include "framework/core/events/event_controller.h"

namespace emberwick::battle {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;

// Empty when the whole is 0.
void ShowProgress(const framework::UIViewBase& bar, int64_t part, int64_t whole) {
  framework::UICommonMethod::SetSlider(bar.GetObject("ProgressSlider"), part, whole);
}

}  // namespace

void UIFightWaveTipsView::OnShow() {
  GameEventController::Instance().AddEvent(EGameEventEnum::SceneStartWave,
                                           {this, &UIFightWaveTipsView::OnSceneComingWave});
  // Until the first wave starts, the text is blank and the bar is at 0 of 1.
  SetText(GetObject("WaveTipsDesc"), "");
  ShowProgress(*this, 0, 1);
}

void UIFightWaveTipsView::OnHide() { GameEventController::Instance().RemoveEventsOf(this); }

void UIFightWaveTipsView::OnSceneComingWave(int32_t currentWaveCount) {
  const int32_t total = SceneFightManager::Instance().WaveManager().TotalWave();
  // Wave 3 of 10 reads "3/10"; with no waves at all it reads "0/0", whatever the current count.
  SetText(GetObject("WaveTipsDesc"), Format("{0}/{1}", total > 0 ? currentWaveCount : 0, total));
  ShowProgress(*this, currentWaveCount, total);
}

void UIFightCopyMapBossView::OnShow() {
  auto& events = GameEventController::Instance();
  for (const auto event : {EGameEventEnum::CopyMapBossDamageUpdate, EGameEventEnum::CopyMapBossLevelEnd}) {
    events.AddEvent(event, {this, &UIFightCopyMapBossView::OnDailyCopyMapBossDamageUpdate});
  }
  events.AddEvent(EGameEventEnum::CopyMapBossCurLevelUpdate, {this, &UIFightCopyMapBossView::OnNewLevel});
  // Fills the view right away from a battle that may already be under way.
  OnDailyCopyMapBossDamageUpdate();
  UpdateRewardIcon();
}

void UIFightCopyMapBossView::OnHide() {
  // Puts neutral values back, so the next showing does not open with the last battle's figures.
  SetText(GetObject("ChestCount"), "x 0");
  SetText(GetObject("Level"), "Lv1");
  ShowProgress(*this, 0, 1);
  GameEventController::Instance().RemoveEventsOf(this);
}

void UIFightCopyMapBossView::OnDailyCopyMapBossDamageUpdate() {
  const auto boss = RunningBossCopy();
  if (!boss) return;
  // On the last level the bar stays full and damage no longer moves it. Below that, 300 of 1200
  // damage fills a quarter.
  const bool isLastStage = boss->BattleLevel >= boss->BattleMaxLevel;
  isLastStage ? ShowProgress(*this, 1, 1) : ShowProgress(*this, boss->CurrentDamage, boss->MaxDamage);
  SetText(GetObject("Level"), Format("Lv{0}", boss->BattleLevel));
}

void UIFightCopyMapBossView::UpdateRewardIcon() {
  const auto boss = RunningBossCopy();
  const auto& tables = config::ConfigureManager::CfgTable();
  const auto* stage = boss ? tables.TbDailyCopyMapBossLevel().GetOrDefault(boss->BattleLevel) : nullptr;
  // Without a stage or rewards the icon and count stay as they are. Only the first reward is
  // shown.
  if (!stage || stage->ShowRewards.empty()) return;
  const config::CfgNeedItem& reward = stage->ShowRewards.front();
  if (const auto* item = tables.TbItemBase().GetOrDefault(reward.Id)) {
    SetSprite(GetObject("RewardIcon"), item->Atlas, item->Icon);
  }
  // Written even when the item is not in the table and the icon could not be set.
  SetText(GetObject("ChestCount"), Format("x {0}", reward.Num));
}

}  // namespace emberwick::battle
