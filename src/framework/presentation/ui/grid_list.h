// A ScrollList whose rows hold one cell for each child of the row template.
#pragma once

#include <vector>

#include "framework/presentation/ui/list_cell_view.h"

namespace emberwick::framework {

template <std::derived_from<UIViewBase> TCell>
class GridList : public Object {
 public:
  // Gives a cell the entry of that index. The cell is shown afterwards; those beyond the last entry are hidden.
  using Fill = Delegate<void(TCell&, size_t)>;

  void Init(Maybe<engine::ScrollList> list, MaybeNode rowTemplate, float rowHeight, Fill fill) {
    m_list = static_cast<engine::ScrollList*>(list);
    m_fill = std::move(fill);
    m_template.Init(rowTemplate);
    UIViewBase::SetActive(rowTemplate, false);
    m_list->SetSource({.count = {this, [this] { return RowCount(); }},
                       .size = {this, [rowHeight](int) { return rowHeight; }},
                       .cell = {this, [this](int row) -> engine::ListCell* { return MakeRow(row); }}});
  }

  // Shows `count` entries from the top.
  void Reload(size_t count) {
    m_count = count;
    if (m_list) m_list->ReloadData();
  }

  int RowCount() const { return static_cast<int>((m_count + CellsPerRow() - 1) / CellsPerRow()); }
  size_t CellsPerRow() const { return m_template.cells.size(); }
  engine::ScrollList& List() const { return *m_list; }
  // Null while that entry is out of view.
  TCell* CellAt(size_t index) const {
    const auto* row = static_cast<Row*>(m_list->GetCellViewAtDataIndex(static_cast<int>(index / CellsPerRow())));
    return row && index < m_count ? row->cells[index % CellsPerRow()].get() : nullptr;
  }

 private:
  struct Row : ListCellView {
    void OnInit() override { cells = CreateChildViews<TCell>(Root()); }
    void OnRecycled() override {
      for (const Owned<TCell>& cell : cells) cell->PutBy();
    }

    std::vector<Owned<TCell>> cells;
  };

  Row* MakeRow(int rowIndex) {
    Row* row = m_list->template GetCellView<Row>(m_template);
    size_t index = static_cast<size_t>(rowIndex) * CellsPerRow();
    for (const Owned<TCell>& cell : row->cells) {
      if (index < m_count) {
        m_fill(*cell, index++);
        cell->Show();
      } else {
        cell->Hide();
      }
    }
    row->Show();
    return row;
  }

  Handle<engine::ScrollList> m_list;
  Row m_template;
  Fill m_fill;
  size_t m_count = 0;
};

}  // namespace emberwick::framework
