// What the level being fought tells the battle about itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/bag/prop_data.h"

namespace emberwick::game {

class ISceneFightData {
 public:
  virtual ~ISceneFightData() = default;

  virtual bool IsShowFightUI() const = 0;
  // Whether the player may give up.
  virtual bool IsCanInitiativeExit() const = 0;
  virtual bool IsShowTime() const = 0;
  // In the player's language.
  virtual std::string Name() const = 0;
  virtual std::string Desc() const = 0;
  // The arguments and the kind of the win target.
  virtual const std::vector<int32_t>& TypeValue() const = 0;
  virtual int32_t LevelType() const = 0;
  virtual const PropList& GetRewardList() const = 0;
  virtual bool IsKillBossEndFight() const = 0;
};

}  // namespace emberwick::game
