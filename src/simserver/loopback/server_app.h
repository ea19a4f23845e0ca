// The in-process server: the rules of this folder answering the legacy message set over the loopback bridge.
//
// Nothing in the game starts it. A host constructs it, calls Init once and Update once per frame, and routes the
// application's pause, focus and exit to it. Its saves go into a folder of their own, apart from the local server's.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "simserver/account/account_mgr.h"
#include "simserver/card_pulls/pull_card_mgr.h"
#include "simserver/loopback/message_handler.h"
#include "simserver/loopback/message_process.h"
#include "simserver/shops/daily_limit_shop.h"

namespace emberwick::simserver {

struct LoopbackSettings {
  // The saves go into its subfolder kSaveFolder.
  std::filesystem::path dataFolder;
  std::optional<uint64_t> seed;
  PasswordStrength passwordStrength = PasswordStrength::Interactive;
  // Whether chat text reaches the game-master commands.
  bool chatCommands = false;
};

// What the handlers share: the rules, and who plays.
struct LoopbackState {
  LoopbackState(const ServerContent& content, Clock& clock, const LoopbackSettings& settings);

  ServerContext context;
  SRolePlayerMgr players;
  SAccountMgr accounts;
  SDailyLimitShop shop;
  SPullCardService pulls;
  bool chatCommands = false;
  // The account of the last login, and the role entered or created since.
  SAccountData* account = nullptr;
  SRolePlayer* player = nullptr;
  PendingReads reads;
};

class ServerApp {
 public:
  static constexpr std::string_view kSaveFolder = "loopback";

  ServerApp(const ServerContent& content, Clock& clock, const LoopbackSettings& settings);

  // Takes the bridge's frames to the server and registers the handlers.
  void Init();
  // Runs the requests that arrived since the last update, then finishes the file reads that earlier updates asked for,
  // and saves each role every two minutes.
  void Update();
  // Nothing: the bridge moves the frames at the fixed step, and the requests wait for Update.
  void FixedUpdate() {}
  // Writes the current account, then the current player.
  void SaveData();
  void Pause() { SaveData(); }
  // Saves on regaining the focus, not on losing it.
  void OnFocus(bool focus) {
    if (focus) SaveData();
  }
  // Saves and unregisters the handlers. A login or an entry still reading is dropped unanswered; frames that arrive
  // later are queued and run with no effect.
  void Destroy();

  // What the client's battle reports, for the current player only; its changes are sent at once.
  void OnFightComplete(int32_t chapterId, int32_t levelId, int32_t pointCount);
  void OnGuideFightComplete(std::span<const SPropData> rewards);
  void OnKillMonster(int32_t monsterId);

  SRolePlayer* GetMyPlayer() const { return m_state.player; }
  const std::filesystem::path& SaveFolder() const { return m_state.context.dataFolder; }
  ServerMessageProcess& Queue() { return m_queue; }

 private:
  template <class Action>
  void ForMyPlayer(Action action);

  LoopbackState m_state;
  ServerMessageProcess m_queue;
  MessageHandler m_handler{m_queue};
  MessageProcess m_process{m_state, m_handler};
};

}  // namespace emberwick::simserver
