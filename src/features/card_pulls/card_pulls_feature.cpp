/*
 * Hooks the card pulls into the game: it registers the manager, the pull panel and the main
 * screen's entry button, and makes the panel a go-to target.
 */
#include "features/card_pulls/card_pulls_feature.h"

#include "engine/scene/component_registry.h"
#include "features/card_pulls/pull_card_manager.h"
#include "features/card_pulls/ui/ui_pull_card_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/features/feature_registry.h"
#include "game/kit/ui_sprite_atlas.h"
#include "game/unlocks/unlock_define.h"

namespace emberwick::card_pulls {
namespace {

constexpr int32_t kPullCardUnlockId = game::UnlockDefine::PULLCARD_UNLOCK_ID;

}  // namespace

void RegisterFeature(game::FeatureRegistry& registry) {
  // The manager asks the server for its data through the enterGame hook, not in its own OnInit.
  registry.Manager<PullCardManager>({.place = game::Place::PullCard, .enterGame = &PullCardManager::RequestInitData});
  registry.Panels([](engine::ComponentRegistry& components) { components.Add<UIPullCardPanel>(); });
  // The button and the go-to target share one unlock id and both name the panel by the same text,
  // so change them together.
  registry.Entry(
      {.button = "PullCardBtn",
       .unlockId = kPullCardUnlockId,
       .open = [] { framework::UIMgr::Instance().ShowPanel("UIPullCardPanel"); },
       .redDot = "MAIN_UI_PULLCARD",
       .dotNode = "PullCardRedDot",
       .atlases = {"UIRewardAtlas", game::UISpriteAtlas::HeroShowAtlas, game::UISpriteAtlas::UIHeroMainAtlas}});
  registry.GoTo().Add(kPullCardUnlockId, "UIPullCardPanel");
}

}  // namespace emberwick::card_pulls
