/*
 * Hooks the campaign into the game's registry: the two managers, the panels, the push handlers,
 * two unlock checks and the main screen's buttons. The checks and the map lookup ask
 * MainLevelManager when they are called, so their answers follow the progress at that moment.
 */
#include "features/campaign/campaign_feature.h"

#include "config/configure_manager.h"
#include "engine/scene/component_registry.h"
#include "features/campaign/main_level_dispatcher.h"
#include "features/campaign/main_level_edit_object_agent.h"
#include "features/campaign/main_level_manager.h"
#include "features/campaign/offline_reward_mgr.h"
#include "features/campaign/ui/ui_main_level_panel.h"
#include "features/campaign/ui/ui_offline_reward_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/features/feature_registry.h"
#include "game/kit/main_screen_params.h"
#include "game/kit/ui_sprite_atlas.h"
#include "game/unlocks/unlock_define.h"

namespace emberwick::campaign {
namespace {

// The kinds of unlock condition that RegisterFeature pairs with the two checks below.
constexpr int32_t kChapterCleared = 2;
constexpr int32_t kLevelCleared = 3;

// The map's landscape, the largest picture of the chapter screen.
std::vector<std::string> CurrentChapterMap() {
  // Without a current chapter there is no landscape to name, so the list stays empty.
  const ChapterInfo* chapter = MainLevelManager::Instance().GetCurChapterInfo();
  if (!chapter) return {};
  return {UIMainLevelPanelView::LandscapeAtlas(*chapter)};
}

// The target is the chapter's ID. The error text is never set here, unlike in IsLevelCleared.
bool IsChapterCleared(int32_t chapter, std::string&) { return MainLevelManager::Instance().IsChapterClean(chapter); }

// The target is the level's row, which knows its chapter.
bool IsLevelCleared(int32_t levelRow, std::string& error) {
  // Each lookup depends on the one before it, so a missing row also leaves the chapter null and is
  // reported as "chapter not exist".
  const auto* row = config::ConfigureManager::CfgTable().TbMainLevel().GetOrDefault(levelRow);
  const ChapterInfo* chapter = row ? MainLevelManager::Instance().GetChapterInfo(row->Chapter) : nullptr;
  const LevelPtr level = chapter ? chapter->GetLevelInfo(row->LevelId) : nullptr;
  // A level that exists but is not cleared gives false with no error, so the caller can tell it
  // from a wrong target.
  if (!level) error = chapter ? "level not exist" : "chapter not exist";
  return level && level->Status == ELevelStatus::Cleared;
}

}  // namespace

void RegisterFeature(game::FeatureRegistry& registry) {
  using Unlock = game::UnlockDefine;
  // The levels stand from boot, before any login; the offline reward is made on first use.
  registry.Manager<MainLevelManager>(
      {.place = game::Place::MainLevels, .start = game::Start::AtBoot, .logout = &MainLevelManager::ResetData});
  registry.Manager<OfflineRewardMgr>(
      {.place = game::Place::OfflineReward, .enterGame = &OfflineRewardMgr::RequestGetAllData});
  registry.Panels([](engine::ComponentRegistry& components) {
    components.Add<UIMainLevelPanel, UIOfflineRewardPanel, MainLevelEditObjectAgent>();
  });
  registry.Pushes(RegisterMainLevelPushHandlers);
  registry.Unlock(kChapterCleared, IsChapterCleared);
  registry.Unlock(kLevelCleared, IsLevelCleared);
  registry.Entry({.button = "BattleStage",
                  .unlockId = Unlock::MAIN_LEVEL_UNLOCK_ID,
                  .page = game::kMenuMainLevels,
                  .panel = "UIMainLevelPanel",
                  .redDot = "UI_ML",
                  .atlases = {game::UISpriteAtlas::TowerTileAtlas},
                  .currentAtlases = CurrentChapterMap});
  registry.Entry({.button = "OfflineRewardBtn",
                  .unlockId = Unlock::OFFLINE_REWARD_UNLOCK_ID,
                  .open = [] { framework::UIMgr::Instance().ShowPanel("UIOfflineRewardPanel"); },
                  .redDot = "MAIN_UI_OFFLINE",
                  .dotNode = "OfflineRewardRedDot"});
  // The same unlock ID and panel as the button above, so a go-to and the button lead to one
  // screen.
  registry.GoTo().Add(Unlock::OFFLINE_REWARD_UNLOCK_ID, "UIOfflineRewardPanel");
}

}  // namespace emberwick::campaign
