// Plays a rig's clips on a figure, steered by named parameters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/base/signal.h"
#include "engine/render/meshes/mesh_renderer.h"

namespace emberwick::engine {

class ComponentRegistry;

struct AnimatorStateInfo {
  std::string_view name;     // Empty while no state plays.
  float normalizedTime = 1;  // Clip lengths played so far; it goes on rising past 1.
  float length = 0;
  float speed = 1;
  bool loop = false;
};

// Moves the parts of the mesh on its own node or, where there is none, the nodes beneath it that its tracks name.
// For a mesh a frame only advances a clock: the pose is worked out when it is drawn. Disabled, it holds still.
// Nothing derives from it, so that an effect that looks for its animators tells them by type alone.
class Animator final : public PoseSource {
 public:
  const RigPtr& GetRig() const { return m_rig; }
  void SetRig(RigPtr rig);

  // A parameter that the rig does not declare is ignored, and reads as 0. Changes take effect in the next frame.
  bool HasParameter(std::string_view name) const;
  void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
  void SetInteger(std::string_view name, int value) { SetIntegerAt(m_rig ? m_rig->FindParameter(name) : -1, value); }
  int GetInteger(std::string_view name) const;
  // SetInteger of the rig's parameter at that index, as Rig::FindParameter gives it; one out of range is ignored.
  void SetIntegerAt(int index, int value);
  // Values such as a walk's speed, kept for whoever reads them; the states' conditions test only flags and integers.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  float Speed() const { return m_speed; }
  void SetSpeed(float speed) { m_speed = speed; }

  // Starts a state at once; it lasts until a parameter changes. False when the rig has no such state.
  bool Play(std::string_view state, float normalizedTime = 0);
  // Starts the current state again.
  void Replay();
  AnimatorStateInfo CurrentState() const;
  // In seconds; 0 when the rig has no such clip.
  float ClipLength(std::string_view clip) const;

  // The enter and exit events of states, in the order the rig lists them.
  Signal<const StateEvent&, const AnimatorStateInfo&> StateEventRaised;
  // An event of the playing clip, by name.
  Signal<const std::string&> ClipEventRaised;

  void Pose(const Mesh& mesh, std::span<PartPose> poses) const override;
  void Describe(Fields& fields) override;

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  struct Playback {
    int state = -1;
    float time = 0;  // In clip lengths.
  };
  struct BoundNode {
    std::string part;
    Handle<Node> node;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };

  void OnFrame() override;
  const AnimationClip& ClipOf(const Playback& playback) const;
  bool Holds(const RigState& state) const;
  int FirstStateThatHolds() const;
  void ChooseState();
  void Announce(const std::vector<StateEvent>& events);
  void Enter(int state, float time);
  void RaiseClipEvents(float from, float to);
  void BindNodes();
  void PoseNodes();

  RigPtr m_rig;
  std::vector<int> m_values;
  std::vector<std::pair<std::string, float>> m_floats;
  Playback m_current;
  Playback m_previous;
  float m_fadeLeft = 0;  // Seconds in which the previous state still shows.
  float m_speed = 1;
  bool m_announced = false;
  bool m_parametersChanged = true;
  bool m_interrupted = false;  // The current state's conditions lapsed, if only between two frames.
  std::vector<BoundNode> m_nodes;
};

void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace emberwick::engine
