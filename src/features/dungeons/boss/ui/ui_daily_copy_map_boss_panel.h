// The boss dungeon's screen, inside the dungeons' frame: today's boss with its model, rewards and skills, the time to
// the next boss, the tickets or the time to new ones, and the ways to the help, the damage rank and the fight.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/presentation/models/ui_sprite_render_model.h"
#include "framework/presentation/ui/ui_panel_view.h"
#include "game/kit/countdown.h"
#include "game/kit/reward_row.h"
#include "game/kit/screen_life.h"
#include "game/kit/ui_item_view.h"

namespace emberwick::dungeons {

// One of the boss's skills: its icon, which opens its name and description.
class UIDailyCopyMapBossSkillItem : public framework::UIViewBase {
 public:
  void SetData(const std::vector<std::string>& skillInfo);
  // Grows in from nothing after `delay` seconds, overshooting a little.
  void PlayAnimation(float delay);
  const std::vector<std::string>& Info() const { return m_info; }

  Delegate<void(UIDailyCopyMapBossSkillItem*)> OnClick;

 private:
  void OnInit() override;
  void OnDispose() override;

  std::vector<std::string> m_info;
};

class UIDailyCopyMapBossPanelView : public framework::UIPanelView {
 public:
  void OnClickSkillIcon(UIDailyCopyMapBossSkillItem* item);
  void OnClickRankEntry();

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;

  void OnUpdateData();
  void UpdateNextTime(int32_t secondsLeft);
  void UpdateTicketInfo();
  void UpdateFreeTime(int32_t secondsLeft);

  game::RewardRow<game::UIItemView> m_itemViews;
  std::vector<Owned<UIDailyCopyMapBossSkillItem>> m_skillIconViews;
  framework::UISpriteRenderModel m_iconMainObj;
  game::Countdown m_nextTimeBoss;
  game::Countdown m_timeTask;
  game::ScreenLife m_life;
};

}  // namespace emberwick::dungeons
