#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/ordered_map.h"
#include "engine/base/outline.h"
#include "engine/base/random.h"
#include "support/time_zone.h"

namespace emberwick {
namespace {

using testing::ElementsAre;

TEST(Format, FillsPlaceholdersAndLeavesBadOnesAsWritten) {
  const std::pair<std::string, std::string> cases[] = {
      {Format("{1}-{0}-{1}", "a", 2), "2-a-2"},
      {Format("{{{0}}}", 1.5f), "{1.5}"},
      {Format("{0:D2}:{1:00}", 5, -7), "05:-07"},
      {Format("{0:F1} {1:0.##} {2:F0}", 0.35f, 2.5f, 2.5), "0.4 2.5 3"},
      {Format("{0:N0}", int64_t{9'007'199'254'740'993}), "9,007,199,254,740,993"},
      {Format("{2} {x} {} {0", 1), "{2} {x} {} {0"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Text, CountsUtf16UnitsAndSurvivesMalformedBytes) {
  EXPECT_EQ(Utf16Length("a灯😀"), 4u);
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé灯😀")), "aé灯😀");
  EXPECT_EQ(DecodeUtf8("\xE7\x81z\xC0\x80"), U"\uFFFDz\uFFFD");
  EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
  for (const char* text : {"", "1x", "+-1", "2147483648"}) EXPECT_EQ(ParseNumber<int>(text), std::nullopt) << text;
}

// The content index keeps these sums, so they must not change with the way they are computed.
TEST(Checksum, StaysWhatTheContentIndexHolds) {
  const std::pair<std::string_view, uint64_t> cases[] = {
      {"", 0},
      {"hello", 0x0de5f013a5a89d6f},
      {"lanterns", 0x51d79636499edc92},
      {"harbour lights", 0xfa6bf7ce1a328551},
  };
  for (const auto& [bytes, sum] : cases) EXPECT_EQ(files::Checksum(bytes), sum) << bytes;
}

TEST(Outline, ReadsNestingQuotesAndTypedValues) {
  const Outline root = Outline::Parse(R"(# heading
lamp tall >= tint=#FF8A2B/0.5 say="a \"b\" = c"  # trailing
  flame at=1,2,3 \
     sizes=1,2
post
)");
  for (const Outline& outline : {root, Outline::Parse(root.ToText())}) {
    ASSERT_EQ(outline.children.size(), 2u);
    const Outline& lamp = outline.children[0];
    EXPECT_THAT(lamp.Words(), ElementsAre("lamp", "tall", ">="));
    EXPECT_EQ(lamp.Get<Color>("tint"), Color::Rgb(0xFF8A2B, 0.5f));
    EXPECT_EQ(lamp.Get<std::string>("say"), "a \"b\" = c");
    EXPECT_EQ(lamp.children.at(0).Get<Vec3>("at"), Vec3(1, 2, 3));
    EXPECT_THAT(lamp.children[0].Get<std::vector<int>>("sizes"), ElementsAre(1, 2));
    EXPECT_THROW(lamp.Get<int>("say"), ContentError);
  }
  EXPECT_EQ(root.children[1].line, 5);
  for (const char* text : {"a\n    b\n  c", " a", "a b=\"open"}) EXPECT_THROW(Outline::Parse(text), ContentError);
}

TEST(OrderedMap, KeepsInsertionOrderThroughRemovalsAndCopies) {
  OrderedMap<int, char> map{{3, 'c'}, {1, 'a'}, {2, 'b'}};
  map.erase(3);
  map[3] = 'd';
  map[1] = 'e';
  auto copy = map;
  map.clear();
  copy.erase(2);
  EXPECT_THAT(copy.Values(), ElementsAre('e', 'd'));
}

// Keys that share a few hashes make long runs in the index, so removals from the middle of a run are exercised.
struct CrowdingHash {
  size_t operator()(int key) const { return static_cast<size_t>(key % 3); }
};

TEST(OrderedMap, MatchesAPlainListThroughManyChangesAndKeepsEntriesInPlace) {
  OrderedMap<int, int, CrowdingHash> map;
  std::vector<std::pair<int, int>> model;
  map[-1] = 7;
  const int* kept = &map.at(-1);
  Random random(11);
  for (int step = 0; step < 3000; ++step) {
    const int key = random.Range(0, 60);
    const auto modelled = std::ranges::find(model, key, &std::pair<int, int>::first);
    if (random.Range(0, 3) == 0) {
      EXPECT_EQ(map.erase(key), modelled != model.end() ? 1u : 0u);
      if (modelled != model.end()) model.erase(modelled);
    } else if (map.try_emplace(key, step).second) {
      EXPECT_EQ(modelled, model.end());
      model.emplace_back(key, step);
    }
  }
  EXPECT_EQ(kept, map.Find(-1));
  EXPECT_EQ(*kept, 7);
  map.erase(-1);
  const std::vector<std::pair<int, int>> walked(map.begin(), map.end());
  EXPECT_EQ(walked, model);
  for (int key = 0; key < 60; ++key) {
    EXPECT_EQ(map.contains(key), std::ranges::count(model, key, &std::pair<int, int>::first) == 1) << key;
  }
  if (!model.empty()) EXPECT_EQ(map.rbegin()->first, model.back().first);
  auto moved = std::move(map);
  // The map that was moved from can be given new entries and used again.
  map = {};
  map[5] = 5;
  EXPECT_EQ(map.size(), 1u);
  EXPECT_EQ(map.begin()->first, 5);
  moved[99] = 1;
  EXPECT_EQ(moved.size(), model.size() + 1);
  EXPECT_EQ(std::prev(moved.end())->first, 99);
}

// A map that goes without an index while it is small finds, removes and walks its entries as an indexed one does,
// before its index is made and after.
TEST(OrderedMap, AMapWithoutAnIndexWhileSmallMatchesAPlainList) {
  OrderedMap<int, int, CrowdingHash, 6> map;
  std::vector<std::pair<int, int>> model;
  Random random(5);
  for (int step = 0; step < 400; ++step) {
    // Few keys at first, so that the map stays small for a while and shrinks again before it grows past its limit.
    const int key = random.Range(0, step < 200 ? 8 : 30);
    const auto modelled = std::ranges::find(model, key, &std::pair<int, int>::first);
    if (random.Range(0, 2) == 0) {
      ASSERT_EQ(map.erase(key), modelled != model.end() ? 1u : 0u) << step;
      if (modelled != model.end()) model.erase(modelled);
    } else if (map.try_emplace(key, step).second) {
      ASSERT_EQ(modelled, model.end()) << step;
      model.emplace_back(key, step);
    }
    const std::vector<std::pair<int, int>> walked(map.begin(), map.end());
    ASSERT_EQ(walked, model) << step;
    for (int probe = 0; probe < 30; ++probe) {
      const auto held = std::ranges::find(model, probe, &std::pair<int, int>::first);
      ASSERT_EQ(map.ValueOr(probe, -1), held != model.end() ? held->second : -1) << step;
    }
  }
  const auto copy = map;
  EXPECT_EQ(copy, map);
}

// A map of integer keys without an index answers a key above every key it has held without walking: whatever order
// the keys come in, through removals of the greatest, a move and clearing, each key is found exactly while it is held.
TEST(OrderedMap, AMapWithoutAnIndexFindsEveryKeyItHoldsWhateverOrderTheKeysCameIn) {
  using Map = OrderedMap<int64_t, int, std::hash<int64_t>, 8>;
  constexpr int64_t kLeast = std::numeric_limits<int64_t>::lowest(), kMost = std::numeric_limits<int64_t>::max();
  const std::vector<int64_t> probes = {kLeast, -7, -1, 0, 3, 4, 9, 10, 11, 1'000'000'000'000, kMost};
  Map map;
  std::vector<std::pair<int64_t, int>> model;
  const auto agree = [&](const Map& seen, const char* step) {
    const std::vector<std::pair<int64_t, int>> walked(seen.begin(), seen.end());
    ASSERT_EQ(walked, model) << step;
    for (const int64_t probe : probes) {
      ASSERT_EQ(seen.contains(probe), std::ranges::count(model, probe, &std::pair<int64_t, int>::first) == 1)
          << step << " " << probe;
    }
  };
  const auto add = [&](int64_t key) {
    const bool fresh = std::ranges::count(model, key, &std::pair<int64_t, int>::first) == 0;
    ASSERT_EQ(map.try_emplace(key, static_cast<int>(model.size())).second, fresh) << key;
    if (fresh) model.emplace_back(key, static_cast<int>(model.size()));
  };
  const auto remove = [&](int64_t key) {
    ASSERT_EQ(map.erase(key), 1u) << key;
    std::erase_if(model, [&](const auto& entry) { return entry.first == key; });
  };
  agree(map, "empty");
  for (const int64_t key : {kLeast, int64_t{3}, int64_t{9}, int64_t{10}}) add(key);
  agree(map, "rising");
  for (const int64_t key : {int64_t{-7}, int64_t{4}, int64_t{10}, int64_t{3}}) add(key);
  agree(map, "falling and again");
  // The greatest key leaves: it and those above it are still found absent, and come back once given.
  remove(10);
  agree(map, "greatest removed");
  for (const int64_t key : {int64_t{10}, int64_t{0}, kMost}) add(key);
  agree(map, "greatest again");
  Map moved = std::move(map);
  agree(moved, "moved");
  map = std::move(moved);
  agree(map, "moved back");
  const Map copy = map;
  agree(copy, "copied");
  map.clear();
  model.clear();
  agree(map, "cleared");
  for (const int64_t key : {int64_t{-1}, kLeast, int64_t{-7}}) add(key);
  agree(map, "below zero after clearing");
}

TEST(Clock, StepsEveryKindOfTimeTogether) {
  Clock clock;
  clock.StartStepping(1000, 3600);
  clock.SetTimeScale(2);
  clock.Step(0.25);
  clock.BeginFrame();
  EXPECT_EQ(clock.DeltaTime(), 0.5f);
  EXPECT_EQ(clock.UtcMilliseconds(), 1250);
  EXPECT_EQ(clock.LocalTicks() - clock.UtcTicks(), 3600 * Clock::kTicksPerSecond);
  const int64_t id = clock.NewUniqueId();
  EXPECT_GT(clock.NewUniqueId(), id);
}

// Berlin is an hour ahead in January and two in July; Kolkata five and a half all year.
TEST(Clock, AFollowingSteppedClockKeepsTheZoneOfTheTimeItStandsAt) {
  ScopedTimeZone device("UTC");
  constexpr int64_t kJanuaryNoon = 1'767'614'400'000, kJulyNoon = 1'783'080'000'000;
  const struct {
    const char* zone;
    int64_t at;
    int offset;
  } kCases[] = {{"Europe/Berlin", kJanuaryNoon, 3600},
                {"Europe/Berlin", kJulyNoon, 7200},
                {"Asia/Kolkata", kJulyNoon, 19800},
                {"UTC", kJulyNoon, 0}};
  for (const auto& one : kCases) {
    device.Set(one.zone);
    Clock clock;
    clock.StartStepping(one.at);
    EXPECT_EQ(clock.UtcOffsetSeconds(), 0) << "a stepped clock keeps its own offset until told to follow";
    clock.FollowZone();
    EXPECT_EQ(clock.UtcOffsetSeconds(), one.offset) << one.zone << " " << one.at;
  }
  // Half a year on, the same clock has moved into summer time.
  device.Set("Europe/Berlin");
  Clock clock;
  clock.StartStepping(kJanuaryNoon);
  clock.FollowZone();
  clock.Step(static_cast<double>(kJulyNoon - kJanuaryNoon) / 1000);
  EXPECT_EQ(clock.UtcOffsetSeconds(), 7200);
}

TEST(Maths, DampingCoversTheSameWayWhateverTheFramesAndTurnsTheShorterWay) {
  EXPECT_NEAR(ExponentialDamp(10.f, 1, 1), 9.9f, 1e-4f);
  const float first = ExponentialDamp(10.f, 1, 0.5f);
  EXPECT_NEAR(first + ExponentialDamp(10.f - first, 1, 0.5f), 9.9f, 1e-4f);
  EXPECT_EQ(ExponentialDamp(10.f, 0, 0.1f), 10.f);
  EXPECT_EQ(ExponentialDamp(10.f, 1, 0), 0.f);
  EXPECT_NEAR(ExponentialDamp(Vec3{10, -20, 0}, 1, 1).y, -19.8f, 1e-4f);

  for (const auto& [from, to, delta] : {std::tuple{350.f, 10.f, 20.f}, std::tuple{10.f, 350.f, -20.f},
                                        std::tuple{0.f, 180.f, 180.f}, std::tuple{-720.f, 90.f, 90.f}}) {
    EXPECT_NEAR(DeltaAngle(from, to), delta, 1e-4f) << from << " " << to;
  }
  // From 350 toward 10 the angle rises past 360 and settles at 370 without overshooting it.
  float angle = 350, velocity = 0;
  for (int frame = 0; frame < 120; ++frame) {
    const float before = angle;
    angle = DampAngle(angle, 10, velocity, 0.12f, 1 / 60.f);
    ASSERT_GE(angle, before);
    ASSERT_LE(angle, 370.f);
  }
  EXPECT_NEAR(angle, 370.f, 0.01f);
  EXPECT_EQ(DampAngle(45, 90, velocity, 0, 0.02f), 90.f);
}

TEST(Random, RepeatsForASeedAndStaysInRange) {
  Random a(7), b(7);
  std::set<int> seen;
  for (int i = 0; i < 100; ++i) {
    const int number = a.Range(-1, 2);
    EXPECT_EQ(number, b.Range(-1, 2));
    seen.insert(number);
  }
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
  EXPECT_EQ(a.Range(4, 4), 4);
}

TEST(Maths, YawTurnsForwardToTheRightAndCastsSaturate) {
  EXPECT_LT(Distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
  EXPECT_LT(Distance(ToEuler(FromEuler({30, 200, 10})), {30, 200, 10}), 1e-3f);
  EXPECT_LT(Distance(ToEuler(LookRotation({-1, -1, 0})), {45, 270, 0}), 1e-3f);
  EXPECT_EQ(ToInt(3e9f), INT32_MAX);
  EXPECT_EQ(ToInt(std::nanf("")), 0);
}

}  // namespace
}  // namespace emberwick
