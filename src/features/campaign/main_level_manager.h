// The campaign: all chapters, where the player stands in them, and the way into and out of their battles.
#pragma once

#include <map>
#include <vector>

#include "features/campaign/chapter_info.h"
#include "features/campaign/main_level_dispatcher.h"
#include "framework/core/singleton.h"

namespace emberwick::campaign {

class MainLevelManager : public framework::Singleton<MainLevelManager> {
 public:
  // Null for an unknown chapter. Chapters last as long as the manager.
  ChapterInfo* GetChapterInfo(int32_t chapterId);
  ChapterInfo* GetCurChapterInfo() { return GetChapterInfo(ChapterId); }
  // These three look in the current chapter, and log when there is none.
  std::vector<LevelPtr> GetMainLevelDataList();
  LevelPtr GetLevel(int32_t levelId);
  LevelPtr GetStartLevel();

  bool IsVerifyChapter(int32_t chapterId) const { return chapterId > 0 && chapterId <= MaxChapterId; }
  // Whether a later chapter has been reached.
  bool IsChapterClean(int32_t chapterId) const { return IsVerifyChapter(chapterId) && chapterId < CurMaxChapterId; }
  bool IsFirstChapter() const { return ChapterId <= 1; }
  bool IsLastChapter() const { return ChapterId >= MaxChapterId; }
  bool IsReddotChapter(int32_t chapterId) const { return RedDotMgr.IsReddotChapter(chapterId); }

  void SetChapterId(int32_t chapterId);
  void SetCurLevel(int32_t levelId) { LevelId = levelId; }
  // Applies the chapter's map once it has loaded, and raises MainLevelUpdate.
  GameTask<> LoadChapterJson(int32_t chapterId);

  // The server's answer makes the chapter current.
  void RequestData(int32_t chapterId);
  void RequestData() { RequestData(ChapterId); }
  void GoNextChapter();
  void GoPrevChapter();

  // Asks only for a reward that is due.
  void GetChapterReward(int32_t chapterId);
  void RequestGetChapterReward(int32_t chapterId) { m_dispatcher.RequestGetChapterReward(chapterId); }
  // A count reward of the current chapter.
  void RequestGetChapterCountReward(int32_t cfgId);

  // Changes to the level's scene if the server agrees.
  GameTask<> EnterGame(LevelPtr level);
  // The level being entered or fought, or null.
  const LevelPtr& BattleLevelData() const { return m_battleLevelData; }
  void RestartBattle();
  void ExitGame();

  void ResetData();

  // The chapter being shown, the furthest one reached, and the last that there is.
  int32_t ChapterId = 0;
  int32_t CurMaxChapterId = 0;
  int32_t MaxChapterId = 0;
  // Where the player stands in the chapter.
  int32_t LevelId = 0;
  MainLevelRedDotMgr RedDotMgr;

 private:
  void OnInit() override;
  ChapterInfo* CurChapterFor(std::string_view caller);

  std::map<int32_t, ChapterInfo> m_chapterInfos;
  MainLevelDispatcher m_dispatcher{*this};
  LevelPtr m_battleLevelData;
};

}  // namespace emberwick::campaign
