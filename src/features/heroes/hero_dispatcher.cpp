/*
 * Sends the player's hero requests and takes in the server's hero pushes. Each request is a
 * coroutine that waits for its reply, stops on an error and otherwise refreshes what depends on
 * the change before raising an event or tip. Opening a hero, sending one to battle and changing
 * the group use one method for both the reply and the push, so either route has the same effect.
 * Most other pushes go straight to the hero manager.
 */
#include "features/heroes/hero_dispatcher.h"

#include "features/heroes/hero_manager.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localize_key.h"
#include "framework/presentation/audio/audio_manager.h"
#include "game/bag/prop_data.h"
#include "game/net/net_mgr.h"
#include "game/net/push_handlers.h"
#include "game/tips/tips_system_manager.h"
#include "protocol/live/error_code.h"
#include "protocol/live/heroes.h"

namespace emberwick::heroes {
namespace {

using framework::EGameEventEnum;
using framework::GameEventController;
using framework::LocalizeKey;
using game::ItemUid;
using game::NetMgr;
using game::ShowErrorTip;
using live::ErrorCode;

// Pairs error codes with tips for ShowErrorTip; when that returns true, the caller drops the rest
// of its success path.
constexpr game::ErrorTip kLevelUpTips[] = {
    {ErrorCode::HeroLevelUpgradeGoldNotEnough, LocalizeKey::TIPS_HERO_LEVEL_UPGRADE_FAIL_GOLD_NOT_ENOUGH},
    {ErrorCode::HeroLevelUpgradeExpNotEnough, LocalizeKey::TIPS_HERO_LEVEL_UPGRADE_FAIL_HEROEXP_NOT_ENOUGH},
    {ErrorCode::HeroLevelUpgradeItemNotEnough, LocalizeKey::TIPS_HERO_LEVEL_UPGRADE_FAIL_ITEM_NOT_ENOUGH},
    {ErrorCode::HeroLevelUpgradeMaxLevel, LocalizeKey::TIPS_HERO_LEVEL_UPGRADE_FAIL_LEVEL_MAX}};

constexpr game::ErrorTip kStarUpTips[] = {
    {ErrorCode::HeroStarLevelUpItemNotEnough, LocalizeKey::TIPS_HERO_LEVEL_STAR_UPGRADE_FAIL_ITEM_NOT_ENOUGH},
    {ErrorCode::HeroStarLevelUpgradeMaxLevel, LocalizeKey::TIPS_HERO_LEVEL_STAR_UPGRADE_FAIL_LEVEL_MAX}};

constexpr game::ErrorTip kGoBattleTips[] = {
    {ErrorCode::HeroAlreadyBattle, LocalizeKey::TIPS_HERO_GO_BATTLE_FAIL_ALREADY_BATTLE}};

// Ready texts, not keys: the screens do not let a player get this far.
constexpr std::pair<int32_t, const char*> kEquipmentTips[] = {
    {ErrorCode::ERR_PackageNotFoundId, "背包中未找到该装备"},
    {ErrorCode::ERR_ItemNotEquipType, "装备类型不匹配"},
    {ErrorCode::ERR_EquipSlotEmpty, "装备槽为空"},
    {ErrorCode::ERR_ItemCompose_IdInvalid, "装备合成非法ID"},
    {ErrorCode::ERR_ItemComposeItemNotEnough, "装备合成装备不足"},
    {ErrorCode::ERR_ItemComposeBaseItemNotFound, "装备合成基础装备未找到"},
    {ErrorCode::ERR_ItemComposeMaterialItemNotFound, "装备合成材料装备未找到"},
    {ErrorCode::ERR_ItemComposeBaseItemNotEquip, "装备合成基础装备未装备"},
    {ErrorCode::ERR_ItemComposeMaterialItemNotMatch, "装备合成材料装备不匹配"},
    {ErrorCode::ERR_ItemComposeMaterialItemNotEquip, "装备合成材料装备未装备"}};

// Putting on and taking off use different message types with the same three fields, so one
// template fills both.
template <class Request>
Request SlotRequest(int64_t heroId, int32_t partId, ItemUid itemId) {
  Request request;
  request.set_id(heroId);
  request.set_partid(partId);
  request.set_itemuid(ValueOf(itemId));
  return request;
}

void S2C_HeroDataHandler(const live::S2C_HeroData& push) { RoleHeroes().LoadHeroData(push); }
void S2C_HeroInfoHandler(const live::S2C_HeroInfo& push) { RoleHeroes().OnS2CHeroInfoUpdate(push); }
void S2C_HeroOpenHandler(const live::S2C_HeroOpen& push) { RoleHeroes().HeroDispatcher.OnS2C_HeroOpen(push); }
void S2C_HeroBattleHandler(const live::S2C_HeroBattle& push) { RoleHeroes().HeroDispatcher.OnS2CHeroBattle(push); }
void S2C_HeroGroupDataHandler(const live::S2C_HeroGroupData& push) { RoleHeroes().LoadGroupData(push); }
void S2C_HeroEquipSlotInfoHandler(const live::S2C_HeroEquipSlotInfo& push) { RoleHeroes().OnEquipSlotUpdate(push); }

void S2C_HeroBattleUpdateHandler(const live::S2C_HeroBattleUpdate& push) {
  RoleHeroes().SetBattle(push.id(), push.groupindex(), push.isbattle());
}

void S2C_ChangeHeroGroupHandler(const live::S2C_ChangeHeroGroup& push) {
  RoleHeroes().HeroDispatcher.OnS2CChangeHeroGroup(push);
}

}  // namespace

// S2C_HeroGroupUpdate has no handler: the battle updates say all that it does.
void RegisterHeroPushHandlers(game::PushHandlers& handlers) {
  handlers.Add(S2C_HeroDataHandler);
  handlers.Add(S2C_HeroInfoHandler);
  handlers.Add(S2C_HeroOpenHandler);
  handlers.Add(S2C_HeroBattleHandler);
  handlers.Add(S2C_HeroBattleUpdateHandler);
  handlers.Add(S2C_HeroGroupDataHandler);
  handlers.Add(S2C_ChangeHeroGroupHandler);
  handlers.Add(S2C_HeroEquipSlotInfoHandler);
}

// True means failure, and it holds for every code but 0. A code missing from the table shows no
// text here yet still returns true, so callers must go by the result and not by whether a tip
// appeared.
bool HeroDispatcher::Tips(int32_t errCode) {
  for (const auto& [code, text] : kEquipmentTips) {
    if (code == errCode) game::ShowTipText(text);
  }
  return errCode != 0;
}

GameTask<> HeroDispatcher::SendUpgradeHeroLevel(int64_t heroId) {
  live::C2S_HeroLevelUpgrade request;
  request.set_id(heroId);
  const auto reply = co_await NetMgr::Instance().Call(request);
  if (ShowErrorTip(reply.error(), kLevelUpTips)) co_return;
  // The property difference and the red dot are worked out before the event, so that listeners run
  // after both are up to date.
  m_manager.HeroPropertyCache().CalculationPropertyDiff(reply.heroid());
  m_manager.CheckPropertyRedDot();
  GameEventController::Instance().OnEvent(EGameEventEnum::HeroLevelUpdate);
}

GameTask<> HeroDispatcher::SendUpgradeHeroStarLevel(int64_t heroId, int32_t fillCommonCount) {
  live::C2S_HeroStarLevelUpgrade request;
  request.set_id(heroId);
  request.set_fillpiececount(fillCommonCount);
  const auto reply = co_await NetMgr::Instance().Call(request);
  if (ShowErrorTip(reply.error(), kStarUpTips)) co_return;
  m_manager.HeroPropertyCache().CalculationPropertyDiff(reply.heroid());
  // The star check goes by the hero's config id, while the property difference above goes by the
  // id of the owned hero.
  m_manager.CheckStarRedDot(reply.herocfgid());
  GameEventController::Instance().OnEvent(EGameEventEnum::HeroStarUpdate);
}

GameTask<> HeroDispatcher::SendHeroOpen(int32_t heroCfgId, Delegate<> noShow) {
  live::C2S_HeroOpen request;
  request.set_herocfgid(heroCfgId);
  const auto reply = co_await NetMgr::Instance().Call(request, game::OnFailure{});
  // OnFailure makes a failed call come back as an empty reply instead of a message to read. noShow
  // then runs in three cases: no reply, a reply with an error, or a hero that NewHero did not
  // show. The check for an empty reply must come first, as the second part dereferences it.
  if (!reply || !OnS2C_HeroOpen(*reply)) noShow();
}

// The push handler ignores the result; SendHeroOpen uses it to decide on noShow. An error returns
// before NewHero and raises no event.
bool HeroDispatcher::OnS2C_HeroOpen(const live::S2C_HeroOpen& reply) {
  if (reply.error() != 0) return false;
  const bool isShown = m_manager.NewHero(reply.herocfgid());
  GameEventController::Instance().OnEvent(EGameEventEnum::HeroOpen, reply.heroid(), reply.herocfgid());
  return isShown;
}

GameTask<> HeroDispatcher::SendGoBattle(int64_t heroId, int32_t groupIndex) {
  live::C2S_HeroBattle request;
  request.set_id(heroId);
  request.set_groupindex(groupIndex);
  // A hero leaves the group only by giving way to another.
  request.set_isbattle(1);
  OnS2CHeroBattle(co_await NetMgr::Instance().Call(request));
}

// Gives only the tip and the event. The line-up itself is not touched here;
// S2C_HeroBattleUpdateHandler changes it through SetBattle.
void HeroDispatcher::OnS2CHeroBattle(const live::S2C_HeroBattle& reply) {
  if (ShowErrorTip(reply.error(), kGoBattleTips)) return;
  game::ShowTip(LocalizeKey::TIPS_HERO_GO_BATTLE_SUCCESS);
  GameEventController::Instance().OnEvent(EGameEventEnum::HeroGoBattle);
}

GameTask<> HeroDispatcher::ChangeGroupRequest(int32_t groupId) {
  live::C2S_ChangeHeroGroup request;
  request.set_id(groupId);
  OnS2CChangeHeroGroup(co_await NetMgr::Instance().Call(request));
}

void HeroDispatcher::OnS2CChangeHeroGroup(const live::S2C_ChangeHeroGroup& reply) {
  // The parentheses matter: they build a vector of ids from the range, where braces would build a
  // vector holding the two iterators. On an error the group in use stays as it is, without a tip.
  if (reply.error() == 0) m_manager.UseGroup(reply.id(), std::vector(reply.heroids().begin(), reply.heroids().end()));
}

GameTask<> HeroDispatcher::SendHeroEquipOn(int64_t heroId, int32_t partId, ItemUid itemId) {
  const auto reply = co_await NetMgr::Instance().Call(SlotRequest<live::C2S_HeroEquipOn>(heroId, partId, itemId));
  if (!Tips(reply.error())) OnWorn(heroId, "ui_hero_equip_wear_success");
}

GameTask<> HeroDispatcher::SendHeroOneKeyEquipOn(int64_t heroId) {
  live::C2S_HeroOneKeyEquipOn request;
  request.set_heroid(heroId);
  const auto reply = co_await NetMgr::Instance().Call(request);
  if (!Tips(reply.error())) OnWorn(heroId, "ui_hero_equip_one_wear_success");
}

// Shared by the single and the one-key wearing, which differ here just in the tip. The difference
// is worked out before HeroCacheUpdate, so that its listeners come after it.
void HeroDispatcher::OnWorn(int64_t heroId, std::string_view tipKey) {
  framework::AudioManager::Instance().PlaySFX("equip_wear");
  game::ShowTip(tipKey);
  m_manager.HeroPropertyCache().CalculationPropertyDiff(heroId);
  GameEventController::Instance().OnEvent(EGameEventEnum::HeroCacheUpdate);
}

GameTask<> HeroDispatcher::SendHeroEquipOff(int64_t heroId, int32_t partId, ItemUid itemId) {
  const auto reply = co_await NetMgr::Instance().Call(SlotRequest<live::C2S_HeroEquipOff>(heroId, partId, itemId));
  // Unlike wearing, taking off does not go through OnWorn: it plays no sound, works out no
  // property difference and raises no event here.
  if (!Tips(reply.error())) game::ShowTip("ui_hero_equip_putoff_success");
}

GameTask<> HeroDispatcher::SendHeroOneKeyEquipOff(int64_t heroId) {
  live::C2S_HeroOneKeyEquipOff request;
  request.set_heroid(heroId);
  const auto reply = co_await NetMgr::Instance().Call(request);
  if (!Tips(reply.error())) game::ShowTip("ui_hero_equip_one_putoff_success");
}

// The materials are taken by value, so the coroutine keeps its own list whatever the caller does
// with its copy after the call returns.
GameTask<> HeroDispatcher::SendHeroEquipCompose(ItemUid baseItemUid, std::vector<ItemUid> materialIds, int64_t heroId) {
  live::C2S_HeroEquipCompose request;
  request.set_heroid(heroId);
  request.set_baseitemid(ValueOf(baseItemUid));
  for (const ItemUid material : materialIds) request.add_materialitemlist(ValueOf(material));
  const auto reply = co_await NetMgr::Instance().Call(request);
  if (Tips(reply.error())) co_return;
  // Raised on success alone, with the reply's items turned into a PropList, so listeners need not
  // know the message.
  GameEventController::Instance().OnEvent(EGameEventEnum::EquipComposeSuccess, game::ToPropList(reply.rewarditem()));
}

GameTask<> HeroDispatcher::SendHeroEquipOneKeyCompose() {
  // The request carries no fields, so this side does not choose what is composed; the outcome is
  // known from the reply's items.
  const auto reply = co_await NetMgr::Instance().Call(live::C2S_HeroEquipOneKeyCompose());
  if (Tips(reply.error())) co_return;
  GameEventController::Instance().OnEvent(EGameEventEnum::EquipOneKeyComposeSuccess,
                                          game::ToPropList(reply.rewarditem()));
}

}  // namespace emberwick::heroes
