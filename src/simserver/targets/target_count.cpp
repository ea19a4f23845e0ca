/*
 * Turns progress events and the role's present state into the counts of quest-like targets. A
 * caller can first ask Moves, a cheap bit test on the kind, and then CountAfter, which needs the
 * target's parameters and sorts out the exact hero, chapter or dungeon. CountNow reads the count
 * from the role itself, and CountAfter falls back on it where one event cannot tell the new total,
 * as with the number of heroes at a level. Nothing here stores a count: the caller passes in the
 * one it holds and keeps the one it gets back.
 */
#include "simserver/targets/target_count.h"

#include <algorithm>
#include <initializer_list>

#include "config/shared_rules.h"
#include "simserver/dungeons/dungeons.h"
#include "simserver/heroes/hero_manager.h"
#include "simserver/levels/chapter_info.h"
#include "simserver/levels/level_mgr.h"
#include "simserver/player/role_player.h"

namespace emberwick::simserver::targets {
namespace {

// The kinds as the rows' TargetType has them.
enum Kind : int32_t {
  // Each value must stay below 64, since Moves uses it as a bit position in a 64-bit mask.
  kHeroLevel = 1,
  kAnyHeroLevel = 2,
  kHeroStar = 3,
  kBestHeroStar = 4,
  kMainChapter = 5,
  kMainLevel = 6,
  kChests = 7,
  kChestPoints = 8,
  kKills = 9,
  kBossKills = 10,
  kOfflineRewards = 11,
  kMainLevelWins = 12,
  kDungeonRuns = 13,
  kHeroLevelUps = 14,
  kEquipmentComposes = 15,
  kAdverts = 16,
  kPulls = 17,
  kHeroStarUps = 18,
  kLoginDays = 19,
  kHeroesAtLevel = 20,
  kHeroesAtStar = 21,
  kBoxOpenings = 22,
  kBoxOpenings2 = 23,
  kDungeonBossLevel = 24,
  kDungeonNaLevel = 25,
  kDungeonTowerLevel = 26,
  kBoxOpenings3 = 27,
  kBoxOpenings4 = 28,
  kPaidPulls = 29,
};

constexpr int32_t kBossType = 3;

// A missing parameter reads as 0, which cannot be told from a real 0. Where that matters, the
// callers test the length first, mostly through NamesTwo.
int32_t Param(const Target& target, size_t index) { return index < target.params.size() ? target.params[index] : 0; }

bool NamesTwo(const Target& target) { return target.params.size() >= 2; }

// The bound is inclusive, and with byStar it is compared with stars instead of levels. Heroes at
// levels 10, 20 and 30 with a bound of 20 give 2.
int32_t HeroesAtLeast(SRolePlayer& player, int32_t level, bool byStar) {
  const auto& heroes = HeroMgr(player).GetHeroDataList();
  return static_cast<int32_t>(std::count_if(heroes.begin(), heroes.end(), [&](const SHeroData& hero) {
    return (byStar ? hero.StarLevel : hero.Level) >= level;
  }));
}

// The kind that counts the levels reached in a daily dungeon, by the dungeon's id.
int32_t DungeonLevelKind(int32_t copyId) {
  // 0 is no value of Kind, so a run in any other dungeon matches none of the level kinds.
  switch (copyId) {
    case config::daily_copy::kNa: return kDungeonNaLevel;
    case config::daily_copy::kBoss: return kDungeonBossLevel;
    case config::daily_copy::kTower: return kDungeonTowerLevel;
    default: return 0;
  }
}

// Inherits the call operator of each lambda, so that std::visit picks the handler by the event's
// type. An event type that no handler accepts fails to compile.
template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

int32_t Target::Goal() const {
  switch (kind) {
    // The goal comes first and the hero or chapter second: {30, 7} on kHeroLevel asks for level 30
    // of hero 7.
    case kHeroLevel:
    case kHeroStar:
    case kMainLevel: return params.size() >= 2 ? params[0] : 0;
    // Here the order is the other way round: {20, 5} asks for five heroes at level 20 or above, so
    // the goal is 5 and 20 is the bound that HeroesAtLeast gets.
    case kHeroesAtLevel:
    case kHeroesAtStar: return params.size() >= 2 ? params[1] : 0;
    // These are reached or not, so their count is 0 or 1; the first parameter says which chapter
    // or level and is no amount.
    case kMainChapter:
    case kDungeonBossLevel:
    case kDungeonNaLevel:
    case kDungeonTowerLevel: return 1;
    default: return params.empty() ? 0 : params[0];
  }
}

bool IsCounted(int32_t kind) { return config::IsCountedTargetKind(kind); }

bool Moves(int32_t kind, const ProgressEvent& event) {
  // Sets one bit for each kind: kKills (9) and kBossKills (10) give 512 + 1024 = 1536.
  constexpr auto of = [](std::initializer_list<int32_t> kinds) {
    uint64_t mask = 0;
    for (const int32_t each : kinds) mask |= uint64_t{1} << each;
    return mask;
  };
  // By the event's place in ProgressEvent. A dungeon run moves the level kind of its own dungeon alone, which
  // CountAfter sorts out.
  static constexpr uint64_t kMovedBy[] = {
      of({kMainLevelWins, kMainLevel}),
      of({kKills, kBossKills}),
      of({kHeroesAtLevel, kHeroesAtStar}),
      of({kHeroLevel, kAnyHeroLevel, kHeroLevelUps, kHeroesAtLevel}),
      of({kHeroStar, kBestHeroStar, kHeroStarUps, kHeroesAtStar}),
      of({kMainChapter}),
      of({kEquipmentComposes}),
      of({kPulls, kPaidPulls}),
      of({kChests, kBoxOpenings, kBoxOpenings2, kBoxOpenings3, kBoxOpenings4, kChestPoints}),
      of({kOfflineRewards}),
      of({kLoginDays}),
      of({kDungeonRuns, kDungeonBossLevel, kDungeonNaLevel, kDungeonTowerLevel}),
  };
  // Compares only the lengths, so a new event without a mask is caught but a changed order is not.
  // The masks must be kept in the order of the variant's types by hand.
  static_assert(std::size(kMovedBy) == std::variant_size_v<ProgressEvent>);
  // The range test comes first because shifting by a negative amount or by 64 or more is
  // undefined.
  return kind >= 0 && kind < 64 && (kMovedBy[event.index()] >> kind & 1) != 0;
}

std::optional<int32_t> CountAfter(const Target& target, int32_t count, const ProgressEvent& event,
                                  SRolePlayer& player) {
  using R = std::optional<int32_t>;
  // A result is the new total and replaces the held count. It may equal the old one, for instance
  // after a recount of heroes, so a caller that reports changes has to compare the two.
  const int32_t kind = target.kind;
  const auto added = [count](int32_t amount) -> R { return count + amount; };
  return std::visit(
      Overloaded{
          [&](const progress::BattleWon& won) -> R {
            if (kind == kMainLevelWins) return added(1);
            // Once the goal is reached, later wins leave the count alone. With {5, 3} and a count
            // of 4, a win that brings chapter 3 to 5 cleared levels gives 5, and it stays there.
            if (kind != kMainLevel || !NamesTwo(target) || count >= target.Goal()) return {};
            if (won.chapterId != Param(target, 1)) return {};
            return won.clearedInChapter;
          },
          [&](const progress::MonsterKilled& killed) -> R {
            if (kind == kKills) return added(1);
            // A boss moves both kinds: it is one kill for kKills and one for kBossKills.
            if (kind == kBossKills && killed.monsterType == kBossType) return added(1);
            return {};
          },
          [&](const progress::HeroOpened&) -> R {
            // The recount reads the role's hero list, so the new hero must already be in it when
            // the event arrives.
            if (kind == kHeroesAtLevel || kind == kHeroesAtStar) return CountNow(target, player);
            return {};
          },
          [&](const progress::HeroLevelled& levelled) -> R {
            switch (kind) {
              case kHeroLevel:
                // The named hero's count is its level as reported, while kAnyHeroLevel below only
                // rises: at a count of 30, another hero reaching 13 changes nothing.
                if (!NamesTwo(target) || levelled.heroCfgId != Param(target, 1)) return {};
                return levelled.level;
              case kAnyHeroLevel: return levelled.level > count ? R(levelled.level) : R();
              case kHeroLevelUps: return added(1);
              case kHeroesAtLevel: return CountNow(target, player);
              default: return {};
            }
          },
          [&](const progress::HeroStarred& starred) -> R {
            switch (kind) {
              case kHeroStar:
                if (!NamesTwo(target) || starred.heroCfgId != Param(target, 1)) return {};
                return starred.star;
              case kBestHeroStar: return starred.star > count ? R(starred.star) : R();
              case kHeroStarUps: return added(1);
              case kHeroesAtStar: return CountNow(target, player);
              default: return {};
            }
          },
          [&](const progress::ChapterFinished& finished) -> R {
            if (kind == kMainChapter && finished.chapterId == Param(target, 0)) return 1;
            return {};
          },
          [&](const progress::EquipmentComposed& composed) -> R {
            return kind == kEquipmentComposes ? added(composed.count) : R();
          },
          [&](const progress::CardPulled& pulled) -> R {
            if (kind == kPulls) return added(pulled.count);
            // A paid pull counts for both kinds, a free one for kPulls alone.
            if (kind == kPaidPulls && pulled.isPaid) return added(pulled.count);
            return {};
          },
          [&](const progress::BoxOpened& opened) -> R {
            switch (kind) {
              // These five kinds count openings alike, whichever box it was. Ten openings in one
              // event worth 200 points add 10 here and 200 to kChestPoints.
              case kChests:
              case kBoxOpenings:
              case kBoxOpenings2:
              case kBoxOpenings3:
              case kBoxOpenings4: return added(opened.count);
              case kChestPoints: return added(opened.points);
              default: return {};
            }
          },
          [&](const progress::OfflineRewardTaken&) -> R { return kind == kOfflineRewards ? added(1) : R(); },
          [&](const progress::LoginDay&) -> R { return kind == kLoginDays ? added(1) : R(); },
          [&](const progress::DungeonRun& run) -> R {
            if (kind == kDungeonRuns) return added(1);
            // A count of 1 is final. With {12}, a run at level 11 leaves the target alone, and one
            // at level 12 or 15 sets it to 1.
            if (kind != DungeonLevelKind(run.copyId) || count >= 1) return {};
            return run.levelId >= Param(target, 0) ? R(1) : R();
          },
      },
      event);
}

std::optional<int32_t> CountNow(const Target& target, SRolePlayer& player) {
  SHeroManager& heroes = HeroMgr(player);
  switch (target.kind) {
    case kHeroLevel:
    case kHeroStar: {
      if (!NamesTwo(target)) return {};
      const SHeroData* hero = heroes.GetHeroByCfgId(Param(target, 1));
      // Without the hero there is no count to give, which the caller can tell from a count of 0.
      if (hero == nullptr) return {};
      return target.kind == kHeroLevel ? hero->Level : hero->StarLevel;
    }
    case kAnyHeroLevel: return heroes.MaxHeroLevel();
    case kBestHeroStar: return heroes.MaxHeroStarLevel();
    case kMainChapter: {
      SChapterInfo* chapter = LevelMgr(player).GetChapter(Param(target, 0));
      if (chapter == nullptr || !chapter->isClean()) return {};
      return 1;
    }
    case kMainLevel: {
      if (!NamesTwo(target)) return {};
      SChapterInfo* chapter = LevelMgr(player).GetChapter(Param(target, 1));
      if (chapter == nullptr) return {};
      // Not held at the goal, so a target taken on late may start above it.
      return chapter->GetCompletedLevelCount();
    }
    case kDungeonNaLevel:
    case kDungeonTowerLevel: {
      const DBDungeonData& dungeons = DungeonData(player);
      const int32_t won = target.kind == kDungeonNaLevel ? dungeons.NaWon : dungeons.TowerWon;
      // The test for empty parameters is needed because a missing one would read as 0, and any
      // number won would then meet it.
      if (target.params.empty() || won < Param(target, 0)) return {};
      return 1;
    }
    case kHeroesAtLevel:
    case kHeroesAtStar:
      if (!NamesTwo(target)) return {};
      return HeroesAtLeast(player, Param(target, 0), target.kind == kHeroesAtStar);
    // Kinds that add up events have nothing to read from the role, so whatever happened before the
    // target was taken on is not counted.
    default: return {};
  }
}

}  // namespace emberwick::simserver::targets
