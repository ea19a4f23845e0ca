/*
 * Registers probes that read the role's state from the game's singletons at the moment they are
 * evaluated, except "stored", which searches the files in the run's data folder.
 */
#include "app/states/game_state.h"
#include "config/configure_manager.h"
#include "drive/commands/vocabulary.h"
#include "game/role/role_player_manager.h"
#include "game/unlocks/unlock_manager.h"

namespace emberwick::drive {
namespace {

// Walks all subfolders and counts files, not occurrences: a file with the text twice adds 1. An
// empty text is found in every file.
std::ptrdiff_t CountFilesHolding(const std::filesystem::path& folder, const std::string& text) {
  return std::ranges::count_if(std::filesystem::recursive_directory_iterator(folder), [&](const auto& entry) {
    return entry.is_regular_file() && files::Read(entry.path()).value().find(text) != std::string::npos;
  });
}

}  // namespace

void AddRoleProbes(Vocabulary& words) {
  using game::RolePlayerManager;
  using Text = const std::string&;
  words.probes["role-name"] = [](Journey&, Text) { return RolePlayerManager::Instance().RoleData().Name; };
  words.AddNumber("playing", [](Journey&, Text) {
    return app::GameStateMachine::Instance().IsIn(app::GameStateEnum::Game_Play) ? 1 : 0;
  });
  words.AddNumber("owned", [](Journey&, Text item) {
    return RolePlayerManager::Instance().GetPackageItemNumber(ParseValue<int32_t>(item));
  });
  // The features open to the role, as their ids joined by commas.
  words.probes["unlocked"] = [](Journey&, Text) {
    std::string open;
    for (const auto& row : config::ConfigureManager::CfgTable().TbUnlockBase().DataList()) {
      if (game::UnlockManager::Instance().IsLock(row.Id)) continue;
      // The comma goes in front of every id but the first, so open rows 3 and 7 give "3,7" and no
      // open row gives an empty text.
      open += fmt::format("{}{}", open.empty() ? "" : ",", row.Id);
    }
    return open;
  };
  words.AddNumber("stored",
                  [](Journey& journey, Text text) { return CountFilesHolding(journey.Run().DataFolder(), text); });
}

}  // namespace emberwick::drive
