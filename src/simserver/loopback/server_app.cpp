/*
 * Builds the in-process server and drives it from the host's calls. Each update runs the queued
 * requests, then completes older file reads, then lets the role manager save. Battle reports do
 * not pass through the queue: they act on the current player directly and send the resulting
 * pushes themselves.
 */
#include "simserver/loopback/server_app.h"

#include "config/generated/monsters.h"

#include "simserver/levels/guide_mgr.h"
#include "simserver/levels/level_mgr.h"
#include "simserver/player/role_player.h"
#include "simserver/quests/quest_manager.h"

namespace emberwick::simserver {

// The players need the context, and the accounts need both. Members are initialised in the order
// of their declaration, so that order in the struct must stay. Without a seed the default Random
// is used.
LoopbackState::LoopbackState(const ServerContent& content, Clock& clock, const LoopbackSettings& settings)
    : context{.content = content,
              .clock = clock,
              .random = settings.seed ? Random(*settings.seed) : Random(),
              .dataFolder = settings.dataFolder / ServerApp::kSaveFolder,
              .passwordStrength = settings.passwordStrength},
      players(context),
      accounts(context, players),
      pulls(context, content.Tables),
      chatCommands(settings.chatCommands) {
  std::filesystem::create_directories(context.dataFolder);
}

ServerApp::ServerApp(const ServerContent& content, Clock& clock, const LoopbackSettings& settings)
    : m_state(content, clock, settings) {}

void ServerApp::Init() {
  m_handler.Init();
  m_process.Init();
  m_state.shop.OnInit(m_state.context.Tables().TbGlobalShop(), m_state.context.random);
  m_state.context.progress.Subscribe(SQuestService::OnProgress);
}

void ServerApp::Update() {
  // Counted before the queue runs, so a read asked for in this update waits for the next: with one
  // waiting and a login adding a second, only the first is finished now.
  const size_t asked = m_state.reads.Waiting();
  m_queue.Update();
  m_state.reads.Finish(asked);
  m_state.players.AutoSave();
}

void ServerApp::SaveData() {
  if (m_state.account) m_state.accounts.SaveAccount(*m_state.account);
  if (m_state.player) m_state.players.SavePlayer(*m_state.player);
}

void ServerApp::Destroy() {
  SaveData();
  // A waiting login or entry must not resume after this point, where it would change the player or
  // send an answer.
  m_state.reads.Abandon();
  m_process.Dispose();
}

template <class Action>
void ServerApp::ForMyPlayer(Action action) {
  if (!m_state.player) return;
  action(*m_state.player);
  // No request wrapper surrounds this call, so the outbox has to be emptied here.
  m_handler.Send(m_state.player->TakeOutbox());
}

void ServerApp::OnFightComplete(int32_t chapterId, int32_t levelId, int32_t pointCount) {
  ForMyPlayer([&](SRolePlayer& player) { LevelMgr(player).OnFightComplete(chapterId, levelId, pointCount); });
}

void ServerApp::OnGuideFightComplete(std::span<const SPropData> rewards) {
  ForMyPlayer([&](SRolePlayer& player) { GuideMgr(player).OnFightComplete(rewards); });
}

// Only a monster that the tables know counts, as its own type.
void ServerApp::OnKillMonster(int32_t monsterId) {
  ForMyPlayer([&](SRolePlayer& player) {
    if (const auto* monster = player.Tables().TbMonsterBase().GetOrDefault(monsterId)) {
      player.Report(progress::MonsterKilled{monster->Id, monster->MonsterType});
    }
  });
}

}  // namespace emberwick::simserver
