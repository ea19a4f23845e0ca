// Plays one clip at a time.
#pragma once

#include <optional>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace emberwick::engine {

// Whether it plays follows from the clock and not from the device, so a sound ends on time even when nobody hears it.
// Deactivating its node stops it.
class AudioSource : public Component {
 public:
  // How the volume falls with the distance from the listener. Sounds are flat for now: they have no place.
  struct Range {
    float minDistance = 1;
    float maxDistance = 500;
    bool linear = false;
  };

  const AssetPtr<AudioClip>& Clip() const { return m_clip; }
  // Stops what was playing.
  void SetClip(AssetPtr<AudioClip> clip);
  bool Loops() const { return m_loop; }
  // A change starts a playing clip again.
  void SetLoop(bool loop);
  float Volume() const { return m_volume; }
  void SetVolume(float volume);
  const std::optional<AudioMixerGroup>& Group() const { return m_group; }
  void SetGroup(std::optional<AudioMixerGroup> group);
  Range& Distances() { return m_range; }

  // From the start, or from where it was paused.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const;
  // Seconds since the start.
  double Time() const;

 protected:
  void OnDisabled() override { Stop(); }

 private:
  enum class State { Stopped, Playing, Paused };

  float HeardVolume() const { return m_volume * (m_group ? m_group->volume : 1); }

  AssetPtr<AudioClip> m_clip;
  std::optional<AudioMixerGroup> m_group;
  Range m_range;
  float m_volume = 1;
  bool m_loop = false;
  State m_state = State::Stopped;
  double m_resumedAt = 0;
  double m_timePlayed = 0;  // Before it was last resumed.
  AudioOutput::Voice m_voice = 0;
};

}  // namespace emberwick::engine
