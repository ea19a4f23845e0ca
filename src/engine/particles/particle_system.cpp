/*
 * Plays an emitter by moving a clock and draws its particles straight from that clock. OnFrame
 * advances m_time, AddTo drops systems that are over or out of view, and Draw asks the emitter for
 * each particle that may be alive. Play, Stop and Clear work mostly through m_stoppedAt, the time
 * after which nothing is born. Only a trail keeps state for its particles: their birthplaces,
 * recorded each frame and read back by Draw under the same numbering.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/render/batch2d.h"
#include "engine/render/camera.h"
#include "engine/render/view.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace emberwick::engine {
namespace {

// Apart from the game's random source, so that effects cannot change a run.
struct ParticleSeeds : Object {
  // Each restart takes the next one, so two plays of the same effect differ.
  uint32_t next = 0;
};

// Half the width and height of a particle, in the world.
struct Axes {
  Vec3 right;
  Vec3 up;
};

// How a system lies before a camera.
struct Setting {
  Axes AxesOf(const Emitter& emitter, const Particle& particle) const {
    Axes axes = camera;
    if (emitter.facing == Facing::Flat) axes = {toWorld[0], toWorld[2]};
    if (emitter.facing == Facing::Upright) axes.up = toWorld[1];
    float turn = particle.degrees * kDegToRad;
    if (emitter.facing == Facing::Motion) {
      const Vec3 way = toWorld * Vec4(particle.velocity, 0);
      // The angle from up towards right as the camera sees it: a particle that moves right gets 90
      // degrees, which turns its top to the right. One at rest gets 0.
      turn += std::atan2(glm::dot(way, axes.right), glm::dot(way, axes.up));
    }
    const Vec2 half = emitter.aspect * (particle.size / 2);
    const float cos = std::cos(turn), sin = std::sin(turn);
    // Turned first and stretched after, so that the aspect follows the particle's own sides.
    return {(axes.right * cos - axes.up * sin) * half.x, (axes.up * cos + axes.right * sin) * half.y};
  }

  Mat4 toWorld;
  Axes camera;
};

}  // namespace

void ParticleSystem::ForEach(bool withChildren, void (*action)(ParticleSystem&)) {
  if (!withChildren) return action(*this);
  for (ParticleSystem* system : GetNode()->GetComponentsInChildren<ParticleSystem>()) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) {
    const bool wasPaused = std::exchange(system.m_paused, false);
    // A paused system only resumes, and one still emitting is left alone; the rest start again.
    if (!wasPaused && (system.m_stoppedAt != INFINITY || !system.IsAlive())) system.Restart();
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) { system.m_paused = true; });
}

void ParticleSystem::Stop(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) {
    // The earlier stop wins: stopped at 2 and again at 5, it stays at 2, or births between the two
    // would appear after all.
    system.m_stoppedAt = std::min(system.m_stoppedAt, system.m_time);
    system.m_paused = false;
  });
}

void ParticleSystem::Clear() {
  // Lies before any birth as long as the delay is not negative, so BornBy and EndTime give 0 and
  // IsAlive turns false.
  m_stoppedAt = -1;
  m_paused = false;
}

bool ParticleSystem::IsAlive() const {
  // An unstopped loop has no last particle, so it is settled before EndTime is asked. Four
  // particles over 2 seconds that live up to 0.5 are born by 1.5 and gone at 2.
  return (m_emitter.loop && m_stoppedAt == INFINITY) || m_time < m_emitter.EndTime(m_stoppedAt);
}

void ParticleSystem::Restart() {
  m_time = 0;
  m_stoppedAt = INFINITY;
  m_paused = false;
  m_seed = World::Current().Service<ParticleSeeds>().next++;
  // An empty ring makes RecordTrail start from where the node is now, not from the last play's
  // path.
  m_birthplaces.clear();
}

void ParticleSystem::OnEnabled() {
  Renderer::OnEnabled();
  Restart();
}

void ParticleSystem::OnFrame() {
  if (m_paused) return;
  const float before = m_time;
  m_time += Clock::Main().DeltaTime() * m_speed;
  if (m_trail) RecordTrail(before);
}

void ParticleSystem::RecordTrail(float since) {
  const Vec3 position = GetNode()->Position();
  if (m_birthplaces.empty()) {
    // Whatever was born up to `since` has no recorded place, so every slot starts at the node. At
    // least one slot keeps the modulo below from dividing by zero.
    m_birthplaces.assign(std::max(m_emitter.MostAlive(), 1), position);
    m_lastPosition = position;
  }
  const int born = m_emitter.BornBy(std::min(m_time, m_stoppedAt));
  for (int number = m_emitter.BornBy(since); number < born; ++number) {
    // Places a birth on the node's way between two frames: born at 1.025 in a frame from 1.0 to
    // 1.1, it lies a quarter along. A birth in the loop means that time has passed, so the divisor
    // is not zero.
    const float share = (m_emitter.BirthTime(number) - since) / (m_time - since);
    m_birthplaces[number % m_birthplaces.size()] = Lerp(m_lastPosition, position, share);
  }
  m_lastPosition = position;
}

Mat4 ParticleSystem::ParticlesToWorld() const {
  const Node& node = *GetNode();
  return m_inheritScale ? node.LocalToWorld() : ComposeMatrix(node.Position(), node.Rotation(), node.LocalScale());
}

void ParticleSystem::AddTo(View& view) {
  if (!IsAlive()) return;
  const Mat4 toWorld = ParticlesToWorld();
  // The particles of a trail may lie far from the node, so the node's surroundings cannot rule
  // them out.
  if (m_trail || view.frustum.Touches(toWorld[3], m_emitter.Reach() * LargestScale(toWorld))) Renderer::AddTo(view);
}

void ParticleSystem::Draw(Batch2D& batch, const Camera& camera) {
  const Mat4 toWorld = ParticlesToWorld();
  const float scale = LargestScale(toWorld);
  const Setting setting{toWorld, {camera.GetNode()->Right() * scale, camera.GetNode()->Up() * scale}};
  const Shading shading = m_emitter.additive ? Shading::Additive : Shading::Picture;

  const int born = m_emitter.BornBy(std::min(m_time, m_stoppedAt));
  Particle particle;
  // Older numbers are dead by now: with 20 born and at most 12 alive, only 8 to 19 are asked for.
  for (int number = std::max(born - m_emitter.MostAlive(), 0); number < born; ++number) {
    // Takes the running time, not the stop time, so that particles already out live on after a
    // stop.
    if (!m_emitter.Evaluate(number, m_seed, m_time, particle)) continue;
    const Axes axes = setting.AxesOf(m_emitter, particle);
    Vec3 centre = m_birthplaces.empty() ? Vec3(toWorld[3]) : m_birthplaces[number % m_birthplaces.size()];
    // The 0 leaves out the node's position, which the centre already has.
    centre += Vec3(toWorld * Vec4(particle.position, 0));
    // `up` is half the height, so this puts the bottom edge at the particle's position.
    if (m_emitter.facing == Facing::Upright) centre += axes.up;
    batch.AddSprite(StampSprite(m_emitter.stamp), centre, axes.right, axes.up, particle.color, shading);
  }
}

void ParticleSystem::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields.Add("inheritScale", m_inheritScale);
  fields.Add("trail", m_trail);
  fields.Add("stamp", m_emitter.stamp);
  fields.Add("facing", m_emitter.facing);
  fields.Add("additive", m_emitter.additive);
  fields.Add("loop", m_emitter.loop);
  fields.Add("count", m_emitter.count);
  fields.Add("over", m_emitter.over);
  fields.Add("delay", m_emitter.delay);
  fields.Add("life", m_emitter.life);
  fields.Add("radius", m_emitter.radius);
  fields.Add("direction", m_emitter.direction);
  fields.Add("spread", m_emitter.spread);
  fields.Add("speed", m_emitter.speed);
  fields.Add("drag", m_emitter.drag);
  fields.Add("gravity", m_emitter.gravity);
  fields.Add("orbit", m_emitter.orbit);
  fields.Add("size", m_emitter.size);
  fields.Add("aspect", m_emitter.aspect);
  fields.Add("angle", m_emitter.angle);
  fields.Add("spin", m_emitter.spin);
  fields.Add("grow", m_emitter.grow);
  fields.Add("colors", m_emitter.colors);
  fields.Add("fade", m_emitter.fade);
}

void RegisterParticleComponents(ComponentRegistry& registry) { registry.Add<ParticleSystem>(); }

}  // namespace emberwick::engine
