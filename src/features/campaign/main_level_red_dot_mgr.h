// The red dots of the chapters.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace emberwick::campaign {

class MainLevelRedDotMgr {
 public:
  static constexpr char kRoot[] = "UI_ML";

  // Lit while the level is open and not cleared. `levelRowId` is MainLevelData::Id.
  static std::string GetLevelRedDotName(int32_t chapterId, int32_t levelRowId);

  void Init();
  // Empty for a chapter without a row.
  std::string GetChapterCountRewardRedDotName(int32_t chapterId) const;
  bool IsReddotChapter(int32_t chapterId) const { return ReddotChapter.contains(chapterId); }

  // The chapters whose levels have red dots of their own.
  std::set<int32_t> ReddotChapter;

 private:
  std::map<int32_t, std::string> m_countRewardNames;
};

}  // namespace emberwick::campaign
