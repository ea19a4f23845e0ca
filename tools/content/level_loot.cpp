/*
 * Works out, for each main level and activity, the most of each kept item that its battle can
 * bring home and the most kills of each monster. A Reckoner walks from the scene's row through its
 * scene and wave files down to monsters, chests and drop groups, adding what can happen together
 * and taking the larger of what excludes each other. Sources that come back count as kEndless,
 * which the arithmetic never exceeds. The walk runs twice, once for items and once for kills, and
 * the result is emitted as one JSON asset.
 */
#include "content/level_loot.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "config/generated/activities.h"
#include "config/generated/drops.h"
#include "config/generated/main_levels.h"
#include "config/generated/monsters.h"
#include "config/generated/scene_objects.h"
#include "config/generated/scenes.h"
#include "engine/assets/asset.h"

namespace emberwick::content {
namespace {

using config::CfgDropGroupWeight;
using config::CfgDropNumWeight;

// A count that a source which comes back, or that repeats as long as the battle lasts, makes unbounded.
constexpr int64_t kEndless = config::LevelLoot::kEndless;

// Adds without passing kEndless. The test subtracts first so that the sum cannot overflow, which
// needs b between 0 and kEndless. Were kEndless 100, 70 and 40 would give 100, since 70 is above
// 60.
int64_t Plus(int64_t a, int64_t b) { return a > kEndless - b ? kEndless : a + b; }
int64_t Times(int64_t a, int64_t times) {
  // Counts of zero or less bring nothing, and leaving here also keeps `times` from being a zero
  // divisor below.
  if (a <= 0 || times <= 0) return 0;
  return a > kEndless / times ? kEndless : a * times;
}

// The most of each item, by item id.
using Yield = std::map<int32_t, int64_t>;

// For yields that can happen together. An item not seen yet starts at 0, and a zero `times` still
// leaves an entry of 0, which is why the final results are filtered.
void Add(Yield& into, const Yield& from, int64_t times = 1) {
  for (const auto& [item, most] : from) into[item] = Plus(into[item], Times(most, times));
}
// For yields of which only one happens: 2 of item 5 against 3 of item 5 and 1 of item 6 keeps 3
// and 1. Each item is bounded on its own, so the whole may be more than any single outcome gives.
void KeepLarger(Yield& into, const Yield& from) {
  for (const auto& [item, most] : from) into[item] = std::max(into[item], most);
}

// Drops that carry an item: the drop's id is the item's.
constexpr int32_t kItemDropTypes[] = {1001, 1003, 1004};

// Monster and chest types whose opening releases drops and monsters.
constexpr int32_t kReleasingChest = 2;
// Gather kinds.
constexpr int32_t kReleasesMonsters = 2;
constexpr int32_t kRollsDrops = 3;
// Wave generators of this type keep their monsters alive for as long as the wave lasts.
constexpr int32_t kKeepsAlive = config::CfgWaveGenerator::kRandomType;

// What a reckoner counts: the items that a battle brings, or the monsters that it fields, each of which is one kill.
enum class Counting { Items, Kills };

// Holds one way of counting for its whole life. When counting kills, the keys of a Yield are
// monster ids instead of item ids: Monster enters itself and DropGroup gives nothing, while the
// rest of the walk stays the same.
class Reckoner {
 public:
  Reckoner(const config::Tables& tables, std::vector<std::string>& problems, Counting counting = Counting::Items)
      : m_tables(tables), m_problems(problems), m_counting(counting) {}

  // A scene without a row brings nothing, and a file that cannot be found is left out of the sum.
  Yield Level(int32_t sceneId, const LevelFiles& files) {
    Yield yield;
    const auto* scene = m_tables.TbSceneBase().GetOrDefault(sceneId);
    if (!scene) return yield;
    if (const auto contents = files.scene(scene->SceneJsonConfig)) Add(yield, SceneFile(*contents));
    if (scene->WaveConfigId > 0) {
      if (const auto waves = files.waves(scene->WaveConfigId)) Add(yield, Waves(*waves));
    }
    // Lucky kills: each of DropTimes kills rolls the group once.
    if (scene->MonsterNum > 0 && scene->DropTimes <= scene->MonsterNum) {
      // Runs only when DropTimes fits within MonsterNum: 5 lucky kills among 3 monsters add
      // nothing.
      Add(yield, DropGroup(scene->DropGroupId), scene->DropTimes);
    }
    return yield;
  }

 private:
  // Each pick of a half takes one entry, and an entry its MaxNum times at most. For each item on its own, the most
  // comes from giving the picks to the entries that bring most of it first.
  template <class Value>
  Yield Half(const std::vector<CfgDropNumWeight>& counts, const std::vector<CfgDropGroupWeight>& entries,
             const Value& valueOf) {
    int64_t picks = 0;
    for (const CfgDropNumWeight& count : counts) {
      // Takes the largest number of picks that can be drawn at all. Times of 1, 3 and 5 with
      // weights 50, 10 and 0 give 3.
      if (count.Weight > 0) picks = std::max<int64_t>(picks, count.Time);
    }
    std::vector<std::pair<const CfgDropGroupWeight*, Yield>> choices;
    std::set<int32_t> items;
    for (const CfgDropGroupWeight& entry : entries) {
      if (entry.Weight <= 0) continue;
      Yield value = valueOf(entry);
      for (const auto& [item, most] : value) items.insert(item);
      choices.emplace_back(&entry, std::move(value));
    }
    Yield yield;
    for (const int32_t item : items) {
      const auto amount = [item](const auto& choice) {
        const auto found = choice.second.find(item);
        return found == choice.second.end() ? int64_t{0} : found->second;
      };
      // Sorted anew for each item, because the entry that brings most of one item may bring none
      // of another.
      std::ranges::stable_sort(choices, std::greater{}, amount);
      int64_t left = picks;
      int64_t most = 0;
      for (const auto& choice : choices) {
        // A MaxNum of 0 or less sets no limit. With 4 picks, an entry worth 3 with MaxNum 1 and an
        // unlimited one worth 2, the first takes 1 pick and the second 3, which makes 9. Once no
        // picks are left, the remaining entries add 0.
        const int64_t taken = choice.first->MaxNum > 0 ? std::min<int64_t>(left, choice.first->MaxNum) : left;
        most = Plus(most, Times(amount(choice), taken));
        left -= taken;
      }
      if (most > 0) yield[item] = most;
    }
    return yield;
  }

  template <class Row, class Value>
  Yield Group(const Row& row, const Value& valueOf) {
    // The two halves are drawn independently of each other, each with its own number of picks, so
    // their maxima add up.
    Yield yield = Half(row.DropNumMust, row.DropItemMust, valueOf);
    Add(yield, Half(row.DropNumRandom, row.DropItemRandom, valueOf));
    return yield;
  }

  Yield DropGroup(int32_t id) {
    const auto* row = m_tables.TbDropGroup().GetOrDefault(id);
    if (!row || m_counting == Counting::Kills) return {};
    return Group(*row, [this](const CfgDropGroupWeight& entry) {
      const auto* drop = m_tables.TbDropBase().GetOrDefault(entry.ItemId);
      // The entry names a drop, not an item. Drops of types outside the list, and entries with no
      // amount, still use up picks in Half but are worth nothing there.
      if (!drop || entry.DropNum <= 0 || std::ranges::count(kItemDropTypes, drop->Type) == 0) return Yield{};
      return Yield{{drop->Id, entry.DropNum}};
    });
  }

  // Each pick places one monster.
  Yield MonsterGroup(int32_t id) {
    const auto* row = m_tables.TbMonsterRandomGroup().GetOrDefault(id);
    if (!row) return {};
    // Here an entry's ItemId is a monster id, and its DropNum is not used.
    return Group(*row, [this](const CfgDropGroupWeight& entry) { return Monster(entry.ItemId); });
  }

  // Counts the monster's own yield together with all that it releases, however deep. Results are
  // remembered, as many points and groups can name the same monster.
  Yield Monster(int32_t id) {
    if (const auto known = m_monsters.find(id); known != m_monsters.end()) return known->second;
    const auto* row = m_tables.TbMonsterBase().GetOrDefault(id);
    if (!row) return {};
    // m_releasing holds the monsters between the first call and this one. If 7 releases 8 and 8
    // releases 7, the second visit to 7 is reported and returns nothing, which ends the recursion.
    if (!m_releasing.insert(id).second) {
      m_problems.push_back(fmt::format("monster {} releases itself again, without end", id));
      return {};
    }
    // When counting kills the monster is one itself, and those it releases are added below.
    Yield yield = m_counting == Counting::Kills ? Yield{{id, 1}} : DropGroup(row->DropItem);
    for (const int32_t group : row->DropMonster) Add(yield, MonsterGroup(group));
    // A thief drops at every hit it survives.
    for (const int32_t group : row->DamageDrop) Add(yield, DropGroup(group), kEndless);
    // Off the path again, so a monster that two separate branches release is not taken for a loop.
    m_releasing.erase(id);
    return m_monsters[id] = yield;
  }

  Yield Chest(int32_t id) {
    const auto* row = m_tables.TbChest().GetOrDefault(id);
    if (!row || row->Type != kReleasingChest) return {};
    Yield yield;
    for (const int32_t group : row->DropItem) Add(yield, DropGroup(group));
    for (const int32_t group : row->DropMonster) Add(yield, MonsterGroup(group));
    return yield;
  }

  Yield Gather(int32_t id) {
    const auto* row = m_tables.TbGather().GetOrDefault(id);
    Yield yield;
    if (row && row->GatherType == kRollsDrops) {
      for (const int32_t group : row->DropItem) Add(yield, DropGroup(group));
    } else if (row && row->GatherType == kReleasesMonsters) {
      for (const int32_t group : row->DropMonster) Add(yield, MonsterGroup(group));
    }
    return yield;
  }

  bool ComesBack(const config::CfgRevive& revive) const { return revive.ReviveType != 0; }

  Yield SceneFile(const battle::SceneConfigData& contents) {
    Yield yield;
    for (const auto& point : contents.Monsters) {
      const auto* row = m_tables.TbMonsterBase().GetOrDefault(point.id);
      // A monster that revives is worth kEndless whatever the point's `num` says.
      Add(yield, Monster(point.id), row && ComesBack(row->Revive) ? kEndless : point.num);
    }
    for (const auto& point : contents.NPCs) Add(yield, Gather(point.id));
    // A chest point holds one chest at a time; after each, it may bring any of its list.
    for (const auto& point : contents.Chests) {
      Yield one;
      bool comesBack = false;
      for (const int32_t id : point.type == 0 ? std::vector{point.id} : point.ids) {
        // Only one chest of the list stands at a time, so for each item the best chest counts.
        KeepLarger(one, Chest(id));
        const auto* row = m_tables.TbChest().GetOrDefault(id);
        // One reviving chest is enough to make the whole point endless, including what the others
        // on its list bring.
        comesBack = comesBack || (row && ComesBack(row->Revive));
      }
      Add(yield, one, comesBack ? kEndless : 1);
    }
    // A trigger runs each of its switched-on actions once.
    for (const auto& trigger : contents.Triggers) {
      for (const battle::TriggerConfig& action : trigger.TriggerConfigs) {
        if (action.IsToggle) Add(yield, Action(action));
      }
    }
    return yield;
  }

  Yield Action(const battle::TriggerConfig& action) {
    using enum battle::TriggerExecuteType;
    Yield yield;
    // A random list draws RandomCount times, each time one entry with its own Count. If one entry
    // makes 2 of an item 3 times and another makes 5 once, the larger is 6, and a RandomCount of 2
    // gives 12.
    if (action.ExecuteType == Monster && action.GenerateType == battle::TriggerGenerateType::RandomList) {
      Yield one;
      for (const auto& entry : action.SceneObjectParams) {
        Yield placed;
        // `this->` is needed because the `using enum` above brings in an enumerator that is also
        // called Monster and hides the method.
        Add(placed, this->Monster(entry.Id), entry.Count);
        KeepLarger(one, placed);
      }
      Add(yield, one, action.RandomCount);
      return yield;
    }
    for (const auto& entry : action.SceneObjectParams) {
      // Outside a random list, each entry is placed. Count multiplies monsters only; a chest or
      // gather entry counts once.
      if (action.ExecuteType == Monster) Add(yield, this->Monster(entry.Id), entry.Count);
      if (action.ExecuteType == GenerateChestBox) Add(yield, Chest(entry.Id));
      if (action.ExecuteType == GenerateGather) Add(yield, Gather(entry.Id));
    }
    return yield;
  }

  Yield Waves(const config::WaveConfigData& waves) {
    Yield yield;
    // Assumes that all waves are fought, which gives the most.
    for (const config::CfgWave& wave : waves.WaveData) {
      for (const config::CfgWaveGenerator& generator : wave.Generators) Add(yield, Generator(generator));
    }
    return yield;
  }

  // Each spawn draws a monster and a chest from the weights.
  Yield Generator(const config::CfgWaveGenerator& generator) {
    Yield monster;
    int32_t sureWeight = 0;
    for (const auto& entry : generator.MonsterWeight) {
      if (entry.Weight <= 0) continue;
      KeepLarger(monster, Monster(entry.MonsterID));
      // Entries without a monster id add no weight here, so sureWeight shows how much of the draw
      // is certain to give a monster.
      if (entry.MonsterID > 0) sureWeight += entry.Weight;
    }
    Yield chest;
    for (const auto& entry : generator.ChestWeight) {
      if (entry.Weight > 0) KeepLarger(chest, Chest(entry.ChestID));
    }

    Yield yield;
    // The single spawn at the start is counted for both types, on top of what the type itself adds
    // below.
    if (generator.OnceSpawn == 1) {
      Add(yield, monster);
      Add(yield, chest);
    }
    if (generator.GeneratorType == kKeepsAlive) {
      Add(yield, monster, kEndless);
    } else if (generator.OnceSpawn != 1) {
      // Spawning stops after TotalUnitNum monsters; a draw of no monster spawns its chest all the same.
      const bool isCounted = generator.TotalUnitNum > 0;
      // With a TotalWeight of 100 and monsters weighing 60 and 30, a draw can come up without a
      // monster. Such draws do not use up TotalUnitNum, so the chests are endless; at a full 100
      // they are limited like the monsters.
      const bool alwaysMonster = sureWeight >= generator.TotalWeight;
      Add(yield, monster, isCounted ? generator.TotalUnitNum : kEndless);
      Add(yield, chest, isCounted && alwaysMonster ? generator.TotalUnitNum : kEndless);
    }
    return yield;
  }

  const config::Tables& m_tables;
  std::vector<std::string>& m_problems;
  Counting m_counting;
  // Finished yields by monster id. They depend on the way of counting, so items and kills each
  // need a reckoner of their own.
  std::map<int32_t, Yield> m_monsters;
  std::set<int32_t> m_releasing;
};

}  // namespace

config::LevelLoot WorkOutLevelLoot(const config::Tables& tables, const LevelFiles& files,
                                   std::vector<std::string>& problems) {
  Reckoner reckoner(tables, problems);
  // What the kills' count finds wrong, the items' count has found already.
  std::vector<std::string> knownProblems;
  Reckoner fielded(tables, knownProblems, Counting::Kills);
  // Keeps only items that have a row and stay with the player after the battle. Endless amounts of
  // the others are no problem and go unreported.
  const auto bound = [&](std::string_view battle, int32_t sceneId) {
    std::map<int32_t, int64_t> kept;
    for (const auto& [itemId, most] : reckoner.Level(sceneId, files)) {
      const auto* item = tables.TbItemBase().GetOrDefault(itemId);
      if (!item || !config::IsKeptAfterBattle(tables, *item) || most <= 0) continue;
      // Plus and Times stop exactly at kEndless, so testing for equality is enough.
      if (most == kEndless) {
        problems.push_back(
            fmt::format("{} can bring item {} home without end, from something that comes back", battle, itemId));
        // The endless item is left out of the result, so the limits recorded for items are all
        // finite.
        continue;
      }
      kept[itemId] = most;
    }
    return kept;
  };
  const auto fieldedIn = [&](int32_t sceneId) {
    std::map<int32_t, int64_t> kills = fielded.Level(sceneId, files);
    // Removes the zero entries that Add leaves behind. Endless kills are kept, unlike endless
    // items.
    std::erase_if(kills, [](const auto& monster) { return monster.second <= 0; });
    return kills;
  };
  config::LevelLoot loot;
  for (const config::CfgMainLevel& level : tables.TbMainLevel().DataList()) {
    auto kept = bound(fmt::format("level {}", level.Id), level.SceneId);
    // A level that brings nothing gets no entry at all, and the same goes for kills and for
    // activities.
    if (!kept.empty()) loot.Levels[level.Id] = std::move(kept);
    if (auto kills = fieldedIn(level.SceneId); !kills.empty()) loot.LevelKills[level.Id] = std::move(kills);
  }
  for (const config::CfgActivity& activity : tables.TbActivity().DataList()) {
    if (activity.SceneConfig.empty()) continue;
    // Only the first scene of an activity is reckoned.
    auto kept = bound(fmt::format("activity {}", activity.Id), activity.SceneConfig[0]);
    if (!kept.empty()) loot.Activities[activity.Id] = std::move(kept);
    if (auto kills = fieldedIn(activity.SceneConfig[0]); !kills.empty()) {
      loot.ActivityKills[activity.Id] = std::move(kills);
    }
  }
  return loot;
}

// Reads the finished tables from the output folder, so it has to follow the step that writes them.
void CompileLevelLoot(ContentBuild& build) {
  // The tables' own errors say more.
  if (!build.Errors().empty()) return;
  const std::filesystem::path source = "tables/main_level.rows";
  // The sum draws on many files, so whatever goes wrong in it, even a scene file that does not
  // parse, is reported against this one path.
  build.Attempt(source, [&] {
    config::Tables tables;
    tables.LoadFolder(build.OutputFolder() / "tables");
    std::map<std::string, std::string> texts;
    for (const Source& file : build.Sources(".json")) texts.emplace(file.Stem(), file.text);
    // The pointer leads into `texts`, which is complete before the first lookup and outlives the
    // reckoning. For "wave" and 3 it looks for the stem wave_3.
    const auto text = [&](std::string_view prefix, int32_t number) -> const std::string* {
      const auto found = texts.find(fmt::format("{}_{}", prefix, number));
      return found == texts.end() ? nullptr : &found->second;
    };
    const LevelFiles files{.scene = [&](int32_t number) -> std::optional<battle::SceneConfigData> {
                             const std::string* found = text("scene", number);
                             return found ? std::optional(battle::SceneConfigData::Parse(*found)) : std::nullopt;
                           },
                           .waves = [&](int32_t number) -> std::optional<config::WaveConfigData> {
                             const std::string* found = text("wave", number);
                             return found ? std::optional(config::WaveConfigData::Parse(*found)) : std::nullopt;
                           }};
    std::vector<std::string> problems;
    const config::LevelLoot loot = WorkOutLevelLoot(tables, files, problems);
    // Problems are recorded as errors but do not stop the asset from being emitted.
    for (const std::string& problem : problems) build.Error(source, problem);
    const std::string address(config::LevelLoot::kAddress);
    build.Emit(engine::TextAsset::kKind, address, "json/" + address + ".json", loot.ToJson());
  });
}

}  // namespace emberwick::content
