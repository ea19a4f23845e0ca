// An effect among canvases, sized to the screen.
#pragma once

#include <utility>
#include <vector>

#include "framework/presentation/effects/particle_system_base.h"

namespace emberwick::framework {

// It is not tracked: one that ends by time or cycle only runs its end handler, and its owner calls RemoveByUI.
class UIParticleEffect : public ParticleSystemBase {
 public:
  // The application hands down how much the UI shrinks on this screen; 1 until it does.
  static void SetUIScale(float scale);

  // Whether SetScale reaches the particle systems too.
  bool IsScaleEffectSelf = false;
  // Whether the particle systems follow the UI scale.
  bool UseScale = true;

  // Gives each particle system its authored scale, times the UI scale.
  void SetScaleRate();

 protected:
  void Complete(bool state, engine::Node* obj) override;
  void OnParticlesGathered() override;
  bool ScalesParticles() const override { return IsScaleEffectSelf; }
  void ReturnToPool() override;
  void RemoveWhenDead() override;

 private:
  std::vector<std::pair<Handle<engine::Node>, Vec3>> m_scaleDatas;
};

}  // namespace emberwick::framework
