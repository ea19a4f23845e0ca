#include "features/shops/shops_feature.h"

#include "engine/scene/component_registry.h"
#include "features/shops/daily_limit_shop_manager.h"
#include "features/shops/ui/ui_shop_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/features/feature_registry.h"
#include "game/kit/ui_sprite_atlas.h"
#include "game/unlocks/unlock_define.h"

namespace emberwick::shops {
namespace {

void OpenShop(int32_t viewIndex) {
  UIParamsShopPanel params;
  params.viewIndex = viewIndex;
  framework::UIMgr::Instance().ShowPanel<UIShopPanel>(params);
}

}  // namespace

void RegisterFeature(game::FeatureRegistry& registry) {
  using Unlock = game::UnlockDefine;
  registry.Manager<DailyLimitShopManager>(
      {.place = game::Place::DailyLimitShop, .logout = &DailyLimitShopManager::ClearInfoData});
  registry.Panels([](engine::ComponentRegistry& components) { components.Add<UIShopPanel>(); });
  registry.Pushes(RegisterDailyShopPushHandlers);
  // The shop itself is always open; only the gem counter's way into it waits for its unlock.
  registry.Entry({.button = "ShopBtn", .open = [] { framework::UIMgr::Instance().ShowPanel<UIShopPanel>(); }});
  // The gems' tab draws its offers' pictures.
  registry.Entry({.button = "RealMoneyBorder",
                  .unlockId = Unlock::SHOP_UNLOCK_ID,
                  .open = [] { OpenShop(1); },
                  .atlases = {game::UISpriteAtlas::ShopAtlas}});
}

}  // namespace emberwick::shops
