/*
 * Runs the merge screen: the player picks a hero and a part, then a base and two materials, and
 * sends them to the server. Each pick is written both to a slot and to the role's package, and an
 * event then makes the grid redraw its marks. A change of hero or tab drops the selection. A
 * success event stores the results and plays an effect, and the end of the effect opens the result
 * view and clears the slots. Subscriptions and the effect last from OnShow to OnHide or OnDispose.
 */
#include "features/heroes/ui/compose/ui_hero_equip_compose_panel.h"

#include <algorithm>

#include "config/configure_manager.h"
#include "features/heroes/hero_manager.h"
#include "features/heroes/hero_red_dots.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "framework/presentation/audio/audio_manager.h"
#include "framework/presentation/effects/particle_system_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/bag/package_manager.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::heroes {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::ParticleSystemManager;
using game::ItemPtr;
using game::ItemUid;
using game::RolePackage;

constexpr int32_t kEquipmentRecipe = 1;

// The package view reloads on this event, so it is sent after the package has been written.
void AnnounceSelection() { GameEventController::Instance().OnEvent(EGameEventEnum::EquipComposeMaterialUpdate); }

bool IsPicked(ItemUid uid) {
  const game::PackageManager& package = RolePackage();
  return uid == package.EquipComposeBaseItemUniqueId || std::ranges::count(package.EquipComposeMaterialUniqueId, uid);
}

}  // namespace

void UIHeroEquipComposePanelView::OnInit() {
  m_baseItem.Init(GetObject("BaseNote"));
  // Tapping the base drops the materials as well, since they were chosen to match it.
  m_baseItem.OnClickHandler = {this, [this](int32_t, ItemUid) { Clear(); }};
  m_materialItems[0].Init(GetObject("Material_1"));
  m_materialItems[1].Init(GetObject("Material_2"));
  for (Slot& slot : m_materialItems) {
    slot.OnClickHandler = {this, [this, &slot](int32_t, ItemUid uid) { ClearMaterial(slot, uid); }};
  }
  m_targetItem.Init(GetObject("TargetItemNode"));

  AddUIButtonOnClick(GetObject("Exit_Btn"),
                     {this, [] { framework::UIMgr::Instance().HidePanel<UIHeroEquipComposePanel>(); }});
  AddUIButtonOnClick(GetObject("ComposeBtn"), {this, &UIHeroEquipComposePanelView::OnClickCompose});
  AddUIButtonOnClick(GetObject("OneKeyComposeBtn"), {this, [] { RoleHeroes().RequestHeroEquipOneKeyCompose(); }});

  m_heroListView.Init(GetObject("HeroListRoot"));
  m_heroListView.SelectHandler = {this, &UIHeroEquipComposePanelView::OnSelectHero};
  m_propertyView.Init(GetObject("PropertyRoot"));
  m_packageView.Init(GetObject("PakcageRoot"));
  m_packageView.SelectHandler = {this, &UIHeroEquipComposePanelView::OnClickPackageItem};
  m_openView.Init(GetObject("RewardTipsRoot"));
  m_tabViews.Init(GetObject("NavBtnRoot"), {this, [this](game::TabView* tab) { SelectTab(tab->Index); }});
}

void UIHeroEquipComposePanelView::OnShow() {
  for (const auto event : {EGameEventEnum::EquipComposeSuccess, EGameEventEnum::EquipOneKeyComposeSuccess}) {
    GameEventController::Instance().AddEvent(event, {this, &UIHeroEquipComposePanelView::OnEquipComposeSuccess});
  }
  // Copied, because OnHide resets `DefualtHeroId` while later steps still need the current hero.
  m_heroUid = DefualtHeroId;
  UpdateReddot();
  // Set before Show, so that the view has its hero when it loads.
  m_packageView.SelectHeroUId = m_heroUid;
  m_packageView.Show();
  // Follows the package view's Show, which adds the listener: the event sent by Clear is what
  // loads the first part.
  SelectTab(0);
  m_propertyView.Show();
  // The strip reads this in its own OnShow, so it must be set first. Its selection then comes back
  // through OnSelectHero.
  m_heroListView.DefualtHeroId = m_heroUid;
  m_heroListView.Show();
  m_openView.Hide();
  SetActive(GetObject("SuccessEffectRoot"), false);
}

void UIHeroEquipComposePanelView::OnHide() {
  m_heroListView.Hide();
  m_propertyView.Hide();
  m_packageView.Hide();
  DefualtHeroId = 0;
  Unsubscribe();
  // The selection sits on the package and would outlive the panel, so it is emptied here. The
  // package view is hidden by now and no longer reloads.
  Clear();
}

void UIHeroEquipComposePanelView::OnDispose() {
  Unsubscribe();
  m_packageView.Dispose();
}

// Shared by OnHide and OnDispose, so that no event, red dot or effect keeps pointing at a closed
// panel.
void UIHeroEquipComposePanelView::Unsubscribe() {
  GameEventController::Instance().RemoveEventsOf(this);
  m_redDots.Clear();
  ClearComposeEffect();
}

// The new hero is handed to the package view before Clear, whose event makes the grid load that
// hero's pieces.
void UIHeroEquipComposePanelView::OnSelectHero(int32_t, int64_t heroUid) {
  m_heroUid = heroUid;
  m_packageView.SelectHeroUId = heroUid;
  UpdateReddot();
  Clear();
}

void UIHeroEquipComposePanelView::UpdateReddot() {
  // The old bindings go first, even if the new hero is not found, so the tabs do not show another
  // hero's dots.
  m_redDots.Clear();
  const game::HeroPtr hero = RoleHeroes().GetHero(m_heroUid);
  if (!hero) return;
  for (const int32_t part : game::HeroDefine::kEquipParts) {
    // Parts count from 1 and tabs from 0, so part 3 lights the dot of tab 2.
    m_redDots.Bind(red_dot::MergePart(hero->CfgId, part), m_tabViews.RedDot(part - 1));
  }
}

void UIHeroEquipComposePanelView::SelectTab(int32_t index) {
  m_tabViews.Select(index);
  // Must be set before Clear, whose event reloads the grid with this part.
  m_packageView.SelectEquipType = index + 1;
  Clear();
}

void UIHeroEquipComposePanelView::OnClickPackageItem(int32_t index, ItemUid uid) {
  ItemPtr item = RolePackage().GetItem(uid);
  // A uid that the package does not find is taken for the worn piece of the shown part.
  if (!item) item = m_packageView.WornItem();
  if (!item) {
    return framework::KLog::Error("UIHeroEquipComposePanelView OnClickPackageItem:{0} index:{1}", ValueOf(uid), index);
  }
  // A second tap on a picked piece does nothing; it is taken back by tapping its slot.
  if (IsPicked(item->Id)) return;
  const auto* recipe = config::ConfigureManager::CfgTable().TbItemCompose().GetOrDefault(item->Info->ComposeId);
  // A piece without a recipe is treated as being at its highest level.
  if (!recipe) return game::ShowTip("ui_hero_equip_compose_max_level_tips");
  if (recipe->Type != kEquipmentRecipe) return game::ShowTip("ui_hero_equip_compose_type_error");
  // The first accepted tap fills the base, and later ones fill the materials until the base is
  // cleared.
  m_baseItem.IsEmpty() ? PickBase(item, *recipe) : PickMaterial(item);
}

void UIHeroEquipComposePanelView::PickBase(const ItemPtr& item, const config::CfgItemComposeBase& recipe) {
  m_baseItem.Put(item);
  RolePackage().EquipComposeBaseItemUniqueId = item->Id;
  // From here on the grid locks the other kinds, and PickMaterial refuses them.
  RolePackage().MaterialTargetId = item->ItemId;

  const auto& results = recipe.RewardItem;
  // Made locally for display from the first reward of the recipe; the real results come with the
  // success event.
  const ItemPtr preview = results.empty() ? nullptr : game::Item::Create(results[0].Id, results[0].Num);
  if (!preview || !preview->Info) return game::ShowTip("ui_hero_equip_compose_item_error");
  AnnounceSelection();
  m_targetItem.Put(preview);
  m_propertyView.SetData(item, preview);
}

void UIHeroEquipComposePanelView::PickMaterial(const ItemPtr& item) {
  if (item->ItemId != RolePackage().MaterialTargetId) return game::ShowTip("ui_hero_equip_compose_material_c");
  // The worn piece may serve as the base but not as a material.
  if (item == m_packageView.WornItem()) return game::ShowTip("ui_hero_equip_compose_material_wearing");
  // Takes the first empty slot, so a gap left by ClearMaterial is filled before a later place.
  const auto slot = std::ranges::find_if(m_materialItems, &Slot::IsEmpty);
  if (slot == m_materialItems.end()) return game::ShowTip("ui_hero_equip_compose_need_oper");
  slot->Put(item);
  RolePackage().EquipComposeMaterialUniqueId.push_back(item->Id);
  AnnounceSelection();
}

void UIHeroEquipComposePanelView::ClearMaterial(Slot& slot, ItemUid uid) {
  // Removed by uid, not by position. If A and B are picked, A is cleared and C is added, the slots
  // read C, B while the list reads B, C.
  std::erase(RolePackage().EquipComposeMaterialUniqueId, uid);
  slot.Put(nullptr);
  AnnounceSelection();
}

// Empties slots, comparison and package together, then announces it once, so the grid does not
// redraw from a half-cleared selection.
void UIHeroEquipComposePanelView::Clear() {
  for (Slot* slot : {&m_materialItems[0], &m_materialItems[1], &m_baseItem, &m_targetItem}) slot->Put(nullptr);
  m_propertyView.ClearData();
  game::PackageManager& package = RolePackage();
  package.EquipComposeBaseItemUniqueId = {};
  package.EquipComposeMaterialUniqueId.clear();
  package.MaterialTargetId = 0;
  AnnounceSelection();
}

void UIHeroEquipComposePanelView::OnClickCompose() {
  if (m_baseItem.IsEmpty()) return game::ShowTip("ui_hero_equip_input_base_tips");
  // Both places must be filled, so the request carries two material ids.
  if (std::ranges::any_of(m_materialItems, &Slot::IsEmpty)) return game::ShowTip("ui_hero_equip_input_material_tips");
  const game::PackageManager& package = RolePackage();
  // The slots stay filled after sending and are cleared when the success effect ends.
  RoleHeroes().RequestHeroEquipCompose(package.EquipComposeBaseItemUniqueId, package.EquipComposeMaterialUniqueId,
                                       m_heroUid);
}

void UIHeroEquipComposePanelView::OnEquipComposeSuccess(const game::PropList& results) {
  // Stored first, because OnEffectEnd reads them, and it may run within this very call if no
  // effect could be played.
  m_successRewards = results;
  // Removes an effect still running from an earlier success, so that one at most is held.
  ClearComposeEffect();
  SetActive(GetObject("SuccessEffectRoot"), true);
  m_composeEffect = ParticleSystemManager::Instance().PlayByUI("Effect_UI_Synthetic01",
                                                               {this, &UIHeroEquipComposePanelView::OnEffectLoaded});
  // The layer beneath the effect takes every tap, so it must not be left standing.
  if (!m_composeEffect) return OnEffectEnd();
  m_composeEffect->OnPlayEndHandler = {this, &UIHeroEquipComposePanelView::OnEffectEnd};
}

void UIHeroEquipComposePanelView::OnEffectLoaded(framework::ParticleSystemBase* effect) {
  effect->LockMesh(GetObject("SuccessEffectAnchor"));
  // One above the panel's own order, so that the effect is drawn over it.
  effect->AdjustSortOrder(SortingOrder() + 1);
  // An effect with no positive running time gets no timed removal.
  if (effect->MaxTime() > 0) effect->AutoRemoveByTime(effect->MaxTime());
  framework::AudioManager::Instance().PlaySFX("item_compose");
}

void UIHeroEquipComposePanelView::OnEffectEnd() {
  // The results are handed over before Show, since the view counts its cells as it opens.
  m_openView.SetData(m_successRewards);
  m_openView.Show();
  Clear();
  SetActive(GetObject("SuccessEffectRoot"), false);
  ClearComposeEffect();
}

void UIHeroEquipComposePanelView::ClearComposeEffect() {
  // Removed through the handle before the handle is reset; with no effect held, nothing is
  // removed.
  if (m_composeEffect) ParticleSystemManager::Instance().RemoveByUI(m_composeEffect.Get());
  m_composeEffect.Reset();
}

void UIHeroEquipComposePanel::SetParams(const framework::UIParams* params) {
  // Null or parameters of another type leave the hero as it was. The value is read in OnShow, so
  // it must be set before the panel is shown.
  if (const auto* hero = dynamic_cast<const UIHeroEquipComposePanelParams*>(params)) {
    View().DefualtHeroId = hero->HeroData;
  }
}

}  // namespace emberwick::heroes
