// The groups of a tutorial that the player has been through, and the text in which the server keeps them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace emberwick::game {

class GuideProgress {
 public:
  // Reads "_4_5". What is not a number is skipped, and so is everything from an "@" on.
  static GuideProgress Parse(std::string_view text);
  // In the order of completion.
  std::string ToText() const;

  bool Contains(int32_t groupId) const { return std::ranges::find(m_groupIds, groupId) != m_groupIds.end(); }
  void Add(int32_t groupId);

 private:
  std::vector<int32_t> m_groupIds;
};

}  // namespace emberwick::game
