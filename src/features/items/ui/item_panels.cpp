/*
 * Adds this feature's screens to the component registry, the guide panels in a call of their own.
 */
#include "features/items/ui/item_panels.h"

#include "features/items/guide/ui/ui_scene_guide_level_panel.h"
#include "features/items/guide/ui/ui_scene_guide_panel.h"
#include "features/items/ui/main_levels/ui_main_level_panel.h"
#include "features/items/ui/offline/ui_offline_reward_panel.h"
#include "features/items/ui/package/ui_package_panel.h"

namespace emberwick::items {

void RegisterItemPanels(engine::ComponentRegistry& components) {
  // Each type listed needs its full header above, since Add is instantiated with it here.
  components.Add<UIMainLevelPanel, UIPackagePanel, UIOfflineRewardPanel>();
  components.Add<UISceneGuidePanel, UISceneGuideLevelPanel>();
}

}  // namespace emberwick::items
