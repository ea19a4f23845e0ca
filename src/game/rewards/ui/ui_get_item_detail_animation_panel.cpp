/*
 * Plays the flight of received items and closes its own panel when the last group lands. OnShow
 * splits the list into currency swarms and the rest, Fly starts each group and counts it in
 * m_groupsInFlight, and each landing counts one down. SetData must come before the show, since
 * OnShow is what reads the list.
 */
#include "game/rewards/ui/ui_get_item_detail_animation_panel.h"

#include "engine/ui/ui_tweens.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/rewards/bezier_fly_tween.h"

namespace emberwick::game {
namespace {

struct Swarm {
  int32_t itemId;
  // Both the pattern of the swarm's icons and their target.
  const char* image;
  const char* group;
};

constexpr Swarm kSwarms[] = {
    {ItemDefine::COMMON_ID_GOLD, "GoldImg", "GoldGroupRoot"},
    {ItemDefine::COMMON_ID_GEM, "GemImg", "GemGroupRoot"},
    {ItemDefine::COMMON_ID_HERO_EXP, "HeroExpImg", "HeroExpGroupRoot"},
};
constexpr int kSwarmSize = 30;
constexpr Vec3 kStartPoint{0, 100, 0};

}  // namespace

void UIGetItemDetailAnimationPanelView::OnInit() {
  for (const Swarm& swarm : kSwarms) {
    engine::Node* image = GetObject(swarm.image);
    // The clones are made once and flown again on later shows, 30 to a group; the pattern itself
    // is then hidden.
    for (int i = 0; i < kSwarmSize; ++i) image->Clone(GetObject(swarm.group))->SetName("Flying");
    SetActive(image, false);
  }
  m_itemViews.Init(GetObject("ItemViewObj"), GetObject("ItemGroupRoot"));
}

void UIGetItemDetailAnimationPanelView::OnShow() {
  ItemList items = m_items;
  for (const Swarm& swarm : kSwarms) {
    // Erasing by id merges entries: gold, gold and a sword give one gold swarm and one item
    // flight, two groups in all.
    const size_t entries = std::erase_if(items, [&](const ItemPtr& item) { return item->ItemId == swarm.itemId; });
    if (entries > 0) Fly(GetObject(swarm.group)->Children(), GetObject(swarm.group), GetObject(swarm.image));
  }
  if (!items.empty()) FlyItems(items);
  // Closes the panel at once for an empty list, where no landing would come to do it.
  HideOnceAllHaveArrived();
}

void UIGetItemDetailAnimationPanelView::OnHide() {
  engine::KillTweens(*this);
  for (const Swarm& swarm : kSwarms) SetActive(GetObject(swarm.group), false);
  SetActive(GetObject("ItemGroupRoot"), false);
  SetActive(GetObject("PackageImg"), false);
  m_itemViews.Resize(0);
  m_items.clear();
  // A panel hidden in mid-flight must not leave a count behind, or the next show would never get
  // down to 0.
  m_groupsInFlight = 0;
}

void UIGetItemDetailAnimationPanelView::FlyItems(const ItemList& items) {
  constexpr float kBlinkSeconds = 0.5f;
  constexpr int kBlinks = 10;
  std::vector<engine::Node*> cells;
  m_itemViews.Bind(items, [&](UIItemView& cell, const ItemPtr& item) {
    cell.SetData(item);
    cells.push_back(cell.Root());
  });
  auto& package = *GetObject<engine::Image>("PackageImg");
  Fly(cells, GetObject("ItemGroupRoot"), package.GetNode());
  SetActive(&package, true);
  package.SetColor({1, 1, 1, 0});
  // Ten loops of 0.5 seconds last 5 seconds; the items' landing kills them if it comes sooner.
  engine::TweenAlpha(package, 1, kBlinkSeconds).SetLoops(kBlinks);
}

void UIGetItemDetailAnimationPanelView::Fly(const std::vector<engine::Node*>& objects, engine::Node* group,
                                            engine::Node* target) {
  const auto arrived = [this, group, target] {
    engine::KillTweens(*target);
    SetActive(target, false);
    SetActive(group, false);
    --m_groupsInFlight;
    HideOnceAllHaveArrived();
  };
  // Counted before the flight starts, so that its landing finds it in the count.
  ++m_groupsInFlight;
  SetActive(group, true);
  BezierFlyTween::Init(*this, objects, kStartPoint, target->LocalPosition(), {group, arrived});
}

void UIGetItemDetailAnimationPanelView::HideOnceAllHaveArrived() {
  if (m_groupsInFlight == 0) framework::UIMgr::Instance().HidePanel<UIGetItemDetailAnimationPanel>();
}

void UIGetItemDetailAnimationPanel::SetParams(const framework::UIParams* params) {
  if (const auto* reward = dynamic_cast<const UIGetItemDetailPanelParams*>(params)) {
    View().SetData(reward->PropDataList);
  }
}

}  // namespace emberwick::game
