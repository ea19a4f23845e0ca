// The server's own plain damage rule. No request uses it: battles are fought on the client.
#pragma once

#include <cstdint>
#include <string>

namespace emberwick::simserver {

// The rules cannot see the client's units, so a host that has some presents them through this.
class SFightUnit {
 public:
  virtual std::string Name() const = 0;
  virtual int32_t GetAttack() const = 0;
  virtual int32_t GetDefence() const = 0;
  virtual int64_t Hp() const = 0;
  virtual void SetHp(int64_t hp) = 0;
  virtual void Dead() = 0;

 protected:
  ~SFightUnit() = default;
};

class SFightManager {
 public:
  void AttackMonster(const SFightUnit& caster, SFightUnit& target);
  // One for each monster killed.
  int64_t RewardCoin() const { return m_rewardCoin; }
  int32_t GetReward() const { return 1; }

 private:
  int64_t m_rewardCoin = 0;
};

}  // namespace emberwick::simserver
