/*
 * Shared helpers of the hero screens: number text, a filter for wearable equipment, package events
 * reduced to one row id, the item detail panel opened for a hero, and a rising animation. Only
 * RisingWidget keeps state, namely its target and the place it returns to.
 */
#include "features/heroes/ui/hero_screen_parts.h"

#include "engine/ui/ui_tweens.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "framework/presentation/ui/ui_number_helper.h"
#include "game/bag/package_manager.h"
#include "game/bag/ui/ui_item_detail_panel.h"

namespace emberwick::heroes {
namespace {

using framework::UIMgr;
using game::UIItemDetailParams;

// Career value of a piece that fits every hero.
constexpr int32_t kAnyCareer = 0;

}  // namespace

std::string ShortNumber(int64_t value) { return framework::UINumberHelper::FormatCurrency(value, 1); }

game::ItemList WearableEquipment(const game::HeroData& hero) {
  game::ItemList pieces = game::RolePackage().GetItemsByType(game::ItemDefine::ITEM_TYPE_EQUIPMENT);
  std::erase_if(pieces, [&hero](const game::ItemPtr& piece) {
    // IsEquip is tested first, so EquipInfo is read only for equipment. For a hero of career 2,
    // pieces of career 0 and 2 stay and one of career 3 is dropped.
    return !piece->IsEquip() || (piece->EquipInfo->Career != kAnyCareer && piece->EquipInfo->Career != hero.Career());
  });
  return pieces;
}

void ListenToPackage(Object* owner, const Delegate<void(int32_t)>& onChange) {
  using enum framework::EGameEventEnum;
  auto& events = framework::GameEventController::Instance();
  // Copies onChange, because the reference parameter may be gone by the time an event fires.
  const auto onItem = [onChange](const game::Item& item) { onChange(item.ItemId); };
  events.AddEvent(PackageUpdateItem, {owner, onItem});
  events.AddEvent(PackageAddItem, {owner, onItem});
  // Removal reports the id directly instead of an item, so it needs its own adapter.
  events.AddEvent(PackageRemoveItem, {owner, [onChange](int32_t itemId, int32_t) { onChange(itemId); }});
}

void OfferToWear(const game::ItemPtr& item, const game::HeroData& hero) {
  UIMgr::Instance().ShowPanel<game::UIItemDetailPanel>(UIItemDetailParams(item, UIItemDetailParams::kEquipOn, hero.Id));
}

void OfferToTakeOff(const game::EquipSlot& slot, const game::HeroData& hero) {
  UIMgr::Instance().ShowPanel<game::UIItemDetailPanel>(
      UIItemDetailParams(slot.Item, UIItemDetailParams::kEquipOff, hero.Id, slot.PartId));
}

// Records the resting place now, so build it while the node stands where the template put it, not
// in the middle of a move.
RisingWidget::RisingWidget(engine::Node* node)
    : m_rect(node->GetOrAddComponent<engine::RectTransform>()), m_sourcePos(m_rect->AnchoredPosition()) {}

// Needs a widget built from a node. Resting at y 100 with a distance of 40, it jumps to 60 and
// climbs back to 100.
engine::Tween RisingWidget::Play(float distance, float seconds, float delay) const {
  // Ends an earlier run first, so that two tweens do not pull at the same position and alpha.
  Stop();
  if (auto* group = m_rect->GetNode()->GetComponent<engine::CanvasGroup>()) {
    group->SetAlpha(0);
    TweenAlpha(*group, 1, seconds).SetDelay(delay);
  }
  m_rect->SetAnchoredPosition(m_sourcePos - Vec2(0, distance));
  return TweenAnchoredPosition(*m_rect, m_sourcePos, seconds).SetDelay(delay);
}

void RisingWidget::Stop() const {
  // The check lets a widget that was never bound be stopped without effect.
  if (m_rect) engine::KillTweens(*m_rect->GetNode());
}

}  // namespace emberwick::heroes
