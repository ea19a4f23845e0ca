// Sparks, smoke, rings and glows.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/particles/emitter.h"
#include "engine/render/renderer.h"

namespace emberwick::engine {

class ComponentRegistry;

// One emitter. A frame only advances its clock: where each particle is follows from the time, and is worked out when
// it is drawn, so an effect that nobody sees costs next to nothing and still ends when it should.
// Only the node's own scale counts, so that scaling a whole effect and each of its systems alike does not scale twice;
// an effect for a canvas sets `inheritScale` and is written in canvas units.
// Nothing derives from it, so that an effect that looks for its systems tells them by type alone.
class ParticleSystem final : public Renderer {
 public:
  // Goes on after a pause, and starts afresh once stopped or over. It also plays whenever it is enabled.
  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  // Emits no more; the particles that are out live on.
  void Stop(bool withChildren = true);
  // Stops, and takes the particles away too.
  void Clear();

  // Whether it still emits or has particles out.
  bool IsAlive() const;
  bool IsPaused() const { return m_paused; }
  // Seconds of one cycle: from its start until a system that does not loop has lost its last particle.
  float Duration() const { return m_emitter.Duration(); }
  bool Loops() const { return m_emitter.loop; }
  float PlaybackSpeed() const { return m_speed; }
  void SetPlaybackSpeed(float speed) { m_speed = speed; }

  void AddTo(View& view) override;
  void Draw(Batch2D& batch, const Camera& camera) override;
  void Describe(Fields& fields) override;

 protected:
  void OnEnabled() override;

 private:
  void OnFrame() override;
  void Restart();
  void ForEach(bool withChildren, void (*action)(ParticleSystem&));
  void RecordTrail(float since);
  Mat4 ParticlesToWorld() const;

  Emitter m_emitter;
  bool m_inheritScale = false;
  bool m_trail = false;             // Particles stay where they were born when the node moves on.
  std::vector<Vec3> m_birthplaces;  // A ring, by particle number.
  Vec3 m_lastPosition{0};
  float m_time = 0;
  float m_stoppedAt = -1;  // Infinite while it emits.
  float m_speed = 1;
  uint32_t m_seed = 0;
  bool m_paused = false;
};

void RegisterParticleComponents(ComponentRegistry& registry);

}  // namespace emberwick::engine
