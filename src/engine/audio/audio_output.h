// The loudspeaker. Until it is opened, and where there is none, everything plays in silence.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/object.h"

struct Mix_Chunk;

namespace emberwick::engine {

class AudioOutput : public Object {
 public:
  // Names one playing of a clip. 0 is none; a voice that has ended is ignored.
  using Voice = uint64_t;

  // The current world's.
  static AudioOutput& Instance();
  ~AudioOutput() override;

  // False when there is no sound device, which is not an error.
  bool Open();

  // None when closed, when every channel is busy, or when the clip was already started in this frame: twenty hits at
  // once would only add up to one very loud one.
  Voice Start(const AssetPtr<AudioClip>& clip, float volume, bool loop);
  void SetVolume(Voice voice, float volume);
  void SetPaused(Voice voice, bool paused);
  void Stop(Voice voice);
  int PlayingCount() const;

 private:
  struct Channel {
    Voice voice = 0;
    const AudioClip* clip = nullptr;
    int64_t startFrame = 0;
  };

  // -1 when there is none.
  int ChannelOf(Voice voice) const;
  int FreeChannel(bool loop) const;
  Mix_Chunk* ChunkOf(const AssetPtr<AudioClip>& clip);

  std::vector<Channel> m_channels;  // Empty while closed.
  std::map<AssetPtr<AudioClip>, Mix_Chunk*> m_chunks;
  Voice m_lastVoice = 0;
};

}  // namespace emberwick::engine
