// Sparks, smoke, rings and glows.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/particles/emitter.h"
#include "engine/render/renderer.h"

namespace emberwick::engine {

// One emitter. A frame only advances its clock: where each particle is follows from the time, and is worked out when
// it is drawn, so an effect that nobody sees costs next to nothing and still ends when it should.
// Only the node's own scale counts, so that scaling a whole effect and each of its systems alike does not scale twice;
// an effect for a canvas sets `inheritScale` and is written in canvas units.
class ParticleSystem : public Renderer {
 public:
  // Starts afresh, unless it is paused, in which case it goes on. It also plays whenever it is enabled.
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
  // Among systems of one sorting order, a higher queue draws later.
  int RenderQueue() const { return m_renderQueue; }
  void SetRenderQueue(int queue) { m_renderQueue = queue; }

  void Draw(Batch2D& batch, const Camera& camera) override;
  void Describe(Fields& fields) override;

 protected:
  void OnEnabled() override;
  void OnFrame() override;

 private:
  Emitter m_emitter;
  float m_time = 0;
  float m_stoppedAt = 0;
  float m_speed = 1;
  int m_renderQueue = 0;
  uint32_t m_seed = 0;
  bool m_playing = false;
  bool m_paused = false;
};

}  // namespace emberwick::engine
