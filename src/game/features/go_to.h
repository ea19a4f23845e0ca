// The ways into a feature's screens for those who may not name them: the shared layer, the battle and the town's
// NPCs. A feature registers what it opens under a key that the game already has for it, and the others open it by that
// key: a go-to target under the row of the feature's unlock, and a page of the main screen through the feature's entry
// there (`ScreenEntry::page`). A feature that is not built registers nothing, and its way in leads nowhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace emberwick::game {

class GoToTargets {
 public:
  // The panel that the target shows. A key that is claimed already throws std::logic_error.
  void Add(int32_t unlockId, std::string panel);
  // Empty when no feature brings that target.
  std::string_view PanelOf(int32_t unlockId) const;
  // Shows the target's panel, and says whether there was one. It asks nothing of the unlock.
  bool Open(int32_t unlockId) const;

 private:
  std::vector<std::pair<int32_t, std::string>> m_targets;
};

// The page of the main screen that shows the panel, as its feature's entry declares it; unset for any other panel.
std::optional<int32_t> MainScreenPageOf(std::string_view panel);
// The panel of a page of the main screen; empty when no feature brings it.
std::string_view MainScreenPagePanel(int32_t page);

}  // namespace emberwick::game
