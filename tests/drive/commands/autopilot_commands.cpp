// Playing a battle by its rules, and reading how it stands.
#include <algorithm>
#include <cmath>

#include "battle/level/drops/scene_drop_item.h"
#include "battle/level/scene_fight_manager.h"
#include "battle/units/heroes/scene_hero_tower_manager.h"
#include "drive/autopilot.h"
#include "drive/commands/vocabulary.h"
#include "engine/scene/world.h"
#include "game/battle_mode/battle_mode.h"

namespace emberwick::drive {
namespace {

using battle::SceneFightManager;
using battle::SceneHeroTowerManager;

// `buys=0` keeps the battle's coins: no chest is opened and no tower built.
Autopilot::Spending SpendingOf(const Outline& line) {
  // A line that leaves `buys` out counts as 1, so spending is the default.
  return line.Get("buys", 1) ? Autopilot::Spending::Buys : Autopilot::Spending::Thrifty;
}

// `as=newcomer` plays slowly, and does the stages in the order the step bar shows.
Autopilot::Manner MannerOf(const Outline& line) {
  // Any word other than `newcomer`, like no word at all, gives the seasoned manner.
  return line.Get("as", std::string("seasoned")) == "newcomer" ? Autopilot::Manner::Newcomer
                                                               : Autopilot::Manner::Seasoned;
}

// The autopilot lives for this one command, so its errand, refuge and given-up spots start afresh
// on each line. A condition that already holds ends it before a single frame is stepped.
void PlayUntil(Journey& journey, const Outline& line) {
  const double seconds = line.Get("within", 120.0);
  Autopilot autopilot(journey.Run(), journey.Hand(), SpendingOf(line), MannerOf(line));
  if (!autopilot.PlayUntil(ConditionOf(journey, line), seconds)) {
    throw Failure(fmt::format("it did not come about in {} s of play", seconds));
  }
}

// With no condition to meet, running out of time is no failure here. Card choices still open at
// the end may add up to 20 taps of 6 frames each to the time asked for.
void Play(Journey& journey, const Outline& line) {
  Autopilot(journey.Run(), journey.Hand(), SpendingOf(line), MannerOf(line)).PlayFor(line.WordAs<double>(1));
}

void Walk(Journey& journey, const Outline& line) {
  // The pair is a place on the ground, so its second number becomes z: 3 and -4 give (3, 0, -4).
  const auto place = line.WordAs<Vec2>(1);
  // The default spending applies whatever the line says, so the way is not bent around chests and
  // towers. Arriving means coming within 0.5 of the place.
  if (!Autopilot(journey.Run(), journey.Hand()).WalkTo({place.x, 0, place.y}, line.Get("within", 15.0))) {
    throw Failure("the team did not get there");
  }
}

// Towers at levels 1 and 3 read as 3, and 0 means that there is none.
int32_t HighestTowerLevel() {
  int32_t level = 0;
  for (const auto& tower : SceneHeroTowerManager::Instance().UnitList()) level = std::max(level, tower->GetLevel());
  return level;
}

}  // namespace

void AddAutopilotCommands(Vocabulary& words) {
  words.commands["play"] = Play;
  words.commands["play-until"] = PlayUntil;
  words.commands["walk"] = Walk;

  // The stored reader holds its own copy of `read` and asks for the fight manager at each reading,
  // so nothing in it refers to this function's locals after the return.
  const auto add = [&words](const std::string& name, auto read) {
    words.AddNumber(name, [read](Journey&, const std::string&) { return read(SceneFightManager::Instance()); });
  };
  add("coins", [](auto& fight) { return fight.GetCoin(); });
  add("seconds-left", [](auto& fight) { return fight.BattleTime(); });
  add("won", [](auto& fight) { return int{fight.BattleResult()}; });
  // Without a target this reads 0, the same as a target whose number is 0.
  add("progress", [](auto& fight) { return fight.FightTarget() ? fight.FightTarget()->Number() : 0; });
  // An index of 0 reads as 1, here and for the section.
  add("wave", [](auto& fight) { return fight.WaveManager().WaveIndex() + 1; });
  add("section", [](auto& fight) { return fight.LevelSectionMgr().GetCurrentSectionIndex() + 1; });
  add("tower-level", [](auto&) { return HighestTowerLevel(); });
  // What the mode multiplies the monsters by, in basis points.
  add("difficulty",
      [](auto& fight) { return fight.Mode() ? static_cast<int>(std::lround(fight.Mode()->Difficulty() * 10000)) : 0; });
  // `@drops:ITEM` counts those of one item.
  words.AddNumber("drops", [](Journey&, const std::string& item) {
    const auto drops = engine::World::Current().FindAll<battle::SceneDropItem>();
    // The cast gives both returns the type that `count_if` yields, which a lambda without a
    // declared return type needs.
    if (item.empty()) return static_cast<std::ptrdiff_t>(drops.size());
    const int32_t id = ParseNumber<int32_t>(item).value_or(0);
    return std::ranges::count_if(drops, [id](const auto* drop) { return drop->DropItemData().ItemId == id; });
  });
  // Unlike `drops`, this has no total: an item that is left out or is not a number is looked up as
  // id 0.
  words.AddNumber("carried", [](Journey&, const std::string& item) {
    return SceneFightManager::Instance().GetItemNumber(ParseNumber<int32_t>(item).value_or(0));
  });
}

}  // namespace emberwick::drive
