// Keeps the sound library's own messages off stderr while the sound device is being opened.
#pragma once

namespace emberwick::engine {

// On a machine without a sound card, opening the default device makes ALSA write a page of configuration errors,
// although no sound device is no error. For the life of a probe its messages are kept; afterwards ALSA's own handler
// is back, and what was kept goes to stderr after all when the machine has a card, since then it tells of a fault.
class AlsaProbe {
 public:
  AlsaProbe();
  ~AlsaProbe();
  AlsaProbe(const AlsaProbe&) = delete;
  AlsaProbe& operator=(const AlsaProbe&) = delete;

  static bool HasSoundCard();
};

}  // namespace emberwick::engine
