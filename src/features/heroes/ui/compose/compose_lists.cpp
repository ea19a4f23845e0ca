/*
 * Fills the three side lists of the compose screen. The hero strip loads the active heroes when
 * shown, selects the requested one, scrolling to it if needed, and reports each selection through
 * SelectHandler. The property list compares two items and colours each pair of values. The result
 * view reads its props as it opens, so they must be set before Show. Cells and rows find their
 * data by index, so a list is reloaded whenever its data changes.
 */
#include "features/heroes/ui/compose/compose_lists.h"

#include <algorithm>

#include "engine/tween/node_tweens.h"
#include "features/heroes/hero_manager.h"
#include "features/heroes/ui/hero_screen_parts.h"
#include "game/bag/ui/ui_item_detail_panel.h"
#include "game/kit/ui_sprite_atlas.h"

namespace emberwick::heroes {
namespace {

using game::UISpriteAtlas;

// Colours `value` by how it compares with `other`. For 120 against 100 the 120 turns green and, in
// the mirrored call, the 100 turns red; equal values are both white.
void ShowAgainst(engine::Text& text, int64_t value, int64_t other) {
  constexpr Color kBetter{0, 1, 0, 1}, kSame{1, 1, 1, 1}, kWorse{1, 0, 0, 1};
  text.SetText(std::to_string(value));
  text.SetColor(value > other ? kBetter : value < other ? kWorse : kSame);
}

}  // namespace

// The whole cell is the button, and it passes itself on so that the list can move the highlight.
void UIHeroEquipSmallCellView::OnInit() {
  AddUIButtonOnClick(Root(), {this, [this] { OnClick(*this); }});
}

void UIHeroEquipSmallCellView::SetData(const game::HeroData& hero) {
  // A cell filled again for another hero may still carry the highlight of the last one.
  UnSelect();
  HeroId = hero.CfgId;
  HeroUid = hero.Id;
  SetSprite(GetObject("Icon"), UISpriteAtlas::HeroHeadsmallAtlas, hero.CfgHeroBase->HeadIcon + "_small");
  SetSprite(GetObject("Quality"), UISpriteAtlas::HeroCardAtlas,
            UISpriteAtlas::GetHeroCardBottomSprite(hero.QualityType()));
}

void UIHeroEquipComposeHeroListView::OnInit() {
  const auto fill = [this](UIHeroEquipSmallCellView& cell, size_t index) {
    cell.OnClick = {this, &UIHeroEquipComposeHeroListView::SelectPackageItem};
    cell.SetData(*m_data[index]);
  };
  m_grid.Init(GetObject("HeroScrollView"), GetObject("HeroSmallCellRoot"), kRowHeight, {this, fill});
}

void UIHeroEquipComposeHeroListView::LoadData() {
  constexpr int kRowsInView = 3;
  m_data = RoleHeroes().GetHeroDatas();
  // Heroes that are not active yet have no row.
  std::erase_if(m_data, [](const game::HeroPtr& hero) { return !hero->IsGetActive(); });
  m_grid.Reload(m_data.size());
  // Zero asks for no selection, so the strip just shows its rows.
  if (DefualtHeroId <= 0) return;

  const auto hero = std::ranges::find(m_data, DefualtHeroId, &game::HeroData::Id);
  // A hero that is not in the list falls back to the first row.
  const int row = hero == m_data.end() ? 0 : static_cast<int>(hero - m_data.begin());
  // Rows 0 to 2 are selected at once. From row 3 on the strip scrolls first, because the selection
  // needs the row's cell to exist.
  if (row < kRowsInView) return SelectDefaultHero(row);
  m_grid.List().JumpToDataIndex(row, 0, 0.5f, true, engine::Ease::InOutSine, 0.5f,
                                {this, [this, row] { SelectDefaultHero(row); }});
}

void UIHeroEquipComposeHeroListView::SelectDefaultHero(int row) {
  // While the strip scrolled, the screen may have closed or the player may have picked somebody.
  if (std::exchange(DefualtHeroId, 0) == 0) return;
  // There may be no cell, as when the list is empty, and then nothing is selected.
  if (auto* cell = m_grid.CellAt(static_cast<size_t>(row))) SelectPackageItem(*cell);
}

void UIHeroEquipComposeHeroListView::SelectPackageItem(UIHeroEquipSmallCellView& cell) {
  // Zero cancels a default selection that is still waiting for the scroll to end.
  DefualtHeroId = 0;
  SelectHandler(cell.HeroId, cell.HeroUid);
  // The old cell is cleared before the new one is marked, so tapping the selected cell again
  // leaves it highlighted.
  if (m_selectItem) m_selectItem->UnSelect();
  m_selectItem = &cell;
  cell.Select();
}

void UIEquipPropertyComparisonItemView::SetData(const game::EquipItemAttrComparisonResult& entry) {
  SetText(GetObject("Name"), game::ItemHelper::GetAttributeName(entry.AttributedId));
  // The two calls swap the values, so the better side is green and the other red.
  ShowAgainst(*GetObject<engine::Text>("New"), entry.New, entry.Old);
  ShowAgainst(*GetObject<engine::Text>("Old"), entry.Old, entry.New);
}

void UIHeroEquipComposePropertyView::OnInit() {
  const auto makeRow = [this](int index) -> engine::ListCell* {
    auto* row = m_list->GetCellView<UIEquipPropertyComparisonItemView>(m_template);
    row->SetData(m_itemList[static_cast<size_t>(index)]);
    // Rows are taken from the template, which is kept hidden, so each is shown explicitly.
    row->Show();
    return row;
  };
  m_template.Init(GetObject("PropertyCompareItem"));
  m_template.Hide();
  m_list = GetObject<engine::ScrollList>("PropertyScrollView");
  m_list->SetSource({.count = {this, [this] { return static_cast<int>(m_itemList.size()); }},
                     .size = {this, [](int) { return 66.f; }},
                     .cell = {this, makeRow}});
}

void UIHeroEquipComposePropertyView::SetData(const game::ItemPtr& oldItem, const game::ItemPtr& newItem) {
  m_itemList = game::ItemHelper::CompareEquipItemAttr(oldItem, newItem);
  LoadData();
}

void UIHeroEquipComposePropertyView::LoadData() {
  // The tip also stands before the first comparison, while the list is still empty.
  SetActive(GetObject("EmptyTips"), m_itemList.empty());
  m_list->ReloadData();
}

void UIHeroEquipComposeOpenView::OnInit() {
  m_grid.Init(GetObject("ItemScrollView"), GetObject("ItemCellRoot"), kRowHeight,
              {this, &UIHeroEquipComposeOpenView::FillCell});
  AddUIButtonOnClick(GetObject("TouchLayer"), {this, [this] { Hide(); }});
}

void UIHeroEquipComposeOpenView::OnShow() {
  m_grid.Reload(m_propDataList.size());
  engine::Node& border = *GetObject("Border");
  // Starts almost invisible on each opening, so the bounce to full size plays again.
  border.SetLocalScale({0.1f, 0.01f, 0.01f});
  TweenScale(border, 1.f, 0.5f).SetEase(engine::Ease::OutBounce);
}

// Stops a bounce that is still running when the view closes early.
void UIHeroEquipComposeOpenView::OnHide() { engine::KillTweens(*GetObject("Border")); }

void UIHeroEquipComposeOpenView::FillCell(game::UIPackageItem& cell, size_t index) {
  cell.OnClickWithItemHandler = {this, [](int32_t, const game::ItemPtr& item) { game::UIItemDetailPanel::Open(item); }};
  cell.SetData(m_propDataList[index].Prop());
}

}  // namespace emberwick::heroes
