// The table of gift codes, a file that only the server reads and that it loads with its content.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace emberwick::simserver::gift_codes {

struct GiftCodeReward {
  int32_t ItemId = 0;
  int32_t Count = 0;
};

// One row: a role redeems each code once, and one code of each batch.
struct GiftCodeRow {
  std::string Code;
  int32_t Batch = 0;
  // The first millisecond, UTC, at which the code no longer works.
  int64_t ExpiresAt = 0;
  // Empty: any platform; otherwise the one platform whose players may redeem it.
  std::string Platform;
  std::vector<GiftCodeReward> Rewards;
};

// The platform that the players of this server play on.
inline constexpr std::string_view kDesktopPlatform = "desktop";

class GiftCodeTable {
 public:
  // Lines of "CODE BATCH EXPIRY REWARDS [PLATFORM]": EXPIRY is the last day, UTC, as 2027-01-31, and REWARDS
  // "item,count;item,count". A "#" starts a comment. Throws, naming the line, at anything else.
  static GiftCodeTable Parse(std::string_view text);
  // Parse of the file; throws, naming it, when it cannot be read or parsed.
  static GiftCodeTable Load(const std::filesystem::path& file);

  const GiftCodeRow* Find(std::string_view code) const;
  const std::vector<GiftCodeRow>& Rows() const { return m_rows; }
  void Add(GiftCodeRow row) { m_rows.push_back(std::move(row)); }

 private:
  std::vector<GiftCodeRow> m_rows;
};

}  // namespace emberwick::simserver::gift_codes
