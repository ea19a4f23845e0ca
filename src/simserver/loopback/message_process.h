// The in-process server's request handlers: each works on the current player, calls the rule that owns the request,
// and sends the pushes that the rule queued and then its reply. Login and entry wait for the files that they read and
// answer on a later update; the requests that arrive meanwhile may be answered first.
#pragma once

#include "engine/base/object.h"
#include "engine/base/task.h"
#include "protocol/legacy/card_pulls.h"
#include "protocol/legacy/guide.h"
#include "protocol/legacy/heroes.h"
#include "protocol/legacy/login.h"
#include "protocol/legacy/main_levels.h"
#include "protocol/legacy/quests.h"
#include "protocol/legacy/shops.h"
#include "protocol/legacy/social.h"
#include "simserver/loopback/message_handler.h"

namespace emberwick::simserver {

struct LoopbackState;
class SRolePlayer;

class MessageProcess : public Object {
 public:
  MessageProcess(LoopbackState& state, MessageHandler& handler) : m_state(state), m_handler(handler) {}

  // Registers the thirty handlers; Dispose removes them.
  void Init();
  void Dispose();

 private:
  // The reply that a request without a player gets, when it has one.
  template <class Request, class Refusal = protocol::ReplyOf<Request>>
  void Add(void (MessageProcess::*handler)(const Request&, SRolePlayer&, Sends&));
  template <class Request>
  void AddWithoutPlayer(void (MessageProcess::*handler)(const Request&, Sends&));
  // A handler that waits for the files that it reads, and answers on a later update.
  template <class Request>
  void AddAsync(GameTask<> (MessageProcess::*handler)(Request));
  // What the rules pushed, then the reply.
  template <class T>
  void Reply(SRolePlayer& player, Sends& sends, T reply) {
    TakePushes(player, sends);
    sends.push_back(std::make_unique<T>(std::move(reply)));
  }
  static void TakePushes(SRolePlayer& player, Sends& sends);

  GameTask<> OnC2SLogin(legacy::C2R_Login request);
  GameTask<> OnC2SEnterGame(legacy::C2S_EnterGame request);
  void OnC2SCreatePlayer(const legacy::C2S_CreatePlayer& request, SRolePlayer& player, Sends& sends);
  void OnC2SMainLevel(const legacy::C2S_MainLevel& request, SRolePlayer& player, Sends& sends);
  void OnC2SGetChapterReward(const legacy::C2S_GetChapterReward& request, SRolePlayer& player, Sends& sends);
  void OnC2SDailyLimitShopData(const legacy::C2S_DailyLimitShopData& request, SRolePlayer& player, Sends& sends);
  void OnC2SDailyLimitShopRefresh(const legacy::C2S_DailyLimitShopRefresh& request, SRolePlayer& player, Sends& sends);
  void OnC2SDailyLimitShopBuyItem(const legacy::C2S_DailyLimitShopBuyItem& request, SRolePlayer& player, Sends& sends);
  void OnC2SGetRechargeList(const legacy::C2S_GetRechargeList& request, SRolePlayer& player, Sends& sends);
  void OnC2SRechargePay(const legacy::C2S_RechargePay& request, SRolePlayer& player, Sends& sends);
  void OnC2SRechargePayBuy(const legacy::C2S_RechargePayBuy& request, SRolePlayer& player, Sends& sends);
  void OnC2SHeroLevelUpgrade(const legacy::C2S_HeroLevelUpgrade& request, SRolePlayer& player, Sends& sends);
  void OnC2SHeroStarLevelUpgrade(const legacy::C2S_HeroStarLevelUpgrade& request, SRolePlayer& player, Sends& sends);
  void OnC2SHeroGoBattle(const legacy::C2S_HeroBattle& request, SRolePlayer& player, Sends& sends);
  void OnC2SHeroOpen(const legacy::C2S_HeroOpen& request, SRolePlayer& player, Sends& sends);
  void OnC2ChangeHeroGroup(const legacy::C2S_ChangeHeroGroup& request, SRolePlayer& player, Sends& sends);
  void OnC2SChat(const legacy::C2S_Chat& request, SRolePlayer& player, Sends& sends);
  void OnC2SActiveTreasureBoxInit(const legacy::C2S_ActiveTreasureBoxInit& request, SRolePlayer& player, Sends& sends);
  void OnC2SActiveTreasureBoxPointReward(const legacy::C2S_ActiveTreasureBoxPointReward& request, SRolePlayer& player,
                                         Sends& sends);
  void OnC2SActiveTreasureBoxOpen(const legacy::C2S_ActiveTreasureBoxOpenBox& request, SRolePlayer& player,
                                  Sends& sends);
  void OnC2SQuestAccept(const legacy::C2S_QuestAccept& request, SRolePlayer& player, Sends& sends);
  void OnC2SQuestComplete(const legacy::C2S_QuestComplete& request, SRolePlayer& player, Sends& sends);
  void OnC2SAchievementGetReward(const legacy::C2S_QuestAchievementGetReward& request, Sends& sends);
  void OnC2SOfflineRewardData(const legacy::C2S_OfflineRewardData& request, SRolePlayer& player, Sends& sends);
  void OnC2SOfflineRewardGet(const legacy::C2S_OfflineRewardGet& request, SRolePlayer& player, Sends& sends);
  void OnC2SPullCardData(const legacy::C2S_PullCardData& request, SRolePlayer& player, Sends& sends);
  void OnC2SPullCardGetPull(const legacy::C2S_PullCardGetPull& request, SRolePlayer& player, Sends& sends);
  void OnC2SPullCardTargetReward(const legacy::C2S_PullCardTargetReward& request, SRolePlayer& player, Sends& sends);
  void OnC2SGuideUpdate(const legacy::C2S_GuideDataUpdate& request, SRolePlayer& player, Sends& sends);
  void OnC2SSceneGuideUpdate(const legacy::C2S_SceneGuideDataUpdate& request, SRolePlayer& player, Sends& sends);

  LoopbackState& m_state;
  MessageHandler& m_handler;
  std::vector<protocol::Opcode> m_registered;
};

}  // namespace emberwick::simserver
