// The passport: a season track of levels that passport points open, each with a free part and a part that buying the
// passport opens. The tables define the passports and their level groups; the server says which are open, their end,
// points, purchase and group, and what each level has given. This side works out which levels can be claimed, keeps
// one red dot per claimable level and sends the data, buy and claim requests.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/generated/payments.h"
#include "engine/base/task.h"
#include "framework/core/singleton.h"
#include "game/bag/prop_data.h"

namespace emberwick::game {
class PushHandlers;
}  // namespace emberwick::game

namespace emberwick::gifts {

void RegisterPassportPushHandlers(game::PushHandlers& handlers);

// Whole seconds, truncated toward zero, from the server's now to the season's end, both in UTC milliseconds: the
// device's zone and its daylight saving play no part.
int32_t PassportLeftSeconds(int64_t endTimeMs, int64_t serverNowMs);

enum class EPassportType : uint8_t { Normal = 1, Others = 2 };

// 0 locked, 1 reached with nothing taken, 2 the free part taken, 3 everything taken.
class PassportAchievementReward {
 public:
  int32_t Id = 0;
  int32_t PassId = 0;
  std::string Level;
  int32_t Status = 0;
  int32_t NeedItemCount = 0;
  int32_t NeedItemId = 0;  // 0: no requirement.
  std::vector<config::CfgNeedItem> NormalRewards;
  std::vector<config::CfgNeedItem> HighRewards;
  const config::CfgPassportReward* Cfg = nullptr;

  void SetLevel(int32_t level) { Level = std::to_string(level); }
};

class PasssportAchievementData {
 public:
  void Init(const config::CfgPassportBase& row);
  bool IsOpen() const { return Status == 1; }
  // Milliseconds since 1970, UTC; 0 for none.
  void SetEndTime(int64_t ms) { EndTime = ms; }
  void SetRewardList(const std::vector<const config::CfgPassportReward*>& rows);
  // Raises levels whose points are held to 1, never lowers one, and lists the claimable.
  void CalculationRewardStatus();
  PassportAchievementReward* GetReward(int32_t levelId);
  const std::vector<PassportAchievementReward>& GetRewards() const { return Rewards; }
  const std::vector<int32_t>& GetCanGetRewardIds() const { return m_canGetRewardIds; }
  // At logout: statuses, points, purchase and opening go; the end, the group and the levels stay.
  void ClearData();
  void Dispose();
  void SetStatus(int32_t status) { Status = status; }
  void SetPoint(int32_t point) { Point = point; }
  void SetGroupId(int32_t groupId) { GroupId = groupId; }

  int32_t Id = 0;
  EPassportType Type = EPassportType::Normal;
  bool IsBuy = false;
  int32_t Status = 0;
  int64_t EndTime = 0;
  int32_t GroupId = 0;
  int32_t PayId = 0;
  std::vector<game::PropData> BuyGetRewards;
  std::vector<PassportAchievementReward> Rewards;
  int32_t Point = 0;
  std::string OpenUiName = "UIPassportPanel";

 private:
  std::vector<int32_t> m_canGetRewardIds;
};

class PassportAchievementMgr;

class PassprotAchievementDispatcher {
 public:
  void Init(PassportAchievementMgr* manager) { m_passportAchievementMgr = manager; }
  void Dispose() { m_passportAchievementMgr = nullptr; }
  void RequestInitData(int32_t passportId);
  void RequestBuyPassport(int32_t passportId);
  GameTask<> RequestGetReward(int32_t passportId, std::vector<int32_t> levelIds);

 private:
  PassportAchievementMgr* m_passportAchievementMgr = nullptr;
};

class PassportAchievementMgr : public framework::Singleton<PassportAchievementMgr> {
 public:
  static constexpr int32_t NORMAL_PASSPORT_ID = 1001;
  static constexpr int32_t ITEM_CURRENCY_TYPE_NORMAL_PASSPORT_POINT_ID = 91040001;
  static constexpr char kTabRedDot[] = "MAIN_UI_ACTIVITY|PASSPORT_TAG";

  void Init();
  void BuildLocalData();
  void Dispose();
  void ClearData();
  void RequestInitData();
  void RequestBuyPassport(int32_t passportId);
  void RequestGetReward(int32_t passportId);

  PasssportAchievementData* GetPassportData(int32_t passportId);
  bool IsBuyPassport(int32_t passportId);
  void SetPassportBuy(int32_t passportId, bool isBuy);
  void SetPassportPoint(int32_t passportId, int32_t point);
  void SetPassportGroup(int32_t passportId, int32_t groupId);
  void SetRewardStatus(int32_t passportId, int32_t levelId, int32_t status);
  void CalculationRedDot(int32_t passportId, int32_t levelId);
  void CalculationAllRedDot(int32_t passportId);
  void SyncData();
  const std::string& GetRedDotNameByRewardId(int32_t passportId, int32_t levelId);

 private:
  std::map<int32_t, PasssportAchievementData> m_passportData;
  std::map<int32_t, std::vector<const config::CfgPassportReward*>> m_passportRewardCfgDict;
  std::unique_ptr<PassprotAchievementDispatcher> m_dispatcher;
  std::map<int32_t, std::string> m_redDotNameByRewardIdCache;
};

}  // namespace emberwick::gifts
