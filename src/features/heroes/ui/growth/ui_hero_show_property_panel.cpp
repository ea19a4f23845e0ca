/*
 * Shows a group of green lines whenever the hero manager's property cache changes, and lets it
 * rise and fade. The panel listens from showing to hiding. Groups are pooled: m_groups owns them
 * all, m_itemPool points to the idle ones, and a group returns to the pool when its rise is
 * complete.
 */
#include "features/heroes/ui/growth/ui_hero_show_property_panel.h"

#include "engine/tween/node_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "features/heroes/hero_manager.h"
#include "features/heroes/ui/hero_screen_parts.h"
#include "framework/core/events/event_controller.h"

namespace emberwick::heroes {

using framework::GameEventController;

void UIHeroShowPropertyPanelView::UIHeroLevelUpgradePropertyItem::SetData(const HeroPropertyCache& cache) {
  const std::vector<HeroPropertyCacheData> diff = cache.GetDiffAttrList();
  const std::vector<engine::Node*> lines = Root()->Children();
  // Surplus lines are emptied, as a reused group still holds its last texts: with four lines and
  // two gains, the last two become blank.
  for (size_t i = 0; i < lines.size(); ++i) {
    SetText(lines[i], i < diff.size() ? Format("<color=#00ff00>{0} +{1}</color>", diff[i].GetPropertyName(),
                                               ShortNumber(diff[i].GetDiffValue()))
                                      : "");
  }
}

void UIHeroShowPropertyPanelView::OnShow() {
  GameEventController::Instance().AddEvent(framework::EGameEventEnum::HeroCacheUpdate,
                                           {this, [this] { AddPropertyItem(RoleHeroes().HeroPropertyCache()); }});
}

void UIHeroShowPropertyPanelView::OnHide() { GameEventController::Instance().RemoveEventsOf(this); }

void UIHeroShowPropertyPanelView::AddPropertyItem(const HeroPropertyCache& cache) {
  constexpr float kFadeDelay = 0.5f, kFadeSeconds = 0.5f;
  constexpr float kRise = 50, kRiseDelay = 0.2f, kRiseSeconds = 1;
  Group& group = TakeGroup();
  group.Show();
  group.SetData(cache);
  SetParent(group.Root(), GetObject("AttrRoot"));

  auto& fade = *group.GetObject<engine::CanvasGroup>();
  // A group from the pool was left fully transparent by its last flight.
  fade.SetAlpha(1);
  // The fade ends after 1 second and the rise after 1.2, so a group is already invisible when it
  // is recycled.
  TweenAlpha(fade, 0, kFadeSeconds).SetDelay(kFadeDelay);
  TweenLocalMove(*group.Root(), {0, kRise, 0}, kRiseSeconds).SetDelay(kRiseDelay).OnComplete({this, [this, &group] {
                                                                                                Recycle(group);
                                                                                              }});
}

// Clones a new group only when none is idle, so their number grows to the most that were ever in
// flight together.
UIHeroShowPropertyPanelView::Group& UIHeroShowPropertyPanelView::TakeGroup() {
  if (m_itemPool.empty()) {
    return *m_groups.emplace_back(CreateView<Group>(GetObject("AttrItemData")->Clone(GetObject("AttrRoot"))));
  }
  Group& group = *m_itemPool.back();
  m_itemPool.pop_back();
  return group;
}

// Must run once per flight; a group listed twice in the pool would be handed out for two gains at
// once.
void UIHeroShowPropertyPanelView::Recycle(Group& group) {
  m_itemPool.push_back(&group);
  group.Hide();
  SetParent(group.Root(), GetObject("CacheRoot"));
}

}  // namespace emberwick::heroes
