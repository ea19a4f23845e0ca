// A fixed row of reward cells.
#pragma once

#include <vector>

#include "game/bag/ui/ui_item_detail_panel.h"

namespace emberwick::campaign {

// One cell for each child of the root. A tap on one opens the item's details.
template <std::derived_from<game::UIItemView> TCell>
class RewardCells {
 public:
  void Init(engine::Node* root) {
    m_cells = framework::UIViewBase::CreateChildViews<TCell>(root);
    for (const auto& cell : m_cells) cell->OnClickHandler = game::UIItemDetailPanel::Opener();
  }

  // Cells without an entry are hidden.
  void Show(const game::PropList& rewards) {
    for (size_t i = 0; i < m_cells.size(); ++i) {
      TCell& cell = *m_cells[i];
      if (i >= rewards.size() || !rewards[i].IsHasData()) {
        cell.Hide();
        continue;
      }
      if constexpr (std::same_as<TCell, game::PropView>) {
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

}  // namespace emberwick::campaign
