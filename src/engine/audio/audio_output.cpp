/*
 * Plays clips on the channels of SDL's mixer. Open starts the device and sizes m_channels, which
 * stays empty while there is no sound. Start claims an idle channel and stamps it with a new voice
 * number, by which SetVolume, SetPaused and Stop find it again. Once the channel is reused the old
 * number matches nothing, so a late call cannot disturb the newer sound.
 */
#include "engine/audio/audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/alsa_probe.h"
#include "engine/base/clock.h"
#include "engine/base/console.h"
#include "engine/base/shared_library.h"
#include "engine/scene/world.h"

namespace emberwick::engine {
namespace {

// The mixer, opened with the sound device rather than with the program: most of what it links serves no start.
struct Mixer : LibraryTable<Mixer> {
  SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
  EMBERWICK_LIBRARY_FUNCTION(openAudioDevice, Mix_OpenAudioDevice);
  EMBERWICK_LIBRARY_FUNCTION(closeAudio, Mix_CloseAudio);
  EMBERWICK_LIBRARY_FUNCTION(allocateChannels, Mix_AllocateChannels);
  EMBERWICK_LIBRARY_FUNCTION(loadWav, Mix_LoadWAV_RW);
  EMBERWICK_LIBRARY_FUNCTION(freeChunk, Mix_FreeChunk);
  EMBERWICK_LIBRARY_FUNCTION(playChannel, Mix_PlayChannel);
  EMBERWICK_LIBRARY_FUNCTION(haltChannel, Mix_HaltChannel);
  EMBERWICK_LIBRARY_FUNCTION(volume, Mix_Volume);
  EMBERWICK_LIBRARY_FUNCTION(pause, Mix_Pause);
  EMBERWICK_LIBRARY_FUNCTION(resume, Mix_Resume);
  EMBERWICK_LIBRARY_FUNCTION(playing, Mix_Playing);
};

const Mixer& Mix() { return Mixer::Get(); }

constexpr int kChannelCount = 24;
// Kept free of one-shot sounds, so that a busy battle cannot crowd out its own music.
constexpr int kLoopChannels = 2;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;

// SDL's mixer takes a negative volume as a mere query, so the value is clamped first. Half volume
// becomes 64 of 128.
int MixVolume(float volume) { return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME); }

}  // namespace

AudioOutput& AudioOutput::Instance() { return World::Current().Service<AudioOutput>(); }

AudioOutput::~AudioOutput() {
  if (m_channels.empty()) return;
  // Playback halts before the chunks it reads are freed, and the chunks go before the mixer
  // closes.
  Mix().haltChannel(-1);
  for (const auto& [clip, chunk] : m_chunks) Mix().freeChunk(chunk);
  Mix().closeAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::Open() {
  if (!m_channels.empty()) return true;
  if (!Mix().library.IsOpen()) {
    console::Log("no sound: " + Mix().library.Error());
    return false;
  }
  // Lives until the function returns, so it spans both the subsystem's start and the device's
  // opening.
  const AlsaProbe probe;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No change of format is allowed: the stream is converted as it plays, and no clip stalls a frame to be resampled.
  if (Mix().openAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) != 0) {
    // SDL counts subsystem starts, so the one above is paired with a quit here, or in the
    // destructor after success.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Sized by what the mixer reports it allocated, so each index here is a channel it has.
  m_channels.resize(Mix().allocateChannels(kChannelCount));
  return true;
}

AudioOutput::Voice AudioOutput::Start(const AssetPtr<AudioClip>& clip, float volume, bool loop) {
  const int64_t frame = Clock::Main().FrameCount();
  const auto isTwin = [&](const Channel& other) { return other.clip == clip.get() && other.startFrame == frame; };
  const int channel = FreeChannel(loop);
  // While closed there are no channels, so FreeChannel gives -1 and Start ends before it touches
  // the mixer.
  if (channel < 0 || std::ranges::any_of(m_channels, isTwin)) return 0;
  Mix_Chunk* chunk = ChunkOf(clip);
  // Set before playing, so the sound does not begin at the volume its channel had last.
  Mix().volume(channel, MixVolume(volume));
  if (!chunk || Mix().playChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
  // The counter is raised before use, so the first voice is 1 and 0 stays free to mean none.
  m_channels[channel] = {++m_lastVoice, clip.get(), frame};
  return m_lastVoice;
}

void AudioOutput::SetVolume(Voice voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix().volume(channel, MixVolume(volume));
}

void AudioOutput::SetPaused(Voice voice, bool paused) {
  if (const int channel = ChannelOf(voice); channel >= 0) paused ? Mix().pause(channel) : Mix().resume(channel);
}

void AudioOutput::Stop(Voice voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix().haltChannel(channel);
  // Clearing the entry retires the voice, and also lets the same clip start again within this
  // frame.
  m_channels[channel] = {};
}

int AudioOutput::PlayingCount() const { return m_channels.empty() ? 0 : Mix().playing(-1); }

int AudioOutput::ChannelOf(Voice voice) const {
  const auto found = std::ranges::find(m_channels, voice, &Channel::voice);
  // Channels without a voice hold 0, so a search for 0 could find one and has to be turned down.
  return voice == 0 || found == m_channels.end() ? -1 : static_cast<int>(found - m_channels.begin());
}

int AudioOutput::FreeChannel(bool loop) const {
  // One-shots begin at channel 2, while loops may take any. A paused channel still counts as
  // playing to the mixer, so it is not given away.
  for (int channel = loop ? 0 : kLoopChannels; channel < std::ssize(m_channels); ++channel) {
    if (!Mix().playing(channel)) return channel;
  }
  return -1;
}

Mix_Chunk* AudioOutput::ChunkOf(const AssetPtr<AudioClip>& clip) {
  // The key shares ownership of the clip, so its address, which Start compares, cannot pass to
  // another clip. A failed load leaves null here and is tried again next time.
  Mix_Chunk*& chunk = m_chunks[clip];
  if (!chunk) chunk = Mix().loadWav(SDL_RWFromConstMem(clip->Wav().data(), static_cast<int>(clip->Wav().size())), 1);
  return chunk;
}

}  // namespace emberwick::engine
