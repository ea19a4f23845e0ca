// A sound, kept as a WAV file of 16-bit mono samples.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace emberwick::engine {

class AudioClip {
 public:
  static constexpr std::string_view kKind = "sound";
  static constexpr int kSampleRate = 32000;

  static AssetPtr<AudioClip> Decode(AssetFile& file);
  // The file that Decode reads.
  static std::string Encode(std::span<const int16_t> samples);

  // Throws std::runtime_error for bytes that Encode did not write.
  explicit AudioClip(std::string wav);

  // In seconds.
  double Length() const;
  std::vector<int16_t> Samples() const;
  const std::string& Wav() const { return m_wav; }

 private:
  std::string m_wav;
};

}  // namespace emberwick::engine
