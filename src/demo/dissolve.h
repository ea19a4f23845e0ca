// Melts the meshes beneath its node from one dissolve value to another over `delay` seconds, with a burst of
// particles, once launched: in the demo by the Enter key, since nothing else starts it.
#pragma once

#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace emberwick::engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace emberwick::engine

namespace emberwick::demo {

class DissolveScript final : public engine::Component {
 public:
  float startDissolveValue = 0;
  float endDissolveValue = 1;
  float delay = 2;

  void LaunchDissolve();
  bool IsRunning() const { return action; }
  float Value() const;

 protected:
  void OnStarted() override;

 private:
  void OnFrame() override;
  void SetValue(float value);

  std::vector<Handle<engine::MeshRenderer>> m_renderers;
  Handle<engine::ParticleSystem> m_particles;
  float time = 0;
  bool action = false;
};

}  // namespace emberwick::demo
