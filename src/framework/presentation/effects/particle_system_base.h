// One pooled visual effect: a node that loads an effect template beneath itself once, and plays it on every use.
#pragma once

#include <ranges>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "framework/core/time/time_task.h"
#include "framework/presentation/resources/unit_base.h"

namespace emberwick::framework {

// A unit whose template is an effect. A blow on a crowd starts hundreds of them in one frame, so the creator is made
// only when the template comes, in the completion where a load asked for now would bring it: the frame that asks
// pays for its place among the completions, and the instance arrives when it would have.
class ParticleSystemUnitBase : public GameUnitBaseNew {
 public:
  void InitResource(std::string resourceName, CreateCallback action) override;
  // For a unit made ahead of need, under an inactive node: makes its instance now and holds it inert beneath the unit,
  // its components created but never enabled, so that the template's arrival only enables it where it would have
  // made it. Nothing else changes: the instance still arrives in the same completion, and its components are enabled
  // there in the order in which a new instance's would have been. An instance that is not shown then is destroyed
  // unseen, and a new one made in its place as before.
  void PrepareAhead();

 protected:
  // The instance made ahead, just made, before it is held inert.
  virtual void OnPreparedAhead(engine::Node& /*instance*/) {}

 private:
  class Awaited;
  static Awaited& AwaitedUnits();

  void Arrive();
  // The instance made ahead, when it can stand in for a new one now.
  engine::Node* TakePrepared();

  std::string m_awaited;
  CreateCallback m_onArrival;
  Handle<engine::Node> m_prepared;
  // Tells the latest request from those that it replaced.
  uint32_t m_requests = 0;
};

// Get one from ParticleSystemManager. Speed, scale and layer carry over from its previous use.
class ParticleSystemBase : public ParticleSystemUnitBase {
 public:
  using PlayCallback = Delegate<void(ParticleSystemBase*)>;

  bool IsLoaded() const { return m_isLoaded; }
  // The longest cycle among its particle systems; 0 until it is loaded.
  float MaxTime() const { return m_maxTime; }

  // The callback runs whenever the loaded effect starts: inside this call, or else when the template arrives.
  void DoPlay(float speed, PlayCallback playCallback = {});
  void DoPlay() { DoPlay(m_speed); }
  void Pause();
  void Resume();
  void Stop();
  // Back into its pool. Callers go through ParticleSystemManager, which also stops tracking it.
  void Remove();

  // Ways to end by itself.
  void AutoRemoveByTime(float time);
  void AutoRemoveByLoopOnce();
  // Once every particle has died and every animation has played through.
  void AutoRemoveActive() { m_autoRemove = true; }
  // Runs at any of those three ends, and not when the effect is removed by hand.
  Delegate<> OnPlayEndHandler;

  // Hangs the effect under a node, at that node's scale. A target that is gone is ignored.
  void LockMesh(engine::Node* go, Vec3 offset = {0, 0.1f, 0});
  void LockMesh(const engine::Component* target, Vec3 offset);
  void SetScale(float scale);
  // Not remembered for a template that has yet to arrive.
  void SetScale(Vec3 scale);
  void SetLayer(int layer, bool includeSubObject);
  void AdjustSortOrder(int initSortOrder);
  void SetRenderQueue(int renderQueue) { m_renderQueue = renderQueue; }

 protected:
  virtual void Complete(bool state, engine::Node* obj);
  // The particle systems have been found, and still have their authored scales.
  virtual void OnParticlesGathered() {}
  virtual bool ScalesParticles() const { return true; }
  virtual void ReturnToPool();
  virtual void RemoveWhenDead();

  std::vector<engine::ParticleSystem*> Particles() const;
  // The same, walked in place: none of these calls reaches back into the effect, and a blow on a crowd plays hundreds.
  auto LivingParticles() const {
    return m_particles | std::views::filter([](const auto& system) { return bool(system); }) |
           std::views::transform([](const auto& system) { return system.Get(); });
  }

  auto LivingAnimators() const {
    return m_animators | std::views::filter([](const auto& animator) { return bool(animator); }) |
           std::views::transform([](const auto& animator) { return animator.Get(); });
  }

  void OnStarted() override;
  void OnFrame() override;
  void OnDestroyed() override;
  void OnPreparedAhead(engine::Node& instance) override;

 private:
  void Gather(const engine::Node& instance);
  // Every particle system and animator beneath the unit, in the order of the tree.
  void Find(std::vector<Handle<engine::ParticleSystem>>& particles,
            std::vector<Handle<engine::Animator>>& animators) const;
  void EnableAnimators(bool enabled);
  bool HasFinished() const;
  void EndByTime();
  void CancelTimeTasks();

  std::vector<Handle<engine::ParticleSystem>> m_particles;
  std::vector<Handle<engine::Animator>> m_animators;
  // Those of an instance made ahead, found with it, for its arrival: a blow on a crowd brings hundreds in one frame.
  // They stay apart until then, so that nothing played before it arrives reaches the inert instance.
  Handle<engine::Node> m_gatheredAhead;
  std::vector<Handle<engine::ParticleSystem>> m_particlesAhead;
  std::vector<Handle<engine::Animator>> m_animatorsAhead;
  std::vector<Handle<TimeTask>> m_timeTask;
  PlayCallback m_playCallback;
  float m_speed = 1;
  float m_maxTime = 0;
  float m_scale = 1;
  int m_layer = engine::kDefaultLayer;
  int m_sortOrder = 0;
  int m_renderQueue = 0;
  bool m_isLoaded = false;
  bool m_isLoop = false;
  bool m_autoRemove = false;

  // How many times the manager tracks it, so that forgetting one tracked once looks no further than its first track.
  friend class ParticleSystemManager;
  uint32_t m_tracks = 0;
};

}  // namespace emberwick::framework
