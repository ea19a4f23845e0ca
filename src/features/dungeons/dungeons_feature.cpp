/*
 * Hooks the daily dungeons into the game through one call that hands the registry their hub,
 * panels, push handlers, menu entry and ticket counters. Nothing is fetched at that point: the
 * hub's first request is registered as its enterGame step. The counters hold no numbers of their
 * own and go back to the hub whenever they are asked.
 */
#include "features/dungeons/dungeons_feature.h"

#include "engine/scene/component_registry.h"
#include "features/dungeons/boss/boss_panels.h"
#include "features/dungeons/daily_copy_map_manager.h"
#include "features/dungeons/ui/ui_daily_copy_map_main_panel.h"
#include "features/dungeons/ui/ui_daily_copy_map_panel.h"
#include "framework/core/events/event_controller.h"
#include "game/features/feature_registry.h"
#include "game/kit/main_screen_params.h"
#include "game/unlocks/unlock_define.h"

namespace emberwick::dungeons {
namespace {

// The ticket of each dungeon, which the role hub counts from the dungeon's own record.
constexpr std::pair<int32_t, int32_t> kTickets[] = {
    {91030001, kNaCopyId}, {91030002, kBossCopyId}, {91030003, kTowerCopyId}};

DailyCopyMapManager& Hub() { return DailyCopyMapManager::Instance(); }

}  // namespace

void RegisterFeature(game::FeatureRegistry& registry) {
  registry.Manager<DailyCopyMapManager>(
      {.place = game::Place::DailyCopyMap, .enterGame = &DailyCopyMapManager::RequestInitData});
  registry.Panels(RegisterBossPanels);
  registry.Panels([](engine::ComponentRegistry& components) {
    components.Add<UIDailyCopyMapPanel, UIDailyCopyMapMainPanel, UIDailyCopyMapHelpPanel>();
  });
  registry.Pushes(RegisterDungeonPushHandlers);
  registry.Entry({.button = "ActivityBtn",
                  .unlockId = game::UnlockDefine::DAILY_COPY_MAP_NA_UNLOCK_ID,
                  .page = game::kMenuDungeons,
                  .panel = "UIDailyCopyMapPanel",
                  .redDot = DailyCopyMapManager::kRedDot,
                  .atlases = {"UIDailyCopyMapAtlas"}});
  // Every ticket gets a counter that carries its own copyId, so ticket 91030002 reports the hub's
  // count for kBossCopyId. The count is widened to int64_t, the type that the counter returns.
  for (const auto& [ticket, copyId] : kTickets) {
    registry.Counter(ticket, [copyId] { return int64_t{Hub().TicketCount(copyId)}; });
  }
}

}  // namespace emberwick::dungeons
