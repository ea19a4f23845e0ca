/*
 * Keeps a rectangle in step with its parent's. The frame of anchors, pivot and size delta is the
 * source; the size and the node's position are derived from it. On creation the template's
 * placement is turned into a frame once, and from then on the setters change the frame and go
 * through Refresh, which recomputes the size and passes a changed rectangle down to the children.
 * The screen conversions build a fresh mapping from the node's matrix and its canvas's camera at
 * each call.
 */
#include "engine/ui/rect_transform.h"

#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"

namespace emberwick::engine {
namespace {

// Canvases face orthographic cameras, so a node's plane maps to the screen without perspective.
struct ScreenMapping {
  explicit ScreenMapping(const RectTransform& rect) {
    Mat4 matrix = rect.GetNode()->LocalToWorld();
    if (const Camera* camera = rect.UICamera()) {
      // Clip space runs from -1 to 1, so half the pixel size serves as both scale and offset: at
      // 1920 pixels wide, x = -1 maps to 0 and x = 1 to 1920.
      const Vec3 half(camera->PixelSize() / 2.f, 1);
      matrix = ComposeMatrix(half, kNoRotation, half) * camera->WorldToClip() * matrix;
    }
    axes = glm::mat2(matrix);
    origin = Vec2(matrix[3]);
  }

  glm::mat2 axes;
  Vec2 origin;
};

}  // namespace

void ReadValue(std::string_view text, Insets& insets) {
  const auto edges = ParseValue<std::vector<float>>(text);
  const size_t count = edges.size();
  if (count != 1 && count != 2 && count != 4) throw ValueError(text, "one, two or four numbers");
  // The modulo repeats short lists. "10,20" gives left and right 10, top and bottom 20; "1,2,3,4"
  // gives low (1, 4) and high (3, 2).
  insets = {{edges[0], edges[3 % count]}, {edges[2 % count], edges[1 % count]}};
}

// These names must match those in Describe.
const std::vector<std::string_view> RectTransform::kPlacementFields{
    "left", "right", "bottom", "top", "width", "height", "size", "pivot", "inset", "at", "anchor", "span"};

void RectTransform::Describe(Fields& fields) {
  fields.Add("left", m_placement.left);
  fields.Add("right", m_placement.right);
  fields.Add("bottom", m_placement.bottom);
  fields.Add("top", m_placement.top);
  fields.Add("width", m_placement.width);
  fields.Add("height", m_placement.height);
  fields.Add("size", m_placement.size);
  fields.Add("pivot", m_placement.pivot);
  fields.Add("inset", m_placement.inset);
  fields.Add("at", m_placement.at);
  fields.Add("anchor", m_placement.anchor);
  fields.Add("span", m_placement.span);
  fields.Keep(m_frame);
}

void RectTransform::OnCreated() {
  if (!std::exchange(m_frame.isPlaced, true)) {
    const Placement& given = m_placement;
    const Vec2 position(PlaceAlong(0, given.left, given.right, given.width),
                        PlaceAlong(1, given.bottom, given.top, given.height));
    // The anchor point is still zero on first creation. Refresh then computes it and moves the
    // node along, which keeps this anchored position.
    SetAnchoredPosition(position + given.at);
  }
  Refresh();
}

// Fills in the frame for one axis. Both edges, or neither edge nor a length, stretch the rectangle
// between its anchors; otherwise it gets a fixed length at an edge or at `anchor`. A length given
// together with both edges is ignored.
float RectTransform::PlaceAlong(int axis, std::optional<float> low, std::optional<float> high,
                                std::optional<float> length) {
  const Placement& given = m_placement;
  // A width or height wins over `size`.
  if (!length && given.size) length = (*given.size)[axis];
  const bool stretches = (low && high) || (!low && !high && !length);
  const float edge = low ? 0 : 1;

  // What hangs from one edge without a size is sized by its content, and must grow away from that edge.
  const float pivot = given.pivot ? (*given.pivot)[axis] : stretches || length ? 0.5f : edge;
  m_frame.pivot[axis] = pivot;
  if (stretches) {
    const float start = low.value_or(given.inset.low[axis]);
    m_frame.anchorMin[axis] = given.span[axis];
    m_frame.anchorMax[axis] = given.span[axis + 2];
    // With left 10 and right 20 the delta is -30, and a pivot of 0.5 returns 10 - 15 = -5. In a
    // parent 100 wide the pivot lies at 45 and the width is 70, so the edges are at 10 and 80.
    m_frame.sizeDelta[axis] = -start - high.value_or(given.inset.high[axis]);
    return start + m_frame.sizeDelta[axis] * pivot;
  }

  m_frame.anchorMin[axis] = m_frame.anchorMax[axis] = low || high ? edge : given.anchor[axis];
  m_frame.sizeDelta[axis] = length.value_or(0);
  if (!low && !high) return 0;
  // Right 20 with width 100 and pivot 0.5 gives -20 - 50 = -70 from the parent's right edge, which
  // puts this one's right edge at -20.
  return (low ? *low : -*high) + m_frame.sizeDelta[axis] * (pivot - edge);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  m_frame.anchorMin = min;
  m_frame.anchorMax = max;
  Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
  // Both offsets depend on the pivot, so they are read before it changes and put back after.
  const Vec2 min = OffsetMin();
  const Vec2 max = OffsetMax();
  m_frame.pivot = pivot;
  SetOffsets(min, max);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  GetNode()->SetLocalPosition(Vec3(m_frame.anchorPoint + position, GetNode()->LocalPosition().z));
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  m_frame.sizeDelta = delta;
  Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // The size goes first: its Refresh updates the anchor point from which the position below is
  // counted.
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + (max - min) * Pivot());
}

void RectTransform::Stretch() {
  SetAnchors(Vec2(0), Vec2(1));
  SetOffsets(Vec2(0), Vec2(0));
}

void RectTransform::PlaceInParent(const Rect& area) {
  const Rect parent = ParentRect();
  const Vec2 topLeft(parent.min.x, parent.max.y);
  // Written without a Refresh, as SetOffsets does one. With both anchors on one point the span is
  // zero, so the size delta is the whole size.
  m_frame.anchorMin = m_frame.anchorMax = Vec2(0, 1);
  SetOffsets(area.min - topLeft, area.max - topLeft);
}

Rect RectTransform::ParentRect() const {
  const Node* parent = GetNode()->Parent();
  const auto* rect = parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
  return rect ? rect->LocalRect() : Rect{};
}

void RectTransform::Refresh() {
  // Part of a tree that is still being made: its own turn will come.
  if (!m_frame.isPlaced) return;

  const Rect parent = ParentRect();
  const Vec2 span = (AnchorMax() - AnchorMin()) * parent.Size();
  const Vec2 anchorPoint = parent.min + AnchorMin() * parent.Size() + span * Pivot();
  if (anchorPoint != m_frame.anchorPoint) {
    // Read before the anchor point is replaced, so that the node follows its anchors and keeps its
    // distance from them.
    const Vec2 position = AnchoredPosition();
    m_frame.anchorPoint = anchorPoint;
    SetAnchoredPosition(position);
  }
  m_size = span + SizeDelta();
  // Children depend on this local rectangle alone, so moving the node does not reach them, while a
  // new size or pivot does.
  if (std::exchange(m_rectSeenByChildren, LocalRect()) != LocalRect()) RefreshChildren(*GetNode());
}

// Passes through nodes without a rectangle, because those below them are held by this one.
void RectTransform::RefreshChildren(const Node& node) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    auto* rect = node.Child(i)->GetComponent<RectTransform>();
    rect ? rect->Refresh() : RefreshChildren(*node.Child(i));
  }
}

Camera* RectTransform::UICamera() const {
  const Canvas* root = Canvas::RootOf(*GetNode());
  return root ? root->UICamera() : nullptr;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
  const ScreenMapping mapping(*this);
  return glm::inverse(mapping.axes) * (screen - mapping.origin);
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
  const ScreenMapping mapping(*this);
  return mapping.origin + mapping.axes * local;
}

Rect RectTransform::ScreenRect() const {
  const ScreenMapping mapping(*this);
  const Vec2 center = mapping.origin + mapping.axes * LocalRect().Center();
  // Adds up what both axes reach in x and in y. A 100 by 40 rectangle turned by a quarter reaches
  // (20, 50) from its centre.
  const Vec2 reach = (glm::abs(mapping.axes[0] * m_size.x) + glm::abs(mapping.axes[1] * m_size.y)) / 2.f;
  return {center - reach, center + reach};
}

}  // namespace emberwick::engine
