// What figures of one build share: clips that move named parts, and the states that choose between the clips.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/outline.h"
#include "engine/render/meshes/mesh.h"

namespace emberwick::engine {

enum class Channel : uint8_t { X, Y, Z, Pitch, Yaw, Roll, Scale, Squash };

// One value of one part over the length of a clip.
struct Track {
  struct Key {
    float at;  // 0 at the clip's start, 1 at its end.
    float value;
  };

  float Sample(float at) const;
  void Apply(float at, PartPose& pose) const;

  std::string part;
  Channel channel = Channel::X;
  bool linear = false;  // Otherwise it eases from key to key.
  std::vector<Key> keys;
};

struct AnimationClip {
  struct Cue {
    float at;
    std::string name;
  };

  // Where the clip stands, from 0 to 1, after playing for `time` of its lengths.
  float Phase(float time) const;
  // Moves the parts that the mesh has; tracks of other parts are passed over.
  void Pose(const Mesh& mesh, float time, std::span<PartPose> poses) const;

  std::string name;
  float length = 1;  // Seconds.
  bool loops = false;
  std::vector<Track> tracks;
  std::vector<Cue> events;
};

// An event that a state announces when it is entered or left.
struct StateEvent {
  std::string name;
  std::string parameter;
};

struct RigState {
  struct Condition {
    int parameter;
    int value;  // Flags are 0 or 1.
  };

  std::string name;
  int clip = 0;
  bool automatic = false;  // Otherwise only Animator::Play starts it.
  std::vector<Condition> conditions;
  std::vector<StateEvent> enterEvents;
  std::vector<StateEvent> exitEvents;
};

struct Rig {
  static constexpr std::string_view kKind = "rig";
  static AssetPtr<Rig> Decode(AssetFile& file);

  // Adds the lines of a rig file; a clip or state replaces the one of its name. Throws ContentError.
  void Read(const Outline& file);

  // Each gives an index, or -1.
  int FindParameter(std::string_view name) const;
  int FindClip(std::string_view name) const;
  int FindState(std::string_view name) const;

  std::vector<std::string> parameters;
  std::vector<AnimationClip> clips;
  // The first automatic state whose conditions all hold is the one that plays.
  std::vector<RigState> states;
};

using RigPtr = std::shared_ptr<const Rig>;

}  // namespace emberwick::engine
