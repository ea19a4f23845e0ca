// Knows the world's enabled cameras and renderers. It draws nothing itself and needs no graphics context.
#pragma once

#include <span>
#include <vector>

#include "engine/base/signal.h"

namespace emberwick::engine {

class Camera;
class Renderer;

class RenderSystem : public Object {
 public:
  static RenderSystem& Instance();

  // Raised before each camera draws, and so never in a frame that is not drawn.
  Signal<Camera&> BeginCameraRendering;

  struct Pass {
    Camera* camera;
    bool clears;
  };
  // The enabled cameras in the order they draw.
  std::vector<Pass> Passes() const;
  // In no particular order.
  std::span<Renderer* const> Renderers() const { return m_renderers; }
  // Puts renderers in the order in which this camera blends them.
  static void Sort(std::vector<Renderer*>& renderers, const Camera& camera);

  void Add(Camera& camera);
  void Remove(Camera& camera);
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);

 private:
  std::vector<Camera*> m_cameras;
  std::vector<Renderer*> m_renderers;
  uint64_t m_enableCount = 0;
};

}  // namespace emberwick::engine
