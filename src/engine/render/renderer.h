// The base of every component that cameras draw.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace emberwick::engine {

class Batch2D;
class Camera;
class Texture;
struct View;

// A camera draws the solid meshes first, in the order they were enabled, then the other renderers on its layers: by
// sorting order, within one order from far to near (perspective cameras only), and then in the order they were enabled.
class Renderer : public Component {
 public:
  int SortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int order) { m_sortingOrder = order; }
  // Among renderers of one sorting order, a higher queue draws later.
  int RenderQueue() const { return m_renderQueue; }
  void SetRenderQueue(int queue) { m_renderQueue = queue; }

  // The picture that it mainly draws from, if any.
  virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }

  // These two are only called in frames that are really drawn, so nothing may depend on them.
  // Says what this renderer adds to a view. Unless overridden, it takes its turn among the blended ones.
  virtual void AddTo(View& view);
  // Adds this renderer's quads when its turn has come.
  virtual void Draw(Batch2D& /*batch*/, const Camera& /*camera*/) {}

  // Lists `order`.
  void Describe(Fields& fields) override;

 protected:
  // An override must call these, which enter the renderer in the render system and take it out.
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class RenderSystem;

  int m_sortingOrder = 0;
  int m_renderQueue = 0;
  size_t m_slot = 0;
  uint64_t m_enabledAt = 0;
};

}  // namespace emberwick::engine
