/*
 * Keeps a role's quests and its achievement chain, and answers the requests and progress events
 * that move them. SQuestManager holds the state, with each quest found by config id and also
 * listed under its target kind, so an event visits only the kinds it can move. SQuestService wraps
 * it with the pushes: completing a quest pays it, raises the current achievement and then accepts
 * the follow-ups. LoadData must run before the rest, since it fills both indexes and picks the
 * current achievement, and GetDBData turns the state back into a record.
 */
#include "simserver/quests/quest_manager.h"

#include <algorithm>

#include "config/generated/quests.h"
#include "framework/core/log/klog.h"
#include "protocol/legacy/quests.h"
#include "simserver/player/role_player.h"
#include "simserver/player/role_sections.h"
#include "simserver/request_errors.h"

namespace emberwick::simserver {
namespace {

using framework::KLog;

// The kinds whose catch-up on accept the quest rules single out.
constexpr int32_t kHeroLevel = 1;
constexpr int32_t kAnyHeroLevel = 2;
constexpr int32_t kHeroStar = 3;
constexpr int32_t kBestHeroStar = 4;
constexpr int32_t kMainLevel = 6;

}  // namespace

// A quest without a row gets an empty parameter list. The span points into the table row and owns
// nothing.
targets::Target SQuestBase::Target() const {
  return {.kind = TargetType, .params = Row ? std::span<const int32_t>(Row->ParamsList) : std::span<const int32_t>()};
}

// IsMet is only ever raised here. With a goal of 5, a count of 5 followed by one of 3 leaves Count
// at 3 and the quest still met. Without a row there is no goal, so such a quest is never met.
void SQuestBase::SetProgress(int32_t count) {
  Count = count;
  if (Row && count >= Target().Goal()) IsMet = true;
}

SQuestBase SQuestManager::MakeQuest(int64_t id, int32_t cfgId, EQuestStatus status, int32_t count) const {
  SQuestBase quest{.Id = id, .CfgId = cfgId, .Status = status};
  quest.Row = m_rolePlayer.Tables().TbQuestBase().GetOrDefault(cfgId);
  // Must come before SetProgress, which reads the goal through Target() and so needs both the row
  // and the kind. IsMet is not part of the saved record; it is worked out again from the count.
  if (quest.Row) quest.TargetType = quest.Row->TargetType;
  quest.SetProgress(count);
  return quest;
}

// The first id of a role with no saved ids is seeded from the clock, and later ones count up by
// one. After a load CreateId is the highest id among the quests kept, so with 41 as the highest
// the next quest gets 42.
int64_t SQuestManager::NextQuestId() {
  CreateId = (CreateId != 0 ? CreateId : m_rolePlayer.Context().clock.LocalTicks()) + 1;
  return CreateId;
}

// Callers check first that the quest is not held yet. A second call for the same config id would
// leave the dictionary as it was but list the id twice, and OnProgress would then count each event
// twice for it.
void SQuestManager::Hold(SQuestBase quest) {
  m_questTargetDic[quest.TargetType].push_back(quest.CfgId);
  const int32_t cfgId = quest.CfgId;
  m_questDic.try_emplace(cfgId, quest);
}

void SQuestManager::LoadData(const DBQuestData& record) {
  m_questDic.clear();
  m_questTargetDic.clear();
  m_achievementDic.clear();
  CreateId = 0;
  const config::Tables& tables = m_rolePlayer.Tables();
  for (const DBQuestInfo& saved : record.QuestInfos) {
    // Quests whose row has left the table are dropped, and of two entries with one config id the
    // first is kept.
    if (!tables.TbQuestBase().GetOrDefault(saved.CfgId) || m_questDic.contains(saved.CfgId)) continue;
    CreateId = std::max(CreateId, saved.Id);
    Hold(MakeQuest(saved.Id, saved.CfgId, EQuestStatus{saved.Status}, saved.CurrentProcess));
  }
  if (record.QuestInfos.empty()) {
    for (const config::CfgQuestBase& row : tables.TbQuestBase().DataList()) {
      if (row.PreId == 0) Hold(MakeQuest(NextQuestId(), row.Id, EQuestStatus::Accepted, 0));
    }
  }
  m_achievementId = record.ArchievementCfgId;
  // Zero means that no achievement was ever chosen. An ended chain is saved as kChainEnded, which
  // is not zero, so it takes this branch and is not started over.
  if (m_achievementId != 0) {
    for (const DBQuestAchievementInfo& saved : record.AchievementInfos) {
      const auto* row = tables.TbQuestAchievement().GetOrDefault(saved.CfgId);
      if (!row || m_achievementDic.contains(saved.CfgId)) continue;
      // The target comes from the table and not from the record, so a changed row also applies to
      // counts that were saved earlier.
      m_achievementDic.try_emplace(saved.CfgId,
                                   SQuestAchievement{saved.CfgId, saved.CfgId, saved.Count, saved.Status, row->Num});
    }
    return;
  }
  for (const config::CfgQuestAchievement& row : tables.TbQuestAchievement().DataList()) {
    m_achievementDic.try_emplace(row.Id, SQuestAchievement{row.Id, row.Id, 0, 0, row.Num});
  }
  // With no achievements in the table the chain counts as ended, and CurrentAchievement then finds
  // nothing.
  m_achievementId = m_achievementDic.empty() ? kChainEnded : m_achievementDic.begin()->first;
}

// Target kinds, goals and IsMet are left out, because LoadData derives them again from the tables
// and the saved count.
DBQuestData SQuestManager::GetDBData() const {
  DBQuestData record{.ArchievementCfgId = m_achievementId};
  for (const auto& [cfgId, quest] : m_questDic) {
    record.QuestInfos.push_back({quest.Id, quest.CfgId, static_cast<uint8_t>(quest.Status), quest.Count});
  }
  for (const auto& [cfgId, achievement] : m_achievementDic) {
    record.AchievementInfos.push_back(
        {achievement.Id, achievement.CfgId, achievement.CurrentCount, achievement.Status});
  }
  return record;
}

SQuestBase* SQuestManager::GetQuestData(int32_t cfgId) {
  const auto found = m_questDic.find(cfgId);
  return found == m_questDic.end() ? nullptr : &found->second;
}

SQuestBase* SQuestManager::Accept(int32_t cfgId) {
  // A quest already held keeps its id and its count; only its status is set again. It must not go
  // through Hold a second time.
  if (SQuestBase* held = GetQuestData(cfgId)) {
    if (held->Status == EQuestStatus::Completed) return nullptr;
    held->Status = EQuestStatus::Accepted;
    return held;
  }
  // A quest without a row could never be met, nor told to the client.
  if (!m_rolePlayer.Tables().TbQuestBase().GetOrDefault(cfgId)) return nullptr;
  Hold(MakeQuest(NextQuestId(), cfgId, EQuestStatus::Accepted, 0));
  return GetQuestData(cfgId);
}

// Progress events tell only what happens after a quest is taken on, so this looks up what the role
// has already reached. The result decides whether OnAcceptQuest sends a progress push.
bool SQuestManager::QuestAcceptCheck(int32_t cfgId) {
  SQuestBase* quest = GetQuestData(cfgId);
  if (!quest || quest->Status == EQuestStatus::Completed) return false;
  const int32_t kind = quest->TargetType;
  const std::optional<int32_t> now = targets::CountNow(quest->Target(), m_rolePlayer);
  // Without the hero it names there is nothing to tell; for the other kinds the count stands as it is.
  if (!now) return kind != kHeroLevel && kind != kHeroStar;
  // These two kinds never move down here: with a count of 7 and a current value of 5, the 7 stays
  // and nothing is told. Kinds not singled out take the current value even when it is lower.
  if ((kind == kAnyHeroLevel || kind == kBestHeroStar) && *now <= quest->Count) return false;
  if (kind == kMainLevel && quest->IsMet) return false;
  quest->SetProgress(*now);
  return true;
}

int32_t SQuestManager::Complete(int32_t cfgId) {
  SQuestBase* quest = GetQuestData(cfgId);
  if (!quest) {
    KLog::Warning("Complete Quest Error,Not Exist Quest:{0}", cfgId);
    return SErrorCode::QuestNotFound;
  }
  if (quest->Status == EQuestStatus::Completed) return SErrorCode::QuestAlreadyCompleted;
  if (!quest->CheckCondition()) return SErrorCode::QuestTargetNotMatch;
  // Set before the rewards are added, so that if adding them leads to progress or to another
  // completion, this quest is already closed and cannot pay twice.
  quest->Status = EQuestStatus::Completed;
  // The row is there: SetProgress marks a quest met only when it has one, and CheckCondition has
  // just passed.
  for (const auto& reward : quest->Row->Rewards) m_rolePlayer.AddItem(reward.Id, reward.Num, reward.Bind > 0);
  return SErrorCode::Success;
}

// Null once the chain has ended, as kChainEnded is no config id in the dictionary, and null for an
// id that was not loaded.
SQuestAchievement* SQuestManager::CurrentAchievement() {
  const auto found = m_achievementDic.find(m_achievementId);
  return found == m_achievementDic.end() ? nullptr : &found->second;
}

// Adds one completed quest. The count is not capped at the target; the caller compares the two
// through CheckComplete.
int32_t SQuestManager::UpdateAchievement(int32_t cfgId) {
  const auto found = m_achievementDic.find(cfgId);
  if (found == m_achievementDic.end()) return SErrorCode::QuestAchievementConfigError;
  if (found->second.Status == 2) return SErrorCode::QuestAchievementCompleted;
  ++found->second.CurrentCount;
  return SErrorCode::Success;
}

int32_t SQuestManager::CompleteAchievement(int32_t cfgId) {
  const auto found = m_achievementDic.find(cfgId);
  if (found == m_achievementDic.end()) {
    KLog::Warning("CompleteAchievement Error,Not Exist QuestAchievement:{0}", cfgId);
    return SErrorCode::QuestAchievementConfigError;
  }
  if (found->second.Status == 2) return SErrorCode::QuestAchievementCompleted;
  found->second.Status = 1;
  if (const auto* row = m_rolePlayer.Tables().TbQuestAchievement().GetOrDefault(cfgId)) {
    for (const auto& reward : row->Rewards) m_rolePlayer.AddItem(reward.Id, reward.Num, reward.Bind > 0);
  }
  return SErrorCode::Success;
}

void SQuestManager::AcceptAchievement(int32_t cfgId) { m_achievementId = cfgId; }

// The id is passed apart from the quest because the callers differ: the push after an accept
// carries the quest's own id, while OnProgress sends 0.
void SQuestManager::PushProgress(const SQuestBase& quest, int64_t uniqueId) {
  legacy::S2C_QuestProgressUpdate push;
  push.set_uniqueid(uniqueId);
  push.set_cfgid(quest.CfgId);
  push.set_currentcount(quest.Count);
  m_rolePlayer.Push(std::move(push));
}

void SQuestManager::OnProgress(const ProgressEvent& event) {
  // Kind by kind, in the order the quests were taken on.
  for (const auto& [kind, cfgIds] : m_questTargetDic) {
    if (!targets::Moves(kind, event)) continue;
    for (const int32_t cfgId : cfgIds) {
      // Hold enters each id in both indexes, so the lookup finds it. No quest may be taken on
      // inside these loops, as Hold would grow the list being walked.
      SQuestBase& quest = *GetQuestData(cfgId);
      if (quest.Status != EQuestStatus::Accepted) continue;
      const std::optional<int32_t> count = targets::CountAfter(quest.Target(), quest.Count, event, m_rolePlayer);
      // No value means that the event does not count for this quest's parameters, so its count
      // stays and no push goes out.
      if (!count) continue;
      quest.SetProgress(*count);
      PushProgress(quest, 0);
    }
  }
}

// Completed quests are included, with their status.
legacy::S2C_QuestInit SQuestManager::BuildQuestInit() const {
  legacy::S2C_QuestInit push;
  for (const auto& [cfgId, quest] : m_questDic) {
    legacy::S2C_QuestInfo& info = *push.add_questlist();
    info.set_uniqueid(quest.Id);
    info.set_cfgid(quest.CfgId);
    info.set_status(static_cast<uint32_t>(quest.Status));
    info.set_count(quest.Count);
  }
  return push;
}

legacy::S2C_QuestAchievementInit SQuestManager::BuildAchievementInit() const {
  legacy::S2C_QuestAchievementInit push;
  // An ended chain is sent as kChainEnded.
  push.set_currentachievement(m_achievementId);
  for (const auto& [cfgId, achievement] : m_achievementDic) {
    legacy::S2C_QuestAchievementInfo& info = *push.add_questachievementlist();
    info.set_uniqueid(achievement.Id);
    info.set_cfgid(achievement.CfgId);
    info.set_status(achievement.Status);
    info.set_count(achievement.CurrentCount);
  }
  return push;
}

bool SQuestService::IsReachable(SRolePlayer& player, int32_t cfgId) {
  const auto* row = player.Tables().TbQuestBase().GetOrDefault(cfgId);
  if (!row) return false;
  // For a quest that opens a chain PreId is 0, and the outcome of this lookup does not matter.
  const SQuestBase* before = QuestMgr(player).GetQuestData(row->PreId);
  return row->PreId == 0 || (before && before->Status == EQuestStatus::Completed);
}

void SQuestService::OnAcceptQuest(SRolePlayer& player, int64_t id, int32_t cfgId) {
  SQuestManager& quests = QuestMgr(player);
  const SQuestBase* quest = quests.Accept(cfgId);
  if (!quest) return;
  legacy::S2C_QuestAccept accepted;
  // The accept push echoes the id given by the caller, which for a follow-up is the id of the
  // quest just completed. The progress push below carries the new quest's own id.
  accepted.set_cfgid(cfgId);
  accepted.set_uniqueid(id);
  player.Push(std::move(accepted));
  // The check updates the same held quest that the pointer refers to, so the push shows the count
  // after the catch-up.
  if (quests.QuestAcceptCheck(cfgId)) quests.PushProgress(*quest, quest->Id);
}

// The result is pushed on failure too, so the client always gets an answer. Only a success goes on
// to the achievement and the follow-ups, which means that a repeated request cannot advance either
// of them.
int32_t SQuestService::OnCompleteQuest(SRolePlayer& player, int64_t id, int32_t cfgId) {
  SQuestManager& quests = QuestMgr(player);
  const int32_t result = quests.Complete(cfgId);
  legacy::S2C_QuestComplete completed;
  completed.set_error(result);
  completed.set_cfgid(cfgId);
  completed.set_uniqueid(id);
  player.Push(std::move(completed));
  if (result != SErrorCode::Success) return result;
  UpdateAchievement(player);
  const SQuestBase& quest = *quests.GetQuestData(cfgId);
  for (const int32_t next : quest.Row->NextId) OnAcceptQuest(player, quest.Id, next);
  return result;
}

void SQuestService::UpdateAchievement(SRolePlayer& player) {
  SQuestManager& quests = QuestMgr(player);
  SQuestAchievement* current = quests.CurrentAchievement();
  // Covers an ended chain, whose id is -1, and a current id without an entry.
  if (quests.AchievementId() <= 0 || !current) return;
  const int32_t result = quests.UpdateAchievement(current->CfgId);
  legacy::S2C_QuestAchievementProgressUpdate progress;
  progress.set_cfgid(current->CfgId);
  progress.set_error(result);
  progress.set_uniqueid(current->Id);
  progress.set_currentcount(current->CurrentCount);
  player.Push(std::move(progress));
  if (!current->CheckComplete() || quests.CompleteAchievement(current->CfgId) != SErrorCode::Success) return;
  const int32_t finished = current->CfgId;
  // The chain relies on consecutive config ids. After 3 comes 4 if the table has a row 4;
  // otherwise the chain ends there, even if a row 5 exists.
  const bool hasNext = player.Tables().TbQuestAchievement().GetOrDefault(finished + 1) != nullptr;
  const int32_t next = hasNext ? finished + 1 : SQuestManager::kChainEnded;
  quests.AcceptAchievement(next);
  legacy::S2C_QuestAchievementCompleted push;
  push.set_cfgid(finished);
  push.set_newcfgid(next);
  player.Push(std::move(push));
}

void SQuestService::OnProgress(SRolePlayer& player, const ProgressEvent& event) { QuestMgr(player).OnProgress(event); }

}  // namespace emberwick::simserver

// The record of the service, which the role file keeps.
namespace emberwick::simserver {

// These names become the saved keys, so a renamed field would be looked up under its new key and
// keep its default.
RECORD_FIELDS(DBQuestInfo, Id, CfgId, Status, CurrentProcess)
RECORD_FIELDS(DBQuestAchievementInfo, Id, CfgId, Count, Status)
RECORD_FIELDS(DBQuestData, ArchievementCfgId, QuestInfos, AchievementInfos)

namespace {

const ManagedRecord<DBQuestData, SQuestManager> kSection({.key = "QuestData", .part = SavePart::Role, .place = 5});

}  // namespace

// SQuestService keeps no state of its own and finds the role's manager through here on each call.
SQuestManager& QuestMgr(SRolePlayer& player) { return kSection.Of(player); }

}  // namespace emberwick::simserver
