/*
 * Puts a 44-byte WAV header before the samples and accepts back only that exact form. The
 * constructor builds the header that fits the size at hand and compares it with the bytes; Samples
 * and Length rely on that check and skip the header unread.
 */
#include "engine/audio/audio_clip.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace emberwick::engine {
namespace {

static_assert(std::endian::native == std::endian::little, "samples are copied as they lie in memory");

constexpr size_t kHeaderSize = 44;
constexpr uint32_t kSampleSize = sizeof(int16_t);

std::string Header(uint32_t dataSize) {
  std::string header;
  // Appends the lowest bytes of the value, which come first only in little-endian memory.
  const auto number = [&header](uint32_t value, size_t size) { header.append(reinterpret_cast<char*>(&value), size); };
  header += "RIFF";
  // The RIFF size omits its own first 8 bytes: 100 samples take 200 bytes, which gives 236.
  number(kHeaderSize - 8 + dataSize, 4);
  header += "WAVEfmt ";
  number(16, 4);  // The length of the format block.
  number(1, 2);   // Plain samples.
  number(1, 2);   // One channel.
  number(AudioClip::kSampleRate, 4);
  number(AudioClip::kSampleRate * kSampleSize, 4);
  number(kSampleSize, 2);
  number(kSampleSize * 8, 2);
  header += "data";
  number(dataSize, 4);
  return header;
}

}  // namespace

AssetPtr<AudioClip> AudioClip::Decode(AssetFile& file) { return std::make_shared<AudioClip>(std::move(file.bytes)); }

std::string AudioClip::Encode(std::span<const int16_t> samples) {
  return Header(samples.size_bytes()).append(reinterpret_cast<const char*>(samples.data()), samples.size_bytes());
}

AudioClip::AudioClip(std::string wav) : m_wav(std::move(wav)) {
  // The size is tested first, since the subtraction would wrap around for shorter input.
  if (m_wav.size() < kHeaderSize || !m_wav.starts_with(Header(m_wav.size() - kHeaderSize))) {
    throw std::runtime_error("not a sound");
  }
}

std::vector<int16_t> AudioClip::Samples() const {
  std::vector<int16_t> samples((m_wav.size() - kHeaderSize) / kSampleSize);
  if (!samples.empty()) std::memcpy(samples.data(), m_wav.data() + kHeaderSize, samples.size() * kSampleSize);
  return samples;
}

// For example, 64000 bytes after the header are 32000 samples, or one second.
double AudioClip::Length() const { return static_cast<double>(m_wav.size() - kHeaderSize) / kSampleSize / kSampleRate; }

}  // namespace emberwick::engine
