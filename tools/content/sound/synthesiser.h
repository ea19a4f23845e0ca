// Turns a list of notes into samples: a few oscillators, an envelope, a filter and a small room.
#pragma once

#include <cstdint>
#include <vector>

namespace emberwick::content {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// An overtone: a sine at `ratio` times the pitch, which dies `damping` times as fast as the note.
struct Partial {
  float ratio = 1;
  float gain = 1;
  float damping = 1;
};

// Times are seconds, frequencies hertz.
struct Instrument {
  Wave wave = Wave::Sine;
  float gain = 1;
  float attack = 0.004f;
  float decay = 0.3f;  // Until the level has all but reached `sustain`.
  float sustain = 0;
  float release = 0.08f;
  float slide = 0;  // Semitones that the pitch travels in `slideTime`.
  float slideTime = 0.1f;
  float vibrato = 0;  // Semitones.
  float detune = 0;   // Semitones between two copies of the oscillator.
  float lowPass = 0;  // 0 leaves the filter out.
  float sweep = 0;    // Octaves that `lowPass` travels in `decay`.
  float resonance = 0;
  float highPass = 0;
  std::vector<Partial> partials;
};

struct Note {
  Instrument instrument;
  float start = 0;
  float length = 0;
  float frequency = 440;
};

struct Score {
  std::vector<Note> notes;
  float loopLength = 0;  // When above 0, what rings past it wraps round to the start, so the tune loops without a seam.
  float peak = 0.5f;     // The loudest sample of the result.
  float room = 0;        // Share of reverberation.
};

// Mono samples. The same score always gives the same samples.
std::vector<int16_t> Synthesise(const Score& score, int sampleRate);

}  // namespace emberwick::content
