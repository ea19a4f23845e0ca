/*
 * Flattens the nested outline into one list, parents first, so that finding groups is a plain scan
 * over full paths.
 */
#include "engine/audio/audio_mixer.h"

namespace emberwick::engine {

AudioMixer::AudioMixer(std::string_view text) { AddGroups(Outline::Parse(text), "", 1); }

void AudioMixer::AddGroups(const Outline& parent, const std::string& prefix, float volume) {
  for (const Outline& line : parent.children) {
    if (line.Word(0) != "group" || line.Word(1).empty()) line.Fail("expected \"group NAME\"");
    line.AllowOnly({"volume"});
    // With "Master" at 0.5, a "Music" at 0.6 beneath it becomes "Master/Music" at 0.3.
    const AudioMixerGroup group{prefix + std::string(line.Word(1)), volume * line.Get("volume", 1.f)};
    m_groups.push_back(group);
    AddGroups(line, group.path + "/", group.volume);
  }
}

std::vector<AudioMixerGroup> AudioMixer::FindMatchingGroups(std::string_view path) const {
  std::vector<AudioMixerGroup> matches = m_groups;
  // Compares text, not whole names: "Master/Mu" finds "Master/Music" too, and an empty path finds
  // every group.
  std::erase_if(matches, [&](const AudioMixerGroup& group) { return !group.path.starts_with(path); });
  return matches;
}

}  // namespace emberwick::engine
