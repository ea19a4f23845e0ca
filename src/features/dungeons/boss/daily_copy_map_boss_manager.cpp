/*
 * Keeps the state of the boss dungeon: its bosses, the rank board and the run in progress. Init
 * builds the lookups from the config tables. InitBattle resets a run, HoldsReadyToGo delays its
 * start until the heroes are picked, and OnMonsterDamage then adds up blows, reports them and
 * moves the run through its levels until no further level exists. Listeners learn of changes
 * through game events, and EndRewards reads the level reached.
 */
#include "features/dungeons/boss/daily_copy_map_boss_manager.h"

#include <algorithm>

#include "battle/level/battle_panels.h"
#include "battle/level/drops/scene_drop_item_manager.h"
#include "battle/level/scene_fight_manager.h"
#include "config/configure_manager.h"
#include "config/constant_ids.h"
#include "config/generated/constants.h"
#include "features/dungeons/daily_copy_map_manager.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_mgr.h"

namespace emberwick::dungeons {
namespace {

using config::ConfigureManager;
using framework::EGameEventEnum;
using framework::GameEventController;

// Turns a multiplier from the table into a factor: 15000 becomes 1.5.
constexpr float kBasisPoint = 0.0001f;
constexpr int32_t kBossRankType = 1;

const config::CfgDailyCopyMapBossLevel* LevelRow(int32_t id) {
  // Null for an id without a row. OnMonsterDamage relies on this to recognise the last level.
  return ConfigureManager::CfgTable().TbDailyCopyMapBossLevel().GetOrDefault(id);
}

}  // namespace

void DailyCopyMapBossData::Init(const config::CfgDailyCopyMapBossBase& cfg) {
  Id = cfg.Id;
  m_cfg = &cfg;
  ShowProps = game::ToPropList(cfg.ShowRewards);
}

void DailyCopyMapBossData::Dispose() {
  m_cfg = nullptr;
  ShowProps.clear();
}

void DailyCopyMapBossRank::Init() { BuildBossRank(); }

void DailyCopyMapBossRank::Dispose() {
  RankInfos.clear();
  m_rankToRewardId.clear();
}

void DailyCopyMapBossRank::BuildBossRank() {
  m_rankToRewardId.clear();
  for (const auto& row : ConfigureManager::CfgTable().TbDailyCopyMapBossRank().DataList()) {
    // Both ends of a tier count: RankMin 4 and RankMax 10 fill seven entries. Where tiers overlap,
    // the later row wins.
    for (int32_t rank = row.RankMin; rank <= row.RankMax; ++rank) m_rankToRewardId[rank] = row.Id;
  }
}

void DailyCopyMapBossRank::AddRankInfo(const std::vector<live::S2C_RankInfo>& list) {
  // Despite the name the old entries are replaced, not extended. The list passed in must therefore
  // not be RankInfos itself.
  RankInfos.clear();
  RankInfos.insert(RankInfos.end(), list.begin(), list.end());
}

const config::CfgDailyCopyMapBossRank* DailyCopyMapBossRank::GetRankInfoCfg(int32_t rank) const {
  const auto tier = m_rankToRewardId.find(rank);
  // A rank outside every tier has no row; GetRankIcon and GetRankReward then return empty results.
  if (tier == m_rankToRewardId.end()) return nullptr;
  return ConfigureManager::CfgTable().TbDailyCopyMapBossRank().GetOrDefault(tier->second);
}

std::string DailyCopyMapBossRank::GetRankIcon(int32_t rank) const {
  const auto* row = GetRankInfoCfg(rank);
  return row ? row->BoxIcon : std::string();
}

std::vector<config::CfgNeedItem> DailyCopyMapBossRank::GetRankReward(int32_t rank) const {
  const auto* row = GetRankInfoCfg(rank);
  return row ? row->Rewards : std::vector<config::CfgNeedItem>{};
}

void DailyCopyMapBossManager::Init() {
  Point = 0;
  m_rank.Init();
  const auto* cost = config::FindConstant(config::constant::kBossEntryCost);
  // The constant holds the ticket id first and the count second. A missing or shorter one leaves
  // both fields as they were.
  if (cost && cost->ValueList.size() >= 2) {
    CostTicketId = cost->ValueList[0];
    CostTicketCount = cost->ValueList[1];
  }
  const config::Tables& tables = ConfigureManager::CfgTable();
  for (const auto& row : tables.TbDailyCopyMapBossBase().DataList()) {
    auto boss = std::make_unique<DailyCopyMapBossData>();
    boss->Init(row);
    m_bossData[row.Id] = std::move(boss);
  }
  // The highest row id is taken as the last level. An empty table leaves 0, and a run at level 1
  // then ignores every blow.
  BattleMaxLevel = 0;
  for (const auto& row : tables.TbDailyCopyMapBossLevel().DataList()) BattleMaxLevel = std::max(BattleMaxLevel, row.Id);
}

void DailyCopyMapBossManager::Dispose() {
  for (auto& [id, boss] : m_bossData) boss->Dispose();
  m_bossData.clear();
  // Points into the entries just destroyed, so it must not outlive them.
  m_curBossData = nullptr;
  m_rank.Dispose();
}

void DailyCopyMapBossManager::SetBossData(int32_t id) {
  const auto boss = m_bossData.find(id);
  // An unknown id leaves no current boss, though CurrentId still takes the id.
  m_curBossData = boss == m_bossData.end() ? nullptr : boss->second.get();
  CurrentId = id;
}

int32_t DailyCopyMapBossManager::GetTicketCount() const { return DailyCopyMapManager::Instance().TicketCount(CopyId); }

framework::DateTime DailyCopyMapBossManager::GetTicketRefreshTime() const {
  return DailyCopyMapManager::Instance().TicketRefreshTime(CopyId);
}

bool DailyCopyMapBossManager::OnRankPush(const live::S2C_RankData& push) {
  // A push for another kind of board is left untouched, and false tells the caller that it was not
  // used.
  if (push.ranktype() != kBossRankType) return false;
  m_rank.Clear();
  m_rank.AddRankInfo({push.ranklist().begin(), push.ranklist().end()});
  return true;
}

// Clears what the previous run left. CrossDamage is a threshold for the damage of the whole run,
// MaxDamage the length of the current level's bar; at level 1, with nothing dealt yet, both equal
// the row's Damage.
void DailyCopyMapBossManager::InitBattle() {
  TotalDamage = 0;
  CurrentDamage = 0;
  BattleLevel = 1;
  TotalSelectHeroCount = kHeroPicks;
  m_isRunOver = false;
  if (const auto* first = LevelRow(1)) {
    CrossDamage = first->Damage;
    MaxDamage = first->Damage - TotalDamage;
  }
}

// True means that the start has to wait, and the hero choice has been opened. Once the picks are
// used up it answers false.
bool DailyCopyMapBossManager::HoldsReadyToGo() {
  if (TotalSelectHeroCount <= 0) return false;
  SelectHero();
  return true;
}

void DailyCopyMapBossManager::SelectHero() {
  battle::UIHeroSelectParams params;
  params.HeroSelectType = battle::EHeroSelectType::SelectHero;
  // The manager lives as long as the game.
  params.OnSelectCardHandler = Delegate<>::Unowned([this] { OnSelectHero(); });
  framework::UIMgr::Instance().ShowPanel(battle::panel::kHeroSelect, &params);
}

void DailyCopyMapBossManager::OnSelectHero() {
  // Counts down one pick per choice. With 3 picks the first two open the choice again, and the
  // third brings the count to 0 and starts the fight.
  if (--TotalSelectHeroCount < 1) return battle::SceneFightManager::Instance().ReadyToGo();
  SelectHero();
}

void DailyCopyMapBossManager::OnMonsterDamage(int64_t damage, const glm::vec3& strikerPos) {
  // A run that has passed its last level is over: blows still in flight neither count nor end it again.
  if (m_isRunOver || BattleLevel > BattleMaxLevel) return;
  // TotalDamage runs through the whole run and is compared with CrossDamage; CurrentDamage fills
  // the bar and starts again at each level.
  TotalDamage += damage;
  CurrentDamage += damage;
  // Sent with the level at which it was dealt.
  DailyCopyMapManager::Instance().RequestCopyMapBossDamage(damage);
  if (TotalDamage >= CrossDamage) {
    const auto* next = LevelRow(BattleLevel + 1);
    if (!next) {
      // Set before the event and EndFight, so that a blow arriving while the fight is being ended
      // is turned away at the top. BattleLevel stays at the level just finished.
      m_isRunOver = true;
      GameEventController::Instance().OnEvent(EGameEventEnum::CopyMapBossLevelEnd);
      battle::SceneFightManager::Instance().EndFight();
      return;
    }
    EnterLevel(*next, strikerPos);
  }
  // Sent after a change of level, so listeners read the new level's bar and not the full old one.
  GameEventController::Instance().OnEvent(EGameEventEnum::CopyMapBossDamageUpdate);
}

// Only one level a blow: what passes the threshold does not go into the new level's bar.
void DailyCopyMapBossManager::EnterLevel(const config::CfgDailyCopyMapBossLevel& level, const glm::vec3& strikerPos) {
  // Raised before the events, so a listener that asks for Progress sees the new level.
  ++BattleLevel;
  battle::SceneFightManager::Instance().SetLevelAttribute(static_cast<float>(level.AttributeMultiplier) * kBasisPoint);
  MaxDamage = level.StageDamage;
  // With a threshold of 1000 and 900 dealt, a blow of 300 brings the total to 1200. The new bar
  // starts at 0, while the extra 200 still counts in TotalDamage toward the next threshold.
  CurrentDamage = 0;
  CrossDamage = level.Damage;
  GameEventController::Instance().OnEvent(EGameEventEnum::CopyMapBossCurLevelUpdate, BattleLevel);
  if (level.ShowRewards.empty()) return;
  // Only the first reward of the list is dropped, at the position of the striker.
  battle::SceneDropItemData drop(level.ShowRewards.front().Id, level.ShowRewards.front().Num);
  drop.Init();
  battle::SceneDropItemManager::Instance().DropItem(strikerPos, {drop});
}

game::PropList DailyCopyMapBossManager::EndRewards() const {
  // A finished run is paid for its current level, an unfinished one for the level before: stopping
  // in level 4 reads row 3. If that row does not exist, the list is empty.
  const auto* level = LevelRow(m_isRunOver ? BattleLevel : BattleLevel - 1);
  return level ? game::ToPropList(level->FinalRewards) : game::PropList{};
}

game::BossProgress DailyCopyMapBossManager::Progress() const {
  return {.BattleLevel = BattleLevel,
          .BattleMaxLevel = BattleMaxLevel,
          .CurrentDamage = CurrentDamage,
          .MaxDamage = MaxDamage,
          .TotalSelectHeroCount = TotalSelectHeroCount};
}

}  // namespace emberwick::dungeons
