// A list of any length that holds only the cells in view, and reuses them as it scrolls.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/ui/widgets/scroll_view.h"

namespace emberwick::engine {

// The list's side of a cell view. The list owns the cells that it makes.
class ListCell {
 public:
  virtual ~ListCell() = default;
  virtual Node* CellNode() const = 0;
  virtual void RefreshCellView() {}
  // The list has hidden the cell, to hand it out again for another index.
  virtual void OnRecycled() {}

  int cellIndex = 0;
  int dataIndex = 0;
  bool active = false;
};

// What a list asks of its screen.
struct ListSource {
  Delegate<int()> count;
  // A cell's length along the list.
  Delegate<float(int index)> size;
  // Takes a cell from GetCellView, fills it and returns it.
  Delegate<ListCell*(int index)> cell;
};

// Cells become the list's last children, in the order of their data, and take its whole breadth within the padding.
class ScrollList final : public ScrollArea {
 public:
  // The list loads itself in its next frame, unless ReloadData comes first.
  void SetSource(ListSource source);
  // Asks for the count, the sizes and the visible cells afresh, inside the call. 0 is the start and 1 the end.
  void ReloadData(float scrollFactor = 0);
  void RefreshActiveCellViews();
  // Destroys every cell, spare ones included, and leaves the list empty until the next reload.
  void ClearAll();

  // A spare cell of this template, or a new T on which Init was called with a copy of the template's node.
  template <std::derived_from<ListCell> T>
  T* GetCellView(const ListCell& templateCell) {
    Node& pattern = *templateCell.CellNode();
    if (ListCell* spare = Reuse(pattern, typeid(T))) return static_cast<T*>(spare);
    auto cell = std::make_unique<T>();
    cell->Init(pattern.Clone(GetNode()));
    return static_cast<T*>(Adopt(std::move(cell), pattern));
  }
  // Null when that cell is out of view.
  ListCell* GetCellViewAtDataIndex(int index) const;

  // Brings the point `cellOffset` of the cell to the point `listOffset` of the view, both from 0 to 1, as far as the
  // ends allow. With `useSpacing` the gaps on both sides count as part of the cell.
  void JumpToDataIndex(int index, float listOffset = 0, float cellOffset = 0, bool useSpacing = true,
                       Ease ease = Ease::Linear, float seconds = 0, Delegate<void()> done = {});

  int NumberOfCells() const { return static_cast<int>(m_starts.size()) - 1; }
  float Spacing() const { return m_spacing; }
  const Insets& Padding() const { return m_padding; }
  Signal<ScrollList&, ListCell&>& OnCellInstantiated() { return m_onCellInstantiated; }
  Signal<ScrollList&, ListCell&>& OnCellReused() { return m_onCellReused; }

  void Describe(Fields& fields) override;

 private:
  struct Owned {
    std::unique_ptr<ListCell> cell;
    Handle<Node> pattern;
  };

  float ContentLength() const override;
  void PlaceContent() override;
  void Measure();
  void RecycleOutside(int first, int end);
  void FillUpTo(int first, int end);
  ListCell* Request(int index);
  void Place(ListCell& cell) const;
  ListCell* Reuse(const Node& pattern, const std::type_info& type);
  ListCell* Adopt(std::unique_ptr<ListCell> cell, Node& pattern);
  float LeadingPadding() const { return Axis() == 0 ? m_padding.low.x : m_padding.high.y; }
  float CellLength(int index) const { return static_cast<float>(m_starts[index + 1] - m_starts[index]) - m_spacing; }

  float m_spacing = 0;
  Insets m_padding;
  ListSource m_source;
  bool m_needsReload = false;
  std::vector<double> m_starts{0};  // Of each cell, and of the one that would follow the last.
  std::vector<Owned> m_cells;
  std::deque<ListCell*> m_shown;  // From m_firstShown on; null where the source gave none.
  int m_firstShown = 0;
  std::optional<std::pair<float, Rect>> m_placedFor;
  Signal<ScrollList&, ListCell&> m_onCellInstantiated;
  Signal<ScrollList&, ListCell&> m_onCellReused;
};

}  // namespace emberwick::engine
