/*
 * Draws a sound column by column, each showing the range between its lowest and highest sample
 * over a background of paper or second mark.
 */
#include "content/sound/waveform.h"

#include <algorithm>
#include <array>

namespace emberwick::content {
namespace {

using Ink = std::array<uint8_t, 4>;

constexpr int kWidth = 900;
constexpr int kHeight = 256;
constexpr Ink kPaper{0x26, 0x2C, 0x45, 0xFF};
constexpr Ink kSecondMark{0x56, 0x62, 0x8C, 0xFF};
constexpr Ink kWave{0xFF, 0xB3, 0x47, 0xFF};

// 32767 lands on row 0, 0 on 127 and -32768 on 255, so no sample leaves the picture.
int RowOf(int16_t sample) { return (INT16_MAX - sample) * kHeight / (UINT16_MAX + 1); }

void Stroke(engine::Bitmap& picture, int x, int top, int bottom, const Ink& ink) {
  for (int y = top; y <= bottom; ++y) std::ranges::copy(ink, picture.At(x, y));
}

}  // namespace

engine::Bitmap DrawWaveform(std::span<const int16_t> samples, int sampleRate) {
  engine::Bitmap picture(kWidth, kHeight);
  for (int x = 0; x < kWidth; ++x) {
    // Each column begins where the last one ended, so no sample is skipped.
    const size_t begin = samples.size() * x / kWidth;
    const size_t end = samples.size() * (x + 1) / kWidth;
    const bool passesASecond = begin / sampleRate != end / sampleRate;
    Stroke(picture, x, 0, kHeight - 1, passesASecond ? kSecondMark : kPaper);
    // With fewer than 900 samples some columns have none, and `minmax` needs at least one.
    if (begin == end) continue;
    const auto [lowest, highest] = std::ranges::minmax(samples.subspan(begin, end - begin));
    Stroke(picture, x, RowOf(highest), RowOf(lowest), kWave);
  }
  return picture;
}

}  // namespace emberwick::content
