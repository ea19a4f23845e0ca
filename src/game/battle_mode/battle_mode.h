// What a feature hands to the battle when it enters one: the level, the heroes who fight it, what the fight's end, the
// way out and the way back in do, and what the feature hears of the fight. Wherever one battle differs from another,
// the battle asks its mode, and knows no kinds of its own.
#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec3.hpp>

#include "game/battle_mode/scene_fight_data.h"
#include "game/role/hero_data.h"

namespace emberwick::game {

// The happenings of a fight that a mode hears of. The ids are a trigger action's GenerateId, an item id, an obstacle's
// CfgId, and the config ids of the chest, the NPC or the monster.
enum class EBattleEvent { Trigger, Collection, Obstacle, OpenChest, NpcDead, MonsterDead };

// A boss that is fought in stages, as the battle's screens show it.
struct BossProgress {
  int32_t BattleLevel = 1;
  int32_t BattleMaxLevel = 1;
  // Within the current stage.
  int64_t CurrentDamage = 0;
  int64_t MaxDamage = 0;
  // The picks that are left before the fight, the one on screen included.
  int32_t TotalSelectHeroCount = 0;
};

class BattleMode {
 public:
  virtual ~BattleMode() = default;

  // The level, asked for as the scene is entered. Null is logged, and no fight starts.
  virtual const ISceneFightData* LevelData() const = 0;
  // What the attributes of the scene file's monsters, chests and waves are multiplied by.
  virtual float Difficulty() const = 0;
  // The same for the monsters that chests, gatherers and other monsters let loose.
  virtual float LooseMonsterDifficulty() const { return Difficulty(); }
  // Whether the scene row's sections and waves are loaded, and its counters go to the battle screen.
  virtual bool HasSectionsAndWaves() const { return true; }
  virtual bool ShowsResList() const { return true; }
  // Without the tip card, the timer and the joystick: the fight starts as soon as the team stands.
  virtual bool StartsSilently() const { return false; }
  // The kind under which the server hears of the battle's kills and of its end; unset, it hears of neither.
  virtual std::optional<int32_t> ServerBattleType() const = 0;

  // The group that fights, in slot order; its first hero leads. The role's group unless the mode says otherwise.
  virtual HeroList Heroes() const;
  // The hero whom a card of this config id brings in, or null. One of the role's group unless the mode says otherwise.
  virtual HeroPtr CardHero(int32_t cfgId) const;
  // The hero cards that a chest offers, in the order shown; unset lets the battle draw them from the group.
  virtual std::optional<HeroList> OfferedHeroes() const { return std::nullopt; }
  // The menu guide's group that the hero cards start.
  virtual int32_t HeroCardGuideGroup() const;

  // As the scene is entered, before it loads.
  virtual void OnEnter() {}
  // Once the scene, its team and its first screen stand.
  virtual void OnShown() {}
  virtual void OnEvent(EBattleEvent kind, int32_t id) {}
  // Whether the mode hears the blows on the monsters that the scene's monster points let loose. Those monsters then
  // show no head: the mode's own view tells what the blows do.
  virtual bool CountsMonsterPointHits() const { return false; }
  // Each blow about to land on such a monster, a blow of 0 and a miss included, with where its striker stands.
  virtual void OnMonsterHit(int64_t damage, const glm::vec3& strikerPos) {}
  // Asked each time the fight is about to start: true holds it, and the mode calls ReadyToGo again once it is done
  // with what has to come first.
  virtual bool HoldsReadyToGo() { return false; }
  // The fight is decided; its report and its result follow.
  virtual void OnFightEnd() {}
  // Unset lets the win target decide.
  virtual std::optional<bool> EndResult() const { return std::nullopt; }
  // What the result pays in place of the level's rewards, asked as the fight ends; unset keeps them.
  virtual std::optional<PropList> EndRewards() const { return std::nullopt; }
  // The scene is left, whichever way; a logout leaves without it.
  virtual void OnExit() {}

  // Back to the city.
  virtual void Leave() = 0;
  virtual bool CanFightAgain() const { return false; }
  // The same fight afresh, in a scene of its own. Called only when it can be.
  virtual void FightAgain() {}

  // Unset unless a boss is fought in stages.
  virtual std::optional<BossProgress> Boss() const { return std::nullopt; }
};

}  // namespace emberwick::game
