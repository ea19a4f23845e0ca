/*
 * Registers the announcement fetcher, its panel, and the two ways to ask for a fetch.
 */
#include "features/announcements/announcements_feature.h"

#include "engine/scene/component_registry.h"
#include "features/announcements/game_announcement.h"
#include "features/announcements/ui/ui_announcement_panel.h"
#include "game/features/feature_registry.h"

namespace emberwick::announcements {

void RegisterFeature(game::FeatureRegistry& registry) {
  // Not cleared at logout: the first entry counts once in the process.
  registry.Manager<GameAnnouncement>(
      {.place = game::Place::Announcement, .enterCity = &GameAnnouncement::RequestEntryContent});
  registry.Panels([](engine::ComponentRegistry& components) { components.Add<UIAnnouncementPanel>(); });
  // The button calls RequestContent, which has no once-only check, so it fetches on each press,
  // also after the city entry has used up its single turn.
  registry.Entry({.screen = "UIRolePanel", .button = "AnnouncementBtn", .open = [] {
                    GameAnnouncement::Instance().RequestContent();
                  }});
}

}  // namespace emberwick::announcements
