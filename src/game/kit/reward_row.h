// A row of item cells bound to a list of rewards.
//
//   m_rewards.Init(GetObject("RewardRoot"));   // its children are the cells
//   m_rewards.Show(level.GetRewardList());
#pragma once

#include <vector>

#include "game/bag/prop_data.h"
#include "game/bag/ui/ui_item_detail_panel.h"
#include "game/kit/ui_item_view.h"

namespace emberwick::game {

// Keeps its cells from one list to the next. A list longer than the row grows it by copies of the first cell, which
// are kept for later lists; cells without a reward are hidden.
template <std::derived_from<UIItemView> TCell = UIItemView>
class RewardRow {
 public:
  // One cell for each child of `root`. A tap on one opens the item's details unless another handler is given.
  void Init(engine::Node* root, ItemClickHandler onClick = UIItemDetailPanel::Opener()) {
    m_root = root;
    m_onClick = std::move(onClick);
    m_cells = framework::UIViewBase::CreateChildViews<TCell>(root);
    for (const auto& cell : m_cells) cell->OnClickHandler = m_onClick;
  }

  // The cell of an entry without data is hidden, and keeps its place.
  void Show(const PropList& rewards) {
    Grow(rewards.size());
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

  // Every cell, shown or not.
  size_t size() const { return m_cells.size(); }
  TCell& operator[](size_t index) const { return *m_cells.at(index); }

 private:
  void Grow(size_t count) {
    if (m_cells.empty() || !m_root) return;
    while (m_cells.size() < count) {
      engine::Node* copy = m_cells.front()->Root()->Clone(m_root.Get());
      m_cells.push_back(framework::UIViewBase::CreateView<TCell>(copy));
      m_cells.back()->OnClickHandler = m_onClick;
    }
  }

  Handle<engine::Node> m_root;
  ItemClickHandler m_onClick;
  std::vector<Owned<TCell>> m_cells;
};

}  // namespace emberwick::game
