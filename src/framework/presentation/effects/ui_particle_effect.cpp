/*
 * Scales an effect's particle systems to the interface: OnParticlesGathered records each one's own
 * scale, and Complete, once the base class is done, lets SetScaleRate multiply it by the shared UI
 * scale.
 */
#include "framework/presentation/effects/ui_particle_effect.h"

#include "framework/presentation/effects/particle_system_manager.h"
#include "framework/presentation/scene/unit_pool.h"

namespace emberwick::framework {
namespace {

struct ScreenFit : Singleton<ScreenFit> {
  float uiScale = 1;
};

}  // namespace

// Changes the shared value only; effects already scaled keep their size until SetScaleRate runs on
// them again.
void UIParticleEffect::SetUIScale(float scale) { ScreenFit::Instance().uiScale = scale; }

void UIParticleEffect::SetScaleRate() {
  const float rate = UseScale ? ScreenFit::Instance().uiScale : 1;
  for (const auto& [node, scale] : m_scaleDatas) {
    // Starts from the recorded scale, so repeated calls do not compound: 2 at a rate of 0.5 stays
    // 1.
    if (node) node->SetLocalScale(scale * rate);
  }
}

void UIParticleEffect::Complete(bool state, engine::Node* obj) {
  ParticleSystemBase::Complete(state, obj);
  SetScaleRate();
}

void UIParticleEffect::OnParticlesGathered() {
  m_scaleDatas.clear();
  for (const auto* system : Particles()) m_scaleDatas.emplace_back(system->GetNode(), system->GetNode()->LocalScale());
}

void UIParticleEffect::ReturnToPool() {
  UIEffectPoolManager::Instance().Free<UIParticleEffect>(ResourceName(), this);
  AdjustSortOrder(0);
}

void UIParticleEffect::RemoveWhenDead() { ParticleSystemManager::Instance().RemoveByUI(this); }

}  // namespace emberwick::framework
