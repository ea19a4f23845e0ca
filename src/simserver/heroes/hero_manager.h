// A role's heroes and battle groups. Nothing here checks or takes a cost; hero_requests.h does.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "simserver/heroes/battle_hero_group.h"
#include "simserver/heroes/hero_data.h"

namespace emberwick::simserver {

struct DBHeroInfo {
  int64_t Id = 0;
  int32_t HeroId = 0;
  int32_t StarLevel = 0;
  int32_t Level = 0;
  int32_t IsBattle = 0;
};

struct DBHeroGroup {
  int32_t ID = 0;
  std::vector<int64_t> HeroIds;
};

struct DBHeroGroupData {
  int32_t groupId = 0;
  std::vector<DBHeroGroup> HeroGroupDatas;
};

struct DBHeroData {
  std::vector<DBHeroInfo> HeroInfos;
  DBHeroGroupData HeroGroupData;
};

class SRolePlayer;

// Every operation ignores a hero, row, slot or group that does not exist.
class SHeroManager {
 public:
  explicit SHeroManager(SRolePlayer& owner) : m_owner(owner) {}

  void LoadData(const DBHeroData& record);
  DBHeroData GetDBData() const;

  SHeroData* GetHero(int64_t id);
  SHeroData* GetHeroByCfgId(int32_t cfgId);
  const std::deque<SHeroData>& GetHeroDataList() const { return m_heroDatas; }
  SBattleHeroGroupMgr& GroupMgr() { return m_groupMgr; }
  std::vector<int64_t> GetBattleHeroIdList() { return m_groupMgr.UseGroup().GetBattleHeroList(); }
  std::vector<SHeroData*> GetBattleHeroList();
  // Up to three different heroes of the group in use, at random.
  std::vector<SHeroData*> BattleGenerateHero();
  bool IsMaxStar(int64_t heroId);
  int32_t MaxHeroLevel() const { return m_maxHeroLevel; }
  int32_t MaxHeroStarLevel() const { return m_maxHeroStarLevel; }

  // Without a push. The hero joins the group in use while that has room. Null for a hero already owned.
  SHeroData* AddHero(int32_t cfgId);
  // Adds the starting heroes.
  void InitHeroDataList();

  void OpenHero(int32_t cfgId);
  void LevelUp(int64_t heroId);
  void StarLevelUp(int64_t heroId);
  // `groupIndex` is a slot of the group in use. A hero who stood there leaves.
  void GoBattle(int64_t heroId, int32_t groupIndex, bool isBattle);
  // A group that is not full takes over the present line-up. Pushes nothing.
  void ChangeUseGroup(int32_t groupId);

  // Pushes the hero and raises the role's maxima to its values.
  void SyncHeroAttribute(const SHeroData& hero);

 private:
  void SetInSlot(SHeroData& hero, int32_t slot, bool isBattle);
  void SendBattleStatus(int64_t heroId, int32_t groupIndex, bool isBattle);
  void CalculationBaseInfo(const SHeroData& hero);

  SRolePlayer& m_owner;
  std::deque<SHeroData> m_heroDatas;  // In the order they were gained. A role has few enough to search.
  SBattleHeroGroupMgr m_groupMgr;
  int32_t m_maxHeroLevel = 0;
  int32_t m_maxHeroStarLevel = 0;
};

// The role's SHeroManager, which it saves under "HeroData".
SHeroManager& HeroMgr(SRolePlayer& player);

}  // namespace emberwick::simserver
