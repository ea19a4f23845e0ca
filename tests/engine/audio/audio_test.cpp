/*
 * Plays a silent one-minute clip through the one shared AudioOutput and checks timing, ALSA's
 * messages and the count of channels. Each test sets SDL_AUDIODRIVER before it calls Open, to
 * choose a driver that fails, probes or needs no hardware.
 */
#include <alsa/asoundlib.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/audio/alsa_probe.h"
#include "engine/audio/audio_source.h"
#include "support/world_test.h"

namespace emberwick::engine {
namespace {

class AudioTest : public WorldTest {
 protected:
  AudioSource* NewSource() {
    auto* source = Node::Create()->AddComponent<AudioSource>();
    source->SetClip(minute);
    return source;
  }

  // One second holds kSampleRate samples, so this lasts 60 s.
  AssetPtr<AudioClip> minute =
      std::make_shared<AudioClip>(AudioClip::Encode(std::vector<int16_t>(60 * AudioClip::kSampleRate)));
};

TEST_F(AudioTest, WithoutADeviceASoundStillRunsToItsEnd) {
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  EXPECT_FALSE(AudioOutput::Instance().Open());
  AudioSource* source = NewSource();
  source->Play();
  Clock::Main().Step(40);
  source->Pause();
  // Paused time does not count: 40 and 19 make 59 s, still playing, and 2 more pass the end at 60.
  Clock::Main().Step(100);
  source->Play();
  Clock::Main().Step(19);
  EXPECT_TRUE(source->IsPlaying());
  Clock::Main().Step(2);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, WithoutASoundCardAlsaKeepsQuietWhileProbingAndOnlyThen) {
  if (AlsaProbe::HasSoundCard()) GTEST_SKIP() << "this machine has a sound card";
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(AudioOutput::Instance().Open());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  // A direct open after the probe must still print its error, which shows that the silence was
  // lifted again.
  snd_pcm_t* pcm = nullptr;
  testing::internal::CaptureStderr();
  EXPECT_LT(snd_pcm_open(&pcm, "no-such-device", SND_PCM_STREAM_PLAYBACK, 0), 0);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("no-such-device"));
}

TEST_F(AudioTest, OneSoundStartedManyTimesInAFrameTakesOneChannel) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioOutput& output = AudioOutput::Instance();
  ASSERT_TRUE(output.Open());
  AudioSource* first = NewSource();
  first->Play();
  first->Play();
  for (int i = 0; i < 5; ++i) NewSource()->Play();
  // Seven starts of the same clip from six sources within one frame share a channel.
  EXPECT_EQ(output.PlayingCount(), 1);
  world.StepFrames();
  // In a new frame the same clip gets a channel of its own.
  NewSource()->Play();
  EXPECT_EQ(output.PlayingCount(), 2);
  // Destroying the node stops the first channel and leaves the one started a frame later.
  first->GetNode()->Destroy();
  EXPECT_EQ(output.PlayingCount(), 1);
}

}  // namespace
}  // namespace emberwick::engine
