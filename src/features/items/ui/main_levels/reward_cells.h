// A fixed row of reward cells.
#pragma once

#include <vector>

#include "features/items/ui/package/ui_item_detail_panel.h"

namespace emberwick::items {

// One cell for each child of the root. A tap on one opens the item's details.
template <std::derived_from<UIItemView> TCell>
class RewardCells {
 public:
  void Init(engine::Node* root) {
    m_cells = framework::UIViewBase::CreateChildViews<TCell>(root);
    for (const auto& cell : m_cells) cell->OnClickHandler = UIItemDetailPanel::Opener();
  }

  // Cells without an entry are hidden.
  void Show(const PropList& rewards) {
    for (size_t i = 0; i < m_cells.size(); ++i) {
      TCell& cell = *m_cells[i];
      if (i >= rewards.size() || !rewards[i].IsHasData()) {
        cell.Hide();
        continue;
      }
      if constexpr (std::same_as<TCell, PropView>) {
        cell.SetData(rewards[i]);
      } else {
        cell.SetPropData(rewards[i]);
      }
      cell.Show();
    }
  }

 private:
  std::vector<Owned<TCell>> m_cells;
};

}  // namespace emberwick::items
