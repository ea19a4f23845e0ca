// The numbers that float up from a monster's head: each is a few values, and a head draws all of its own in one pass.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/canvas_element.h"
#include "engine/ui/text/text.h"
#include "framework/core/singleton.h"

namespace emberwick::battle {

enum class NumberKind : uint8_t { Crit, NormalDamage, Miss };

class RisingNumbers;

// How a kind of number looks and flies: its template, where it starts under its head, how far it rises, and how far
// its start may stray to either side.
struct NumberStyle {
  std::string_view assetName;
  Vec2 start;
  float rise;
  int32_t scatter;
};

const NumberStyle& StyleOf(NumberKind kind);

// Where a number of the kind starts, to one side or the other of its style's start; drawn when the blow lands, for a
// number that rises out of sight is launched in a later frame, and the draws of the frames between stay as they were.
int32_t DrawStray(NumberKind kind);

// What draws a number of one kind with one text, whatever its place: the text of the kind's template, out of sight,
// built once for every number that shows it. It lasts while a number shows it.
struct NumberStamp {
  NumberKind kind;
  Handle<engine::Node> root;
  Handle<engine::Text> text;
  // Half the size of what the text covers at the height of its punch, with half the gap that numbers keep.
  Vec2 halfReach;
  // Whether it shows its template's own words, which a text has only once it starts, after the frame's first hooks.
  bool ownWords = false;
  // The same before the text has its words.
  Vec2 bareReach;
};

// One number in the air over a head, as values: what it shows, where it starts in the space of its head, how long it
// has flown, and where its text stands, at what scale and how faded. Its flight moves as the tweens of a text would.
struct FloatingNumber {
  std::shared_ptr<NumberStamp> stamp;
  Vec2 place;
  // Seconds since its first step, up to its rise's time.
  float time = 0;
  bool begun = false;
  // The text's place from the start, its scale and its alpha.
  Vec3 risen{0};
  Vec3 scale{1};
  float alpha = 1;
  // Read at the first step: where the rise begins and the scale that the punch swings about.
  Vec3 from{0};
  Vec3 rest{1};
  float fadeFrom = -1;
  bool punching = false;
  bool fading = false;

  NumberKind Kind() const { return stamp->kind; }
  // What the text shows.
  const std::string& Text() const;
  // What the text still covers on its way up, in the space of its head: none once it has faded.
  Rect Flight() const;
};

// The numbers in the air over one head, on the node that the head's template puts last beneath it, so that they are
// drawn over the rest of the head in the order they were launched, as texts beneath it would be.
class FloatingNumbers final : public engine::CanvasElement {
 public:
  // Lets a number of the kind rise and fade from the place nearest its start, moved sideways by `stray`, whose way up
  // keeps clear of the numbers in the air over the head when `clearOfOthers`, and of the team's marks. `text` shows
  // unless it is empty, when the template's own text does. Nothing rises when the template cannot be loaded.
  void Launch(NumberKind kind, const std::string& text, int32_t stray, bool clearOfOthers);
  // Ends every flight at once, unseen.
  void Clear();
  // In the order they are drawn.
  std::span<const FloatingNumber> InFlight() const { return m_numbers; }
  // The text's place in the world, as a text beneath the head at the number's place would have it.
  Mat4 LocalToWorldOf(const FloatingNumber& number) const;
  // Asks for the memory of the numbers, ahead of a walk over many heads.
  void PrefetchNumbers() const;

  void Draw(engine::Batch2D& batch, const engine::DrawStyle& style) override;
  void WantGlyphs(float pixelScale, std::vector<engine::GlyphShape>& wanted) const override;

 private:
  friend class RisingNumbers;

  // Room for the numbers of a few blows in a row, made with the head rather than at the first blow.
  void OnCreated() override;
  // Moves every flight on by `seconds`, and lets go of those that have ended; false once none is left.
  bool Advance(float seconds, RisingNumbers& pass);

  std::vector<FloatingNumber> m_numbers;
  bool m_rising = false;
};

// The stamps of every kind and text, and the measures of their texts.
class NumberStamps : public framework::Singleton<NumberStamps> {
 public:
  // The stamp of the kind that shows `text`, or the template's own text when it is empty; null when the template
  // cannot be loaded.
  std::shared_ptr<NumberStamp> Stamp(NumberKind kind, const std::string& text);
  // Destroys every stamp.
  void DisposeObject();

 private:
  std::shared_ptr<NumberStamp> Make(NumberKind kind, const std::string& text);
  static void Destroy(const NumberStamp& stamp);

  using Entry = std::pair<const std::string, std::shared_ptr<NumberStamp>>;

  // Of each kind, by the text that it was asked for.
  std::unordered_map<std::string, std::shared_ptr<NumberStamp>> m_stamps[3];
  // Of each kind, the one found or made last, which a blow on a crowd mostly asks for again.
  std::array<const Entry*, 3> m_last{};
};

}  // namespace emberwick::battle
