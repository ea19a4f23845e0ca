// A tree of groups that sounds play through, written as nested lines of `group Music volume=0.6`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/outline.h"

namespace emberwick::engine {

struct AudioMixerGroup {
  std::string path;  // Such as "Master/Music".
  float volume = 1;  // With the volumes of the groups above it multiplied in.
};

class AudioMixer {
 public:
  static constexpr std::string_view kKind = "mixer";
  static AssetPtr<AudioMixer> Decode(AssetFile& file) { return std::make_shared<AudioMixer>(file.bytes); }

  // Throws ContentError.
  explicit AudioMixer(std::string_view text);

  // The groups whose path begins so, each before those beneath it.
  std::vector<AudioMixerGroup> FindMatchingGroups(std::string_view path) const;

 private:
  void AddGroups(const Outline& parent, const std::string& prefix, float volume);

  std::vector<AudioMixerGroup> m_groups;
};

}  // namespace emberwick::engine
