/*
 * Checks music and sound playback against a world filled with silent clips. The fixture registers
 * the clips and a mixer and starts the manager; the tests then ask for sounds, step frames and
 * look at the audio sources that are playing. Loading needs frames to complete, so a first request
 * is heard only after one has passed.
 */
#include "framework/presentation/audio/audio_manager.h"

#include <filesystem>

#include "engine/base/console.h"
#include "engine/base/files.h"
#include "support/framework_test.h"

namespace emberwick::framework {
namespace {

using engine::AudioClip;
using engine::AudioSource;

class AudioManagerTest : public FrameworkTest {
 protected:
  AudioManagerTest() {
    // One second of silence: as many zero samples as the sample rate.
    const auto second = std::make_shared<AudioClip>(AudioClip::Encode(std::vector<int16_t>(AudioClip::kSampleRate)));
    for (const char* address : {"city", "battle", "hit"}) world.Assets().Add<AudioClip>(address, second);
    world.Assets().Add<engine::AudioMixer>(
        "MainAudioMixer", std::make_shared<engine::AudioMixer>("group Master\n  group Effects\n  group Music\n"));
    audio.Init({&audio, [this] { ++inits; }});
  }

  std::vector<AudioSource*> Playing() {
    // Parked sound players keep their sources, so those that are not playing are sorted out.
    auto sources = world.FindAll<AudioSource>(true);
    std::erase_if(sources, [](const AudioSource* source) { return !source->IsPlaying(); });
    return sources;
  }

  AudioManager& audio = AudioManager::Instance();
  int inits = 0;
};

TEST_F(AudioManagerTest, OneTrackLoopsAndIsNotRestartedByItsOwnName) {
  Frames();
  audio.PlayMusic("battle");
  audio.PlayMusic("city");
  Frames(120);
  audio.PlayMusic("city");
  audio.SetMusicVolume(0);
  ASSERT_EQ(Playing().size(), 1u);
  // The clip lasts one second, so a time near two shows that it looped and that asking for the
  // same name again did not start it over.
  EXPECT_GT(Playing()[0]->Time(), 1.9);
  EXPECT_EQ(Playing()[0]->Volume(), 0);
  EXPECT_EQ(Playing()[0]->Group()->path, "Master/Music");
  EXPECT_EQ(inits, 1);
}

TEST_F(AudioManagerTest, SoundPlayersAreParkedAndReusedAtTheVolumeOfTheirStart) {
  audio.PlaySFX("");
  audio.PlaySFX("hit");
  audio.SetSFXVolume(0);
  Frames();
  audio.PlaySFX("hit");
  Frames(30);
  // The first sound keeps the volume of 1 it started with, though the volume was set to 0 before
  // the next frame.
  EXPECT_THAT(Playing(), testing::ElementsAre(testing::Property(&AudioSource::Volume, 1),
                                              testing::Property(&AudioSource::Volume, 0)));
  // With the 30 frames before, both one-second clips have now run out, and their players wait
  // under CacheRoot.
  Frames(40);
  EXPECT_EQ(audio.GetNode()->Find("CacheRoot")->ChildCount(), 2);

  const size_t nodes = world.NodeCount();
  audio.PlaySFX("hit");
  ASSERT_EQ(Playing().size(), 1u);
  EXPECT_EQ(Playing()[0]->Volume(), 0);
  EXPECT_EQ(Playing()[0]->Group()->path, "Master/Effects");
  // An unchanged node count shows that a parked player was taken and no new one made.
  EXPECT_EQ(world.NodeCount(), nodes);
}

TEST_F(AudioManagerTest, ASoundReadAheadPlaysWithoutItsFile) {
  const files::TemporaryFolder folder;
  const std::string wav = AudioClip::Encode(std::vector<int16_t>(AudioClip::kSampleRate));
  engine::AssetIndex index;
  for (const char* address : {"fall", "late"}) {
    index.Add(AudioClip::kKind, address, {address, files::Checksum(wav)});
    files::Write(folder.Path() / address, wav);
  }
  world.Assets().Open(folder.Path(), index);
  audio.LoadSFXAhead("fall");
  audio.LoadSFXAhead("fall");
  Frames();
  // The frame before this let the read finish. With both files gone, "fall" can come only from
  // memory, while "late", which was not read ahead, has to fail.
  std::filesystem::remove(folder.Path() / "fall");
  std::filesystem::remove(folder.Path() / "late");

  console::Capture console;
  audio.PlaySFX("fall");
  audio.PlaySFX("late");
  Frames();
  EXPECT_EQ(Playing().size(), 1u);
  EXPECT_THAT(console.Errors(), testing::ElementsAre(testing::HasSubstr("\"late\"")));
}

TEST_F(AudioManagerTest, ASoundStartedManyTimesInOneFramePlaysOnce) {
  Frames();
  // Counted after a frame, so that nodes made during start-up are not taken for players.
  const size_t nodes = world.NodeCount();
  for (int i = 0; i < 300; ++i) audio.PlaySFX("hit");
  audio.PlaySFX("city");
  Frames();
  EXPECT_EQ(Playing().size(), 2u);
  EXPECT_EQ(world.NodeCount(), nodes + 2);
  audio.PlaySFX("hit");
  Frames();
  // The limit holds within one frame only: a new "hit" sounds beside the earlier one, which is
  // still playing.
  EXPECT_EQ(Playing().size(), 3u);
}

TEST_F(AudioManagerTest, SoundsAskedForInTurnInOneFramePlayOnceEachAndAgainInTheNext) {
  Frames();
  for (int i = 0; i < 3; ++i) {
    // The names alternate on purpose: comparing a request with just the one before it would let
    // "hit" through several times. The twelve requests give two players, and the next frame's
    // three give two more.
    for (const char* name : {"hit", "hit", "city", "hit"}) audio.PlaySFX(name);
  }
  Frames();
  EXPECT_EQ(Playing().size(), 2u);
  for (const char* name : {"city", "city", "hit"}) audio.PlaySFX(name);
  Frames();
  EXPECT_EQ(Playing().size(), 4u);
}

TEST_F(AudioManagerTest, AMissingMixerIsReportedAndStartUpGoesOn) {
  audio.GetNode()->Destroy();
  world.Assets().Clear();
  // The manager is fetched anew, since destroying its node took the old one along. The callback
  // given in the fixture was bound to that one and never runs, so inits ends at 1, not 2.
  AudioManager::Instance().Init({&AudioManager::Instance(), [this] { ++inits; }});
  Frames();
  EXPECT_EQ(inits, 1);
  EXPECT_THAT(TakeErrors(), testing::IsSupersetOf({"MainAudioMixer load fail", "AudioMixerGroup load fail"}));
}

}  // namespace
}  // namespace emberwick::framework
