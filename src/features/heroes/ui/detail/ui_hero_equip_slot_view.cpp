/*
 * Draws the equipment a hero wears and offers to take off the piece that is tapped. Each child
 * view gets its part number once, at init, and that number links its slot, its red dot and its
 * tap. Red dots are bound at each showing, but the slot event stays subscribed from init to
 * disposal, so it can fire while there is no hero.
 */
#include "features/heroes/ui/detail/ui_hero_equip_slot_view.h"

#include "features/heroes/hero_red_dots.h"
#include "features/heroes/ui/hero_screen_parts.h"
#include "framework/core/events/event_controller.h"
#include "game/kit/ui_sprite_atlas.h"
#include "game/tips/tips_system_manager.h"

namespace emberwick::heroes {

using framework::GameEventController;
using game::UISpriteAtlas;

void UIEquipSlotView::SetEquipItem(const game::EquipSlot& slot) {
  // An empty slot and an item without a row look alike: the empty border alone is shown.
  const config::CfgItemBase* row = slot.Item ? slot.Item->Info : nullptr;
  SetActive(GetObject("EmptyBorder"), !row);
  SetActive(GetObject("Icon"), row);
  SetActive(GetObject("Quality"), row);
  if (!row) return;
  SetSprite(GetObject("Icon"), row->Atlas, row->Icon);
  SetSprite(GetObject("Quality"), UISpriteAtlas::ItemAtlas, UISpriteAtlas::GetItemQualitySprite(row->Quality));
}

void UIHeroEquipSlotView::OnInit() {
  m_equipSlotViews = CreateChildViews<UIEquipSlotView>(Root());
  int32_t partId = 0;
  for (const auto& view : m_equipSlotViews) {
    view->PartId = ++partId;
    // The number is captured by value, because the counter moves on with the loop and is gone
    // after OnInit.
    AddUIButtonOnClick(view->Root(), {this, [this, partId] { OnEquipSlotClick(partId); }});
  }
  GameEventController::Instance().AddEvent(framework::EGameEventEnum::EquipSlotUpdate,
                                           {this, &UIHeroEquipSlotView::OnEquipSlotUpdate});
}

void UIHeroEquipSlotView::OnShow() {
  // Drops the old bindings first, in case the strip is shown for another hero without being
  // hidden.
  ClearRedDotListener();
  for (const auto& view : m_equipSlotViews) {
    view->SetEquipItem(m_heroData->GetEquipSlot(view->PartId));
    m_redDots.Bind(red_dot::EquipSlot(m_heroData->CfgId, view->PartId), view->GetObject("RedDot"));
  }
}

void UIHeroEquipSlotView::OnHide() {
  ClearRedDotListener();
  m_heroData = nullptr;
}

void UIHeroEquipSlotView::OnDispose() {
  OnHide();
  GameEventController::Instance().RemoveEventsOf(this);
}

void UIHeroEquipSlotView::OnEquipSlotUpdate(int32_t partId) {
  for (const auto& view : m_equipSlotViews) {
    // Without a hero the update is skipped; nothing is lost, as OnShow reads each slot again.
    if (m_heroData && view->PartId == partId) view->SetEquipItem(m_heroData->GetEquipSlot(partId));
  }
}

void UIHeroEquipSlotView::OnEquipSlotClick(int32_t partId) {
  if (m_heroData->IsEquipEmpty(partId)) return game::ShowTip("ui_hero_equip_wear_empty");
  OfferToTakeOff(m_heroData->GetEquipSlot(partId), *m_heroData);
}

}  // namespace emberwick::heroes
