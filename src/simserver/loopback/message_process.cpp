/*
 * Answers the legacy requests by calling the rules and collecting what the client is to get in one
 * ordered list. Init turns each table row that has a handler into a wrapper registered under the
 * request's opcode; the wrapper checks the class and sends the list once the handler returns.
 * Login and entry instead wait for a read, send their own answers, and set the account and player
 * that the other handlers then work on. Rules leave their pushes in the player's outbox, which
 * Reply empties into the list ahead of the reply.
 */
#include "simserver/loopback/message_process.h"

#include <type_traits>

#include "engine/base/text.h"
#include "framework/core/log/klog.h"
#include "simserver/heroes/hero_manager.h"
#include "simserver/heroes/hero_messages.h"
#include "simserver/heroes/hero_requests.h"
#include "simserver/levels/guide_mgr.h"
#include "simserver/levels/level_mgr.h"
#include "simserver/levels/offline_reward_mgr.h"
#include "simserver/loopback/server_app.h"
#include "simserver/pay/pay_recharge.h"
#include "simserver/player/entry_messages.h"
#include "simserver/player/gm_command.h"
#include "simserver/player/role_player.h"
#include "simserver/quests/quest_manager.h"
#include "simserver/request_errors.h"
#include "simserver/treasure_box/treasure_box_mgr.h"

namespace emberwick::simserver {
namespace {

// Two to eight characters, each an ideograph of the common block or a capital A.
bool IsRoleName(std::string_view name) {
  // The length is counted in characters, not in UTF-8 bytes: two ideographs take six bytes and
  // still count as two. So "AA" passes, "A" is too short, and "AB" fails on its second letter.
  const std::u32string characters = DecodeUtf8(name);
  return characters.size() >= 2 && characters.size() <= 8 &&
         std::ranges::all_of(characters, [](char32_t c) { return (c >= U'\u4E00' && c <= U'\u9FFF') || c == U'A'; });
}

// Each handler reads only a request of its own class; the chat is still answered, as if its text were empty.
template <class Request>
const Request* OwnRequest(const protocol::Message& message) {
  if (const auto* request = dynamic_cast<const Request*>(&message)) return request;
  if constexpr (std::is_same_v<Request, legacy::C2S_Chat>) return &legacy::C2S_Chat::default_instance();
  // A login of the wrong class is logged as well. For the other classes the null alone is
  // returned, and the wrapper then leaves without calling the handler or sending a reply.
  if constexpr (std::is_same_v<Request, legacy::C2R_Login>) framework::KLog::Error("OnC2SLogin msg is null");
  return nullptr;
}

}  // namespace

// The wrapper reads the current player when the request runs, not when it is registered, so a
// login or an entry takes effect from the next request on. Refusal is the reply's type by default;
// where it is void, a request without a player leaves the list empty and nothing is sent.
template <class Request, class Refusal>
void MessageProcess::Add(void (MessageProcess::*handler)(const Request&, SRolePlayer&, Sends&)) {
  constexpr protocol::Opcode kOpcode = protocol::kOpcodeOf<Request>;
  m_registered.push_back(kOpcode);
  m_handler.RegisterHandler(kOpcode, {this, [this, handler](const protocol::Message& message) {
                                        const Request* request = OwnRequest<Request>(message);
                                        if (!request) return;
                                        Sends sends;
                                        if (SRolePlayer* player = m_state.player) {
                                          (this->*handler)(*request, *player, sends);
                                          // Picks up what Reply has not: a handler such as
                                          // OnC2SQuestAccept sends no reply, so the pushes of its
                                          // rule would otherwise stay in the outbox until a later
                                          // request.
                                          TakePushes(*player, sends);
                                        } else if constexpr (!std::is_void_v<Refusal>) {
                                          // Nobody plays before a login or an entry: the request is refused.
                                          Refusal refusal;
                                          // A type named as a Refusal needs an error field, or its
                                          // row does not compile.
                                          refusal.set_error(SErrorCode::EnterGameFailed);
                                          sends.push_back(std::make_unique<Refusal>(std::move(refusal)));
                                        }
                                        m_handler.Send(sends);
                                      }});
}

// For requests that run whether or not somebody plays. No outbox is emptied here, so the handler
// itself has to put everything that it wants sent into the list.
template <class Request>
void MessageProcess::AddWithoutPlayer(void (MessageProcess::*handler)(const Request&, Sends&)) {
  constexpr protocol::Opcode kOpcode = protocol::kOpcodeOf<Request>;
  m_registered.push_back(kOpcode);
  m_handler.RegisterHandler(kOpcode, {this, [this, handler](const protocol::Message& message) {
                                        const Request* request = OwnRequest<Request>(message);
                                        if (!request) return;
                                        Sends sends;
                                        (this->*handler)(*request, sends);
                                        m_handler.Send(sends);
                                      }});
}

// The handler takes its request by value because it outlives the call: at its first wait it
// returns here, and the message may be released before the read finishes. The coroutine keeps its
// own copy, where a reference would dangle. The returned task is not awaited, so the queue goes on
// with the next request, and the handler has to send its answer itself.
template <class Request>
void MessageProcess::AddAsync(GameTask<> (MessageProcess::*handler)(Request)) {
  constexpr protocol::Opcode kOpcode = protocol::kOpcodeOf<Request>;
  m_registered.push_back(kOpcode);
  m_handler.RegisterHandler(kOpcode, {this, [this, handler](const protocol::Message& message) {
                                        if (const Request* request = OwnRequest<Request>(message)) {
                                          (this->*handler)(*request);
                                        }
                                      }});
}

// Expands the request table into registrations. The "how" column is pasted onto the macro's name,
// so a row marked Player becomes a call of Add, and one marked Async a call of AddAsync. Add is
// given the request type by name because a row may add a Refusal after it; the other two deduce
// the type from the handler's signature.
void MessageProcess::Init() {
#define EMBERWICK_LOOPBACK_ADD_Async(Request, handler) AddAsync(&MessageProcess::handler);
#define EMBERWICK_LOOPBACK_ADD_Player(Request, handler, ...) \
  Add<legacy::Request __VA_OPT__(, legacy::__VA_ARGS__)>(&MessageProcess::handler);
#define EMBERWICK_LOOPBACK_ADD_Anyone(Request, handler) AddWithoutPlayer(&MessageProcess::handler);
// Expands to nothing: the opcode gets no handler, and the request is read but not answered.
#define EMBERWICK_LOOPBACK_ADD_Unanswered(...)
#define EMBERWICK_LOOPBACK_ADD(processer, Request, how, ...) EMBERWICK_LOOPBACK_ADD_##how(Request, __VA_ARGS__)
#define EMBERWICK_LOOPBACK_UNREAD_ADD(Request, how, ...) EMBERWICK_LOOPBACK_ADD_##how(Request, __VA_ARGS__)
  EMBERWICK_LOOPBACK_REQUESTS(EMBERWICK_LOOPBACK_ADD, EMBERWICK_LOOPBACK_UNREAD_ADD)
#undef EMBERWICK_LOOPBACK_ADD
#undef EMBERWICK_LOOPBACK_UNREAD_ADD
#undef EMBERWICK_LOOPBACK_ADD_Async
#undef EMBERWICK_LOOPBACK_ADD_Player
#undef EMBERWICK_LOOPBACK_ADD_Anyone
#undef EMBERWICK_LOOPBACK_ADD_Unanswered
}

void MessageProcess::Dispose() {
  // Removes by the recorded opcodes, so handlers that others registered on the same MessageHandler
  // stay, unless they share an opcode with this table.
  for (const protocol::Opcode opcode : m_registered) m_handler.UnRegisterHandler(opcode);
  m_registered.clear();
}

void MessageProcess::TakePushes(SRolePlayer& player, Sends& sends) {
  for (auto& pushed : player.TakeOutbox()) sends.push_back(std::move(pushed));
}

// A new account's role becomes the current player at once; another account's login leaves none until its entry.
GameTask<> MessageProcess::OnC2SLogin(legacy::C2R_Login request) {
  // The shared state is read only after the wait, because requests that ran meanwhile may have
  // changed it.
  co_await m_state.reads.Read();
  SAccountMgr& accounts = m_state.accounts;
  // Has to be worked out before Login, after which a newly made account would be found like an old
  // one. A name or password that CheckForm faults skips the look-up and does not count as new.
  const bool isNew =
      !accounts.CheckForm(request.account(), request.password()) && !accounts.FindAccount(request.account());
  const SAccountMgr::LoginResult result = accounts.Login(request.account(), request.password());

  legacy::R2C_Login reply;
  reply.set_error(result.error);
  // A failed login answers with its error alone and leaves the current account and player as they
  // were.
  if (result.account) {
    // Logging in again to the same account keeps the role in play. A different account clears it,
    // so that requests sent before the entry are not applied to the previous account's role.
    if (m_state.account != result.account) m_state.player = nullptr;
    m_state.account = result.account;
    // Relies on a new account having at least one role: front() on an empty list is undefined.
    if (isNew) m_state.player = m_state.players.GetPlayer(result.account->RoleIds.front());

    legacy::AccountInfo& info = *reply.mutable_accountinfo();
    info.set_accountid(result.account->AccountId);
    for (const int64_t roleId : result.account->RoleIds) {
      legacy::RoleInfo& role = *info.add_infos();
      role.set_roleid(roleId);
      // A role that GetPlayer does not return is still listed, by its id and without a name.
      if (const SRolePlayer* loaded = m_state.players.GetPlayer(roleId)) role.set_rolename(loaded->Name());
    }
    reply.set_key(m_state.context.clock.LocalTicks());
  }
  m_handler.Send(reply);
}

GameTask<> MessageProcess::OnC2SEnterGame(legacy::C2S_EnterGame request) {
  co_await m_state.reads.Read();
  Sends sends;
  // Without a login there is no account to look in, and the client gets the same error as for a
  // role that EnterGame refuses. In both cases the role that was in play, if there is one, stays
  // the current player.
  SRolePlayer* role = m_state.account ? m_state.accounts.EnterGame(*m_state.account, request.roleid()) : nullptr;
  legacy::S2C_EnterGame entered;
  if (!role) {
    entered.set_error(SErrorCode::EnterGameFailed);
    m_handler.Send(entered);
    co_return;
  }
  m_state.player = role;
  *entered.mutable_roledata() = BuildRoleData(*role);
  // Takes the pushes queued so far, so they go out ahead of the entry. That also means that the
  // outbox discarded below holds only what came after this point.
  Reply(*role, sends, std::move(entered));

  // Only a role without heroes is given the starting ones, so entering again does not add them
  // twice.
  if (HeroMgr(*role).GetHeroDataList().empty()) HeroMgr(*role).InitHeroDataList();
  role->TakeOutbox();  // The list below tells the new heroes.
  sends.push_back(std::make_unique<legacy::S2C_HeroData>(BuildHeroData(*role)));
  sends.push_back(std::make_unique<legacy::S2C_HeroGroupData>(BuildHeroGroupData(*role)));
  sends.push_back(std::make_unique<legacy::S2C_Package_ItemInfo>(BuildPackageData(*role)));
  sends.push_back(std::make_unique<legacy::S2C_QuestInit>(QuestMgr(*role).BuildQuestInit()));
  sends.push_back(std::make_unique<legacy::S2C_QuestAchievementInit>(QuestMgr(*role).BuildAchievementInit()));
  // The argument is evaluated before Reply's body runs, so whatever the service pushes while it
  // builds the data goes out ahead of that data. The same holds for the other handlers that pass a
  // service call straight to Reply.
  Reply(*role, sends, SOfflineService::OnRequestData(*role));
  Reply(*role, sends, SGuideService::GetAllData(*role));
  // The wrapper of an async handler does not empty the outbox. A step added after the last Reply
  // has to take its own pushes, or they wait for a later request.
  m_handler.Send(sends);
}

// Nothing is saved here: the name reaches the file with the next save.
void MessageProcess::OnC2SCreatePlayer(const legacy::C2S_CreatePlayer& request, SRolePlayer& player, Sends& sends) {
  legacy::S2C_CreatePlayer reply;
  // The role exists already and only lacks its name. This test comes first, so a named role gets
  // CreatePlayerAlreadyHave even when the new name is invalid too.
  if (!player.Name().empty()) {
    reply.set_error(SErrorCode::CreatePlayerAlreadyHave);
  } else if (IsRoleName(request.rolename())) {
    player.CreateTime(request.rolename());
    reply.set_rolename(request.rolename());
  } else {
    reply.set_error(SErrorCode::CreatePlayerNameInValid);
  }
  Reply(player, sends, std::move(reply));
}

void MessageProcess::OnC2SMainLevel(const legacy::C2S_MainLevel& request, SRolePlayer& player, Sends&) {
  SLevelMgr& levels = LevelMgr(player);
  // Chapter 0 asks for the last chapter. With a MaxChapter of 5, 1 to 5 ask for themselves, while
  // -1 and 6 are dropped without an answer. The handler adds nothing to the list itself; what the
  // level rule pushes is taken by the wrapper.
  if (request.chapterid() < 0 || request.chapterid() > levels.MaxChapter()) return;
  levels.SendClientLevelInfo(request.chapterid() == 0 ? levels.LastChapter() : request.chapterid());
}

void MessageProcess::OnC2SGetChapterReward(const legacy::C2S_GetChapterReward& request, SRolePlayer& player,
                                           Sends& sends) {
  if (request.chapterid() < 0) return;
  SLevelMgr& levels = LevelMgr(player);
  const int32_t code = levels.GetChapterReward(request.chapterid());
  // A successful claim also tells the client about the next chapter, if there is one: claiming
  // chapter 3 sends the info of chapter 4 and then the reply for 3. A failed claim sends just the
  // reply with its code, and a negative id gets no reply.
  if (code == SErrorCode::Success && levels.IsValidChapter(request.chapterid() + 1)) {
    levels.SendClientLevelInfo(request.chapterid() + 1);
  }
  legacy::S2C_GetChapterReward reply;
  reply.set_chapterid(request.chapterid());
  reply.set_error(code);
  Reply(player, sends, std::move(reply));
}

void MessageProcess::OnC2SDailyLimitShopData(const legacy::C2S_DailyLimitShopData&, SRolePlayer& player, Sends& sends) {
  // The shop is part of the shared state and not of the role, so its data is built without the
  // player, who is needed here only for the pushes.
  Reply(player, sends, m_state.shop.BuildData());
}

void MessageProcess::OnC2SDailyLimitShopRefresh(const legacy::C2S_DailyLimitShopRefresh&, SRolePlayer& player,
                                                Sends& sends) {
  m_state.shop.RefreshItem();
  // Answers with the same data as a plain shop request, built after the refresh so that it shows
  // the new state.
  Reply(player, sends, m_state.shop.BuildData());
}

void MessageProcess::OnC2SDailyLimitShopBuyItem(const legacy::C2S_DailyLimitShopBuyItem& request, SRolePlayer& player,
                                                Sends& sends) {
  legacy::S2C_DailyLimitShopBuyItem reply;
  reply.set_error(m_state.shop.BuyItem(request.id(), &player));
  Reply(player, sends, std::move(reply));
}

// Also called by OnC2SRechargePayBuy with a list that already holds messages, so it must only
// append.
void MessageProcess::OnC2SGetRechargeList(const legacy::C2S_GetRechargeList&, SRolePlayer& player, Sends& sends) {
  legacy::S2C_GetRechargeList reply;
  for (const RechargeItemInfo& pack : BuildMessageData(player)) {
    legacy::S2C_RechargeItemInfo& item = *reply.add_itemdata();
    item.set_id(pack.Id);
    item.set_isfirstpay(pack.isFirstPay);
  }
  Reply(player, sends, std::move(reply));
}

void MessageProcess::OnC2SRechargePay(const legacy::C2S_RechargePay&, SRolePlayer& player, Sends& sends) {
  // Credits nothing: the client gets the waiting pushes and an empty currency change.
  Reply(player, sends, legacy::S2C_CurrencyChange());
}

// The pack is credited at once: only the live front end puts an order and a store in front of it.
void MessageProcess::OnC2SRechargePayBuy(const legacy::C2S_RechargePayBuy& request, SRolePlayer& player, Sends& sends) {
  RechargePayBuy(player, request.rechargeid());
  Reply(player, sends, legacy::S2C_RechargePayBuy());
  // The pack list follows the reply and is built after the purchase, so its first-pay flags
  // already take the purchase into account.
  OnC2SGetRechargeList({}, player, sends);
}

// The hero's new state is pushed before the reply.
void MessageProcess::OnC2SHeroLevelUpgrade(const legacy::C2S_HeroLevelUpgrade& request, SRolePlayer& player,
                                           Sends& sends) {
  legacy::S2C_HeroLevelUpgrade reply;
  reply.set_error(RequestHeroLevelUp(player, request.id()));
  Reply(player, sends, std::move(reply));
}

// The star is paid in the hero's own pieces only.
void MessageProcess::OnC2SHeroStarLevelUpgrade(const legacy::C2S_HeroStarLevelUpgrade& request, SRolePlayer& player,
                                               Sends& sends) {
  legacy::S2C_HeroStarLevelUpgrade reply;
  reply.set_error(RequestHeroStarUp(player, request.id(), 0));
  Reply(player, sends, std::move(reply));
}

// A hero that the player does not own changes nothing, and that is no error.
void MessageProcess::OnC2SHeroGoBattle(const legacy::C2S_HeroBattle& request, SRolePlayer& player, Sends& sends) {
  legacy::S2C_HeroBattle reply;
  if (HeroMgr(player).GetHero(request.id())) {
    // The wire carries a number for the flag: 1 or more reads as true, 0 and below as false.
    reply.set_error(RequestHeroBattle(player, request.id(), request.groupindex(), request.isbattle() > 0));
  }
  Reply(player, sends, std::move(reply));
}

void MessageProcess::OnC2SHeroOpen(const legacy::C2S_HeroOpen& request, SRolePlayer& player, Sends& sends) {
  legacy::S2C_HeroOpen reply;
  reply.set_error(RequestHeroOpen(player, request.heroid()));
  Reply(player, sends, std::move(reply));
}

void MessageProcess::OnC2ChangeHeroGroup(const legacy::C2S_ChangeHeroGroup& request, SRolePlayer& player,
                                         Sends& sends) {
  legacy::S2C_ChangeHeroGroup reply;
  reply.set_error(RequestChangeHeroGroup(player, request.id()));
  reply.set_id(request.id());
  // The battle list is read after the change and sent whatever the code, so a refused change still
  // tells the client which heroes are in battle now.
  for (const int64_t heroId : HeroMgr(player).GetBattleHeroIdList()) reply.add_heroids(heroId);
  Reply(player, sends, std::move(reply));
}

// The text goes nowhere but to the game-master commands, and there only when the server lets it.
void MessageProcess::OnC2SChat(const legacy::C2S_Chat& request, SRolePlayer& player, Sends& sends) {
  // Runs before Reply, so what a command pushes reaches the client ahead of the chat answer. That
  // answer is the same empty message whether or not a command ran.
  if (m_state.chatCommands) GMCommand::Execute(player, request.msg());
  Reply(player, sends, legacy::S2C_Chat());
}

void MessageProcess::OnC2SActiveTreasureBoxInit(const legacy::C2S_ActiveTreasureBoxInit&, SRolePlayer& player,
                                                Sends& sends) {
  Reply(player, sends, SActiveTreasureBoxManagerService::InitRolePlayer(player));
}

void MessageProcess::OnC2SActiveTreasureBoxPointReward(const legacy::C2S_ActiveTreasureBoxPointReward& request,
                                                       SRolePlayer& player, Sends& sends) {
  Reply(player, sends, SActiveTreasureBoxManagerService::GetPointReward(player, request.rewardid()));
}

void MessageProcess::OnC2SActiveTreasureBoxOpen(const legacy::C2S_ActiveTreasureBoxOpenBox& request,
                                                SRolePlayer& player, Sends& sends) {
  Reply(player, sends, SActiveTreasureBoxManagerService::OpenBox(player, request.openid(), request.opencount()));
}

// The id is the quest's config id. One without a row, or that the role could not have been given yet, is refused,
// and a refusal is not answered.
void MessageProcess::OnC2SQuestAccept(const legacy::C2S_QuestAccept& request, SRolePlayer& player, Sends&) {
  // Accepting has no reply message here: the client learns of it only through what the rule
  // pushes, which the wrapper sends.
  if (SQuestService::IsReachable(player, request.questid())) SQuestService::OnAcceptQuest(player, 0, request.questid());
}

// Sends no reply either, and the outcome is not looked at: the client sees only the pushes of the
// quest rule.
void MessageProcess::OnC2SQuestComplete(const legacy::C2S_QuestComplete& request, SRolePlayer& player, Sends&) {
  SQuestService::OnCompleteQuest(player, request.id(), request.cfgid());
}

// Leaves the list empty, so the request is accepted with or without a player and nothing is sent
// for it.
void MessageProcess::OnC2SAchievementGetReward(const legacy::C2S_QuestAchievementGetReward&, Sends&) {}

void MessageProcess::OnC2SOfflineRewardData(const legacy::C2S_OfflineRewardData&, SRolePlayer& player, Sends& sends) {
  // The same data that an entry sends unasked, for a client that wants it again later.
  Reply(player, sends, SOfflineService::OnRequestData(player));
}

void MessageProcess::OnC2SOfflineRewardGet(const legacy::C2S_OfflineRewardGet& request, SRolePlayer& player,
                                           Sends& sends) {
  Reply(player, sends, SOfflineService::OnGetReward(player, request.rewardtype()));
}

void MessageProcess::OnC2SPullCardData(const legacy::C2S_PullCardData&, SRolePlayer& player, Sends& sends) {
  // One pull service serves all roles, so the player is passed with each call.
  Reply(player, sends, m_state.pulls.GetAllData(player));
}

void MessageProcess::OnC2SPullCardGetPull(const legacy::C2S_PullCardGetPull& request, SRolePlayer& player,
                                          Sends& sends) {
  Reply(player, sends, m_state.pulls.GetPullCard(player, request.count()));
}

void MessageProcess::OnC2SPullCardTargetReward(const legacy::C2S_PullCardTargetReward& request, SRolePlayer& player,
                                               Sends& sends) {
  Reply(player, sends, m_state.pulls.GetTargetReward(player, request.targetrewardid()));
}

void MessageProcess::OnC2SGuideUpdate(const legacy::C2S_GuideDataUpdate& request, SRolePlayer& player, Sends& sends) {
  Reply(player, sends, SGuideService::UpdateData(player, request.data()));
}

void MessageProcess::OnC2SSceneGuideUpdate(const legacy::C2S_SceneGuideDataUpdate& request, SRolePlayer& player,
                                           Sends& sends) {
  Reply(player, sends, SGuideService::UpdateSceneData(player, request.data()));
}

}  // namespace emberwick::simserver
