// The compose screen's smaller lists: whose equipment it is, what a merge would change, and what it gave.
#pragma once

#include "framework/presentation/ui/grid_list.h"
#include "game/bag/item_helper.h"
#include "game/kit/ui_item_view.h"
#include "game/role/hero_data.h"

namespace emberwick::heroes {

class UIHeroEquipSmallCellView : public framework::UIViewBase {
 public:
  // Takes the highlight off.
  void SetData(const game::HeroData& hero);
  void Select() { SetActive(GetObject("Select"), true); }
  void UnSelect() { SetActive(GetObject("Select"), false); }

  int32_t HeroId = 0;
  int64_t HeroUid = 0;
  Delegate<void(UIHeroEquipSmallCellView&)> OnClick;

 private:
  void OnInit() override;
};

// The owned heroes, one to a row.
class UIHeroEquipComposeHeroListView : public framework::UIViewBase {
 public:
  // Told the config id and the unique id.
  Delegate<void(int32_t, int64_t)> SelectHandler;
  // The hero to scroll to and select when the strip is next shown.
  int64_t DefualtHeroId = 0;

 private:
  void OnInit() override;
  void OnShow() override { LoadData(); }
  void OnHide() override { DefualtHeroId = 0; }

  void LoadData();
  void SelectDefaultHero(int row);
  void SelectPackageItem(UIHeroEquipSmallCellView& cell);

  framework::GridList<UIHeroEquipSmallCellView> m_grid;
  game::HeroList m_data;
  Handle<UIHeroEquipSmallCellView> m_selectItem;
};

class UIEquipPropertyComparisonItemView : public framework::ListCellView {
 public:
  void SetData(const game::EquipItemAttrComparisonResult& entry);
};

class UIHeroEquipComposePropertyView : public framework::UIViewBase {
 public:
  void SetData(const game::ItemPtr& oldItem, const game::ItemPtr& newItem);
  void ClearData() { SetData(nullptr, nullptr); }

 private:
  void OnInit() override;
  void OnShow() override { LoadData(); }
  void LoadData();

  Handle<engine::ScrollList> m_list;
  UIEquipPropertyComparisonItemView m_template;
  std::vector<game::EquipItemAttrComparisonResult> m_itemList;
};

// Give it the results, then show it. A tap beside them hides it.
class UIHeroEquipComposeOpenView : public framework::UIViewBase {
 public:
  void SetData(game::PropList results) { m_propDataList = std::move(results); }

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void FillCell(game::UIPackageItem& cell, size_t index);

  framework::GridList<game::UIPackageItem> m_grid;
  game::PropList m_propDataList;
};

}  // namespace emberwick::heroes
