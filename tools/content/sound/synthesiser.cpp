/*
 * Renders each note of a score into one float buffer, adds the room, folds a loop's tail back to
 * its start, and scales the result to 16 bits. Within a note the oscillators run first, then the
 * filters, then the envelope. Oscillators and filters carry state from sample to sample, so each
 * note has its own and calls `Next` once a sample in order.
 */
#include "content/sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace emberwick::content {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kFadeExponent = -5;  // e^-5 is where a fade counts as over.
constexpr float kVibratoRate = 5.2f;
constexpr float kRoomTail = 0.9f;
constexpr int kControlPeriod = 16;  // Samples between two updates of pitch and filter.

float Ratio(float semitones) { return std::exp2(semitones / 12); }

// Keeps its phase between calls, so the pitch can change in mid-note without a click.
class Oscillator {
 public:
  // `step` is the frequency in turns a sample.
  float Next(Wave wave, float step) {
    m_phase = Wrap(m_phase + step);
    switch (wave) {
      case Wave::Sine: return std::sin(kTurn * m_phase);
      case Wave::Triangle: return 4 * std::abs(m_phase - 0.5f) - 1;
      case Wave::Square:
        // A square jumps up at phase 0 and down at 0.5, hence the second correction is shifted by
        // half a turn and subtracted.
        return (m_phase < 0.5f ? 1.f : -1.f) + Round(m_phase, step) - Round(Wrap(m_phase + 0.5f), step);
      case Wave::Saw: return 2 * m_phase - 1 - Round(m_phase, step);
      case Wave::Noise: return static_cast<float>(m_noise() % 65536) / 32768 - 1;
    }
    return 0;
  }

 private:
  static float Wrap(float phase) { return phase - std::floor(phase); }

  // Rounds off the jump at phase 0, which would otherwise alias into a harsh buzz.
  static float Round(float phase, float step) {
    // Only the samples within one step of the jump are bent. With step 0.1 and phase 0.05 this
    // gives -0.25, so a square yields 0.75 instead of 1.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
  }

  float m_phase = 0;
  // Keeps the default seed, so that noise comes out the same on every run.
  std::minstd_rand m_noise;
};

// A two-pole state-variable filter.
class LowPass {
 public:
  void Tune(float turnsPerSample, float resonance) {
    // The cap stays short of half a turn per sample, where the tangent has no bound. Retuning
    // leaves the filter's state alone, so it can be done while a note sounds.
    m_g = std::tan(kTurn / 2 * std::min(turnsPerSample, 0.45f));
    m_scale = 1 / (1 + m_g * (m_g + 1.5f * (1 - std::clamp(resonance, 0.f, 0.9f))));
  }

  float Next(float input) {
    const float band = m_scale * (m_band + m_g * (input - m_low));
    const float low = m_low + m_g * band;
    // The state moves to twice the output less the old state, the trapezoidal rule for both
    // integrators.
    m_band = 2 * band - m_band;
    m_low = 2 * low - m_low;
    return low;
  }

 private:
  float m_g = 0;
  float m_scale = 1;
  float m_band = 0;
  float m_low = 0;
};

// Multiplies the attack, the fall towards `sustain` and the release. `open` stays 1 until
// `length`, then closes; squared, it is at a quarter halfway through the release.
float Envelope(const Instrument& voice, float time, float length) {
  const float rise = std::min(time / voice.attack, 1.f);
  const float fall = std::exp(kFadeExponent * std::max(time - voice.attack, 0.f) / voice.decay);
  const float open = std::clamp(1 - (time - length) / voice.release, 0.f, 1.f);
  return rise * (voice.sustain + (1 - voice.sustain) * fall) * open * open;
}

float Frequency(const Note& note, float time) {
  const Instrument& voice = note.instrument;
  // The slide starts fast and eases out: halfway through `slideTime`, 12 semitones have covered 9.
  const float left = 1 - std::min(time / voice.slideTime, 1.f);
  // Vibrato grows to full depth over the first third of a second.
  const float wobble = voice.vibrato * std::min(time * 3, 1.f) * std::sin(kTurn * kVibratoRate * time);
  return note.frequency * Ratio(voice.slide * (1 - left * left) + wobble);
}

void AddNote(const Note& note, float rate, std::vector<float>& mix) {
  const Instrument& voice = note.instrument;
  const auto first = static_cast<size_t>(note.start * rate);
  // The release comes after the note's length, so its samples are added.
  const auto count = static_cast<size_t>((note.length + voice.release) * rate);
  mix.resize(std::max(mix.size(), first + count));

  Oscillator main;
  Oscillator twin;
  std::vector<Oscillator> overtones(voice.partials.size());
  LowPass lowPass;
  LowPass rumble;
  rumble.Tune(voice.highPass / rate, 0);
  const float twinRatio = Ratio(voice.detune);
  float step = 0;
  for (size_t i = 0; i < count; ++i) {
    const float time = static_cast<float>(i) / rate;
    // Also true for the first sample, which sets `step` and the filter before they are used.
    if (i % kControlPeriod == 0) {
      step = Frequency(note, time) / rate;
      lowPass.Tune(voice.lowPass * std::exp2(voice.sweep * std::min(time / voice.decay, 1.f)) / rate, voice.resonance);
    }
    float sample = main.Next(voice.wave, step);
    if (voice.detune != 0) sample = (sample + twin.Next(voice.wave, step * twinRatio)) / 2;
    for (size_t k = 0; k < overtones.size(); ++k) {
      const Partial& partial = voice.partials[k];
      // An overtone at or above half the sample rate would fold back as a false lower pitch.
      if (step * partial.ratio >= 0.5f) continue;
      // The envelope already applies the decay once, hence `damping - 1`: a damping of 1 adds no
      // fade of its own.
      const float fade = std::exp(kFadeExponent * (partial.damping - 1) * time / voice.decay);
      sample += partial.gain * fade * overtones[k].Next(Wave::Sine, step * partial.ratio);
    }
    if (voice.lowPass > 0) sample = lowPass.Next(sample);
    // Taking away the low-passed part leaves the highs.
    if (voice.highPass > 0) sample -= rumble.Next(sample);
    mix[first + i] += sample * Envelope(voice, time, note.length) * voice.gain;
  }
}

// Parallel damped echoes of unrelated lengths, smeared by two all-pass stages.
void AddRoom(float share, float rate, std::vector<float>& mix) {
  // Makes space for the echoes to ring out after the last note.
  mix.resize(mix.size() + static_cast<size_t>(kRoomTail * rate));
  std::vector<float> wet(mix.size());
  for (const float seconds : {0.0313f, 0.0379f, 0.0431f, 0.0487f}) {
    std::vector<float> line(static_cast<size_t>(seconds * rate));
    // Chosen so that each line, whatever its length, has faded to e^-5 after `kRoomTail` seconds.
    const float feedback = std::exp(kFadeExponent * seconds / kRoomTail);
    float damped = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
      // The slot still holds what was stored one line length ago; it is read here and overwritten
      // below.
      float& echo = line[i % line.size()];
      wet[i] += echo / 4;
      // A one-pole low-pass, so echoes grow duller with each trip.
      damped += 0.45f * (echo - damped);
      echo = mix[i] + damped * feedback;
    }
  }
  for (const float seconds : {0.0071f, 0.0023f}) {
    std::vector<float> line(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < wet.size(); ++i) {
      float& echo = line[i % line.size()];
      const float stored = wet[i] + 0.6f * echo;
      wet[i] = echo - 0.6f * stored;
      echo = stored;
    }
  }
  for (size_t i = 0; i < mix.size(); ++i) mix[i] += share * wet[i];
}

void WrapRound(size_t length, std::vector<float>& mix) {
  // The tail may be longer than the loop: with length 4 and 10 samples, 4 to 9 land on 0, 1, 2, 3,
  // 0, 1. `length` must not be 0.
  for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  mix.resize(length);
}

}  // namespace

std::vector<int16_t> Synthesise(const Score& score, int sampleRate) {
  const auto rate = static_cast<float>(sampleRate);
  std::vector<float> mix;
  for (const Note& note : score.notes) AddNote(note, rate, mix);
  if (score.room > 0) AddRoom(score.room, rate, mix);
  // Comes after the room so that its echoes wrap too. A loop is not trimmed below, as that would
  // shorten it.
  const auto loopSamples = static_cast<size_t>(score.loopLength * rate);
  if (loopSamples > 0) WrapRound(loopSamples, mix);

  // Starts above zero so that silence does not divide by zero.
  float loudest = 1e-6f;
  for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
  // A sound holds a channel until its last sample, so cut what cannot be heard.
  while (loopSamples == 0 && !mix.empty() && std::abs(mix.back()) < loudest / 500) mix.pop_back();

  std::vector<int16_t> samples;
  samples.reserve(mix.size());
  // Brings the loudest sample to `peak`, which is at most 1, so every product fits 16 bits.
  const float scale = std::clamp(score.peak, 0.f, 1.f) * 32767 / loudest;
  for (const float sample : mix) samples.push_back(static_cast<int16_t>(std::lround(sample * scale)));
  return samples;
}

}  // namespace emberwick::content
