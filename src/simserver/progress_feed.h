// What a role achieves, told to the services that count it: quests, daily goals, the passport, seven-day tasks and
// growth gifts. The rules report; they never ask who listens.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <variant>
#include <vector>

namespace emberwick::simserver {

class SRolePlayer;

namespace progress {

// A main level won.
struct BattleWon {
  int32_t chapterId = 0;
  int32_t levelId = 0;
  int32_t clearedInChapter = 0;  // This one included, the start level left out.
  bool operator==(const BattleWon&) const = default;
};

// Only inside a battle that was entered, and of the monster's own type in the tables.
struct MonsterKilled {
  int32_t monsterId = 0;
  int32_t monsterType = 0;
  bool operator==(const MonsterKilled&) const = default;
};

struct HeroOpened {
  int32_t heroCfgId = 0;
  bool operator==(const HeroOpened&) const = default;
};

struct HeroLevelled {
  int32_t heroCfgId = 0;
  int32_t level = 0;  // The new one.
  bool operator==(const HeroLevelled&) const = default;
};

struct HeroStarred {
  int32_t heroCfgId = 0;
  int32_t star = 0;  // The new one.
  bool operator==(const HeroStarred&) const = default;
};

// A chapter's reward taken, which opens the next one.
struct ChapterFinished {
  int32_t chapterId = 0;
  bool operator==(const ChapterFinished&) const = default;
};

struct EquipmentComposed {
  int32_t count = 0;  // Merges made at once.
  bool operator==(const EquipmentComposed&) const = default;
};

struct CardPulled {
  int32_t count = 0;
  bool isPaid = false;
  bool operator==(const CardPulled&) const = default;
};

// A treasure box opened with its key.
struct BoxOpened {
  int32_t boxId = 0;
  int32_t count = 0;
  int32_t points = 0;  // For all of them.
  bool operator==(const BoxOpened&) const = default;
};

struct OfflineRewardTaken {
  bool operator==(const OfflineRewardTaken&) const = default;
};

// The first entry of a local day.
struct LoginDay {
  int32_t day = 0;  // Counted from 1 January 1970.
  bool operator==(const LoginDay&) const = default;
};

// A daily dungeon run that ended: a ladder level won, or a boss run that reached a damage level (0 for none).
struct DungeonRun {
  int32_t copyId = 0;
  int32_t levelId = 0;
  bool operator==(const DungeonRun&) const = default;
};

}  // namespace progress

using ProgressEvent =
    std::variant<progress::BattleWon, progress::MonsterKilled, progress::HeroOpened, progress::HeroLevelled,
                 progress::HeroStarred, progress::ChapterFinished, progress::EquipmentComposed, progress::CardPulled,
                 progress::BoxOpened, progress::OfflineRewardTaken, progress::LoginDay, progress::DungeonRun>;

// One feed for every role of a server. Each listener hears each event once, with the role that it happened to, in
// the order in which they were reported.
class ProgressFeed {
 public:
  using Listener = std::function<void(SRolePlayer&, const ProgressEvent&)>;

  // While the services are registered. Throws while an event is being told.
  void Subscribe(Listener listener);
  // An event that a listener reports waits until every listener has heard the one before. When a listener throws,
  // the events still waiting are dropped with the rest of the failed request.
  void Report(SRolePlayer& player, ProgressEvent event);

 private:
  std::vector<Listener> m_listeners;
  std::deque<std::pair<SRolePlayer*, ProgressEvent>> m_waiting;
  bool m_isTelling = false;
};

}  // namespace emberwick::simserver
