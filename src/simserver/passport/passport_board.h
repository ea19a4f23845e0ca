// The passport on the server: 30-day seasons counted from the role's creation, one level group for every passport,
// points kept as a counter, and the claims of the free and the paid part of each level.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "config/generated/payments.h"
#include "protocol/live/passport.h"

namespace emberwick::simserver {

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

class SRolePlayer;

namespace passport {

inline constexpr int32_t kPointItem = 91040001;
inline constexpr int32_t kNormalPassportId = 1001;
inline constexpr int64_t kSeasonMs = int64_t{30} * 24 * 3600 * 1000;
inline constexpr int32_t kFreeTaken = 2;
inline constexpr int32_t kAllTaken = 3;

// The points of the role, pushed for passport 1001.
void PushPoints(SRolePlayer& player);

class SPassport {
 public:
  explicit SPassport(SRolePlayer& player);

  // At entry: a role in a new season starts it with no points, nothing bought and nothing claimed.
  void Renew();
  // The season that now falls in: 1 for the first 30 days after creation.
  int32_t Season() const;
  // In UTC milliseconds.
  int64_t SeasonEndMs() const;
  bool IsOpen() const;
  // The group of the levels, 0 without any level row.
  int32_t GroupId() const;

  live::S2C_GetPassportData AllData() const;

  // 0, or why the passport cannot be bought.
  int32_t CheckBuy(int32_t passportId) const;
  // False, changing nothing, for a passport that has no row or is bought already.
  bool MarkBought(int32_t passportId);
  bool IsBought(int32_t passportId) const;

  // What a claim of the named levels gives: each level of the passport's group at most once, only its parts not
  // yet taken and only when its points are held. The levels whose status changed go in `claimed`.
  struct Claim {
    int32_t error = 0;
    std::vector<live::S2C_PassportRewardInfo> claimed;
    std::vector<config::CfgNeedItem> rewards;
  };
  Claim ClaimLevels(int32_t passportId, std::span<const int32_t> levelIds);

 private:
  int64_t SeasonStartMs() const;
  // 0 none claimed, or the stored status.
  int32_t StatusOf(const DBPassport& passport, int32_t levelId) const;
  bool IsReached(const config::CfgPassportReward& level) const;
  const DBPassport* Find(int32_t passportId) const;
  DBPassport& Record(int32_t passportId);

  SRolePlayer& m_player;
  DBPassportData& m_data;
};

}  // namespace passport

// What the role keeps under "Passport".
DBPassportData& PassportData(SRolePlayer& player);

}  // namespace emberwick::simserver
