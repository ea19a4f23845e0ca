// The atlases that the city asks for ahead, against what the screens that its buttons open draw.
#include <set>
#include <string>

#include "app/main_screen/ui_main_panel.h"
#include "engine/render/sprites/sprite_atlas.h"
#include "engine/scene/node.h"
#include "engine/ui/widgets/image.h"
#include "features/role_in_play.h"
#include "framework/presentation/resources/resource_mgr.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/features/feature_registry.h"

namespace emberwick {
namespace {

using app::UIMainPanel;
using framework::UIMgr;

std::set<std::string> ShownPanels() {
  std::set<std::string> shown;
  for (const std::string& name : UIMgr::Instance().PanelNames()) {
    const framework::IUIPanel* panel = UIMgr::Instance().FindPanel(name);
    if (panel && panel->IsShow()) shown.insert(name);
  }
  return shown;
}

// The pictures of the shown images beneath the node, by sprite name.
std::vector<engine::SpritePtr> DrawnSprites(const engine::Node& root) {
  std::vector<engine::SpritePtr> sprites;
  for (const engine::Image* image : root.GetComponentsInChildren<engine::Image>(false)) {
    if (image->GetSprite()) sprites.push_back(image->GetSprite());
  }
  return sprites;
}

using CityAtlasesTest = RoleInPlay;

// Each screen that a button of the city opens draws, as it opens, only pictures of the atlases that the city asks for
// ahead, its entry's among them, or draws itself, so that none of them waits to be decoded in its first frame: the
// first gift's skills, the offers of the gems' tab and the chests' pictures come from the rows of their tables, not
// from their templates.
TEST_F(CityAtlasesTest, EveryScreenDrawsOnlyWhatItsEntryOrTheCityHasAhead) {
  Start({.pastGuides = true, .finishedChapters = 3});
  int screens = 0;
  for (const game::ScreenEntry* entry : game::Features().EntriesOf("UIMainPanel")) {
    // The city's own button brings the city back; a button without an offer is hidden.
    if (entry->button == "MainCity" || (entry->shows && !entry->shows())) continue;
    SCOPED_TRACE(entry->button);
    const UIMainPanel* city = UIMgr::Instance().FindPanel<UIMainPanel>();
    ASSERT_TRUE(city && city->IsShow());
    std::set<engine::TexturePtr> ahead;
    for (const engine::SpritePtr& sprite : DrawnSprites(*city->GetGameObject())) ahead.insert(sprite->texture);
    for (const auto& atlas : city->View().ScreensAhead()) ahead.insert(atlas->Pages().begin(), atlas->Pages().end());
    for (const std::string_view name : entry->atlases) {
      const auto atlas = framework::ResourceMgr::Instance().LoadAssetSync<engine::SpriteAtlas>(name);
      EXPECT_THAT(city->View().ScreensAhead(), testing::Contains(atlas)) << name;
    }

    const std::set<std::string> before = ShownPanels();
    // A page of the bottom row opens its panel through the city.
    if (entry->open) {
      entry->open();
    } else {
      UIMgr::Instance().ShowPanel(entry->panel);
    }
    Settle();
    std::set<std::string> opened, unasked;
    for (const std::string& name : ShownPanels()) {
      if (before.contains(name)) continue;
      opened.insert(name);
      for (const engine::SpritePtr& sprite : DrawnSprites(*UIMgr::Instance().FindPanel(name)->GetGameObject())) {
        if (!ahead.contains(sprite->texture)) unasked.insert(name + ": " + sprite->name);
      }
    }
    // The strip of special gifts is no button: its icons open the panels.
    EXPECT_THAT(unasked, testing::IsEmpty());
    screens += opened.empty() ? 0 : 1;

    for (const std::string& name : opened) UIMgr::Instance().HidePanel(name);
    UIMgr::Instance().ShowPanel("UIMainPanel");
    Settle();
  }
  EXPECT_GE(screens, 15);
}

}  // namespace
}  // namespace emberwick
