// The rectangle of an interface node, held in its parent's by anchors.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/values.h"
#include "engine/scene/node.h"

namespace emberwick::engine {

class Camera;
class CanvasElement;

// Room left along the edges of a rectangle. Spelt as one number, as "x,y", or as "left,top,right,bottom".
struct Insets {
  Vec2 low{0};   // Left and bottom.
  Vec2 high{0};  // Right and top.

  Vec2 Total() const { return low + high; }
  Rect Shrink(const Rect& rect) const { return {rect.min + low, rect.max - high}; }
};
using emberwick::ReadValue;  // Or the overload below would hide the others.
void ReadValue(std::string_view text, Insets& insets);

// The pivot is the node's local position, so moving the node moves the rectangle. Changes reach the children inside
// the call. A new one fills its parent, and so in effect does a node that has none.
class RectTransform final : public Component {
 public:
  RectTransform() { HearParentChanges(); }

  // The fields that say where the rectangle goes; templates write them on the node's own line.
  static const std::vector<std::string_view> kPlacementFields;

  // Anchors and pivot are fractions: (0, 0) is the bottom left, (1, 1) the top right.
  Vec2 AnchorMin() const { return m_frame.anchorMin; }
  Vec2 AnchorMax() const { return m_frame.anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return m_frame.pivot; }
  // The rectangle stays where it is; the node moves.
  void SetPivot(Vec2 pivot);

  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const { return Vec2(GetNode()->LocalPosition()) - m_frame.anchorPoint; }
  void SetAnchoredPosition(Vec2 position);
  // How much larger the rectangle is than the span of its anchors.
  Vec2 SizeDelta() const { return m_frame.sizeDelta; }
  void SetSizeDelta(Vec2 delta);
  // From each anchor to its corner.
  Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
  Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
  void SetOffsets(Vec2 min, Vec2 max);
  // Fills the parent.
  void Stretch();

  Vec2 Size() const { return m_size; }
  void SetSize(Vec2 size) { SetSizeDelta(SizeDelta() + (size - m_size)); }
  // Around the pivot.
  Rect LocalRect() const { return {-m_size * Pivot(), m_size * (1.f - Pivot())}; }
  // Covers this area of the parent's local space, and is anchored to the parent's top left from then on.
  void PlaceInParent(const Rect& area);

  // The camera of the canvas that this is on, or null when it is on none. Without one, world units count as pixels.
  Camera* UICamera() const;
  // Not finite while the node is scaled to nothing.
  Vec2 ScreenToLocal(Vec2 screen) const;
  Vec3 ScreenToWorld(Vec2 screen) const { return GetNode()->TransformPoint(Vec3(ScreenToLocal(screen), 0)); }
  Vec2 LocalToScreen(Vec2 local) const;
  Vec2 ScreenCenter() const { return LocalToScreen(LocalRect().Center()); }
  // The upright bounds, in pixels.
  Rect ScreenRect() const;

  // The enabled elements of this node.
  std::span<CanvasElement* const> Elements() const { return m_elements; }

  void Describe(Fields& fields) override;

 protected:
  void OnCreated() override;
  void OnParentChanged() override { Refresh(); }

 private:
  friend class CanvasElement;

  struct Frame {
    Vec2 anchorMin{0}, anchorMax{1};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{0};
    Vec2 anchorPoint{0};  // Where the anchored position counts from, in the parent's local space.
    bool isPlaced = false;
  };

  // As a template spells it (docs/ui.md). Turned into the frame once, when the first instance is made.
  struct Placement {
    std::optional<float> left, right, bottom, top, width, height;
    std::optional<Vec2> size, pivot;
    Insets inset;
    Vec2 at{0};
    Vec2 anchor{0.5f};
    Vec4 span{0, 0, 1, 1};
  };

  // Returns the anchored position along the axis.
  float PlaceAlong(int axis, std::optional<float> low, std::optional<float> high, std::optional<float> length);
  Rect ParentRect() const;
  void Refresh();
  static void RefreshChildren(const Node& node);

  Placement m_placement;
  Frame m_frame;
  Vec2 m_size{0};
  Rect m_rectSeenByChildren;
  std::vector<CanvasElement*> m_elements;
};

}  // namespace emberwick::engine
