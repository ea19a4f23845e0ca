// Draws a whole frame: every camera in its turn.
#pragma once

#include "engine/render/gl/gpu_texture.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/quad_pass.h"

namespace emberwick::engine {

class FramePainter {
 public:
  // Draws at the Screen's size and leaves the picture bound for reading. Gives the number of draw calls.
  int Paint(bool smooth);

 private:
  void PaintCamera(const Camera& camera, bool clears);

  TexturePtr m_screen;
  MeshPass m_meshes;
  QuadPass m_quads;
  Batch2D m_batch;
  int m_drawCalls = 0;
};

}  // namespace emberwick::engine
