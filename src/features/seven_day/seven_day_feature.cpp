/*
 * Plugs the seven-day event into the game by registering its manager, panel, pushes, point counter
 * and main-screen button. Start and End bracket the manager's life and tie the handler for the end
 * of claims to the manager's address. The button's visibility comes from IsCanGetReward both when
 * the main screen asks and when that handler runs.
 */
#include "features/seven_day/seven_day_feature.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "features/seven_day/seven_day_dispatcher.h"
#include "features/seven_day/seven_day_mgr.h"
#include "features/seven_day/ui/ui_seven_day_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/features/feature_registry.h"
#include "game/unlocks/unlock_define.h"

namespace emberwick::seven_day {

using framework::EGameEventEnum;
using framework::GameEventController;
namespace {

constexpr char kButton[] = "SevenDayBtn";
constexpr int32_t kPointItem = 91050001;

// The main screen asks whether the button shows whenever it refreshes; the end of claims tells it at once.
void OnSevenDayEnd() {
  const framework::IUIPanel* screen = framework::UIMgr::Instance().FindPanel("UIMainPanel");
  // The main screen may not exist when the claims end; then there is no button to change.
  engine::Node* button = screen ? screen->GetGameObject()->FindByName(kButton) : nullptr;
  if (button) button->SetActive(RoleSevenDay().IsCanGetReward());
}

void OpenBoard() {
  framework::UIPanelParams params;
  params.TabIndex = 1;
  framework::UIMgr::Instance().ShowPanel("UISevenDayPanel", &params);
}

// The manager tells the main screen when the claims end.
void Start(SevenDayMgr& manager) {
  manager.Init();
  GameEventController& events = GameEventController::Instance();
  // Drops handlers left from an earlier start, so that starting twice still leaves one.
  events.RemoveEventsOf(&manager);
  events.AddEvent(EGameEventEnum::SevenDayEnd, {&manager, [] { OnSevenDayEnd(); }});
}

void End(SevenDayMgr& manager) {
  // Handlers go before the manager is disposed, and only if a controller exists, so that shutdown
  // does not call for one.
  if (auto* events = GameEventController::Existing()) events->RemoveEventsOf(&manager);
  manager.Dispose();
}

}  // namespace

void RegisterFeature(game::FeatureRegistry& registry) {
  registry.Manager<SevenDayMgr>(
      {.place = game::Place::SevenDay, .init = Start, .logout = &SevenDayMgr::OnLogout, .dispose = End});
  registry.Panels([](engine::ComponentRegistry& components) { components.Add<UISevenDayPanel>(); });
  registry.Pushes(RegisterSevenDayPushHandlers);
  // The count of this item is the event's points, read from the manager at each call.
  registry.Counter(kPointItem, [] { return int64_t{RoleSevenDay().Point()}; });
  registry.Entry({.button = kButton,
                  .unlockId = game::UnlockDefine::SevenDay_UNLOCK_ID,
                  .open = OpenBoard,
                  .redDot = SevenDayMgr::kRoot,
                  .dotNode = "SevenDayRedDot",
                  .shows = [] { return RoleSevenDay().IsCanGetReward(); },
                  .atlases = {"UISevenDayAtlas"},
                  .templates = {"UISevenDayPanel"}});
}

}  // namespace emberwick::seven_day
