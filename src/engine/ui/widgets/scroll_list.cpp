/*
 * Shows a long list with only as many cells as the view needs. Measure turns the source's sizes
 * into running start offsets, and PlaceContent searches these for the visible range, recycles the
 * cells outside it, requests the missing ones and places them all. The shown cells are a
 * contiguous run of indices beginning at m_firstShown. The list owns every cell made, and recycled
 * ones wait in m_cells until Reuse hands them out again.
 */
#include "engine/ui/widgets/scroll_list.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace emberwick::engine {
namespace {

// Frees cells at the end of the frame, since a cell's own button may be what cleared the list.
template <class T>
struct Retiree final : Object {
  explicit Retiree(T held) : held(std::move(held)) {}
  T held;
};

}  // namespace

void ScrollList::Describe(Fields& fields) {
  ScrollArea::Describe(fields);
  fields.Add("gap", m_spacing);
  fields.Add("padding", m_padding);
}

void ScrollList::SetSource(ListSource source) {
  m_source = std::move(source);
  // Measuring waits until the next placement or jump, so the source is not called from here.
  m_needsReload = true;
}

void ScrollList::ReloadData(float scrollFactor) {
  Measure();
  SetScrollPosition(scrollFactor * ScrollSize());
}

// Holds one more start than there are cells. Sizes 100 and 50 with a gap of 10 give 0, 110 and
// 170, so ContentLength takes the last gap off again and gets 160 plus padding.
void ScrollList::Measure() {
  RecycleOutside(0, 0);
  m_needsReload = false;
  // Forgets the last placement, or PlaceContent would return early at an unchanged position and
  // leave the list empty.
  m_placedFor.reset();
  m_starts.assign(1, 0);
  for (int i = 0, count = m_source.count(); i < count; ++i) {
    m_starts.push_back(m_starts.back() + std::max(0.f, m_source.size(i)) + m_spacing);
  }
}

void ScrollList::RefreshActiveCellViews() {
  // Goes over a copy, since a cell's refresh may change which cells are shown.
  for (ListCell* cell : std::deque(m_shown)) {
    if (cell) cell->RefreshCellView();
  }
}

void ScrollList::ClearAll() {
  m_shown.clear();
  m_starts.assign(1, 0);
  for (const Owned& owned : m_cells) {
    if (Node* node = owned.cell->CellNode()) node->Destroy();
  }
  Retire(std::make_unique<Retiree<std::vector<Owned>>>(std::exchange(m_cells, {})));
}

ListCell* ScrollList::GetCellViewAtDataIndex(int index) const {
  const int slot = index - m_firstShown;
  return slot >= 0 && slot < std::ssize(m_shown) ? m_shown[slot] : nullptr;
}

void ScrollList::JumpToDataIndex(int index, float listOffset, float cellOffset, bool useSpacing, Ease ease,
                                 float seconds, Delegate<void()> done) {
  if (m_needsReload) Measure();
  float position = 0;
  if (NumberOfCells() > 0) {
    index = std::clamp(index, 0, NumberOfCells() - 1);
    const float margin = useSpacing ? m_spacing : 0;
    const float start = static_cast<float>(m_starts[index]) + LeadingPadding() - margin;
    // Lines up a point of the cell with a point of the view, both as fractions. A cell of 50
    // starting at 110, with both offsets 0.5 and a view of 200, gives 110 + 25 - 100 = 35.
    position = start + cellOffset * (CellLength(index) + 2 * margin) - listOffset * ViewLength();
  }
  ScrollTo(position, ease, seconds, std::move(done));
}

float ScrollList::ContentLength() const {
  return NumberOfCells() == 0 ? 0 : static_cast<float>(m_starts.back()) - m_spacing + m_padding.Total()[Axis()];
}

void ScrollList::PlaceContent() {
  if (m_needsReload) Measure();
  const std::pair view(ScrollPosition(), GetRect().LocalRect());
  if (std::exchange(m_placedFor, view) == view) return;

  const double from = ScrollPosition() - LeadingPadding();
  const auto starts = std::span(m_starts).first(NumberOfCells());
  // The first cell is the last one starting at or before the view's edge, and the end is the first
  // one starting at or past the far edge. With starts 0, 110 and 220, a view from 115 to 265 gives
  // cells 1 and 2.
  const int first = std::max(0, static_cast<int>(std::ranges::upper_bound(starts, from) - starts.begin()) - 1);
  const int end = static_cast<int>(std::ranges::lower_bound(starts, from + ViewLength()) - starts.begin());
  // Recycling comes first so that the source can reuse these cells for the new indices.
  RecycleOutside(first, end);
  FillUpTo(first, end);
  for (ListCell* cell : m_shown) {
    if (cell && cell->CellNode()) Place(*cell);
  }
}

void ScrollList::RecycleOutside(int first, int end) {
  const auto recycle = [](ListCell* cell) {
    if (!cell) return;
    cell->active = false;
    if (Node* node = cell->CellNode()) node->SetActive(false);
    cell->OnRecycled();
  };
  for (; !m_shown.empty() && m_firstShown < first; ++m_firstShown, m_shown.pop_front()) recycle(m_shown.front());
  for (; !m_shown.empty() && m_firstShown + std::ssize(m_shown) > end; m_shown.pop_back()) recycle(m_shown.back());
}

void ScrollList::FillUpTo(int first, int end) {
  if (m_shown.empty()) m_firstShown = first;
  // After recycling, the run lies within the range, so an equal count means nothing is missing.
  if (std::ssize(m_shown) >= end - first) return;
  for (; m_firstShown > first; --m_firstShown) m_shown.push_front(Request(m_firstShown - 1));
  // With 3 to 5 shown and 2 to 6 wanted, 2 goes in front, and the count of 4 makes 6 the next to
  // add.
  for (int next = first + static_cast<int>(m_shown.size()); next < end; ++next) m_shown.push_back(Request(next));
  for (ListCell* cell : m_shown) {
    if (cell && cell->CellNode()) cell->CellNode()->SetAsLastSibling();
  }
}

ListCell* ScrollList::Request(int index) {
  ListCell* cell = m_source.cell(index);
  // A null cell is still stored by the caller, which keeps each slot matched to its index.
  if (cell) cell->cellIndex = cell->dataIndex = index;
  return cell;
}

void ScrollList::Place(ListCell& cell) const {
  const float start = static_cast<float>(m_starts[cell.dataIndex] - ScrollPosition());
  Rect area = m_padding.Shrink(GetRect().LocalRect());
  if (Axis() == 0) {
    area.min.x += start;
    area.max.x = area.min.x + CellLength(cell.dataIndex);
  } else {
    area.max.y -= start;
    area.min.y = area.max.y - CellLength(cell.dataIndex);
  }
  cell.CellNode()->GetOrAddComponent<RectTransform>()->PlaceInParent(area);
}

ListCell* ScrollList::Reuse(const Node& pattern, const std::type_info& type) {
  for (const Owned& owned : m_cells) {
    ListCell& cell = *owned.cell;
    // Only an idle cell made from the same pattern, of the same dynamic type and with its node
    // still alive, will do.
    if (cell.active || owned.pattern != &pattern || typeid(cell) != type || !cell.CellNode()) continue;
    cell.active = true;
    cell.CellNode()->SetActive(true);
    m_onCellReused.Emit(*this, cell);
    return &cell;
  }
  return nullptr;
}

ListCell* ScrollList::Adopt(std::unique_ptr<ListCell> made, Node& pattern) {
  ListCell& cell = *made;
  // Moving the pointer leaves the cell where it is, so the reference taken above stays valid as
  // m_cells grows.
  m_cells.push_back({std::move(made), &pattern});
  cell.active = true;
  cell.CellNode()->SetActive(true);
  m_onCellInstantiated.Emit(*this, cell);
  return &cell;
}

}  // namespace emberwick::engine
