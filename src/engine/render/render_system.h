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
  // In the order in which they were enabled, with a null for each one disabled since the gaps were last closed: so
  // what a camera draws unsorted, such as its solid meshes and their shadows, comes in an order that does not hang on
  // which others came and went before.
  std::span<Renderer* const> Renderers() const { return m_renderers; }
  // While a view walks the renderers, which may enable more as it goes, the gaps stay where they are.
  class Walk {
   public:
    explicit Walk(RenderSystem& system) : m_system(system) { ++system.m_walks; }
    ~Walk() { --m_system.m_walks; }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

   private:
    RenderSystem& m_system;
  };
  // Puts renderers in the order in which this camera blends them.
  static void Sort(std::vector<Renderer*>& renderers, const Camera& camera);

  void Add(Camera& camera);
  void Remove(Camera& camera);
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);

 private:
  std::vector<Camera*> m_cameras;
  // Closes the gaps once they are half of the list, unless a view is walking it.
  void CloseGapsWhenMany();

  std::vector<Renderer*> m_renderers;
  size_t m_gaps = 0;
  int m_walks = 0;
  uint64_t m_enableCount = 0;
};

}  // namespace emberwick::engine
