/*
 * Chooses a state of the rig from integer parameters, advances its clip and turns the result into
 * poses and events. Setting a parameter only marks a change; the next OnFrame picks the first
 * automatic state whose conditions hold, enters it if need be and moves the time. With a
 * MeshRenderer on the node the pose is asked for through Pose, which fades out the previous state;
 * otherwise OnFrame moves the nodes bound by name. m_current and m_previous hold indices into the
 * rig's states, so SetRig must reset both.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace emberwick::engine {
namespace {

constexpr float kFadeSeconds = 0.1f;

}  // namespace

void Animator::SetRig(RigPtr rig) {
  m_rig = std::move(rig);
  m_values.assign(m_rig ? m_rig->parameters.size() : 0, 0);
  m_current = m_previous = {};
  m_fadeLeft = 0;
  m_parametersChanged = true;
  m_nodes.clear();
  if (auto* renderer = GetNode()->GetComponent<MeshRenderer>()) {
    renderer->SetPoseSource(this);
  } else if (m_rig) {
    BindNodes();
  }
}

bool Animator::HasParameter(std::string_view name) const { return m_rig && m_rig->FindParameter(name) >= 0; }

void Animator::SetIntegerAt(int index, int value) {
  if (index < 0 || static_cast<size_t>(index) >= m_values.size() || std::exchange(m_values[index], value) == value) {
    return;
  }
  m_parametersChanged = true;
  // A flag that goes 1, 0, 1 between two frames ends where it began; this mark is what lets
  // ChooseState start a one-shot state again.
  if (m_current.state >= 0 && !Holds(m_rig->states[m_current.state])) m_interrupted = true;
}

int Animator::GetInteger(std::string_view name) const {
  return HasParameter(name) ? m_values[m_rig->FindParameter(name)] : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  const auto found = std::ranges::find(m_floats, name, &std::pair<std::string, float>::first);
  if (found != m_floats.end()) {
    found->second = value;
  } else {
    m_floats.emplace_back(std::string(name), value);
  }
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = std::ranges::find(m_floats, name, &std::pair<std::string, float>::first);
  return found == m_floats.end() ? 0.f : found->second;
}

bool Animator::Play(std::string_view state, float normalizedTime) {
  const int index = m_rig ? m_rig->FindState(state) : -1;
  if (index < 0) return false;
  // Clearing the mark keeps the next frame from choosing another state at once. The fade is zeroed
  // after Enter because Enter sets it.
  m_parametersChanged = false;
  Enter(index, normalizedTime);
  m_fadeLeft = 0;
  return true;
}

// Does not go through Enter, so no exit or enter events are raised.
void Animator::Replay() {
  m_current.time = 0;
  m_fadeLeft = 0;
}

AnimatorStateInfo Animator::CurrentState() const {
  if (m_current.state < 0) return {};
  const AnimationClip& clip = ClipOf(m_current);
  return {m_rig->states[m_current.state].name, m_current.time, clip.length, m_speed, clip.loops};
}

float Animator::ClipLength(std::string_view clip) const {
  const int index = m_rig ? m_rig->FindClip(clip) : -1;
  return index < 0 ? 0 : m_rig->clips[index].length;
}

void Animator::Pose(const Mesh& mesh, std::span<PartPose> poses) const {
  if (m_current.state < 0) return;
  ClipOf(m_current).Pose(mesh, m_current.time, poses);
  if (m_fadeLeft <= 0) return;

  std::vector<PartPose> before(poses.size());
  // m_previous.time no longer advances, so the old pose stands still while it fades; with 0.025
  // seconds left its share is 0.25.
  ClipOf(m_previous).Pose(mesh, m_previous.time, before);
  const float share = m_fadeLeft / kFadeSeconds;
  for (size_t i = 0; i < poses.size(); ++i) {
    // The short way round, or a figure that has spun would spin back.
    const Vec3 turn = glm::mod(before[i].angles - poses[i].angles + 180.f, 360.f) - 180.f;
    // From 350 before to 10 now the turn is -20, so at a share of 0.5 the part stands at 0.
    poses[i] = {Lerp(poses[i].offset, before[i].offset, share), poses[i].angles + turn * share,
                Lerp(poses[i].scale, before[i].scale, share)};
  }
}

void Animator::Describe(Fields& fields) {
  fields.Add("rig", m_rig);
  fields.Add("speed", m_speed);
}

void Animator::OnCreated() {
  // Describe exposes m_rig as a plain field, so a rig set that way gets its values sized and its
  // nodes bound only here.
  SetRig(m_rig);
  // It stands in its first state from the start, but only announces it once there may be listeners.
  m_current.state = m_rig ? FirstStateThatHolds() : -1;
}

void Animator::OnStarted() {
  if (!m_announced && m_current.state >= 0) Announce(m_rig->states[m_current.state].enterEvents);
}

void Animator::OnFrame() {
  if (!m_rig) return;
  if (m_parametersChanged) ChooseState();
  if (m_current.state < 0) return;

  const float elapsed = Clock::Main().DeltaTime() * m_speed;
  const float from = m_current.time;
  // Time counts in clip lengths: 0.02 seconds of a 0.5 second clip add 0.04.
  m_current.time += elapsed / ClipOf(m_current).length;
  // The absolute value lets a fade run out at a negative speed too.
  m_fadeLeft -= std::abs(elapsed);
  if (!m_nodes.empty()) PoseNodes();
  RaiseClipEvents(from, m_current.time);
}

const AnimationClip& Animator::ClipOf(const Playback& playback) const {
  return m_rig->clips[m_rig->states[playback.state].clip];
}

bool Animator::Holds(const RigState& state) const {
  // An empty list of conditions holds, which lets such a state serve as the fallback.
  return std::ranges::all_of(state.conditions, [&](const RigState::Condition& condition) {
    return m_values[condition.parameter] == condition.value;
  });
}

int Animator::FirstStateThatHolds() const {
  const auto found =
      std::ranges::find_if(m_rig->states, [&](const RigState& state) { return state.automatic && Holds(state); });
  return found == m_rig->states.end() ? -1 : static_cast<int>(found - m_rig->states.begin());
}

void Animator::ChooseState() {
  m_parametersChanged = false;
  const bool interrupted = std::exchange(m_interrupted, false);
  const int state = FirstStateThatHolds();
  if (state < 0) return;
  // One blow straight after another is a second swing; a walk that is taken up again just goes on.
  if (state != m_current.state || (interrupted && !ClipOf(m_current).loops)) Enter(state, 0);
}

void Animator::Enter(int state, float time) {
  // The exit events go out before m_current changes, so their info still describes the state being
  // left.
  if (m_announced && m_current.state >= 0) Announce(m_rig->states[m_current.state].exitEvents);
  m_previous = std::exchange(m_current, {state, time});
  m_fadeLeft = m_previous.state >= 0 ? kFadeSeconds : 0;
  m_interrupted = false;
  Announce(m_rig->states[state].enterEvents);
}

void Animator::Announce(const std::vector<StateEvent>& events) {
  m_announced = true;
  const AnimatorStateInfo info = CurrentState();
  for (const StateEvent& event : events) StateEventRaised.Emit(event, info);
}

void Animator::RaiseClipEvents(float from, float to) {
  const AnimationClip& clip = ClipOf(m_current);
  for (const AnimationClip::Cue& cue : clip.events) {
    // For a loop this is the cue's first time at or after `from`: with the cue at 0.25 and `from`
    // at 1.2 it is 1.25. The range excludes `to`, so a cue on the border of two frames is raised
    // once.
    const float due = clip.loops ? std::ceil(from - cue.at) + cue.at : cue.at;
    if (from <= due && due < to) ClipEventRaised.Emit(cue.name);
  }
}

void Animator::BindNodes() {
  for (const AnimationClip& clip : m_rig->clips) {
    for (const Track& track : clip.tracks) {
      Node* node = GetNode()->FindByName(track.part);
      if (!node || std::ranges::count(m_nodes, track.part, &BoundNode::part) > 0) continue;
      // The node's place at this moment becomes the rest pose that PoseNodes builds on.
      m_nodes.push_back({track.part, node, node->LocalPosition(), node->LocalRotation(), node->LocalScale()});
    }
  }
}

void Animator::PoseNodes() {
  const AnimationClip& clip = ClipOf(m_current);
  for (const BoundNode& bound : m_nodes) {
    if (!bound.node) continue;
    PartPose pose;
    for (const Track& track : clip.tracks) {
      if (track.part == bound.part) track.Apply(clip.Phase(m_current.time), pose);
    }
    // Each frame starts from the rest pose, so offsets do not pile up and parts without a track in
    // this clip return to rest.
    bound.node->SetLocalPosition(bound.position + pose.offset);
    bound.node->SetLocalRotation(bound.rotation * FromEuler(pose.angles));
    bound.node->SetLocalScale(bound.scale * pose.scale);
  }
}

void RegisterAnimationComponents(ComponentRegistry& registry) { registry.Add<Animator>(); }

}  // namespace emberwick::engine
