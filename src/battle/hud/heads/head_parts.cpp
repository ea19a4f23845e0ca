#include "battle/hud/heads/head_parts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <ranges>

#include "battle/hud/heads/head.h"
#include "engine/base/clock.h"
#include "engine/base/console.h"
#include "engine/base/prefetch.h"
#include "engine/scene/world.h"
#include "engine/tween/node_tweens.h"
#include "framework/presentation/resources/resource_mgr.h"
#include "framework/presentation/ui/ui_root_instance.h"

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

// The first of the places, in their order, that lies outside what is `crossed`; past the last when none does. Along a
// row a place comes the later the farther it lies from the middle column, the left before the right at the same
// distance, so each row's first is its free column nearest the middle.
size_t FirstFree(const std::array<uint32_t, kRows>& crossed) {
  constexpr int kMiddle = kColumns / 2;
  constexpr uint32_t kAllColumns = (1u << kColumns) - 1;
  const auto& ranks = PlaceRanks();
  size_t first = static_cast<size_t>(kRows) * kColumns;
  for (int row = 0; row < kRows; ++row) {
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

}  // namespace

void HeadPartBase::Launch(engine::Node& owner, const std::string& text, int32_t stray,
                          std::span<const HeadPartBase* const> others) {
  if (!Load(owner)) return;
  if (!text.empty()) SetText(m_label, text);
  const Vec2 start = m_style.start + Vec2(stray, 0);
  // The newest first: they are the nearest to the start, and so the likeliest in the way. The lists outlive the call,
  // for a blow on a crowd launches hundreds of parts in one frame.
  thread_local std::vector<Rect> taken, blocked;
  taken.clear();
  blocked.clear();
  for (const HeadPartBase* other : others | std::views::reverse) {
    if (const Rect flight = other->Flight(); !flight.IsEmpty()) taken.push_back(flight);
  }
  // The team's marks, from the HUD canvas into the space of the owner, which hangs straight from it.
  const Vec2 ownerPlace(owner.LocalPosition());
  for (const Rect& mark : PlacesNumbersKeepOff()) taken.push_back({mark.min - ownerPlace, mark.max - ownerPlace});
  const Vec2 halfReach = HalfReach();
  // The shifts from the start whose way up would cross each of the others: open boxes, for a touch covers nothing.
  const Rect unshifted = FlightFrom(start, 0, halfReach);
  for (const Rect& other : taken) blocked.push_back({other.min - unshifted.max, other.max - unshifted.min});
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
    const auto flightFrom = [&](Vec2 offset) { return FlightFrom(start + offset, 0, halfReach); };
    shift = places.begin() + static_cast<ptrdiff_t>(LeastCovered(places, taken, flightFrom));
  }
  const Vec2 place = start + shift->Shift();
  // A part that waited under its owner rises over the owner's other parts, as one brought there now would.
  if (Root()->Parent() == &owner && owner.Child(owner.ChildCount() - 1) != Root()) Root()->SetAsLastSibling();
  SetParent(Root(), &owner, kOne, {place, 0});
  Animate();
}

Rect HeadPartBase::Flight() const {
  if (!IsLoaded() || m_label->GetColor().a <= 0) return {};
  for (const engine::Node* node = m_label->GetNode(); node != Root(); node = node->Parent()) {
    if (!node->IsActiveSelf()) return {};
  }
  if (!Root()->IsActiveSelf()) return {};
  return FlightFrom(Vec2(Root()->LocalPosition()), m_label->GetNode()->LocalPosition().y, HalfReach());
}

Vec2 HeadPartBase::HalfReach() const {
  return HeadPartPool::Instance().Reach(m_style.assetName, m_label->GetText(), [this] {
    // The width first, whose layout tells the height too.
    const float width = m_label->PreferredWidth();
    return Vec2(width, m_label->PreferredHeight()) * (1 + kPunch) / 2.f + kNumberGap / 2;
  });
}

Rect HeadPartBase::FlightFrom(Vec2 place, float risen, Vec2 halfReach) const {
  return {place + Vec2(-halfReach.x, risen - halfReach.y), place + Vec2(halfReach.x, m_style.rise + halfReach.y)};
}

// Every number in flight moves in one pass at the start of each tween phase, rather than with a tween of its own, for a
// blow on a crowd launches hundreds of numbers at once. The rise, the punch and the fade each move as a tween of its
// own would: linear over the rise's time from where the text stands in the first frame that shows it, ended silently
// once the text is gone.
class RisingNumbers final : public Object {
 public:
  RisingNumbers() {
    engine::AdvanceWithTweens({this, &RisingNumbers::Advance});
    m_flights.reserve(512);
  }

  void Add(HeadPartBase& part, engine::Node& text) { m_flights.push_back({&part, &text, &part, &text}); }

 private:
  // How many flights ahead the pass asks for the memory of a part and its text, which lie anywhere on the heap.
  static constexpr size_t kLookAhead = 8;

  struct Flight {
    Handle<HeadPartBase> part;
    Handle<engine::Node> text;
    // Only ever asked for ahead of the pass.
    const HeadPartBase* partAt;
    const engine::Node* textAt;
    float time = 0;
    bool begun = false;
  };

  void Advance() {
    const float seconds = Clock::Main().DeltaTime();
    // Those launched during the pass wait for the next, as they came.
    const size_t count = m_flights.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
      Prefetch(i, count);
      bool flies = false;
      if (!console::Guard("tween", [&] { flies = Step(m_flights[i], seconds); })) flies = false;
      if (flies && kept != i) m_flights[kept] = std::move(m_flights[i]);
      kept += flies;
    }
    for (size_t i = count; i < m_flights.size(); ++i) m_flights[kept++] = std::move(m_flights[i]);
    m_flights.resize(kept);
  }

  void Prefetch(size_t index, size_t count) const {
    if (index + kLookAhead >= count) return;
    const Flight& ahead = m_flights[index + kLookAhead];
    ahead.part.Prefetch();
    ahead.text.Prefetch();
    PrefetchBytes(ahead.partAt, sizeof(HeadPartBase));
    PrefetchBytes(ahead.textAt, sizeof(engine::Node));
  }

  // Shows the flight's next moment; false once it has ended.
  static bool Step(Flight& flight, float seconds) {
    HeadPartBase* part = flight.part.Get();
    if (!part || !flight.text) return false;
    const float time = flight.time + seconds;
    flight.time = std::clamp(time, 0.f, kRiseSeconds);
    const bool atEnd = time + engine::kTweenTimeSlack >= kRiseSeconds;
    const float played = flight.time / kRiseSeconds;
    const float progress = atEnd ? 1.f : played - std::floor(played);
    if (!std::exchange(flight.begun, true)) part->BeginRise();
    part->Rise(engine::Eased(engine::Ease::Linear, progress));
    if (!atEnd) return true;
    if (flight.text && flight.part) part->Finish();
    return false;
  }

  std::vector<Flight> m_flights;
};

void HeadPartBase::Animate() {
  engine::Node& text = *m_label->GetNode();
  text.SetActive(true);
  m_label->SetColor({1, 1, 1, 1});
  m_rise.top = Vec3(text.LocalPosition().x, m_style.rise, 0);
  engine::World::Current().Service<RisingNumbers>().Add(*this, text);
}

void HeadPartBase::BeginRise() {
  const engine::Node& text = *m_label->GetNode();
  m_rise.from = text.LocalPosition();
  m_rise.rest = text.LocalScale();
  m_rise.fadeFrom = -1;
  m_rise.punching = true;
  m_rise.fading = true;
}

void HeadPartBase::Rise(float progress) {
  engine::Node& text = *m_label->GetNode();
  text.SetLocalPosition(engine::Blend(m_rise.from, m_rise.top, engine::Eased(engine::Ease::OutBack, progress)));
  const float seconds = progress * kRiseSeconds;
  if (m_rise.punching) {
    m_rise.punching = seconds + engine::kTweenTimeSlack < kPunchSeconds;
    const float at = m_rise.punching ? seconds / kPunchSeconds : 1.f;
    text.SetLocalScale(m_rise.rest +
                       engine::PunchAt(Vec3(kPunch), kPunchSeconds, engine::Eased(engine::Ease::Linear, at)));
  }
  // The fade starts from the alpha that the text has when its wait is over.
  if (m_rise.fading && seconds + engine::kTweenTimeSlack >= kFadeDelay) {
    if (m_rise.fadeFrom < 0) m_rise.fadeFrom = m_label->Alpha();
    m_rise.fading = seconds + engine::kTweenTimeSlack < kFadeDelay + kFadeSeconds;
    const float at = m_rise.fading ? std::max(0.f, seconds - kFadeDelay) / kFadeSeconds : 1.f;
    m_label->SetAlpha(engine::Blend(m_rise.fadeFrom, 0.f, engine::Eased(engine::Ease::Linear, at)));
  }
}

// The punch and the fade are over before the rise, so nothing is left to stop.
void HeadPartBase::Finish() {
  SetActive(m_label, false);
  m_label->GetNode()->SetLocalPosition(kZero);
  FinishCallback(this);
}

bool HeadPartBase::Load(engine::Node& parent) {
  if (IsLoaded()) return true;
  const auto asset = framework::ResourceMgr::Instance().LoadAssetSync<engine::Template>(m_style.assetName);
  if (!asset) return false;
  Init(asset->Instantiate(&parent));
  return true;
}

bool HeadPartBase::Prepare() {
  if (IsLoaded()) return true;
  auto* cache = framework::UIRootInstance::Instance().HudCacheCanvas();
  if (!cache || !Load(*cache->GetNode())) return false;
  SetActive(m_label, false);
  return true;
}

void HeadPartBase::OnInit() {
  m_label = FindComponent<engine::Text>("Text");
  m_rootAt = Root();
  m_labelAt = m_label.Get();
  m_textAt = m_label ? m_label->GetNode() : nullptr;
  m_rootRectAt = Root() ? Root()->GetComponent<engine::RectTransform>() : nullptr;
  m_textRectAt = m_label ? m_label->GetNode()->GetComponent<engine::RectTransform>() : nullptr;
}

void HeadPartBase::Prefetch() const {
  m_label.Prefetch();
  PrefetchRoot();
  PrefetchBytes(m_rootAt, sizeof(engine::Node));
  PrefetchBytes(m_labelAt, sizeof(engine::Text));
  PrefetchBytes(m_textAt, sizeof(engine::Node));
  PrefetchBytes(m_rootRectAt, sizeof(engine::RectTransform));
  PrefetchBytes(m_textRectAt, sizeof(engine::RectTransform));
}

void HeadPartBase::Reset() {
  if (IsLoaded()) Root()->SetParent(framework::UIRootInstance::Instance().HudCacheCanvas()->GetNode());
  FinishCallback = {};
}

void HeadPartBase::Dispose() {
  FinishCallback = {};
  if (IsLoaded()) Root()->Destroy();
  UIViewBase::Dispose();
}

Vec2 HeadPartPool::Reach(std::string_view kind, const std::string& text, const std::function<Vec2()>& measure) {
  // A blow on a crowd brings many numbers of the same few texts; one that strikes every foe for a new sum brings as
  // many new texts, so the table starts over once it has grown.
  constexpr size_t kMostTexts = 512;
  std::unordered_map<std::string, Vec2>& reaches = m_reaches[kind];
  if (const auto found = reaches.find(text); found != reaches.end()) return found->second;
  if (reaches.size() >= kMostTexts) reaches.clear();
  return reaches.emplace(text, measure()).first->second;
}

void HeadPartPool::DisposeObject() {
  m_heads = 0;
  m_keptByHeads = 0;
  m_reaches.clear();
  for (const Parked& parked : std::exchange(m_pool, {})) {
    for (const Owned<HeadPartBase>& part : parked.stack) part->Dispose();
  }
}

}  // namespace emberwick::battle
