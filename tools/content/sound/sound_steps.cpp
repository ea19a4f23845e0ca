/*
 * Gathers all instruments first, then renders each recipe with them through the build's cache, and
 * last passes the mixers on.
 */
#include "content/sound/sound_steps.h"

#include "content/sound/recipe.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace emberwick::content {
namespace {

using engine::AudioClip;
using engine::AudioMixer;

// Part of every cache key, so it has to change whenever the synthesiser's output does.
constexpr char kSynthesiserVersion[] = "sound 1\n";

}  // namespace

void CompileSounds(ContentBuild& build) {
  Band band;
  std::string sharedInputs = kSynthesiserVersion;
  build.ForEach(".instruments", [&](const Source& source) {
    ReadInstruments(source.text, band);
    // Any recipe may use any instrument, so all their text goes into each sound's key.
    sharedInputs += source.text;
  });
  build.ForEach(".sound", [&](const Source& source) {
    const std::string wav = build.Cached(sharedInputs + source.text, [&] {
      return AudioClip::Encode(Synthesise(ReadRecipe(source.text, band), AudioClip::kSampleRate));
    });
    build.Emit(AudioClip::kKind, source.Stem(), "sounds/" + source.Stem() + ".wav", wav);
  });
  build.ForEach(".mixer", [&](const Source& source) {
    // Built only for what its constructor checks.
    const AudioMixer checked(source.text);
    build.Emit(AudioMixer::kKind, source.Stem(), "sounds/" + source.Stem() + ".mixer", source.text);
  });
}

}  // namespace emberwick::content
