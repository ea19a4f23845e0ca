#include "engine/audio/audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/alsa_probe.h"
#include "engine/base/clock.h"
#include "engine/scene/world.h"

namespace emberwick::engine {
namespace {

constexpr int kChannelCount = 24;
// Kept free of one-shot sounds, so that a busy battle cannot crowd out its own music.
constexpr int kLoopChannels = 2;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;

int MixVolume(float volume) { return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME); }

}  // namespace

AudioOutput& AudioOutput::Instance() { return World::Current().Service<AudioOutput>(); }

AudioOutput::~AudioOutput() {
  if (m_channels.empty()) return;
  Mix_HaltChannel(-1);
  for (const auto& [clip, chunk] : m_chunks) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::Open() {
  if (!m_channels.empty()) return true;
  const AlsaProbe probe;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No change of format is allowed: the stream is converted as it plays, and no clip stalls a frame to be resampled.
  if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  m_channels.resize(Mix_AllocateChannels(kChannelCount));
  return true;
}

AudioOutput::Voice AudioOutput::Start(const AssetPtr<AudioClip>& clip, float volume, bool loop) {
  const int64_t frame = Clock::Main().FrameCount();
  const auto isTwin = [&](const Channel& other) { return other.clip == clip.get() && other.startFrame == frame; };
  const int channel = FreeChannel(loop);
  if (channel < 0 || std::ranges::any_of(m_channels, isTwin)) return 0;
  Mix_Chunk* chunk = ChunkOf(clip);
  Mix_Volume(channel, MixVolume(volume));
  if (!chunk || Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
  m_channels[channel] = {++m_lastVoice, clip.get(), frame};
  return m_lastVoice;
}

void AudioOutput::SetVolume(Voice voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void AudioOutput::SetPaused(Voice voice, bool paused) {
  if (const int channel = ChannelOf(voice); channel >= 0) paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void AudioOutput::Stop(Voice voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  m_channels[channel] = {};
}

int AudioOutput::PlayingCount() const { return m_channels.empty() ? 0 : Mix_Playing(-1); }

int AudioOutput::ChannelOf(Voice voice) const {
  const auto found = std::ranges::find(m_channels, voice, &Channel::voice);
  return voice == 0 || found == m_channels.end() ? -1 : static_cast<int>(found - m_channels.begin());
}

int AudioOutput::FreeChannel(bool loop) const {
  for (int channel = loop ? 0 : kLoopChannels; channel < std::ssize(m_channels); ++channel) {
    if (!Mix_Playing(channel)) return channel;
  }
  return -1;
}

Mix_Chunk* AudioOutput::ChunkOf(const AssetPtr<AudioClip>& clip) {
  Mix_Chunk*& chunk = m_chunks[clip];
  if (!chunk) chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(clip->Wav().data(), static_cast<int>(clip->Wav().size())), 1);
  return chunk;
}

}  // namespace emberwick::engine
