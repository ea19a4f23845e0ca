// The screens of the two ladders, inside the dungeon frame: the level picked and its rewards, the ladder's picture,
// the tickets left or the wait for new ones, the steps between levels, the help and the way in.
#pragma once

#include <cstdint>
#include <string>

#include "features/dungeons/daily_copy_map_data.h"
#include "features/dungeons/daily_copy_map_ladder.h"
#include "framework/presentation/models/ui_sprite_render_model.h"
#include "framework/presentation/ui/ui_panel_view.h"
#include "game/kit/countdown.h"
#include "game/kit/reward_row.h"
#include "game/kit/screen_life.h"

namespace emberwick::dungeons {

class UIDailyCopyMapLadderPanelView : public framework::UIPanelView {
 public:
  // Seconds left in the wait for tickets, as shown.
  int32_t LeftTime() const { return leftTime; }
  bool IsCountingDown() const { return m_timeTask.IsRunning(); }

 protected:
  UIDailyCopyMapLadderPanelView(int32_t copyId, std::string helpKey)
      : m_copyId(copyId), m_helpKey(std::move(helpKey)) {}

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDispose() override;

  DailyCopyMapLadderManager& Ladder() const;
  void RequestProgress() const;
  void OnUpdateData();
  void OnTotalDataUpdate() { RequestProgress(); }
  void UpdateRewardInfo();
  void UpdateTicketInfo();
  void UpdateFreeTime();
  void UpdateMainIcon();
  void ClearTime() { m_timeTask.Stop(); }
  void OnPreBtn();
  void OnNextBtn();
  void OnEnterGame();

  const int32_t m_copyId;
  const std::string m_helpKey;
  game::RewardRow<> m_itemViews;
  framework::UISpriteRenderModel m_iconMainObj;
  game::Countdown m_timeTask;
  game::ScreenLife m_life;
  int32_t leftTime = 0;
};

class UIDailyCopyMapNaPanelView final : public UIDailyCopyMapLadderPanelView {
 public:
  UIDailyCopyMapNaPanelView() : UIDailyCopyMapLadderPanelView(kNaCopyId, "ui_daily_copymap_na_help") {}
};

class UIDailyCopyMapTowerPanelView final : public UIDailyCopyMapLadderPanelView {
 public:
  UIDailyCopyMapTowerPanelView() : UIDailyCopyMapLadderPanelView(kTowerCopyId, "ui_daily_copymap_tower_help") {}
};

}  // namespace emberwick::dungeons
