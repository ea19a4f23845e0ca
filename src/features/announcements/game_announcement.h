// The announcement: a notice with a title, a text and a date, fetched as a small JSON file from the notice service in
// the player's language, and shown in its panel.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"
#include "framework/core/singleton.h"

namespace emberwick::announcements {

struct GameAnnouncementData {
  std::string Title;
  std::string Content;
  std::string Time;  // The date line, shown as it stands.

  // Members that are missing stay empty and others are ignored; nothing when the text is no JSON object.
  static std::optional<GameAnnouncementData> Parse(std::string_view text);
};

class GameAnnouncement : public framework::Singleton<GameAnnouncement> {
 public:
  // Fetches and shows the announcement on the first entry of the process only, even when that fetch fails.
  void RequestEntryContent();
  // Fetches and shows it every time.
  void RequestContent();

  // The file of the current language, with the local ticks as a query that no cache has seen.
  std::string ContentUrl() const;

  bool IsAlreadyEntry = false;
  std::string NoticeURL;
  std::string noticeText = "notice";
  GameAnnouncementData ContentData;

 private:
  void OnInit() override;
  engine::Routine Fetch();
};

}  // namespace emberwick::announcements
