/*
 * Reads rig files into parameters, clips and states, and samples the clips' tracks into part
 * poses. Decode first copies a base rig if the file extends one, then Read adds to it in two
 * passes, parameters and clips before states, because states refer to both by index. Those indices
 * stay valid since parameters are only appended and clips are replaced in place. At the end,
 * states without conditions move behind the others, as the first match wins.
 */
#include "engine/animation/rig.h"

#include <algorithm>

#include "engine/assets/asset_catalogue.h"

namespace emberwick::engine {

EnumNames<Channel> NamesOf(Channel) {
  return {{"x", Channel::X},     {"y", Channel::Y},       {"z", Channel::Z},         {"pitch", Channel::Pitch},
          {"yaw", Channel::Yaw}, {"roll", Channel::Roll}, {"scale", Channel::Scale}, {"squash", Channel::Squash}};
}

namespace {

template <class List, class Name>
int IndexOf(const List& list, std::string_view name, Name nameOf) {
  const auto found = std::ranges::find(list, name, nameOf);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class Item>
void AddOrReplace(std::vector<Item>& list, Item item) {
  // A replacement keeps its place in the list, so clip indices that inherited states already hold
  // lead to the new clip.
  const int index = IndexOf(list, item.name, &Item::name);
  (index < 0 ? list.emplace_back() : list[index]) = std::move(item);
}

// "armR pitch 0 -40 0" spaces its keys evenly; "armR pitch 0:0 0.3:-40 1:0" says when each is.
Track ReadTrack(const Outline& line) {
  line.AllowOnly({});
  Track track{std::string(line.Word(0)), line.WordAs<Channel>(1), line.HasWord("linear")};
  std::vector<std::string> words = line.Words();
  std::erase(words, "linear");
  if (words.size() < 3) line.Fail("a track needs a value");
  for (size_t i = 2; i < words.size(); ++i) {
    const std::vector<std::string> halves = Split(words[i], ':');
    // Three bare values land at 0, 0.5 and 1. A single one lands at 0, where the lower bound of 1
    // avoids a division by zero.
    const float even = static_cast<float>(i - 2) / static_cast<float>(std::max<size_t>(words.size() - 3, 1));
    const auto at = halves.size() == 2 ? ParseNumber<float>(halves[0]) : even;
    const auto value = ParseNumber<float>(halves.size() == 2 ? halves[1] : words[i]);
    if (!at || !value) line.Fail("\"" + words[i] + "\" is not a value or a time:value");
    // Sample divides by the gap between neighbouring keys, so equal times must not get through.
    if (!track.keys.empty() && *at <= track.keys.back().at) line.Fail("the times of a track must rise");
    track.keys.push_back({*at, *value});
  }
  return track;
}

AnimationClip ReadClip(const Outline& block) {
  block.AllowOnly({});
  AnimationClip clip{std::string(block.Word(1)), block.WordAs<float>(2), block.HasWord("loop")};
  // Animator divides elapsed time by this length.
  if (clip.length <= 0) block.Fail("a clip must last some time");
  for (const Outline& line : block.children) {
    if (line.Word(0) == "event") {
      clip.events.push_back({line.WordAs<float>(1), std::string(line.Word(2))});
    } else {
      clip.tracks.push_back(ReadTrack(line));
    }
  }
  return clip;
}

// "state skill when skill skillType=1", "state idle always", or "state cheer" for one that is only played by name.
RigState ReadState(const Outline& block, const Rig& rig) {
  RigState state{std::string(block.Word(1))};
  // Without a clip= entry the state plays the clip of its own name.
  std::string clip = state.name;
  for (size_t i = 2; i < block.tokens.size(); ++i) {
    const auto& [key, value, quoted] = block.tokens[i];
    if (key == "clip") {
      clip = value;
    } else if (key.empty() && (value == "when" || value == "always")) {
      state.automatic = true;
    } else {
      // A bare word asks for 1 and key=value for that integer: "skill skillType=2" needs skill at
      // 1 and skillType at 2.
      const std::string& name = key.empty() ? value : key;
      if (rig.FindParameter(name) < 0) block.Fail("there is no parameter \"" + name + "\"");
      state.conditions.push_back({rig.FindParameter(name), key.empty() ? 1 : block.Get<int>(key)});
    }
  }
  state.clip = rig.FindClip(clip);
  if (state.clip < 0) block.Fail("there is no clip \"" + clip + "\"");
  for (const Outline& line : block.children) {
    if (line.Word(0) != "enter" && line.Word(0) != "exit") line.Fail("expected enter or exit");
    auto& events = line.Word(0) == "enter" ? state.enterEvents : state.exitEvents;
    events.push_back({std::string(line.Word(1)), std::string(line.Word(2))});
  }
  return state;
}

}  // namespace

float Track::Sample(float at) const {
  // `next` is the first key later than `at`; ahead of the first key and past the last, the nearest
  // value holds. The keys must not be empty, which ReadTrack ensures.
  const auto next = std::ranges::upper_bound(keys, at, {}, &Key::at);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  const float t = (at - last.at) / (next->at - last.at);
  // Between keys 0:0 and 0.5:-40, a time of 0.125 gives t = 0.25, which eases to 0.15625 and a
  // value of -6.25; linear gives -10.
  return Lerp(last.value, next->value, linear ? t : t * t * (3 - 2 * t));
}

// Adds to or multiplies what the pose already has, so several tracks can work on one part.
void Track::Apply(float at, PartPose& pose) const {
  const float value = Sample(at);
  switch (channel) {
    case Channel::X: pose.offset.x += value; break;
    case Channel::Y: pose.offset.y += value; break;
    case Channel::Z: pose.offset.z += value; break;
    case Channel::Pitch: pose.angles.x += value; break;
    case Channel::Yaw: pose.angles.y += value; break;
    case Channel::Roll: pose.angles.z += value; break;
    case Channel::Scale: pose.scale *= value; break;
    // A value of 0.2 scales y to 0.8 and x and z to 1.1.
    case Channel::Squash: pose.scale *= Vec3(1 + value / 2, 1 - value, 1 + value / 2); break;
  }
}

// After 2.25 lengths a loop stands at 0.25, while other clips hold their end at 1.
float AnimationClip::Phase(float time) const { return loops ? time - std::floor(time) : Clamp01(time); }

void AnimationClip::Pose(const Mesh& mesh, float time, std::span<PartPose> poses) const {
  const float at = Phase(time);
  for (const Track& track : tracks) {
    if (const int part = mesh.FindPart(track.part); part >= 0) track.Apply(at, poses[part]);
  }
}

AssetPtr<Rig> Rig::Decode(AssetFile& file) {
  const Outline source = Outline::Parse(file.bytes);
  auto rig = std::make_shared<Rig>();
  // A base is taken only from the first line; *rig becomes a copy, so the base itself stays as it
  // was.
  if (!source.children.empty() && source.children.front().Word(0) == "extends") {
    *rig = *file.catalogue.Require<Rig>(source.children.front().Word(1));
  }
  rig->Read(source);
  return rig;
}

void Rig::Read(const Outline& file) {
  for (const Outline& line : file.children) {
    const std::string_view kind = line.Word(0);
    if (kind == "parameters") {
      const std::vector<std::string> words = line.Words();
      parameters.insert(parameters.end(), words.begin() + 1, words.end());
    } else if (kind == "clip") {
      AddOrReplace(clips, ReadClip(line));
    } else if (kind != "state" && kind != "extends") {
      line.Fail("expected extends, parameters, clip or state");
    }
  }
  // Thanks to this second pass a state may stand above the clip or parameter it names.
  for (const Outline& line : file.children) {
    if (line.Word(0) == "state") AddOrReplace(states, ReadState(line, *this));
  }
  // A state added to another rig must still come before the one that always holds.
  std::stable_partition(states.begin(), states.end(), [](const RigState& state) { return !state.conditions.empty(); });
}

int Rig::FindParameter(std::string_view name) const { return IndexOf(parameters, name, std::identity{}); }
int Rig::FindClip(std::string_view name) const { return IndexOf(clips, name, &AnimationClip::name); }
int Rig::FindState(std::string_view name) const { return IndexOf(states, name, &RigState::name); }

}  // namespace emberwick::engine
