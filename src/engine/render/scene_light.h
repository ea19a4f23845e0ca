// The light of a scene.
#pragma once

#include "engine/render/lighting.h"
#include "engine/render/renderer.h"

namespace emberwick::engine {

// Lights everything that is drawn by the cameras that see its layer. Other cameras keep the default Lighting.
class SceneLight : public Renderer {
 public:
  void AddTo(View& view) override;
  void Describe(Fields& fields) override;

 private:
  Lighting m_lighting;
};

}  // namespace emberwick::engine
