/*
 * Keeps play, pause and stop as a state and two clock values, and passes each change on to
 * AudioOutput under one voice. If the output gives no voice, the timing runs on the same.
 */
#include "engine/audio/audio_source.h"

#include "engine/base/clock.h"

namespace emberwick::engine {

void AudioSource::SetClip(AssetPtr<AudioClip> clip) {
  // Stopping first also means a null clip is never measured by IsPlaying.
  Stop();
  m_clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
  // Asked before m_loop changes, since a one-shot past its end would count as playing once it
  // loops.
  const bool restart = loop != m_loop && IsPlaying();
  m_loop = loop;
  if (restart) Play();
}

void AudioSource::SetVolume(float volume) {
  m_volume = volume;
  if (m_voice) AudioOutput::Instance().SetVolume(m_voice, HeardVolume());
}

void AudioSource::SetGroup(std::optional<AudioMixerGroup> group) {
  m_group = std::move(group);
  SetVolume(m_volume);
}

void AudioSource::Play() {
  if (!m_clip || !IsActiveAndEnabled()) return;
  if (m_state == State::Paused) {
    AudioOutput::Instance().SetPaused(m_voice, false);
  } else {
    Stop();
    m_voice = AudioOutput::Instance().Start(m_clip, HeardVolume(), m_loop);
  }
  m_state = State::Playing;
  m_resumedAt = Clock::Main().RealTime();
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  // Time adds the running stretch only in the Playing state, so it is read before the state
  // changes.
  m_timePlayed = Time();
  m_state = State::Paused;
  AudioOutput::Instance().SetPaused(m_voice, true);
}

void AudioSource::Stop() {
  if (m_voice) AudioOutput::Instance().Stop(std::exchange(m_voice, 0));
  m_state = State::Stopped;
  m_timePlayed = 0;
}

bool AudioSource::IsPlaying() const { return m_state == State::Playing && (m_loop || Time() < m_clip->Length()); }

double AudioSource::Time() const {
  return m_timePlayed + (m_state == State::Playing ? Clock::Main().RealTime() - m_resumedAt : 0);
}

}  // namespace emberwick::engine
