// A role's road through the campaign: its chapters, their rewards, and what a won battle pays.
#pragma once

#include <cstdint>
#include <vector>

#include "simserver/levels/chapter_info.h"

namespace emberwick::simserver {

struct DBMainLevelData {
  int32_t CurrentChapterId = 0;
  std::vector<DBMainLevelChapter> Chapters;
};

class SRolePlayer;

class SLevelMgr {
 public:
  explicit SLevelMgr(SRolePlayer& player);

  void LoadData(const DBMainLevelData& record);
  DBMainLevelData GetDBData() const;

  SChapterInfo* GetChapter(int32_t chapterId);
  // The chapter last sent to the client.
  int32_t LastChapter() const { return m_lastChapter; }
  int32_t MaxChapter() const { return m_maxChapter; }
  bool IsValidChapter(int32_t chapterId) const { return chapterId >= 0 && chapterId <= m_maxChapter; }

  // Pushes the chapter, which becomes the current one.
  void SendClientLevelInfo(int32_t chapterId);
  // Pays the reward once, whether or not the chapter is cleared, and moves the offline reward on to this chapter.
  int32_t GetChapterReward(int32_t chapterId);
  // A won battle: clears the level, pays its points and rewards, and pushes its new state.
  void OnFightComplete(int32_t chapterId, int32_t levelId, int32_t pointCount);
  // The points of a won battle, in the item that the constants name for them.
  void PayBattlePoints(int32_t pointCount);

 private:
  SRolePlayer& m_player;
  std::vector<SChapterInfo> m_chapters;
  int32_t m_lastChapter = 1;
  int32_t m_maxChapter = 0;
};

// The role's SLevelMgr, which it saves under "MainLevelData".
SLevelMgr& LevelMgr(SRolePlayer& player);
// What the role keeps under "ClaimedCountRewards".
std::vector<int32_t>& ClaimedCountRewards(SRolePlayer& player);

}  // namespace emberwick::simserver
