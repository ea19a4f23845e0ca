/*
 * Shows the equipment of one part for one hero and marks each piece from the selection kept on the
 * role's package. While shown, it reloads on a package change and on the event that the compose
 * panel sends after changing the selection. A tap goes out through SelectHandler; the view itself
 * does not change the selection.
 */
#include "features/heroes/ui/compose/compose_package_view.h"

#include <algorithm>

#include "features/heroes/hero_manager.h"
#include "features/heroes/ui/hero_screen_parts.h"
#include "framework/core/events/event_controller.h"
#include "game/bag/package_manager.h"

namespace emberwick::heroes {

using framework::GameEventController;

void UIHeroEquipComposePackageItem::ShowMarks(const game::HeroData& hero, bool isWorn) {
  const game::PackageManager& package = game::RolePackage();
  const game::Item& item = *Item();
  // A target of 0 locks nothing. Once it is 501, pieces with ItemId 501 stay open and one with 502
  // is locked and darkened.
  const bool isLocked = package.MaterialTargetId > 0 && package.MaterialTargetId != item.ItemId;
  const bool isBase = item.Id == package.EquipComposeBaseItemUniqueId;
  const bool isMaterial = std::ranges::count(package.EquipComposeMaterialUniqueId, item.Id) > 0;
  SetActive(GetObject("Using"), isWorn);
  SetActive(GetObject("Lock"), isLocked);
  SetActive(GetObject("Dark"), isLocked || isBase || isMaterial);
  SetActive(GetObject("SelectBorder"), isBase || isMaterial);
  SetActive(GetObject("SelectMain"), isBase);
  SetActive(GetObject("SelectMaterial"), isMaterial);
  // The dot goes by kind, so copies of one ItemId share it.
  SetActive(GetObject("RedDot"), package.HaveCanCompose(hero.CfgId, item.ItemId));
}

game::ItemPtr UIHeroEquipComposePackageView::WornItem() const {
  if (!m_heroData || m_heroData->IsEquipEmpty(SelectEquipType)) return nullptr;
  return m_heroData->GetEquipSlot(SelectEquipType).Item;
}

void UIHeroEquipComposePackageView::OnInit() {
  m_grid.Init(GetObject("ItemScrollView"), GetObject("ItemCellRoot"), kRowHeight,
              {this, &UIHeroEquipComposePackageView::FillCell});
}

void UIHeroEquipComposePackageView::OnShow() {
  ListenToPackage(this, {this, [this](int32_t) { LoadData(); }});
  GameEventController::Instance().AddEvent(framework::EGameEventEnum::EquipComposeMaterialUpdate,
                                           {this, &UIHeroEquipComposePackageView::LoadData});
}

void UIHeroEquipComposePackageView::OnHide() {
  GameEventController::Instance().RemoveEventsOf(this);
  // The next opening starts at the first part again, while the chosen hero is kept.
  SelectEquipType = 1;
}

void UIHeroEquipComposePackageView::LoadData() {
  m_heroData = RoleHeroes().GetHero(SelectHeroUId);
  // Without a hero the list is empty, so FillCell is not asked for a cell and may dereference
  // `m_heroData`.
  m_data = m_heroData ? WearableEquipment(*m_heroData) : game::ItemList();
  std::erase_if(m_data, [this](const game::ItemPtr& item) { return item->Info->SubType != SelectEquipType; });
  // The worn piece goes first. FillCell recognises it by comparing the item pointers.
  if (game::ItemPtr worn = WornItem()) m_data.insert(m_data.begin(), std::move(worn));
  SetActive(GetObject("EmptyTips"), m_data.empty());
  m_grid.Reload(m_data.size());
}

void UIHeroEquipComposePackageView::FillCell(UIHeroEquipComposePackageItem& cell, size_t index) {
  cell.OnClickHandler = SelectHandler;
  cell.SetData(m_data[index]);
  cell.ShowMarks(*m_heroData, m_data[index] == WornItem());
}

}  // namespace emberwick::heroes
