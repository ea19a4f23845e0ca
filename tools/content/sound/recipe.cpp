/*
 * Turns the text of instrument files and sound recipes into a `Band` and a `Score`, which the
 * synthesiser plays. Lines are handled from top to bottom, so a play line can use the shared
 * instruments and those defined above it in its own recipe. Beats and steps become seconds here,
 * and every number is held to its range, because the synthesiser divides by several of them.
 */
#include "content/sound/recipe.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/outline.h"

namespace emberwick::content {

EnumNames<Wave> NamesOf(Wave) {
  return {{"sine", Wave::Sine},
          {"triangle", Wave::Triangle},
          {"square", Wave::Square},
          {"saw", Wave::Saw},
          {"noise", Wave::Noise}};
}

namespace {

constexpr float kLongestSound = 180;
// Above zero because the synthesiser divides by the attack, decay, release and slide time.
constexpr float kShortestTime = 1e-4f;
constexpr int kMostRepeats = 1000;

// Ties a key to the member it sets and its limits, so that `Adjusted` can read all the plain
// numbers in one loop. A further setting of that sort needs only its member and a row in the
// table.
struct Setting {
  std::string_view key;
  float Instrument::*member;
  float min;
  float max;
};

constexpr Setting kSettings[] = {
    {"gain", &Instrument::gain, 0, 10},
    {"attack", &Instrument::attack, kShortestTime, 10},
    {"decay", &Instrument::decay, kShortestTime, 60},
    {"sustain", &Instrument::sustain, 0, 1},
    {"release", &Instrument::release, kShortestTime, 10},
    {"slide", &Instrument::slide, -48, 48},
    {"slideTime", &Instrument::slideTime, kShortestTime, 10},
    {"vibrato", &Instrument::vibrato, 0, 12},
    {"detune", &Instrument::detune, -12, 12},
    {"lowPass", &Instrument::lowPass, 0, 16000},
    {"sweep", &Instrument::sweep, -8, 8},
    {"resonance", &Instrument::resonance, 0, 0.9f},
    {"highPass", &Instrument::highPass, 0, 16000},
};

template <class Number>
Number InRange(const Outline& line, std::string_view key, Number fallback, Number min, Number max) {
  const Number value = line.Get(key, fallback);
  // Written as a negated test so that NaN, which fails every comparison, is refused too.
  if (!(value >= min && value <= max)) line.Fail(fmt::format("{} must lie between {} and {}", key, min, max));
  return value;
}

// Works on a copy in which each missing key keeps the value it had. An instrument line thus starts
// from the defaults, and a play line changes its instrument for that line alone. `otherKeys` are
// the keys that the caller reads itself; without them `AllowOnly` would refuse them.
Instrument Adjusted(Instrument instrument, const Outline& line, std::vector<std::string_view> otherKeys = {}) {
  otherKeys.push_back("wave");
  instrument.wave = line.Get("wave", instrument.wave);
  for (const auto& [key, member, min, max] : kSettings) {
    otherKeys.push_back(key);
    instrument.*member = InRange(line, key, instrument.*member, min, max);
  }
  line.AllowOnly(otherKeys);
  return instrument;
}

void AddInstrument(const Outline& line, Band& band) {
  if (line.Word(0) != "instrument" || line.Word(1).empty()) line.Fail("expected \"instrument NAME\"");
  Instrument instrument = Adjusted({}, line);
  for (const Outline& partial : line.children) {
    if (partial.Word(0) != "partial") partial.Fail("expected \"partial\"");
    partial.AllowOnly({"ratio", "gain", "damping"});
    instrument.partials.push_back({InRange(partial, "ratio", 1.f, 0.1f, 32.f), InRange(partial, "gain", 1.f, 0.f, 10.f),
                                   InRange(partial, "damping", 1.f, 1.f, 100.f)});
  }
  // The band may already hold the shared instruments, so a recipe cannot redefine one of those
  // either.
  if (!band.try_emplace(std::string(line.Word(1)), std::move(instrument)).second) {
    line.Fail(fmt::format("there is already an instrument {}", line.Word(1)));
  }
}

// "C4" is middle C, "Bb3" lies two semitones below it, and "x" is a stroke whose pitch does not matter.
float FrequencyOf(std::string_view name, const Outline& line) {
  constexpr float kA4 = 440;
  if (name == "x") return kA4;
  const bool isFlat = name.size() == 3 && name[1] == 'b';
  // The position in the string is the number of semitones above C, with spaces for the black keys:
  // D is 2, A is 9. A name of the wrong length, even an empty one, ends as `npos`, which the next
  // test looks at before it touches `back()`.
  const size_t semitone = name.size() == 2u + isFlat ? std::string_view("C D EF G A B").find(name[0]) : name.npos;
  if (semitone == name.npos || name.back() < '0' || name.back() > '8') line.Fail(fmt::format("{} is no note", name));
  // Counts semitones from A4, which is 9 above C4. Bb3 gives -12 + 11 - 1 - 9 = -11, or about 233
  // Hz.
  const int fromA4 = (name.back() - '4') * 12 + static_cast<int>(semitone) - isFlat - 9;
  return kA4 * std::exp2(static_cast<float>(fromA4) / 12);
}

// One pass over the words of a play line, in steps.
struct Phrase {
  // Start and length are counted in steps.
  struct Stroke {
    int start;
    int length;
    float frequency;
  };

  // Carries on from the current `steps`, so the child lines of a play line continue its phrase.
  void Read(const Outline& line, size_t firstWord) {
    const std::vector<std::string> words = line.Words();
    for (size_t i = firstWord; i < words.size(); ++i) {
      if (words[i] == "|") continue;
      if (words[i] == "-") {
        // Lengthens the strokes that end exactly here, which holds a whole chord. In "C4 - . -"
        // the first dash makes the note 2 steps long, and the second does nothing because a rest
        // lies between.
        for (Stroke& stroke : strokes) stroke.length += stroke.start + stroke.length == steps;
      } else if (words[i] != ".") {
        // Names joined by "+" start on the same step.
        for (const std::string& name : Split(words[i], '+')) strokes.push_back({steps, 1, FrequencyOf(name, line)});
      }
      ++steps;
    }
  }

  std::vector<Stroke> strokes;
  int steps = 0;
};

void AddPlay(const Outline& line, const Band& band, float beat, Score& score) {
  const auto found = band.find(line.Word(1));
  if (found == band.end()) line.Fail(fmt::format("there is no instrument {}", line.Word(1)));
  const Instrument instrument = Adjusted(found->second, line, {"at", "step", "times", "legato"});
  const float start = beat * InRange(line, "at", 0.f, 0.f, 1000.f);
  const float step = beat * InRange(line, "step", 1.f, kShortestTime, 1000.f);
  const float legato = InRange(line, "legato", 1.f, 0.01f, 16.f);
  const int times = InRange(line, "times", 1, 1, kMostRepeats);

  Phrase phrase;
  phrase.Read(line, 2);
  for (const Outline& more : line.children) phrase.Read(more, 0);
  // Counts steps only; a long legato or a release may ring on past this end. At tempo 120 with
  // step 0.5, a step is 0.25 s, so 16 steps played twice last 8 s.
  const float end = start + step * static_cast<float>(phrase.steps * times);
  if (end > kLongestSound) line.Fail(fmt::format("plays for more than {} seconds", kLongestSound));
  // Half a step of slack keeps float rounding from failing a phrase that just fills the loop.
  if (score.loopLength > 0 && end > score.loopLength + step / 2) line.Fail("plays past the end of the loop");

  for (int pass = 0; pass < times; ++pass) {
    for (const Phrase::Stroke& stroke : phrase.strokes) {
      score.notes.push_back({.instrument = instrument,
                             .start = start + step * static_cast<float>(pass * phrase.steps + stroke.start),
                             .length = step * legato * static_cast<float>(stroke.length),
                             .frequency = stroke.frequency});
    }
  }
}

}  // namespace

void ReadInstruments(std::string_view text, Band& band) {
  const Outline outline = Outline::Parse(text);
  for (const Outline& line : outline.children) AddInstrument(line, band);
}

// Takes the band by value, so instruments defined in one recipe stay out of the caller's band.
Score ReadRecipe(std::string_view text, Band band) {
  const Outline outline = Outline::Parse(text);
  if (outline.children.empty() || outline.children[0].Word(0) != "sound") outline.Fail("a recipe opens with \"sound\"");
  const Outline& head = outline.children[0];
  head.AllowOnly({"tempo", "loop", "peak", "room"});
  const float beat = 60 / InRange(head, "tempo", 60.f, 20.f, 400.f);
  // The limit is in beats, like the setting: at tempo 120 a beat is 0.5 s, so up to 360 beats fit.
  Score score{.loopLength = beat * InRange(head, "loop", 0.f, 0.f, kLongestSound / beat),
              .peak = InRange(head, "peak", 0.5f, 0.f, 1.f),
              .room = InRange(head, "room", 0.f, 0.f, 1.f)};
  for (const Outline& line : outline.children) {
    // Compares addresses, not words, so a second "sound" line reaches `AddInstrument` and fails
    // there.
    if (&line == &head) continue;
    line.Word(0) == "play" ? AddPlay(line, band, beat, score) : AddInstrument(line, band);
  }
  if (score.notes.empty()) head.Fail("the recipe plays no note");
  return score;
}

}  // namespace emberwick::content
