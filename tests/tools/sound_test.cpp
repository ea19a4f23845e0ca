/*
 * Synthesises sounds from recipe text and measures the samples: their length, silence, peak, pitch
 * and loop, and the picture drawn from them. Mistakes in a recipe are expected as a ContentError
 * with a line number.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/sound/recipe.h"
#include "content/sound/waveform.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/outline.h"

namespace emberwick::content {
namespace {

constexpr int kRate = 8000;
constexpr char kOrgan[] = "instrument organ sustain=1 release=0.5\n";

TEST(SoundRecipeTest, NotesSoundAtTheirPitchTimeAndPeak) {
  const auto samples =
      Synthesise(ReadRecipe(fmt::format("sound tempo=120 peak=0.5\n{}play organ . . | Bb3 -", kOrgan), {}), kRate);
  // At tempo 120 a beat lasts half a second: two beats of rest, two of note and 0.5 seconds of
  // release make 2.5 seconds.
  EXPECT_NEAR(samples.size(), 2.5 * kRate, 0.05 * kRate);
  EXPECT_THAT(std::span(samples).first(kRate), testing::Each(0));
  // Half of the 16-bit range of 32768 is 16384.
  EXPECT_NEAR(std::ranges::max(samples), 16384, 100);
  int cycles = 0;
  // Each rise through zero is one cycle, so the count over one second is the pitch in hertz, about
  // 233 for Bb3.
  for (int i = kRate; i < 2 * kRate; ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
  EXPECT_NEAR(cycles, 233, 1);
}

TEST(SoundRecipeTest, ALoopHasItsExactLengthAndItsTailWrapsRound) {
  const auto samples = Synthesise(ReadRecipe(fmt::format("sound loop=2\n{}play organ . A4", kOrgan), {}), kRate);
  ASSERT_EQ(samples.size(), 2u * kRate);
  // The line opens with a rest, so sound in the first 100 samples can only be the tail of A4,
  // carried over the end.
  EXPECT_GT(std::ranges::max(std::span(samples).first(100)), 10000);
}

TEST(SoundRecipeTest, TheWaveformIsAsTallAsTheSoundIsLoud) {
  const auto samples =
      Synthesise(ReadRecipe(fmt::format("sound tempo=120 peak=0.5\n{}play organ . . | A4 -", kOrgan), {}), kRate);
  const engine::Bitmap picture = DrawWaveform(engine::AudioClip(engine::AudioClip::Encode(samples)).Samples(), kRate);
  const auto inkedShare = [&](float across) {
    const int x = static_cast<int>(across * static_cast<float>(picture.width));
    int inked = 0;
    // A peak of 0.5 leaves the top row blank, so that row serves as the background to compare
    // with.
    for (int y = 0; y < picture.height; ++y) inked += *picture.At(x, y) != *picture.At(x, 0);
    return static_cast<double>(inked) / picture.height;
  };
  EXPECT_NEAR(inkedShare(0.2f), 0, 0.01);
  // Of 2.5 seconds, 0.2 falls at 0.5 seconds, in the rest, and 0.6 at 1.5 seconds, in the note.
  EXPECT_NEAR(inkedShare(0.6f), 0.5, 0.03);
  EXPECT_GT(DrawWaveform({}, kRate).width, 0);
}

TEST(SoundRecipeTest, MistakesNameTheirLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"play organ H4", "H4 is no note"},       {"play organ C4+", "is no note"},
      {"play kazoo C4", "no instrument kazoo"}, {"play organ C4 decay=0", "decay must lie between"},
      {"play organ C4 volume=1", "volume"},     {"play organ C4 times=5", "past the end of the loop"},
  };
  for (const auto& [line, reason] : cases) {
    try {
      ReadRecipe(fmt::format("sound loop=4\n{}{}", kOrgan, line), {});
      // Reached only when the recipe was accepted, which would otherwise pass unnoticed.
      ADD_FAILURE() << line;
    } catch (const ContentError& error) {
      EXPECT_EQ(error.line, 3) << line;
      EXPECT_THAT(error.what(), testing::HasSubstr(reason));
    }
  }
}

}  // namespace
}  // namespace emberwick::content
