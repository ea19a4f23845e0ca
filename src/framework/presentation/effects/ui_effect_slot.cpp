/*
 * Holds one interface effect for a screen, starts or replays it, and gives it back.
 */
#include "framework/presentation/effects/ui_effect_slot.h"

#include "engine/ui/canvas.h"
#include "framework/presentation/effects/particle_system_manager.h"

namespace emberwick::framework {

void UIEffectSlot::Play(const std::string& name, engine::Node* anchor, Placement placement) {
  if (name.empty() || !anchor) return;
  // A replay keeps the first call's effect, anchor and placement; call Remove first to change
  // them.
  if (m_effect) return m_effect->DoPlay();

  const auto attach = [anchor, placement](ParticleSystemBase* effect) {
    static_cast<UIParticleEffect*>(effect)->IsScaleEffectSelf = placement.scalesParticles;
    effect->LockMesh(anchor);
    effect->SetScale(placement.scale);
    const auto* canvas = anchor->GetComponentInParent<engine::Canvas>();
    effect->AdjustSortOrder((canvas ? canvas->SortingOrder() : 0) + placement.order);
  };
  m_effect = ParticleSystemManager::Instance().PlayByUI(name, {anchor, attach});
}

void UIEffectSlot::Remove() {
  if (m_effect) ParticleSystemManager::Instance().RemoveByUI(m_effect.Get());
  // Forgotten, so that a later Play does not restart an effect that the pool may have lent
  // elsewhere.
  m_effect.Reset();
}

}  // namespace emberwick::framework
