// The formats of the account and role files. Field names are the JSON keys, misspellings included.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace emberwick::simserver {

struct DBAccount {
  std::string AccountName;
  std::string Password;  // Salt and hash in one string, never the password.
  int64_t AccuontID = 0;
  int64_t CreateTime = 0;
  int64_t LastLoginTime = 0;
  int16_t Type = 0;
  std::vector<int64_t> RoleIds;
};

struct DBPayInfo {
  int32_t PayId = 0;
  int32_t IsFirst = 0;
};

struct DBPlayerPay {
  std::vector<DBPayInfo> PayInfos;
};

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

struct DBMainLevelInfo {
  int32_t LevelId = 0;
  int32_t Status = 0;
};

struct DBMainLevelChapter {
  int32_t ChapterId = 0;
  int32_t IsGetReward = 0;
  std::vector<DBMainLevelInfo> LevelInfos;
};

struct DBMainLevelData {
  int32_t CurrentChapterId = 0;
  std::vector<DBMainLevelChapter> Chapters;
};

struct DBItem {
  int64_t Id = 0;
  int32_t ItemId = 0;
  uint8_t IsBind = 0;
  int32_t Count = 0;
};

struct DBPackageData {
  std::vector<DBItem> Items;
};

struct DBActiveTreasureBox {
  int32_t Id = 0;
  int32_t OpenCount = 0;
};

struct DBActiveTreasureBoxData {
  int32_t Point = 0;
  int32_t PointRewardId = 0;
  std::vector<DBActiveTreasureBox> Items;
};

struct DBQuestInfo {
  int64_t Id = 0;
  int32_t CfgId = 0;
  uint8_t Status = 0;
  int32_t CurrentProcess = 0;
};

struct DBQuestAchievementInfo {
  int64_t Id = 0;
  int32_t CfgId = 0;
  int32_t Count = 0;
  int32_t Status = 0;
};

struct DBQuestData {
  int32_t ArchievementCfgId = 0;
  std::vector<DBQuestInfo> QuestInfos;
  std::vector<DBQuestAchievementInfo> AchievementInfos;
};

struct DBOfflineItem {
  int32_t ItemId = 0;
  double BalanceTime = 0;
};

struct DBOfflineRewardData {
  int32_t ChapterId = 0;
  int64_t LastRewardTime = 0;
  std::vector<DBOfflineItem> ItemTimes;
};

struct DBPullCardData {
  int64_t TotalPullCount = 0;
  int32_t CurrentPullCount = 0;
  int32_t TargetRewardId = 0;
  int32_t PullPoint = 0;
  int32_t TodayPullCount = 0;
  int64_t LastResetTime = 0;
};

struct DBGuideData {
  std::string Data;
  std::string SceneGuideData;
  int32_t FirstGuide = 0;
};

// An amount that is held outside the package, such as dungeon tickets.
struct DBCounter {
  int32_t ItemId = 0;
  int64_t Count = 0;
};

// One piece of equipment on a hero.
struct DBWornItem {
  int64_t HeroId = 0;
  int32_t PartId = 0;
  DBItem Item;
};

// One task of the seven-day event that the role holds.
struct DBSevenDayTask {
  int32_t CfgId = 0;
  int32_t Status = 1;  // 1 held, 2 its reward taken.
  int32_t Progress = 0;
};

struct DBSevenDayData {
  int32_t FirstDay = 0;  // The event's day 1: local days since 1 January 1970; 0 before the role first enters.
  int32_t Point = 0;
  std::vector<DBSevenDayTask> Tasks;
  std::vector<int32_t> ClaimedPointRewards;
};

// A payment that the store has not confirmed yet: what it buys, by the kind of product and its id there.
struct DBPayOrder {
  int64_t OrderId = 0;
  int32_t PayId = 0;
  int32_t Kind = 0;
  int32_t ProductId = 0;
};

// Purchases of one row of the daily shop since its offers were last drawn for the day.
struct DBDailyShopCount {
  int32_t ShopId = 0;
  int32_t BuyCount = 0;
};

struct DBDailyShopData {
  int64_t EndTime = 0;  // Milliseconds since 1970, UTC: when the offers lapse.
  std::vector<int32_t> Offers;
  std::vector<DBDailyShopCount> Counts;
};

// One daily or weekly goal of the period under way.
struct DBDailyGoal {
  int32_t CfgId = 0;
  int32_t Count = 0;
  int32_t Status = 0;  // 2 once its reward is taken.
};

// The goals of one type in the period under way, and its points.
struct DBDailyGoalSet {
  int32_t Type = 0;
  int64_t EndTime = 0;  // Milliseconds since 1970.
  int32_t Point = 0;
  std::vector<DBDailyGoal> Goals;
  std::vector<int32_t> ClaimedRewards;
};

// One mail of a role's mail box; Status 0 unread, 1 read, 2 its items claimed.
struct DBMailItem {
  int32_t ItemId = 0;
  int32_t Count = 0;
};

struct DBMail {
  int64_t Id = 0;
  std::string SenderName;
  std::string Title;
  std::string Content;
  int64_t SendTime = 0;  // Milliseconds since 1970, UTC.
  int32_t Status = 0;
  int32_t IsKeyParse = 0;  // 1: title and text are keys; the text may carry arguments after "@@".
  std::vector<DBMailItem> Items;
};

struct DBMailData {
  int64_t LastId = 0;  // Of the newest mail ever sent to the role; 0 before its first mails.
  std::vector<DBMail> Mails;
};

// One feedback that the role sent, and the answer once it has come: AnswerTime 0 until then.
struct DBFeedBack {
  int64_t Id = 0;
  std::string Title;
  std::string Content;
  std::string Contact;
  int64_t CreateTime = 0;  // Milliseconds since 1970, UTC.
  std::string Answer;
  int64_t AnswerTime = 0;
};

struct DBFeedBackData {
  int64_t LastId = 0;
  std::vector<DBFeedBack> FeedBacks;
};

// The gift codes that the role has redeemed, and the batches that they came from.
struct DBGiftCodeData {
  std::vector<std::string> Codes;
  std::vector<int32_t> Batches;
};

// The cherish gifts that the role has taken or bought.
struct DBCherishGiftData {
  std::vector<int32_t> Taken;
};

// One level of a passport, and what of it was claimed: 2 the free part, 3 both parts.
struct DBPassportLevel {
  int32_t Id = 0;
  int32_t Status = 0;
};

struct DBPassport {
  int32_t Id = 0;
  int32_t IsBuy = 0;
  std::vector<DBPassportLevel> Levels;
};

// The passports of the season that the role is in; its points are a counter.
struct DBPassportData {
  int32_t Season = 0;  // 1 for the first 30 days after the role's creation, 0 before its first entry.
  std::vector<DBPassport> Passports;
};

struct DBMonthCard {
  int32_t Id = 0;
  int64_t EndTime = 0;  // Local ticks.
  int32_t PaidDay = 0;  // The local day, since 1 January 1970, of the last everyday rewards.
};

// A special gift that the server offered the role: it is offered once, and stays until it is bought.
struct DBSpecialGift {
  int32_t GiftId = 0;
  int64_t EndTime = 0;  // Milliseconds since 1970, UTC: when the offer lapses.
  uint8_t Bought = 0;
};

struct DBGrowthTarget {
  int32_t Id = 0;
  int32_t Progress = 0;
  int32_t Status = 0;  // 1 once its reward is taken.
};

struct DBGrowthGift {
  int32_t GiftId = 0;
  int32_t Status = 0;  // 1 once bought.
};

// The daily dungeons of a role; its tickets are counters.
struct DBDungeonData {
  int32_t TicketDay = 0;  // The local day, since 1 January 1970, of the last ticket refill.
  int32_t NaWon = 0;      // The highest level won on each ladder; 0 before the first win.
  int32_t TowerWon = 0;
};

// What only the live protocol knows of a role.
struct DBLiveData {
  int32_t Energy = 0;
  std::vector<DBCounter> Counters;
  std::vector<DBWornItem> WornItems;
  std::vector<int32_t> ClaimedCountRewards;
  int32_t LoginDay = 0;  // Of the last entry: local days since 1 January 1970.
  DBSevenDayData SevenDay;
  std::vector<DBPayOrder> PayOrders;
  int32_t RechargeMonth = 0;  // Year times 12 plus month, on the local calendar, of RechargeCount.
  int32_t RechargeCount = 0;  // Yuan paid in that month.
  DBDailyShopData DailyShop;
  std::vector<DBDailyGoalSet> DailyGoals;
  DBMailData Mail;
  std::vector<DBMonthCard> MonthCards;
  int32_t FirstGiftBought = 0;  // The last first gift bought; 0 before the first.
  std::vector<DBSpecialGift> SpecialGifts;
  DBCherishGiftData CherishGifts;
  DBPassportData Passport;
  std::vector<DBGrowthGift> GrowthGifts;
  std::vector<DBGrowthTarget> GrowthTargets;
  DBFeedBackData FeedBack;
  DBGiftCodeData GiftCodes;
  DBDungeonData Dungeons;
};

struct DBPlayer {
  int64_t AccountId = 0;
  int64_t RoleId = 0;
  std::string RoleName;
  int32_t RoleLevel = 0;
  int64_t CreateTime = 0;
  int64_t RealMoney = 0;
  int64_t GoldMoney = 0;
  int32_t ServerId = 0;
  int64_t RoleExp = 0;
  int64_t HeroExp = 0;
  int32_t SceneGuide = 0;
  DBPlayerPay Pay;
  DBHeroData HeroData;
  DBMainLevelData MainLevelData;
  DBPackageData PackageData;
  DBQuestData QuestData;
  DBActiveTreasureBoxData ActiveTreasureBoxData;
  DBOfflineRewardData OfflineRewardData;
  DBPullCardData PullCardData;
  DBGuideData GuideData;
  DBLiveData Live;
};

// The text of a role's file, made again only for the parts of the record that differ from the last one given, so that
// looking for changes after a request costs what the request changed rather than the size of the role. The parts are
// the keys of the record, and those of its live part.
class RoleFileText {
 public:
  // Whether the record has to be written: it differs from the last one given, or that one's text was never written.
  bool Update(const DBPlayer& record);
  const std::string& Text() const { return m_text; }
  void MarkWritten() { m_isWritten = true; }

 private:
  void Join();

  DBPlayer m_last;
  std::vector<std::string> m_sections;
  std::string m_text;
  bool m_isWritten = false;
};

// Compact JSON with every key, in the order of the fields.
std::string ToJson(const DBAccount& record);
std::string ToJson(const DBPlayer& record);

// Missing keys keep their defaults and unknown keys are ignored; anything else that is wrong throws.
void FromJson(std::string_view text, DBAccount& record);
void FromJson(std::string_view text, DBPlayer& record);

}  // namespace emberwick::simserver
