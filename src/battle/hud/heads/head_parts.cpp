#include "battle/hud/heads/head_parts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <ranges>

#include "battle/hud/heads/head.h"
#include "battle/hud/heads/head_widgets.h"
#include "engine/base/clock.h"
#include "engine/base/prefetch.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween.h"
#include "framework/core/random_helper.h"
#include "framework/presentation/resources/resource_mgr.h"
#include "framework/presentation/ui/ui_root_instance.h"
#include "framework/presentation/ui/ui_widgets.h"

namespace emberwick::battle {
namespace {

constexpr float kRiseSeconds = 1.3f;
constexpr float kFadeDelay = 0.7f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kPunch = 0.4f;
constexpr float kPunchSeconds = 0.8f;
// Numbers in the air together keep this far apart, even at the height of their punch.
constexpr float kNumberGap = 12;

// The places that a number may start from lie on a grid this far apart, of this many rows and columns: two rows below
// the start and ten above, and ten columns to either side.
constexpr float kStep = 24;
constexpr int kRows = 13;
constexpr int kRowsBelow = 2;
constexpr int kColumns = 21;

// The shift of each row and column of the grid from the start.
float RowShift(int row) { return static_cast<float>(row - kRowsBelow) * kStep; }
float ColumnShift(int column) { return static_cast<float>(column - kColumns / 2) * kStep; }

// Two bytes a place, so that the walk to the first free one reads a cache line or two.
struct Place {
  uint8_t row;
  uint8_t column;

  Vec2 Shift() const { return {ColumnShift(column), RowShift(row)}; }
};

// The places nearest the bar first.
const std::vector<Place>& Places() {
  static const std::vector<Place> places = [] {
    std::vector<Place> grid;
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        grid.push_back({static_cast<uint8_t>(row), static_cast<uint8_t>(column)});
      }
    }
    // Rising and sinking cost more than stepping aside, and sinking most: a number climbs from its bar.
    const auto cost = [](const Place& place) {
      const Vec2 shift = place.Shift();
      return glm::length(shift * Vec2(1, shift.y < 0 ? 4.f : 1.5f));
    };
    std::ranges::stable_sort(grid, {}, cost);
    return grid;
  }();
  return places;
}

// The first and last of the `count` shifts, a whole number of steps each from the one at `middle`, that lie strictly
// between `low` and `high`. The quotient of a bound by the step, in double precision, is whole only where the bound is
// a whole number of steps, so that a box that ends on a place leaves that place out, as comparing the shifts does.
std::pair<int, int> ShiftsBetween(float low, float high, int count, int middle) {
  const auto steps = [](float bound) { return std::clamp(double{bound} / kStep, -64.0, 64.0); };
  const auto down = [](double value) {
    const int whole = static_cast<int>(value);
    return whole > value ? whole - 1 : whole;
  };
  const auto up = [](double value) {
    const int whole = static_cast<int>(value);
    return whole < value ? whole + 1 : whole;
  };
  return {std::max(0, middle + down(steps(low)) + 1), std::min(count - 1, middle + up(steps(high)) - 1)};
}

// Which places of the grid lie inside the open boxes, a row at a time, with a bit for each column.
std::array<uint32_t, kRows> PlacesInside(std::span<const Rect> boxes) {
  std::array<uint32_t, kRows> inside{};
  for (const Rect& box : boxes) {
    // Most boxes lie wholly off the grid, such as the marks of a team that stands far away.
    if (box.max.x <= ColumnShift(0) || box.min.x >= ColumnShift(kColumns - 1) || box.max.y <= RowShift(0) ||
        box.min.y >= RowShift(kRows - 1)) {
      continue;
    }
    // An empty box holds no place, nor one whose bounds are not numbers.
    if (!(box.min.x < box.max.x) || !(box.min.y < box.max.y)) continue;
    const auto [firstColumn, lastColumn] = ShiftsBetween(box.min.x, box.max.x, kColumns, kColumns / 2);
    const auto [firstRow, lastRow] = ShiftsBetween(box.min.y, box.max.y, kRows, kRowsBelow);
    if (firstColumn > lastColumn) continue;
    const uint32_t columns = ((2u << lastColumn) - 1) & ~((1u << firstColumn) - 1);
    for (int row = firstRow; row <= lastRow; ++row) inside[row] |= columns;
  }
  return inside;
}

// Where each place stands in the order of the places.
const std::array<std::array<uint16_t, kColumns>, kRows>& PlaceRanks() {
  static const auto ranks = [] {
    std::array<std::array<uint16_t, kColumns>, kRows> rank{};
    const std::vector<Place>& places = Places();
    for (size_t i = 0; i < places.size(); ++i) rank[places[i].row][places[i].column] = static_cast<uint16_t>(i);
    return rank;
  }();
  return ranks;
}

// The rows in the order of their middle places, each of which comes first of its row, for it lies straight above or
// below the start.
const std::array<int, kRows>& RowsInOrder() {
  static const auto rows = [] {
    std::array<int, kRows> order{};
    for (int row = 0; row < kRows; ++row) order[row] = row;
    std::ranges::sort(order, {}, [](int row) { return PlaceRanks()[row][kColumns / 2]; });
    return order;
  }();
  return rows;
}

// The first of the places, in their order, that lies outside what is `crossed`; past the last when none does. Along a
// row a place comes the later the farther it lies from the middle column, the left before the right at the same
// distance, so each row's first is its free column nearest the middle. The rows are looked at in the order of their
// first places, and none after one whose first place comes after the free place found: the rest hold none before it.
size_t FirstFree(const std::array<uint32_t, kRows>& crossed) {
  constexpr int kMiddle = kColumns / 2;
  constexpr uint32_t kAllColumns = (1u << kColumns) - 1;
  const auto& ranks = PlaceRanks();
  size_t first = static_cast<size_t>(kRows) * kColumns;
  for (const int row : RowsInOrder()) {
    if (ranks[row][kMiddle] >= first) break;
    const uint32_t free = ~crossed[row] & kAllColumns;
    if (free == 0) continue;
    const uint32_t left = free & ((2u << kMiddle) - 1);
    const uint32_t right = free >> kMiddle;
    const int toLeft = left ? kMiddle - (31 - std::countl_zero(left)) : kColumns;
    const int toRight = right ? std::countr_zero(right) : kColumns;
    const int column = toLeft <= toRight ? kMiddle - toLeft : kMiddle + toRight;
    first = std::min<size_t>(first, ranks[row][column]);
  }
  return first;
}

// Which of the places covers the least of the others, where each place's flight is what `flightFrom` gives for its
// shift. What a flight has in common with another is as wide as its column makes it and as high as its row does, so
// each is worked out once for a column or a row; a place then sums the products in the order of the others, as the
// intersections of its own flight would, and stops counting once it covers as much as the least so far.
template <class FlightFrom>
size_t LeastCovered(std::span<const Place> places, std::span<const Rect> taken, const FlightFrom& flightFrom) {
  // The length in common, when there is any.
  struct Overlap {
    float length;
    bool any;
  };
  thread_local std::vector<Overlap> across, up;
  across.assign(taken.size() * kColumns, {});
  up.assign(taken.size() * kRows, {});
  for (int column = 0; column < kColumns; ++column) {
    const Rect flight = flightFrom(Vec2(ColumnShift(column), 0));
    for (size_t i = 0; i < taken.size(); ++i) {
      const Rect both = flight.Intersection(taken[i]);
      across[i * kColumns + column] = {both.Width(), !(both.max.x <= both.min.x)};
    }
  }
  for (int row = 0; row < kRows; ++row) {
    const Rect flight = flightFrom(Vec2(0, RowShift(row)));
    for (size_t i = 0; i < taken.size(); ++i) {
      const Rect both = flight.Intersection(taken[i]);
      up[i * kRows + row] = {both.Height(), !(both.max.y <= both.min.y)};
    }
  }
  float leastCovered = std::numeric_limits<float>::infinity();
  size_t least = 0;
  for (size_t candidate = 0; candidate < places.size(); ++candidate) {
    const Place& place = places[candidate];
    float area = 0;
    for (size_t i = 0; i < taken.size(); ++i) {
      const Overlap& x = across[i * kColumns + place.column];
      const Overlap& y = up[i * kRows + place.row];
      if (x.any && y.any) area += x.length * y.length;
      if (area >= leastCovered) break;
    }
    if (area < leastCovered) {
      leastCovered = area;
      least = candidate;
    }
  }
  return least;
}

// From a start at `place`, as far as `risen` already, for a text of that half reach, rising `rise`.
Rect FlightFrom(Vec2 place, float risen, Vec2 halfReach, float rise) {
  return {place + Vec2(-halfReach.x, risen - halfReach.y), place + Vec2(halfReach.x, rise + halfReach.y)};
}

// As a linear tween eases its progress.
float Linear(float progress) { return progress <= 0.f ? 0.f : progress >= 1.f ? 1.f : progress; }

// The punch of every number, which is the same for all.
const engine::Punch& NumberPunch() {
  static const engine::Punch punch(Vec3(kPunch), kPunchSeconds);
  return punch;
}

// Reads where the flight begins, in the first step.
void BeginRise(FloatingNumber& number) {
  number.from = number.risen;
  number.rest = number.scale;
  number.fadeFrom = -1;
  number.punching = true;
  number.fading = true;
}

// The flight at `progress`, from 0 to 1: the rise, the punch and the fade each as a tween of its own would move the
// text.
void Rise(FloatingNumber& number, float progress) {
  const Vec3 top(0, StyleOf(number.Kind()).rise, 0);
  number.risen = engine::Blend(number.from, top, engine::Eased(engine::Ease::OutBack, progress));
  const float seconds = progress * kRiseSeconds;
  if (number.punching) {
    number.punching = seconds + engine::kTweenTimeSlack < kPunchSeconds;
    const float at = number.punching ? seconds / kPunchSeconds : 1.f;
    number.scale = number.rest + NumberPunch().At(Linear(at));
  }
  // The fade starts from the alpha that the text has when its wait is over.
  if (number.fading && seconds + engine::kTweenTimeSlack >= kFadeDelay) {
    if (number.fadeFrom < 0) number.fadeFrom = number.alpha;
    number.fading = seconds + engine::kTweenTimeSlack < kFadeDelay + kFadeSeconds;
    const float at = number.fading ? std::max(0.f, seconds - kFadeDelay) / kFadeSeconds : 1.f;
    number.alpha = engine::Blend(number.fadeFrom, 0.f, Linear(at));
  }
}

// Shows the flight's next moment, linear over the rise's time; false once it has ended. The punch and the fade are
// over before the rise, so nothing is left to stop.
bool Step(FloatingNumber& number, float seconds) {
  const float time = number.time + seconds;
  number.time = std::clamp(time, 0.f, kRiseSeconds);
  const bool atEnd = time + engine::kTweenTimeSlack >= kRiseSeconds;
  const float played = number.time / kRiseSeconds;
  const float progress = atEnd ? 1.f : played - std::floor(played);
  if (!std::exchange(number.begun, true)) BeginRise(number);
  Rise(number, Linear(progress));
  return !atEnd;
}

}  // namespace

const NumberStyle& StyleOf(NumberKind kind) {
  static constexpr NumberStyle kStyles[] = {
      {.assetName = "CritShow", .start = {0, 40}, .rise = 80, .scatter = 5},
      {.assetName = "DamageHp", .start = {0, 20}, .rise = 60, .scatter = 5},
      {.assetName = "MissShow", .start = {20, 60}, .rise = 100, .scatter = 0},
  };
  return kStyles[static_cast<size_t>(kind)];
}

int32_t DrawStray(NumberKind kind) {
  const int32_t scatter = StyleOf(kind).scatter;
  return framework::RandomHelper::RandomNumber(-scatter, scatter + 1);
}

const std::string& FloatingNumber::Text() const {
  static const std::string kNone;
  return stamp->text ? stamp->text->GetText() : kNone;
}

Rect FloatingNumber::Flight() const {
  if (alpha <= 0) return {};
  return FlightFrom(place, risen.y, stamp->halfReach, StyleOf(Kind()).rise);
}

// Every number in flight moves in one pass at the start of each tween phase, rather than with a tween of its own, for a
// blow on a crowd launches hundreds of numbers at once.
class RisingNumbers final : public Object {
 public:
  RisingNumbers() {
    engine::AdvanceWithTweens({this, &RisingNumbers::Advance});
    m_heads.reserve(512);
  }

  void Add(FloatingNumbers& numbers) { m_heads.push_back({&numbers, &numbers}); }

  // A number that shows its template's own words takes the text of one of its kind that has landed in this world, while
  // any has; one that can take none brings a new text, which has no words yet when its start is chosen.
  bool TakeLanded(NumberKind kind) {
    size_t& landed = m_landed[static_cast<size_t>(kind)];
    if (landed == 0) return false;
    --landed;
    return true;
  }
  void Landed(NumberKind kind) { ++m_landed[static_cast<size_t>(kind)]; }
  void ForgetLanded() { m_landed = {}; }

 private:
  // How many heads ahead the pass asks for whether a head's numbers live, and then for them: heads lie anywhere on the
  // heap.
  static constexpr size_t kLookAhead = 4;

  struct Rising {
    Handle<FloatingNumbers> numbers;
    // Only ever asked for ahead of the pass.
    const FloatingNumbers* at;
  };

  void Advance() {
    const float seconds = Clock::Main().DeltaTime();
    size_t kept = 0;
    for (size_t i = 0; i < m_heads.size(); ++i) {
      Prefetch(i);
      FloatingNumbers* numbers = m_heads[i].numbers.Get();
      if (!numbers || !numbers->Advance(seconds, *this)) continue;
      if (kept != i) m_heads[kept] = std::move(m_heads[i]);
      ++kept;
    }
    m_heads.resize(kept);
  }

  void Prefetch(size_t index) const {
    if (index + 2 * kLookAhead < m_heads.size()) {
      const Rising& ahead = m_heads[index + 2 * kLookAhead];
      ahead.numbers.Prefetch();
      PrefetchBytes(ahead.at, sizeof(FloatingNumbers));
    }
    if (index + kLookAhead < m_heads.size()) {
      if (const FloatingNumbers* ahead = m_heads[index + kLookAhead].numbers.Peek()) ahead->PrefetchNumbers();
    }
  }

  std::vector<Rising> m_heads;
  std::array<size_t, 3> m_landed{};
};

void FloatingNumbers::Launch(NumberKind kind, const std::string& text, int32_t stray, bool clearOfOthers) {
  std::shared_ptr<NumberStamp> stamp = NumberStamps::Instance().Stamp(kind, text);
  if (!stamp) return;
  const NumberStyle& style = StyleOf(kind);
  const Vec2 start = style.start + Vec2(stray, 0);
  // The newest first: they are the nearest to the start, and so the likeliest in the way. The lists outlive the call,
  // for a blow on a crowd launches hundreds of numbers in one frame.
  thread_local std::vector<Rect> taken, blocked;
  taken.clear();
  blocked.clear();
  if (clearOfOthers) {
    for (const FloatingNumber& other : m_numbers | std::views::reverse) {
      if (const Rect flight = other.Flight(); !flight.IsEmpty()) taken.push_back(flight);
    }
  }
  // The team's marks, from the HUD canvas into the space of the head, which hangs straight from it. They are taken
  // after the others, and only the rare launch that finds every place taken needs them as they stand.
  const Vec2 headPlace(GetNode()->Parent()->LocalPosition());
  const std::span<const Rect> marks = PlacesNumbersKeepOff();
  const auto inHead = [headPlace](const Rect& mark) { return Rect{mark.min - headPlace, mark.max - headPlace}; };
  const bool bare = stamp->ownWords && !engine::World::Current().Service<RisingNumbers>().TakeLanded(kind);
  const Vec2 halfReach = bare ? stamp->bareReach : stamp->halfReach;
  // The shifts from the start whose way up would cross each of the others: open boxes, for a touch covers nothing.
  const Rect unshifted = FlightFrom(start, 0, halfReach, style.rise);
  const auto block = [&unshifted](const Rect& other) {
    blocked.push_back({other.min - unshifted.max, other.max - unshifted.min});
  };
  for (const Rect& other : taken) block(other);
  for (const Rect& mark : marks) block(inHead(mark));
  const std::vector<Place>& places = Places();
  // Mostly the nearest place is free, which a look at it alone tells.
  const Vec2 nearest = places.front().Shift();
  const auto coversNearest = [nearest](const Rect& box) {
    return nearest.x > box.min.x && nearest.x < box.max.x && nearest.y > box.min.y && nearest.y < box.max.y;
  };
  auto shift = places.begin();
  if (std::ranges::any_of(blocked, coversNearest)) {
    const std::array<uint32_t, kRows> crossed = PlacesInside(blocked);
    shift = places.begin() + static_cast<ptrdiff_t>(std::min(FirstFree(crossed), places.size()));
  }
  // Where every place is taken, the one that covers the least will do.
  if (shift == places.end()) {
    for (const Rect& mark : marks) taken.push_back(inHead(mark));
    const auto flightFrom = [&](Vec2 offset) { return FlightFrom(start + offset, 0, halfReach, style.rise); };
    shift = places.begin() + static_cast<ptrdiff_t>(LeastCovered(places, taken, flightFrom));
  }
  m_numbers.push_back({.stamp = std::move(stamp), .place = start + shift->Shift()});
  if (!std::exchange(m_rising, true)) engine::World::Current().Service<RisingNumbers>().Add(*this);
}

void FloatingNumbers::OnCreated() {
  CanvasElement::OnCreated();
  m_numbers.reserve(4);
}

void FloatingNumbers::Clear() { m_numbers.clear(); }

void FloatingNumbers::PrefetchNumbers() const {
  if (!m_numbers.empty()) PrefetchBytes(m_numbers.data(), m_numbers.size() * sizeof(FloatingNumber));
}

bool FloatingNumbers::Advance(float seconds, RisingNumbers& pass) {
  size_t kept = 0;
  for (size_t i = 0; i < m_numbers.size(); ++i) {
    if (!Step(m_numbers[i], seconds)) {
      if (m_numbers[i].stamp->ownWords) pass.Landed(m_numbers[i].Kind());
      continue;
    }
    if (kept != i) m_numbers[kept] = std::move(m_numbers[i]);
    ++kept;
  }
  m_numbers.resize(kept);
  m_rising = !m_numbers.empty();
  return m_rising;
}

Mat4 FloatingNumbers::LocalToWorldOf(const FloatingNumber& number) const {
  const Mat4 start = GetNode()->Parent()->LocalToWorld() * ComposeMatrix(Vec3(number.place, 0), kNoRotation, kOne);
  const engine::Text* text = number.stamp->text.Get();
  return start * ComposeMatrix(number.risen, text ? text->GetNode()->LocalRotation() : kNoRotation, number.scale);
}

// Each number is drawn by its stamp, at its own place and alpha, as the text of a number of its own would be drawn.
void FloatingNumbers::Draw(engine::Batch2D& batch, const engine::DrawStyle& style) {
  for (const FloatingNumber& number : m_numbers) {
    engine::Text* text = number.stamp->text.Get();
    if (!text) continue;
    const Mat4 toWorld = LocalToWorldOf(number);
    batch.SetTransform(style.warp ? *style.warp * toWorld : toWorld);
    text->SetAlpha(number.alpha);
    text->Draw(batch, style);
  }
}

void FloatingNumbers::WantGlyphs(float pixelScale, std::vector<engine::GlyphShape>& wanted) const {
  const NumberStamp* asked = nullptr;
  for (const FloatingNumber& number : m_numbers) {
    if (number.stamp.get() == asked) continue;
    asked = number.stamp.get();
    if (const engine::Text* text = asked->text.Get()) text->WantGlyphs(pixelScale, wanted);
  }
}

std::shared_ptr<NumberStamp> NumberStamps::Stamp(NumberKind kind, const std::string& text) {
  // A blow on a crowd brings many numbers of the same few texts; one that strikes every foe for a new sum brings as
  // many new texts, so the stamps that no number shows go once there are many.
  constexpr size_t kMostTexts = 512;
  auto& stamps = m_stamps[static_cast<size_t>(kind)];
  const Entry*& last = m_last[static_cast<size_t>(kind)];
  if (last && last->first == text && last->second->text) return last->second;
  if (const auto found = stamps.find(text); found != stamps.end() && found->second->text) {
    last = &*found;
    return found->second;
  }
  if (stamps.size() >= kMostTexts) {
    last = nullptr;
    std::erase_if(stamps, [](const auto& entry) {
      if (entry.second.use_count() > 1) return false;
      Destroy(*entry.second);
      return true;
    });
  }
  std::shared_ptr<NumberStamp> stamp = Make(kind, text);
  if (stamp) last = &*stamps.insert_or_assign(text, stamp).first;
  return stamp;
}

std::shared_ptr<NumberStamp> NumberStamps::Make(NumberKind kind, const std::string& text) {
  auto* cache = framework::UIRootInstance::Instance().HudCacheCanvas();
  if (!cache) return nullptr;
  const auto asset = framework::ResourceMgr::Instance().LoadAssetSync<engine::Template>(StyleOf(kind).assetName);
  if (!asset) return nullptr;
  engine::Node* root = asset->Instantiate(cache->GetNode());
  auto* label = FindWidget<engine::Text>(*root, "Text");
  if (!label) {
    root->Destroy();
    return nullptr;
  }
  if (!text.empty()) label->SetText(text);
  label->SetColor({1, 1, 1, 1});
  const auto reach = [label] {
    // The width first, whose layout tells the height too.
    const float width = label->PreferredWidth();
    return Vec2(width, label->PreferredHeight()) * (1 + kPunch) / 2.f + kNumberGap / 2;
  };
  const Vec2 bareReach = reach();
  // A stamp never starts, so it takes its template's words at once.
  if (auto* localized = dynamic_cast<framework::UILocalizedText*>(label); localized && text.empty()) {
    localized->OnLocalize();
  }
  // Out of sight, and out of every search for what shows.
  root->SetActive(false);
  return std::make_shared<NumberStamp>(NumberStamp{.kind = kind,
                                                   .root = root,
                                                   .text = label,
                                                   .halfReach = reach(),
                                                   .ownWords = text.empty(),
                                                   .bareReach = bareReach});
}

void NumberStamps::Destroy(const NumberStamp& stamp) {
  if (engine::Node* root = stamp.root.Get()) root->Destroy();
}

void NumberStamps::DisposeObject() {
  if (RisingNumbers* pass = engine::World::Exists() ? engine::World::Current().FindService<RisingNumbers>() : nullptr) {
    pass->ForgetLanded();
  }
  m_last = {};
  for (auto& stamps : m_stamps) {
    for (const auto& [text, stamp] : std::exchange(stamps, {})) Destroy(*stamp);
  }
}

}  // namespace emberwick::battle
