// Components that place their children in a row, a column or a grid, size a rectangle to its text, or scale one to
// cover its parent.
#pragma once

#include <vector>

#include "engine/ui/canvas_element.h"

namespace emberwick::engine {

class Text;

// A point of a box, as fractions. Spelt center, left, right, top, bottom, top-left, top-right, bottom-left or
// bottom-right.
struct Alignment {
  Vec2 point{0.5f};
};
void ReadValue(std::string_view text, Alignment& alignment);

class Layout : public CanvasElement {
 public:
  // Brings the rectangles up to date, and says whether any changed. Runs every frame, so it is quick when none did.
  virtual bool Arrange() = 0;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

  // Sets the size along one axis, and says whether that changed it.
  bool Resize(int axis, float length);
};

// Tells the parent's layout to leave this child alone, or to give it a share of the spare room.
class LayoutItem final : public Component {
 public:
  void Describe(Fields& fields) override;

  bool ignore = false;
  float grow = 0;
};

// Places the active children. It writes only when its result changes, so a child can be tweened out of its place.
class LayoutGroup : public Layout {
 public:
  bool Arrange() final;
  // Lists `gap`, `padding`, `align` and `fit`.
  void Describe(Fields& fields) override;

 protected:
  struct Slot {
    RectTransform* child;
    float grow;
    Rect area;  // On the way in, only its size counts. On the way out it is measured from the block's top left.
  };

  // Fills in the areas, given the room inside the padding, and returns the size of the block that they form.
  virtual Vec2 Pack(std::span<Slot> slots, Vec2 room) const = 0;
  // The axis along which `fit` sizes this rectangle to its content.
  virtual int MainAxis() const = 0;
  void OnChildrenChanged() override { m_placed.clear(); }

  Vec2 m_gap{12};
  Alignment m_alignment;

 private:
  Insets m_padding;
  bool m_fit = false;
  std::vector<Slot> m_slots;
  std::vector<Slot> m_placed;
  Rect m_placedIn;
};

class LinearLayout : public LayoutGroup {
 public:
  void Describe(Fields& fields) override;

 private:
  Vec2 Pack(std::span<Slot> slots, Vec2 room) const override;

  bool m_stretch = false;  // Children take the whole breadth.
  bool m_share = false;    // Children take equal parts of the length.
};

class Row final : public LinearLayout {
  int MainAxis() const override { return 0; }
};

class Column final : public LinearLayout {
  int MainAxis() const override { return 1; }
};

class Grid final : public LayoutGroup {
 public:
  void Describe(Fields& fields) override;

 private:
  Vec2 Pack(std::span<Slot> slots, Vec2 room) const override;
  int MainAxis() const override { return 1; }

  Vec2 m_cell{168};
  int m_columns = 0;  // As many as fit when 0.
};

// Sizes its rectangle to a text, its own node's unless another is named, plus padding.
class FitToText final : public Layout {
 public:
  bool Arrange() override;
  void Describe(Fields& fields) override;

 protected:
  void OnCreated() override;

 private:
  Handle<Text> m_text;
  Insets m_padding;
  bool m_width = false;
  bool m_height = false;
  float m_maxWidth = 1008;
};

// Keeps its rectangle's own size and scales it evenly until it covers the parent's, the point `focus` of the one on the
// same point of the other. So the children of a picture that fills any screen stay on their places in the picture.
class Cover final : public Layout {
 public:
  bool Arrange() override;
  void Describe(Fields& fields) override;

 private:
  Vec2 m_focus{0.5f};
};

}  // namespace emberwick::engine
