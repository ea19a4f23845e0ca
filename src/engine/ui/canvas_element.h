// The base of every component that a canvas consults while it draws or looks for what the pointer is on.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace emberwick::engine {

class Batch2D;
struct GlyphShape;

// What a node hands down to everything beneath it while a canvas is drawn.
struct DrawStyle {
  Color tint;
  bool grey = false;
  // Applied in world space, to the picture alone: hit testing and tweens never see it.
  std::optional<Mat4> warp{};
  // Pixels to the canvas unit.
  float pixelScale = 1;
};

// Gives its node a RectTransform if it has none. An override of a hook must call the one here.
class CanvasElement : public Component {
 public:
  RectTransform& GetRect() const { return *m_rect; }

  // Changes how the node and all beneath it are drawn.
  virtual void Restyle(DrawStyle& style) const {}
  // Adds quads in the node's local space. Only called in frames that are really drawn.
  virtual void Draw(Batch2D& batch, const DrawStyle& style) {}
  // Before a drawing: the glyphs that Draw, at this scale, may make that it has not made before.
  virtual void WantGlyphs(float pixelScale, std::vector<GlyphShape>& wanted) const {}
  // Whether the children are cut off at the rectangle, for the eye and for the pointer.
  virtual bool ClipsChildren() const { return false; }
  // Whether the pointer passes through the node and all beneath it.
  virtual bool HidesFromPointer() const { return false; }
  // Whether the rectangle stops the pointer. One "no" on a node outweighs any "yes".
  virtual std::optional<bool> CatchesPointer() const { return std::nullopt; }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Handle<RectTransform> m_rect;
};

// Cuts off its children at its rectangle.
class Mask final : public CanvasElement {
 public:
  bool ClipsChildren() const override { return true; }
};

// Fades, greys or switches off a whole branch.
class CanvasGroup final : public CanvasElement {
 public:
  float Alpha() const { return m_alpha; }
  void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }
  bool Grey() const { return m_grey; }
  void SetGrey(bool grey) { m_grey = grey; }
  // Off: the pointer passes through the branch.
  bool BlocksRaycasts() const { return m_blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }

  void Restyle(DrawStyle& style) const override;
  bool HidesFromPointer() const override { return !m_blocksRaycasts; }
  void Describe(Fields& fields) override;

 private:
  float m_alpha = 1;
  bool m_grey = false;
  bool m_blocksRaycasts = true;
};

// An element with a colour. On its own it draws nothing.
class Graphic : public CanvasElement {
 public:
  Color GetColor() const { return m_color; }
  void SetColor(Color color) { m_color = color; }
  float Alpha() const { return m_color.a; }
  void SetAlpha(float alpha) { m_color.a = alpha; }
  // Until this is set, a graphic stops the pointer only where its node handles pointer events.
  void SetRaycastTarget(bool target) { m_raycastTarget = target; }

  std::optional<bool> CatchesPointer() const override { return m_raycastTarget; }
  // Lists `color` and `hit`.
  void Describe(Fields& fields) override;

 private:
  Color m_color;
  std::optional<bool> m_raycastTarget;
};

}  // namespace emberwick::engine
