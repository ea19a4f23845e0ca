/*
 * Registers the quest feature: its manager, window, push handlers, unlock condition and entry
 * button, then the daily goals through their own function. The button's red dot is the root of the
 * path under which QuestManager lights its quest leaves, so both must keep using the same
 * constants.
 */
#include "features/quests/quests_feature.h"

#include "engine/scene/component_registry.h"
#include "features/quests/goals/daily_goal_feature.h"
#include "features/quests/quest_manager.h"
#include "features/quests/ui/ui_quest_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/features/feature_registry.h"
#include "game/unlocks/unlock_define.h"

namespace emberwick::quests {
namespace {

constexpr int32_t kQuestCompleted = 4;

// True only once the reward has been claimed: a quest that is met but still Accepted does not
// pass. The text argument is left untouched.
bool IsQuestCompleted(int32_t cfgId, std::string&) { return RoleQuests().IsCompleteQuest(cfgId); }

}  // namespace

void RegisterFeature(game::FeatureRegistry& registry) {
  registry.Manager<QuestManager>({.place = game::Place::Quest});
  registry.Panels([](engine::ComponentRegistry& components) { components.Add<UIQuestPanel>(); });
  registry.Pushes(RegisterQuestPushHandlers);
  registry.Unlock(kQuestCompleted, IsQuestCompleted);
  registry.Entry({.button = "QuestBtn",
                  .unlockId = game::UnlockDefine::MAIN_QUEST_UNLOCK_ID,
                  .open = [] { framework::UIMgr::Instance().ShowPanel<UIQuestPanel>(); },
                  .redDot = QuestManager::kRootRedDot,
                  .dotNode = "QuestBtnRedDot"});
  registry.PanelParams("UIQuestPanel", [] { return framework::UIParams::Create<QuestPanelParams>(); });
  RegisterDailyGoals(registry);
}

}  // namespace emberwick::quests
