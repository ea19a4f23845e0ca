// What has to be done to win a battle.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/cast.h"

namespace emberwick::battle {

// A level's LevelType.
enum class ELevelType : int32_t { KillBoss = 1, KillMonster, AliveHero, AliveTower, PreventEscape };

class SceneFightTarget {
 public:
  // An unknown type gives a KillMonsterTarget.
  static std::unique_ptr<SceneFightTarget> CreateTarget(int32_t type);

  virtual ~SceneFightTarget() = default;

  virtual void Init(const std::vector<int32_t>& args) {}
  // A text key.
  virtual std::string_view TargetName() const { return {}; }
  virtual void ProgressUpdate(int32_t value) {}
  // The progress and the goal, as shown.
  virtual int32_t Number() const { return 0; }
  virtual int32_t Count() const { return 0; }
  // Whether the battle would be won if it ended now.
  virtual bool IsComplete() const { return false; }

  template <class Kind>
  bool Is() const {
    return CastTo<const Kind>(this) != nullptr;
  }
};

// Counts happenings towards a number, which is its first argument.
class CountingTarget : public SceneFightTarget {
 public:
  void Init(const std::vector<int32_t>& args) override;
  void ProgressUpdate(int32_t value) override { m_curCount += value; }
  int32_t Number() const override { return m_curCount; }
  int32_t Count() const override { return m_count; }

 protected:
  int32_t m_count = 0;
  int32_t m_curCount = 0;
};

// Won by reaching the number.
class KillTarget : public CountingTarget {
 public:
  bool IsComplete() const override;
};

// The keys of these two are crossed, and their texts written to match.
class KillMonsterTarget final : public KillTarget {
 public:
  std::string_view TargetName() const override { return "ui_fight_level_target_kill_boss"; }
};

class KillBossMonsterTarget final : public KillTarget {
 public:
  std::string_view TargetName() const override { return "ui_fight_level_target_kill_monster"; }
};

// Won by staying below the number until the time is up.
class HoldOutTarget : public CountingTarget {
 public:
  bool IsComplete() const override;
};

// Its arguments are the NPC to protect and the deaths that lose; its progress is the config id of an NPC that died.
class AliveTowerTarget final : public HoldOutTarget {
 public:
  void Init(const std::vector<int32_t>& args) override;
  std::string_view TargetName() const override { return "ui_fight_level_target_protect_tower"; }
  void ProgressUpdate(int32_t value) override { m_curCount += value == m_targetUnitId; }

 private:
  int32_t m_targetUnitId = 0;
};

class PreventEscapeTarget final : public HoldOutTarget {
 public:
  std::string_view TargetName() const override { return "ui_fight_level_target_def_monster_escape"; }
};

// Won by having enough heroes when the time is up.
class AliveHeroTarget final : public SceneFightTarget {
 public:
  void Init(const std::vector<int32_t>& args) override;
  std::string_view TargetName() const override { return "ui_fight_level_target_heroalive"; }
  int32_t Number() const override { return m_aliveNum; }
  int32_t Count() const override { return m_aliveNum; }
  bool IsComplete() const override;

 private:
  int32_t m_aliveNum = 0;
};

// No level type leads to it.
class AliveUnitTarget final : public SceneFightTarget {
 public:
  std::string_view TargetName() const override { return "ui_fight_level_target_heroalive"; }
};

}  // namespace emberwick::battle
