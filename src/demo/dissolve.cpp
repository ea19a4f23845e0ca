/*
 * Drives one dissolve value across the meshes beneath a node and builds a small scene to show it.
 * The start gathers the renderers and a particle system; a launch then rewinds the clock and plays
 * the particles, and the frame step blends the value until the delay has passed. Both are held by
 * handle and looked up before each use, so one that has gone is passed over.
 */
#include "demo/dissolve.h"

#include "demo/scenes.h"
#include "engine/base/clock.h"
#include "engine/particles/particle_system.h"
#include "engine/render/display/input.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace emberwick::demo {

void DissolveScript::OnStarted() {
  for (engine::MeshRenderer* renderer : GetNode()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    m_renderers.emplace_back(renderer);
  }
  SetValue(startDissolveValue);
  const auto particles = GetNode()->GetComponentsInChildren<engine::ParticleSystem>(true);
  if (!particles.empty()) m_particles = particles.front();
}

void DissolveScript::LaunchDissolve() {
  time = 0;
  action = true;
  if (engine::ParticleSystem* particles = m_particles.Get()) particles->Play();
}

// Asks the first renderer alone, since SetValue writes the same value to all; without a live one
// the answer is 0.
float DissolveScript::Value() const {
  const engine::MeshRenderer* first = m_renderers.empty() ? nullptr : m_renderers.front().Get();
  return first ? first->Dissolve() : 0;
}

void DissolveScript::SetValue(float value) {
  for (const auto& renderer : m_renderers) {
    if (engine::MeshRenderer* live = renderer.Get()) live->SetDissolve(value);
  }
}

void DissolveScript::OnFrame() {
  if (engine::Input::Instance().WasKeyPressed(engine::Key::Enter)) LaunchDissolve();
  time += Clock::Main().DeltaTime();
  if (!action) return;
  // With the defaults 0, 1 and 2, half a second in gives 0.25. The clamp makes the last step land
  // on the end value even when a frame overshoots the delay, so the run is ended only after this
  // write.
  SetValue(startDissolveValue + (endDissolveValue - startDissolveValue) * Clamp01(time / delay));
  if (time >= delay) action = false;
}

void OpenDissolve(engine::World& world) {
  engine::Node& stage = OpenStage(world, "Dissolve", 12);
  engine::Node* figure = &Add(stage,
                              "Figure pos=0,0,0\n"
                              "  Body\n"
                              "    +MeshRenderer\n"
                              "      cylinder at=0,0.8,0 size=1.2,1.6,1.2 color=#5C7CC0\n"
                              "      ball at=0,2,0 size=0.9 color=#E8C8A0\n"
                              "  Sparks pos=0,1,0 +ParticleSystem additive count=40 over=0.5 life=0.6,1.2 radius=0.4,1 "
                              "direction=0,1,0 spread=60 speed=0.5,1.5 size=0.08,0.16 colors=#FFE070\n");
  figure->AddComponent<DissolveScript>();
}

}  // namespace emberwick::demo
