#include "features/heroes/ui/hero_screen_parts.h"

#include "engine/ui/ui_tweens.h"
#include "features/items/package/package_manager.h"
#include "features/items/ui/package/ui_item_detail_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "framework/presentation/ui/ui_number_helper.h"

namespace emberwick::heroes {
namespace {

using framework::UIMgr;
using items::UIItemDetailParams;

constexpr int32_t kAnyCareer = 0;

}  // namespace

std::string ShortNumber(int64_t value) { return framework::UINumberHelper::FormatCurrency(value, 1); }

items::ItemList WearableEquipment(const HeroData& hero) {
  items::ItemList pieces = items::RolePackage().GetItemsByType(items::ItemDefine::ITEM_TYPE_EQUIPMENT);
  std::erase_if(pieces, [&hero](const items::ItemPtr& piece) {
    return !piece->IsEquip() || (piece->EquipInfo->Career != kAnyCareer && piece->EquipInfo->Career != hero.Career());
  });
  return pieces;
}

void ListenToPackage(Object* owner, const Delegate<void(int32_t)>& onChange) {
  using enum framework::EGameEventEnum;
  auto& events = framework::GameEventController::Instance();
  const auto onItem = [onChange](const items::Item& item) { onChange(item.ItemId); };
  events.AddEvent(PackageUpdateItem, {owner, onItem});
  events.AddEvent(PackageAddItem, {owner, onItem});
  events.AddEvent(PackageRemoveItem, {owner, [onChange](int32_t itemId, int32_t) { onChange(itemId); }});
}

void OfferToWear(const items::ItemPtr& item, const HeroData& hero) {
  UIMgr::Instance().ShowPanel<items::UIItemDetailPanel>(
      UIItemDetailParams(item, UIItemDetailParams::kEquipOn, hero.Id));
}

void OfferToTakeOff(const EquipSlot& slot, const HeroData& hero) {
  UIMgr::Instance().ShowPanel<items::UIItemDetailPanel>(
      UIItemDetailParams(slot.Item, UIItemDetailParams::kEquipOff, hero.Id, slot.PartId));
}

void TabRow::Init(engine::Node* root, const Delegate<void(app::TabView*)>& onClick) {
  m_tabViews.clear();
  for (int32_t i = 0; i < root->ChildCount(); ++i) {
    m_tabViews.emplace_back(MakeOwned<app::TabView>())->Init(root->Child(i), i, onClick);
  }
  Select(-1);
}

void TabRow::Select(int32_t index) {
  for (const auto& tab : m_tabViews) tab->Index == index ? tab->Select() : tab->UnSelect();
}

RisingWidget::RisingWidget(engine::Node* node)
    : m_rect(node->GetOrAddComponent<engine::RectTransform>()), m_sourcePos(m_rect->AnchoredPosition()) {}

engine::Tween RisingWidget::Play(float distance, float seconds, float delay) const {
  Stop();
  if (auto* group = m_rect->GetNode()->GetComponent<engine::CanvasGroup>()) {
    group->SetAlpha(0);
    TweenAlpha(*group, 1, seconds).SetDelay(delay);
  }
  m_rect->SetAnchoredPosition(m_sourcePos - Vec2(0, distance));
  return TweenAnchoredPosition(*m_rect, m_sourcePos, seconds).SetDelay(delay);
}

void RisingWidget::Stop() const {
  if (m_rect) engine::KillTweens(*m_rect->GetNode());
}

}  // namespace emberwick::heroes
