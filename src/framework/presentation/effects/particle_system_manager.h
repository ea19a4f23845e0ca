// Plays effects by address, out of pools, and tracks those of the scene.
#pragma once

#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/presentation/effects/particle_system_base.h"
#include "framework/presentation/effects/ui_particle_effect.h"

namespace emberwick::framework {

// A played effect comes back at once, to be placed; on the first use of its name it shows a frame or two later.
// Null comes back when the pool has none to give.
class ParticleSystemManager : public Singleton<ParticleSystemManager> {
 public:
  using PlayCallback = ParticleSystemBase::PlayCallback;

  ParticleSystemBase* Play(const std::string& name, PlayCallback playCallBack = {});
  ParticleSystemBase* Play(const std::string& name, float speed);
  ParticleSystemBase* Play(const std::string& name, float speed, float size);
  ParticleSystemBase* Play(const std::string& name, float speed, float size, int layer);

  // Makes effects of the name ahead of need until `effects` wait unstarted in its pool, each with its instance made
  // and held inert. One of them is played only where a new one would have been made, and plays just as a new one
  // would have: its template still comes a frame later, and only enables the instance then.
  void Stock(const std::string& name, size_t effects);

  UIParticleEffect* PlayByUI(const std::string& name, PlayCallback callback = {});
  UIParticleEffect* PlayByUI(const std::string& name, float speed, PlayCallback callback = {});
  UIParticleEffect* PlayByUI(const std::string& name, float speed, float size, int layer, PlayCallback callback = {});

  // These ignore an effect that is null, destroyed or not tracked.
  void Pause(ParticleSystemBase* effect);
  void Resume(ParticleSystemBase* effect);
  void Stop(ParticleSystemBase* effect);
  void Remove(ParticleSystemBase* effect);
  // These act on every tracked effect.
  void Pause() { ForAll(&ParticleSystemBase::Pause, "pause"); }
  void Resume() { ForAll(&ParticleSystemBase::Resume, "resume"); }
  void Stop() { ForAll(&ParticleSystemBase::Stop, "stop"); }
  void Remove();

  void RemoveByUI(ParticleSystemBase* effect);

  // Forgets destroyed effects.
  void Proofread();
  // Forgets one that is being destroyed.
  void Destroy(ParticleSystemBase* effect) { Untrack(effect); }
  size_t TrackedCount() const { return m_set.size() - m_gaps; }

 private:
  ParticleSystemBase* Start(ParticleSystemBase* effect, float speed, PlayCallback callback = {});
  bool IsTracked(const ParticleSystemBase* effect) const;
  bool Untrack(ParticleSystemBase* effect);
  void ForAll(void (ParticleSystemBase::*operation)(), std::string_view verb);

  // A tracked effect, by the address that it was tracked by, so that finding one among many reads no other effect's
  // handle. A gap has neither.
  using Tracked = AddressedHandle<ParticleSystemBase>;
  static bool IsGap(const Tracked& tracked) { return !tracked.address; }

  // In the order in which they started. An effect forgotten leaves a gap, empty and with no address, so that the
  // hundreds that a blow's end gives back each move none of the others; the gaps are closed once they are half.
  std::vector<Tracked> m_set;
  size_t m_gaps = 0;
};

// The older front of the same effects; those that it plays hang under its own persistent node.
class EffectManager : public Singleton<EffectManager> {
 public:
  EffectManager();

  ParticleSystemBase* Play(const std::string& name, float speed);
  ParticleSystemBase* Play(const std::string& name, float speed, float size, int layer);
  void Remove(ParticleSystemBase* psb);
  void Remove() { ParticleSystemManager::Instance().Remove(); }
  void Destroy(ParticleSystemBase* psb) { ParticleSystemManager::Instance().Destroy(psb); }

 private:
  ParticleSystemBase* Adopt(const std::string& name, ParticleSystemBase* effect);

  Handle<engine::Node> m_root;
};

}  // namespace emberwick::framework
