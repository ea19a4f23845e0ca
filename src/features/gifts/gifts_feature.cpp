/*
 * Brings the gift kinds together under one feature. RegisterHost adds the tabbed window with two
 * main-screen buttons that open it at different tabs; the month card and growth gifts are
 * registered here too, and the other kinds by their own functions. What each kind registers
 * decides when its data is fetched.
 */
#include "features/gifts/gifts_feature.h"

#include "engine/scene/component_registry.h"
#include "features/gifts/cherish/cherish_feature.h"
#include "features/gifts/first_gift/first_gift_feature.h"
#include "features/gifts/gift_pages.h"
#include "features/gifts/growth/growth_gift_manager.h"
#include "features/gifts/month_card/month_card_manager.h"
#include "features/gifts/passport/passport_feature.h"
#include "features/gifts/special/special_gift_feature.h"
#include "features/gifts/ui/ui_ri_chang_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/features/feature_registry.h"
#include "game/kit/ui_sprite_atlas.h"
#include "game/unlocks/unlock_define.h"

namespace emberwick::gifts {
namespace {

// Both buttons come through here, so the tab travels in the parameters and the window stays a
// single panel.
void ShowHostAt(int32_t tab) { framework::UIMgr::Instance().ShowPanel<UIRiChangPanel>(RiChangPanelParams(tab)); }

// The daily-activities window and its main-screen buttons.
void RegisterHost(game::FeatureRegistry& registry) {
  registry.Panels([](engine::ComponentRegistry& components) { components.Add<UIRiChangPanel>(); });
  // Makes parameters without a chosen tab, under the window's name; ShowHostAt builds its own with
  // one.
  registry.PanelParams("UIRiChangPanel", [] { return framework::UIParams::Create<RiChangPanelParams>(); });
  // Opens on the month card, as the button always has.
  registry.Entry({.button = "GrowthGiftBtn", .unlockId = game::UnlockDefine::GROWTH_GIFT_UNLOCK_ID, .open = [] {
                    ShowHostAt(kMonthCardTab);
                  }});
  // The unlock and the opening tab are set independently: this button waits for the month card's
  // unlock yet opens on the cherish tab. The cherish atlas is listed with it because that tab's
  // cells draw from it.
  registry.Entry({.button = "PayActivityBtn",
                  .unlockId = game::UnlockDefine::MONTH_CARD_UNLOCK_ID,
                  .open = [] { ShowHostAt(kCherishGiftTab); },
                  .redDot = "MAIN_UI_ACTIVITY",
                  .dotNode = "PayActivityRedDot",
                  .atlases = {game::UISpriteAtlas::CherishGiftAtlas}});
}

void RegisterMonthCard(game::FeatureRegistry& registry) {
  // The data is requested on entering the game, unlike the growth gifts', which have no such step.
  registry.Manager<MonthCardManager>({.place = game::Place::MonthCard, .enterGame = &MonthCardManager::RequestData});
  registry.Pushes(RegisterMonthCardPushHandlers);
}

// Its data is asked for by its tab, not at entry.
void RegisterGrowthGifts(game::FeatureRegistry& registry) {
  registry.Manager<GrowthGiftManager>({.place = game::Place::GrowthGift});
  registry.Pushes(RegisterGrowthGiftPushHandlers);
}

}  // namespace

// A gift kind takes part only if it is registered from here; a new one needs its own call.
void RegisterFeature(game::FeatureRegistry& registry) {
  RegisterHost(registry);
  RegisterMonthCard(registry);
  RegisterGrowthGifts(registry);
  RegisterFirstGifts(registry);
  RegisterSpecialGifts(registry);
  RegisterCherishGifts(registry);
  RegisterPassport(registry);
}

}  // namespace emberwick::gifts
