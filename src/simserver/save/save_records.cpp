/*
 * Turns account and role records into compact JSON text and back, driven by one list of fields per
 * record. Write, Read and Same recurse through those lists, taking each value as a scalar, a list
 * or a nested record. RoleFileText builds on them to avoid writing out a whole role on each save:
 * Update compares the record with the last one it saw and renews the text of the changed sections
 * only, then Join puts all sections together. Both walk the fields in the same order, which is
 * what ties a section's index to its key.
 */
#include "simserver/save/save_records.h"

#include <fmt/format.h>

#include <algorithm>
#include <concepts>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace emberwick::simserver {
namespace {

using Json = nlohmann::ordered_json;

// Lists a record's fields once, for reading and writing alike.
#define VISIT_FIELD(field) visit(#field, record.field);
#define VISIT_FIELDS(field) visit(#field, record.field, other.field);
// The constraint ties each overload to exactly one record type, and dropping const lets one
// definition serve both Write, which passes a const record, and Read, which fills one. The paste
// macro accepts a limited number of names, which bounds the length of a list.
#define RECORD_FIELDS(Type, ...)                                                                               \
  template <class Record>                                                                                      \
    requires std::same_as<std::remove_const_t<Record>, Type>                                                   \
  void ForEachField(Record& record, auto visit) {                                                              \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VISIT_FIELD, __VA_ARGS__))                                        \
  }                                                                                                            \
  /* The same field of two records at once. */                                                                 \
  template <class Record, class Other>                                                                         \
    requires std::same_as<std::remove_const_t<Record>, Type> && std::same_as<std::remove_const_t<Other>, Type> \
  void ForEachFieldOf(Record& record, Other& other, auto visit) {                                              \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VISIT_FIELDS, __VA_ARGS__))                                       \
  }

// A field missing from its list is neither saved nor loaded, and a change to it goes unnoticed by
// Update. The lists stand before the templates below because functions in an unnamed namespace are
// found from where the template is written, not through the argument's type.
RECORD_FIELDS(DBAccount, AccountName, Password, AccuontID, CreateTime, LastLoginTime, Type, RoleIds)
RECORD_FIELDS(DBPayInfo, PayId, IsFirst)
RECORD_FIELDS(DBPlayerPay, PayInfos)
RECORD_FIELDS(DBHeroInfo, Id, HeroId, StarLevel, Level, IsBattle)
RECORD_FIELDS(DBHeroGroup, ID, HeroIds)
RECORD_FIELDS(DBHeroGroupData, groupId, HeroGroupDatas)
RECORD_FIELDS(DBHeroData, HeroInfos, HeroGroupData)
RECORD_FIELDS(DBMainLevelInfo, LevelId, Status)
RECORD_FIELDS(DBMainLevelChapter, ChapterId, IsGetReward, LevelInfos)
RECORD_FIELDS(DBMainLevelData, CurrentChapterId, Chapters)
RECORD_FIELDS(DBItem, Id, ItemId, IsBind, Count)
RECORD_FIELDS(DBPackageData, Items)
RECORD_FIELDS(DBActiveTreasureBox, Id, OpenCount)
RECORD_FIELDS(DBActiveTreasureBoxData, Point, PointRewardId, Items)
RECORD_FIELDS(DBQuestInfo, Id, CfgId, Status, CurrentProcess)
RECORD_FIELDS(DBQuestAchievementInfo, Id, CfgId, Count, Status)
RECORD_FIELDS(DBQuestData, ArchievementCfgId, QuestInfos, AchievementInfos)
RECORD_FIELDS(DBOfflineItem, ItemId, BalanceTime)
RECORD_FIELDS(DBOfflineRewardData, ChapterId, LastRewardTime, ItemTimes)
RECORD_FIELDS(DBPullCardData, TotalPullCount, CurrentPullCount, TargetRewardId, PullPoint, TodayPullCount,
              LastResetTime)
RECORD_FIELDS(DBGuideData, Data, SceneGuideData, FirstGuide)
RECORD_FIELDS(DBCounter, ItemId, Count)
RECORD_FIELDS(DBWornItem, HeroId, PartId, Item)
RECORD_FIELDS(DBSevenDayTask, CfgId, Status, Progress)
RECORD_FIELDS(DBSevenDayData, FirstDay, Point, Tasks, ClaimedPointRewards)
RECORD_FIELDS(DBPayOrder, OrderId, PayId, Kind, ProductId)
RECORD_FIELDS(DBDailyShopCount, ShopId, BuyCount)
RECORD_FIELDS(DBDailyShopData, EndTime, Offers, Counts)
RECORD_FIELDS(DBDailyGoal, CfgId, Count, Status)
RECORD_FIELDS(DBDailyGoalSet, Type, EndTime, Point, Goals, ClaimedRewards)
RECORD_FIELDS(DBMailItem, ItemId, Count)
RECORD_FIELDS(DBMail, Id, SenderName, Title, Content, SendTime, Status, IsKeyParse, Items)
RECORD_FIELDS(DBMailData, LastId, Mails)
RECORD_FIELDS(DBSpecialGift, GiftId, EndTime, Bought)
RECORD_FIELDS(DBMonthCard, Id, EndTime, PaidDay)
RECORD_FIELDS(DBCherishGiftData, Taken)
RECORD_FIELDS(DBFeedBack, Id, Title, Content, Contact, CreateTime, Answer, AnswerTime)
RECORD_FIELDS(DBFeedBackData, LastId, FeedBacks)
RECORD_FIELDS(DBGiftCodeData, Codes, Batches)
RECORD_FIELDS(DBPassportLevel, Id, Status)
RECORD_FIELDS(DBPassport, Id, IsBuy, Levels)
RECORD_FIELDS(DBPassportData, Season, Passports)
RECORD_FIELDS(DBGrowthTarget, Id, Progress, Status)
RECORD_FIELDS(DBGrowthGift, GiftId, Status)
RECORD_FIELDS(DBDungeonData, TicketDay, NaWon, TowerWon)
RECORD_FIELDS(DBLiveData, Energy, Counters, WornItems, ClaimedCountRewards, LoginDay, SevenDay, PayOrders,
              RechargeMonth, RechargeCount, DailyShop, DailyGoals, Mail, MonthCards, FirstGiftBought, SpecialGifts,
              CherishGifts, Passport, GrowthGifts, GrowthTargets, FeedBack, GiftCodes, Dungeons)
RECORD_FIELDS(DBPlayer, AccountId, RoleId, RoleName, RoleLevel, CreateTime, RealMoney, GoldMoney, ServerId, RoleExp,
              HeroExp, SceneGuide, Pay, HeroData, MainLevelData, PackageData, QuestData, ActiveTreasureBoxData,
              OfflineRewardData, PullCardData, GuideData, Live)

#undef RECORD_FIELDS
#undef VISIT_FIELDS
#undef VISIT_FIELD

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

// A record has no value_type, so it fails this test and is handled as an object.
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

// The JSON type keeps keys in the order of insertion, so the text follows the order of the field
// list.
template <class T>
Json Write(const T& value) {
  if constexpr (Scalar<T>) {
    return value;
  } else if constexpr (List<T>) {
    Json list = Json::array();
    for (const auto& element : value) list.push_back(Write(element));
    return list;
  } else {
    Json object = Json::object();
    ForEachField(value, [&](const char* key, const auto& field) { object[key] = Write(field); });
    return object;
  }
}

// Refuses a number that would be cut short: 300 or -1 does not fit a uint8_t, and 5.0 is no
// integer at all. Unsigned values are tested apart because the largest ones do not fit an int64_t.
// T cannot be bool or a character type, which std::in_range does not accept.
template <std::integral T>
bool Fits(const Json& json) {
  if (json.is_number_unsigned()) return std::in_range<T>(json.get<uint64_t>());
  return json.is_number_integer() && std::in_range<T>(json.get<int64_t>());
}

// The name serves only the error message and becomes the key at each nested field. A throw part
// way leaves the record partly filled.
template <class T>
void Read(const Json& json, const std::string& name, T& value) {
  const auto require = [&](bool holds) {
    if (!holds) throw std::runtime_error(name + " has a value of the wrong kind");
  };
  if constexpr (std::integral<T>) {
    require(Fits<T>(json));
    json.get_to(value);
  } else if constexpr (Scalar<T>) {
    require(std::floating_point<T> ? json.is_number() : json.is_string());
    json.get_to(value);
  } else if constexpr (List<T>) {
    require(json.is_array());
    // Elements are appended, so the list should be empty beforehand or the old entries stay in
    // front.
    for (const Json& element : json) Read(element, name, value.emplace_back());
  } else {
    require(json.is_object());
    ForEachField(value, [&](const char* key, auto& field) {
      const auto found = json.find(key);
      // A missing or null key leaves the field as it was, which lets a record gain fields and
      // still load text saved without them.
      if (found != json.end() && !found->is_null()) Read(*found, key, field);
    });
  }
}

// No indentation, and invalid UTF-8 is replaced; the library's default handler would throw on it
// and the save would fail.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

template <class T>
bool Same(const T& one, const T& other) {
  if constexpr (Scalar<T>) {
    return one == other;
  } else if constexpr (List<T>) {
    return one.size() == other.size() &&
           std::ranges::equal(one, other, [](const auto& a, const auto& b) { return Same(a, b); });
  } else {
    bool same = true;
    // The visit cannot be stopped early, but once a difference is found the remaining fields are
    // no longer compared.
    ForEachFieldOf(one, other, [&](const char*, const auto& a, const auto& b) { same = same && Same(a, b); });
    return same;
  }
}

// The text of one key and its value in a compact object, as Dump writes it.
template <class T>
std::string KeyText(const char* key, const T& value) {
  // The key is a C++ field name and needs no escaping.
  return fmt::format("\"{}\":{}", key, Dump(Write(value)));
}

}  // namespace

// Each field of the role is one section, except that Live is split into its own fields. AccountId
// is section 0, GuideData 19, and Live's fields take 20 to 41, so a new mail renews section 31
// alone.
bool RoleFileText::Update(const DBPlayer& record) {
  size_t section = 0;
  bool changed = false;
  const auto refresh = [&](const char* key, const auto& value, auto& last) {
    // On the first call no section exists yet, and each is made without comparing. A field that
    // equals its default in m_last would otherwise be skipped and have no text.
    if (section == m_sections.size()) {
      m_sections.emplace_back();
    } else if (Same(value, last)) {
      ++section;
      return;
    }
    // Only the changed section is copied, which keeps m_last equal to the record that the text
    // stands for.
    last = value;
    m_sections[section++] = KeyText(key, value);
    changed = true;
  };
  ForEachFieldOf(record, m_last, [&](const char* key, const auto& value, auto& last) {
    if constexpr (std::same_as<std::remove_cvref_t<decltype(value)>, DBLiveData>) {
      ForEachFieldOf(value, last, refresh);
    } else {
      refresh(key, value, last);
    }
  });
  if (changed) {
    m_isWritten = false;
    Join();
  }
  // True as long as the current text is not marked as written, even when this call found no
  // change, so an earlier change is still reported.
  return !m_isWritten;
}

// Must visit the fields exactly as Update does, with Live opened up in the same place, or a
// section would land under the wrong part of the object.
void RoleFileText::Join() {
  size_t section = 0;
  m_text = "{";
  ForEachField(m_last, [&](const char* key, const auto& value) {
    if (section > 0) m_text += ',';
    if constexpr (std::same_as<std::remove_cvref_t<decltype(value)>, DBLiveData>) {
      // The doubled brace is how fmt writes a single one. Live's own key and braces are added here
      // because its sections hold only its fields.
      m_text += fmt::format("\"{}\":{{", key);
      bool isFirst = true;
      ForEachField(value, [&](const char*, const auto&) {
        // The exchange yields true just once, so the first field gets no comma.
        if (!std::exchange(isFirst, false)) m_text += ',';
        m_text += m_sections[section++];
      });
      m_text += '}';
    } else {
      m_text += m_sections[section++];
    }
  });
  m_text += '}';
}

std::string ToJson(const DBAccount& record) { return Dump(Write(record)); }
std::string ToJson(const DBPlayer& record) { return Dump(Write(record)); }

// Throws on text that is not JSON. The name given here appears only when the outermost value is
// not an object; deeper errors name the key. Pass a fresh record, since Read appends to lists and
// leaves absent fields alone.
void FromJson(std::string_view text, DBAccount& record) { Read(Json::parse(text), "the account", record); }
void FromJson(std::string_view text, DBPlayer& record) { Read(Json::parse(text), "the role", record); }

}  // namespace emberwick::simserver
