// Everything that the server's rules take from outside: content, time, chance and a folder to save in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "config/chapter_layout.h"
#include "config/generated/tables.h"
#include "config/level_loot.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "simserver/gift_code_table.h"
#include "simserver/progress_feed.h"

namespace emberwick::simserver {

// How much work a new password hash costs. A stored hash names its own strength, so both kinds can be checked.
enum class PasswordStrength { Interactive, ForTests };

struct ServerContent {
  // Reads the tables, chapter maps and level loot of a compiled content folder. Throws, naming the file, when one is
  // wrong.
  void Load(const std::filesystem::path& folder);

  // Reads the files that only the server has, which the client's content never holds: the gift codes and the
  // notices. A file that is not there holds nothing; one that is wrong throws, naming it.
  void LoadOwnFiles(const std::filesystem::path& folder);
  // Beside the programs: "server" in the folder above theirs.
  static std::filesystem::path OwnFilesFolder();

  config::Tables Tables;
  std::map<int32_t, config::ChapterLayout> ChapterLayouts;
  config::LevelLoot LevelLoot;
  gift_codes::GiftCodeTable GiftCodes;
  // The notice files that the web host serves, by file name, such as "notice_2.json".
  std::map<std::string, std::string, std::less<>> Notices;
};

struct ServerContext {
  const config::Tables& Tables() const { return content.Tables; }

  // A positive id that `isTaken` does not know. A restart with the same seed draws the same numbers again.
  int64_t NewRandomId(auto isTaken) {
    for (;;) {
      const int64_t id = random.Range(int64_t{1}, INT64_MAX);
      if (!isTaken(id)) return id;
    }
  }

  const ServerContent& content;
  Clock& clock;
  Random random;
  std::filesystem::path dataFolder;
  PasswordStrength passwordStrength = PasswordStrength::Interactive;
  // Items besides the currencies that a role holds as a plain number and never as stacks.
  std::vector<int32_t> counterItems;
  // What the services of the host register, besides their rules.
  ProgressFeed progress;
  // Whether the role's energy goes into its file: only where a service tells the client of it. Elsewhere a role
  // enters with none, and its file keeps what it held.
  bool keepsEnergy = false;
};

}  // namespace emberwick::simserver
