/*
 * Shows one stack and carries out the action named by UseType, through the hero roster for
 * equipment and through the package for use. SetParams copies the opener's params into the panel,
 * the panel passes them to its view as it shows, and OnShow decides from them which parts and
 * buttons appear. OnEquip and OnUse read the same params again. Hiding resets them, so no item or
 * action is carried over.
 */
#include "game/bag/ui/ui_item_detail_panel.h"

#include <algorithm>

#include "framework/presentation/ui/ui_mgr.h"
#include "game/bag/package_manager.h"
#include "game/role/hero_roster.h"

namespace emberwick::game {

using framework::UIMgr;

void UIItemDetailPanelView::OnInit() {
  ItemSheetView::OnInit();
  m_propertyView.Init(GetObject("PropertyRoot"));
  m_useItemView.Init(GetObject("SelectUseItem"));
  AddUIButtonOnClick(GetObject("CenterBtn"), {this, &UIItemDetailPanelView::Close});
  AddUIButtonOnClick(GetObject("EquipOnBtn"), {this, &UIItemDetailPanelView::OnEquip});
  AddUIButtonOnClick(GetObject("EquipOffBtn"), {this, &UIItemDetailPanelView::OnEquip});
  AddUIButtonOnClick(GetObject("UseItemBtn"), {this, &UIItemDetailPanelView::OnUse});
}

void UIItemDetailPanelView::OnShow() {
  const ItemPtr item = m_shown.Item;
  if (!item) return Close();
  ShowItem(item);
  m_propertyView.SetData(item);
  item->IsEquip() ? m_propertyView.Show() : m_propertyView.Hide();

  SetActive(GetObject("EquipOnBtn"), m_shown.UseType == UIItemDetailParams::kEquipOn);
  SetActive(GetObject("EquipOffBtn"), m_shown.UseType == UIItemDetailParams::kEquipOff);
  SetActive(GetObject("UseItemBtn"), m_shown.IsUse());
  if (!m_shown.IsUse()) return m_useItemView.Hide();
  const int64_t owned = RolePackage().GetItemNumber(item->ItemId);
  // The picker offers no more than one full stack at a time: with 250 owned and a MaxOverlap of 99
  // it goes up to 99. It is set before Show, because the picker takes its slider range from it as
  // it shows.
  m_useItemView.SetMaxCount(std::min<int64_t>(owned, item->MaxOverlap()));
  m_useItemView.Show();
}

void UIItemDetailPanelView::OnHide() {
  m_propertyView.Hide();
  m_shown = UIItemDetailParams();
}

void UIItemDetailPanelView::Close() { UIMgr::Instance().HidePanel<UIItemDetailPanel>(); }

void UIItemDetailPanelView::OnEquip() {
  HeroRoster& heroes = Roster();
  // Without the hero nothing is sent, and the dialog stays open.
  if (!heroes.GetHero(m_shown.HeroId)) return;
  if (m_shown.UseType == UIItemDetailParams::kEquipOn) {
    heroes.RequestHeroEquipOn(m_shown.HeroId, 0, m_shown.Item->Id);
  } else {
    heroes.RequestHeroEquipOff(m_shown.HeroId, m_shown.PartId, m_shown.Item->Id);
  }
  Close();
}

void UIItemDetailPanelView::OnUse() {
  const Item& item = *m_shown.Item;
  // UseType has to equal the item's type, or UseItem turns the request down. The request goes
  // before Close, since hiding resets m_shown, which holds the item.
  RolePackage().UseItem(item.Id, item.ItemId, m_shown.UseType, static_cast<int32_t>(m_useItemView.UseCount()));
  Close();
}

void UIItemDetailPanel::Open(const ItemPtr& item) {
  if (item) UIMgr::Instance().ShowPanel<UIItemDetailPanel>(UIItemDetailParams(item));
}

void UIItemDetailPanel::SetParams(const framework::UIParams* params) {
  if (const auto* detail = dynamic_cast<const UIItemDetailParams*>(params)) m_params = *detail;
}

}  // namespace emberwick::game
