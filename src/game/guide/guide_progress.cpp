/*
 * Converts between the progress text and the list of completed groups, without duplicates.
 */
#include "game/guide/guide_progress.h"

#include "engine/base/format.h"
#include "engine/base/text.h"

namespace emberwick::game {

GuideProgress GuideProgress::Parse(std::string_view text) {
  GuideProgress progress;
  // Without an "@", find gives npos and substr keeps the whole text; "_4_5@7" yields 4 and 5.
  for (const auto& piece : Split(text.substr(0, text.find('@')), '_')) {
    if (const auto groupId = ParseNumber<int32_t>(piece)) progress.Add(*groupId);
  }
  return progress;
}

std::string GuideProgress::ToText() const {
  std::string text;
  for (const int32_t groupId : m_groupIds) text += Format("_{0}", groupId);
  return text;
}

void GuideProgress::Add(int32_t groupId) {
  if (!Contains(groupId)) m_groupIds.push_back(groupId);
}

}  // namespace emberwick::game
