/*
 * Works out where interface rectangles go and writes them through RectTransform. A layout
 * registers with the UI system while it is enabled, and its Arrange reports whether it changed
 * something. For groups, Arrange gathers the children into slots, the subclass's Pack turns their
 * sizes into areas within one block, and Arrange then aligns that block inside the padding. Text
 * fitting and covering skip the slots and write to their own rectangle or node directly.
 */
#include "engine/ui/layout/layouts.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_system.h"

namespace emberwick::engine {
namespace {

// Sizes that differ by less are the same size: sums of floats never come out twice alike.
constexpr float kTolerance = 0.01f;

bool IsSameArea(const Rect& a, const Rect& b) {
  return glm::distance(a.min, b.min) < kTolerance && glm::distance(a.max, b.max) < kTolerance;
}

// `offset` runs right and down from the block's top left.
Rect AreaAt(Vec2 offset, Vec2 size) { return {{offset.x, -offset.y - size.y}, {offset.x + size.x, -offset.y}}; }

}  // namespace

// The points count from the bottom left with y upwards, so "top" is (0.5, 1). A text that matches
// no name throws and leaves `alignment` untouched.
void ReadValue(std::string_view text, Alignment& alignment) {
  static const std::pair<std::string_view, Vec2> kPoints[] = {
      {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
      {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
      {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
  };
  for (const auto& [name, point] : kPoints) {
    if (name == text) return void(alignment.point = point);
  }
  throw ValueError(text, "center, a side such as left, or a corner such as top-left");
}

void Layout::OnEnabled() {
  CanvasElement::OnEnabled();
  UISystem::Instance().Add(*this);
}

void Layout::OnDisabled() {
  UISystem::Instance().Remove(*this);
  CanvasElement::OnDisabled();
}

bool Layout::Resize(int axis, float length) {
  Vec2 size = GetRect().Size();
  // The exchange stores the new length in `size` and yields the old one. Going from 100 to 100.005
  // therefore writes nothing and returns false.
  if (std::abs(std::exchange(size[axis], length) - length) < kTolerance) return false;
  GetRect().SetSize(size);
  return true;
}

void LayoutItem::Describe(Fields& fields) {
  fields.Add("ignore", ignore);
  fields.Add("grow", grow);
}

void LayoutGroup::Describe(Fields& fields) {
  fields.Add("gap", m_gap);
  fields.Add("padding", m_padding);
  fields.Add("align", m_alignment);
  fields.Add("fit", m_fit);
}

bool LayoutGroup::Arrange() {
  m_slots.clear();
  for (int i = 0; i < GetNode()->ChildCount(); ++i) {
    const Node& child = *GetNode()->Child(i);
    // An inactive child gets a null rectangle here, which keeps it out of the slots just like a
    // child without a RectTransform.
    auto* rect = child.IsActiveSelf() ? child.GetComponent<RectTransform>() : nullptr;
    const auto* item = rect ? child.GetComponent<LayoutItem>() : nullptr;
    // The slot takes the child's present size but not its position. A child that resizes itself is
    // thus placed again, while one that was merely moved goes unnoticed.
    if (rect && !(item && item->ignore)) m_slots.push_back({rect, item ? item->grow : 0, rect->LocalRect()});
  }

  const Vec2 block = Pack(m_slots, GetRect().Size() - m_padding.Total());
  const bool resized = m_fit && Resize(MainAxis(), (block + m_padding.Total())[MainAxis()]);
  // Read after the resize above, so that the block is aligned in the new size and not the old one.
  const Rect room = m_padding.Shrink(GetRect().LocalRect());
  // The alignment point splits the room left over, and adding the block's height turns its bottom
  // left into its top left. In a room from (0, 0) to (100, 100), a centred 40 by 20 block gets
  // (30, 60) and spans y from 40 to 60.
  const Vec2 topLeft = room.min + (room.Size() - block) * m_alignment.point + Vec2(0, block.y);
  for (Slot& slot : m_slots) slot.area = {slot.area.min + topLeft, slot.area.max + topLeft};

  // The children hang from this rectangle's top left, so a change of its size moves them too.
  const auto isSame = [](const Slot& a, const Slot& b) { return a.child == b.child && IsSameArea(a.area, b.area); };
  const bool sameRoom = IsSameArea(GetRect().LocalRect(), m_placedIn);
  if (sameRoom && std::equal(m_slots.begin(), m_slots.end(), m_placed.begin(), m_placed.end(), isSame)) return resized;
  for (const Slot& slot : m_slots) slot.child->PlaceInParent(slot.area);
  m_placed = m_slots;
  m_placedIn = GetRect().LocalRect();
  return true;
}

void LinearLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields.Add("stretch", m_stretch);
  fields.Add("share", m_share);
}

// Sizes the children along the main axis first, then lays them end to end. A row 300 wide with gap
// 12, a fixed child of 100 and one that grows leaves 312 - 112 - 12 = 188 for the second, and 100
// + 12 + 188 fills the row.
Vec2 LinearLayout::Pack(std::span<Slot> slots, Vec2 room) const {
  const int along = MainAxis();
  const int across = 1 - along;
  // One gap is added up front because the loop takes one off per child, though n children have n -
  // 1 gaps between them.
  float spare = room[along] + m_gap[along];
  float shares = 0;
  for (Slot& slot : slots) {
    if (m_share) slot.grow = 1;
    shares += slot.grow;
    spare -= m_gap[along] + (slot.grow > 0 ? 0 : slot.area.Size()[along]);
  }

  // Offsets run down while alignment points run up, so y is flipped: top becomes 0.
  const Vec2 fromTopLeft(m_alignment.point.x, 1 - m_alignment.point.y);
  Vec2 offset(0);
  for (Slot& slot : slots) {
    Vec2 size = slot.area.Size();
    // `grow` is a weight: 1 and 3 split a spare 200 into 50 and 150. The floor of 0 keeps sizes
    // from turning negative when the fixed children already overflow.
    if (slot.grow > 0) size[along] = std::max(0.f, spare) * slot.grow / shares;
    if (m_stretch) size[across] = room[across];
    offset[across] = (room[across] - size[across]) * fromTopLeft[across];
    slot.area = AreaAt(offset, size);
    offset[along] += size[along] + m_gap[along];
  }
  // Drops the gap after the last child. Across, the whole room is returned, since the children are
  // already aligned in it and Arrange must not shift them again.
  room[along] = slots.empty() ? 0 : offset[along] - m_gap[along];
  return room;
}

void Grid::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields.Add("cell", m_cell);
  fields.Add("columns", m_columns);
}

Vec2 Grid::Pack(std::span<Slot> slots, Vec2 room) const {
  // The clamp below needs a count of at least 1, or its bounds would cross.
  if (slots.empty()) return Vec2(0);
  const Vec2 step = m_cell + m_gap;
  const int count = static_cast<int>(slots.size());
  // n columns take n cells and n - 1 gaps, hence the extra gap. With cells of 168 and gaps of 12,
  // a room of 528 gives 540 / 180 = 3; the tolerance keeps a rounding error from costing a column.
  const int fitting = FloorToInt((room.x + m_gap.x + kTolerance) / step.x);
  const int columns = std::clamp(m_columns > 0 ? m_columns : fitting, 1, count);
  for (int i = 0; i < count; ++i) slots[i].area = AreaAt(Vec2(i % columns, i / columns) * step, m_cell);
  // Rows are rounded up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
  return Vec2(columns, (count + columns - 1) / columns) * step - m_gap;
}

void FitToText::Describe(Fields& fields) {
  fields.Add("text", m_text);
  fields.Add("padding", m_padding);
  fields.Add("width", m_width);
  fields.Add("height", m_height);
  fields.Add("max", m_maxWidth);
}

void FitToText::OnCreated() {
  Layout::OnCreated();
  if (!m_text) m_text = GetNode()->GetComponent<Text>();
}

bool FitToText::Arrange() {
  if (!m_text) return false;
  const Vec2 padding = m_padding.Total();
  // Rounded up so that the width is not a fraction short of the text. The maximum includes the
  // padding. The height is asked for after the width is written, and as a statement of its own, so
  // a change of width does not skip it.
  const bool widened = m_width && Resize(0, std::min(m_maxWidth, std::ceil(m_text->PreferredWidth()) + padding.x));
  const bool heightened = m_height && Resize(1, m_text->PreferredHeight() + padding.y);
  return widened || heightened;
}

void Cover::Describe(Fields& fields) { fields.Add("focus", m_focus); }

bool Cover::Arrange() {
  const Node* parent = GetNode()->Parent();
  const auto* outer = parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
  const Vec2 size = GetRect().Size();
  // A side of zero would make the division below meaningless.
  if (!outer || size.x <= 0 || size.y <= 0) return false;
  const Rect room = outer->LocalRect();
  const Vec2 ratio = room.Size() / size;
  // The larger ratio covers both sides. A 200 by 100 picture in a 300 by 300 room has ratios 1.5
  // and 3, so it becomes 600 by 300 and overhangs by 300 across, which `focus` divides between
  // left and right.
  const float scale = std::max(ratio.x, ratio.y);
  const Vec2 covered = size * scale;
  const Vec2 pivot = room.min + (room.Size() - covered) * m_focus + covered * GetRect().Pivot();
  Node& node = *GetNode();
  const Vec3 place(pivot, node.LocalPosition().z);
  if (glm::distance(node.LocalPosition(), place) < kTolerance && std::abs(node.LocalScale().x - scale) < 1e-4f) {
    return false;
  }
  node.SetLocalScale(Vec3(scale, scale, 1));
  node.SetLocalPosition(place);
  return true;
}

}  // namespace emberwick::engine
