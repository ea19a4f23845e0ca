/*
 * Holds the growth gifts with their targets, built once from the config tables, and lays the
 * server's state over them. Requests are checked locally and then sent; bought and claimed states
 * change only when a push or reply arrives. Such arrivals update the objects first and raise an
 * event afterwards, so that screens read the new values. ClearData wipes the server's state but
 * keeps the objects, while OnDispose drops them.
 */
#include "features/gifts/growth/growth_gift_manager.h"

#include "config/configure_manager.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/log/klog.h"
#include "framework/core/text/localization_manager.h"
#include "game/net/net_mgr.h"
#include "game/net/push_handlers.h"
#include "game/tips/tips_system_manager.h"
#include "protocol/live/error_code.h"
#include "protocol/live/gifts.h"

namespace emberwick::gifts {

using framework::EGameEventEnum;
using framework::GameEventController;
namespace {

// The claim errors that have a tip of their own, matched against the reply's error in
// SendGetTargetReward.
constexpr game::ErrorTip kClaimTips[] = {
    {live::ErrorCode::ERR_GrowthGiftTargetNotFind, "ui_growth_gift_target_not_found"},
    {live::ErrorCode::ERR_GrowthGiftTargetHasGet, "ui_growth_gift_get_reward_already"},
    {live::ErrorCode::ERR_GrowthGiftTargetNotComplete, "ui_growth_gift_target_not_complate"},
};

void S2C_GrowthGiftDataHandler(const live::S2C_GrowthGiftData& push) { RoleGrowthGifts().OnGiftData(push); }
void S2C_GrowthGiftBuyHandler(const live::S2C_GrowthGiftBuy& push) { RoleGrowthGifts().OnGiftBuy(push); }
void S2C_GrowthTargetInfoUpdateHandler(const live::S2C_GrowthTargetInfoUpdate& push) {
  RoleGrowthGifts().OnTargetUpdate(push);
}

}  // namespace

void RegisterGrowthGiftPushHandlers(game::PushHandlers& handlers) {
  handlers.Add(S2C_GrowthGiftDataHandler);
  handlers.Add(S2C_GrowthGiftBuyHandler);
  handlers.Add(S2C_GrowthTargetInfoUpdateHandler);
}

// Whatever the target type, the condition made is the chapter one.
std::unique_ptr<GrowthTargetCondition> GrowthTargetCondition::Create(int32_t) {
  return std::make_unique<GrowthTargetChapterCondition>();
}

void GrowthTargetCondition::SetDesc(const std::string& key) {
  // The text is resolved here and stored, with the target count as its argument. An empty key
  // gives an empty text without a lookup.
  m_desc = key.empty() ? std::string() : framework::Localize(key, TargetCount());
}

int32_t GrowthTargetCondition::GetProgress() const {
  const int32_t target = TargetCount();
  // Guards the division; a target of 0 counts as no progress.
  if (target == 0) return 0;
  // The division is done in double, since whole numbers would turn 3 of 8 into 0. The percentage
  // is then cut, not rounded: 37.5 gives 37.
  return static_cast<int32_t>(static_cast<double>(CurrentCount()) / target * 100);
}

void GrowthTargetChapterCondition::Init(const std::vector<int32_t>& args) {
  // Only the first parameter is used, as the chapter id; an empty list leaves the id at its
  // initial value.
  if (!args.empty()) m_chapterId = args.front();
}

void GrowthTargetChapterCondition::SetProgress(int32_t progress) {
  m_alreadyCount = progress;
  // Any positive progress completes a chapter target. A progress of 0 leaves the flag as it
  // stands.
  if (progress > 0) m_isComplate = true;
}

void GrowthTargetChapterCondition::SetDesc(const std::string& key) {
  // Replaces the base text's argument: the description names the chapter, not a count.
  m_desc = key.empty() ? std::string() : framework::Localize(key, m_chapterId);
}

void GrowthTargetData::Init(const config::CfgGrowthTarget& row) {
  // Points into the config table and does not copy the row, so the table must outlive this target.
  m_cfgGrowthTarget = &row;
  Id = row.Id;
  for (const config::CfgNeedItem& item : row.Rewards) Items.emplace_back(item);
  TargetType = row.TargetType;
  Condition = GrowthTargetCondition::Create(TargetType);
  // The parameters come before the description, because SetDesc puts the chapter id read by Init
  // into the text.
  Condition->Init(row.ParamsList);
  Condition->SetDesc(row.Desc);
}

void GrowthTargetData::SetData(int32_t status, int32_t progress) {
  Status = status;
  CurrentCount = progress;
  // The progress is kept twice, here and in the condition, so it should be changed through SetData
  // to keep the two equal.
  if (Condition) Condition->SetProgress(progress);
}

void GrowthTargetData::ClearData() {
  // Only the server's state is reset. The row, rewards and condition stay, so the target can be
  // filled again without another Init.
  Status = 0;
  CurrentCount = 0;
  if (Condition) Condition->OnReset();
}

std::string GrowthTargetData::Name() const {
  return m_cfgGrowthTarget ? framework::Localize(m_cfgGrowthTarget->NameKey) : std::string();
}

void GrowthGiftData::Init(const config::CfgGrowthGift& row, std::vector<std::shared_ptr<GrowthTargetData>> targets) {
  m_cfgGrowthGift = &row;
  TypeId = row.Id;
  m_targets = std::move(targets);
  // The map holds plain pointers to targets that m_targets owns, so the two must change together.
  // If two targets share an id, the later one is found by id, while both stay in the list.
  for (const auto& target : m_targets) m_targetDic[target->Id] = target.get();
}

GrowthTargetData* GrowthGiftData::GetGrowthTarget(int32_t targetId) const {
  const auto found = m_targetDic.find(targetId);
  return found == m_targetDic.end() ? nullptr : found->second;
}

void GrowthGiftData::ClearData() {
  for (const auto& target : m_targets) target->ClearData();
  m_giftStatus = 0;
}

// Writes one getter for each text. Unlike a target's description, the text is looked up at each
// call; a gift without a row gives an empty one.
#define EMBERWICK_GIFT_TEXT(name, key) \
  std::string GrowthGiftData::name() const { return m_cfgGrowthGift ? framework::Localize(m_cfgGrowthGift->key) : ""; }
EMBERWICK_GIFT_TEXT(Name, NameKey)
EMBERWICK_GIFT_TEXT(Desc1, Desc1Key)
EMBERWICK_GIFT_TEXT(Desc2, Desc2Key)
EMBERWICK_GIFT_TEXT(Desc3, Desc3Key)
EMBERWICK_GIFT_TEXT(GiftTime, GiftTimeKey)
#undef EMBERWICK_GIFT_TEXT

void GrowthGiftManager::OnInit() {
  m_hasDispatcher = true;
  m_growthGiftDataDic.clear();
  m_order.clear();
  const config::Tables& tables = config::ConfigureManager::CfgTable();
  // Targets are grouped by gift in one pass before the gifts are built, and keep their table order
  // within a group.
  std::map<int32_t, std::vector<std::shared_ptr<GrowthTargetData>>> targetsByGift;
  for (const config::CfgGrowthTarget& row : tables.TbGrowthTarget().DataList()) {
    auto target = std::make_shared<GrowthTargetData>();
    target->Init(row);
    targetsByGift[row.GiftType].push_back(std::move(target));
  }
  for (const config::CfgGrowthGift& row : tables.TbGrowthGift().DataList()) {
    // The first row with an id wins. A repeat is logged and skipped before m_order is touched, so
    // no gift is listed twice.
    if (m_growthGiftDataDic.contains(row.Id)) {
      framework::KLog::Error("GrowthGiftManager Init GrowthGiftData Type:{0} is exist!", row.Id);
      continue;
    }
    auto gift = std::make_unique<GrowthGiftData>();
    // A gift without targets gets an empty list, since operator[] creates one. Targets whose gift
    // type matches no gift are dropped with the local map.
    gift->Init(row, targetsByGift[row.Id]);
    m_growthGiftDataDic.emplace(row.Id, std::move(gift));
    m_order.push_back(row.Id);
  }
}

void GrowthGiftManager::OnDispose() {
  // From here on the request methods return without sending.
  m_hasDispatcher = false;
  m_growthGiftDataDic.clear();
  m_order.clear();
}

GrowthGiftData* GrowthGiftManager::GetGrowthGiftData(int32_t giftId) const {
  const auto found = m_growthGiftDataDic.find(giftId);
  return found == m_growthGiftDataDic.end() ? nullptr : found->second.get();
}

std::vector<GrowthGiftData*> GrowthGiftManager::GetGrowthGiftDataList() const {
  std::vector<GrowthGiftData*> list;
  // Follows m_order to give the gifts in table order. The lookup by at() relies on m_order and the
  // map being filled and cleared together.
  for (const int32_t id : m_order) list.push_back(m_growthGiftDataDic.at(id).get());
  return list;
}

void GrowthGiftManager::ClearData() {
  for (auto& [id, gift] : m_growthGiftDataDic) gift->ClearData();
}

void GrowthGiftManager::RequestData(int32_t giftId) {
  if (!m_hasDispatcher) return;
  live::C2S_GrowthGiftData request;
  request.set_giftid(giftId);
  game::NetMgr::Instance().Send(request);
}

void GrowthGiftManager::RequestBuyGift(int32_t giftId) {
  const GrowthGiftData* gift = GetGrowthGiftData(giftId);
  if (!gift || !m_hasDispatcher) return;
  // Status 1 means bought. The request doesn't set it; OnGiftBuy does so when the server confirms.
  if (gift->GiftStatus() == 1) {
    return game::ShowTipText(framework::Localize("ui_growth_gift_item_already_buy", gift->Name()));
  }
  live::C2S_GrowthGiftBuy request;
  request.set_giftid(giftId);
  game::NetMgr::Instance().Send(request);
}

void GrowthGiftManager::RequestGetTargetReward(int32_t giftId, int32_t targetId) {
  const GrowthGiftData* gift = GetGrowthGiftData(giftId);
  if (!gift || !m_hasDispatcher) return;
  if (gift->GiftStatus() == 0) return game::ShowTipText(framework::Localize("ui_growth_gift_not_buy", gift->Name()));
  const GrowthTargetData* target = gift->GetGrowthTarget(targetId);
  // A status above 0 means the reward was already taken. An unknown target id isn't stopped here:
  // the request goes out and the server's error picks the tip.
  if (target && target->Status > 0) {
    return game::ShowTipText(framework::Localize("ui_growth_gift_already_get_target_reward", gift->Name()));
  }
  SendGetTargetReward(giftId, targetId);
}

GameTask<> GrowthGiftManager::SendGetTargetReward(int32_t giftId, int32_t targetId) {
  live::C2S_GrowthTargetGet request;
  request.set_giftid(giftId);
  request.set_targetid(targetId);
  const auto reply = co_await game::NetMgr::Instance().Call(request, game::OnFailure{});
  // The order matters: a missing reply must be ruled out before it is read, and an error ends the
  // claim once its tip is shown. A reply without target info ends it silently.
  if (!reply || game::ShowErrorTip(reply->error(), kClaimTips) || !reply->has_targetinfo()) co_return;
  const live::S2C_GrowthTargetInfo& info = reply->targetinfo();
  // The gift is looked up after the wait, by the reply's id, because a pointer taken before it
  // could have been freed by OnDispose meanwhile.
  if (const GrowthGiftData* gift = GetGrowthGiftData(reply->giftid())) {
    if (GrowthTargetData* target = gift->GetGrowthTarget(info.targetid())) {
      target->SetData(info.status(), info.progress());
    }
  }
  game::ShowTip("ui_growth_gift_get_reward_succ");
  // Raised after SetData, so a listener that reads the target finds its new status.
  GameEventController::Instance().OnEvent(EGameEventEnum::GrowthGiftTargetUpdate, reply->giftid(), info.targetid());
}

void GrowthGiftManager::OnGiftData(const live::S2C_GrowthGiftData& data) {
  // The data is taken as it comes; an error push carries none.
  if (GrowthGiftData* gift = GetGrowthGiftData(data.giftid())) {
    gift->SetGiftStatus(data.status());
    // Only the targets named in the push change; others keep their state, and unknown ids are
    // passed over.
    for (const live::S2C_GrowthTargetInfo& info : data.targetinfo()) {
      if (GrowthTargetData* target = gift->GetGrowthTarget(info.targetid())) {
        target->SetData(info.status(), info.progress());
      }
    }
  }
  // Raised even if the gift is unknown here, so a listener must not assume that the id can be
  // found.
  GameEventController::Instance().OnEvent(EGameEventEnum::GrowthGiftDataUpdate, data.giftid());
}

void GrowthGiftManager::OnGiftBuy(const live::S2C_GrowthGiftBuy& buy) {
  if (buy.error() != 0) return;
  // The push brings no status, so bought is set here by hand; the targets' progress is left alone.
  if (GrowthGiftData* gift = GetGrowthGiftData(buy.giftid())) gift->SetGiftStatus(1);
  GameEventController::Instance().OnEvent(EGameEventEnum::GrowthGiftDataBuy, buy.giftid());
}

void GrowthGiftManager::OnTargetUpdate(const live::S2C_GrowthTargetInfoUpdate& update) {
  if (!update.has_targetinfo()) return;
  const GrowthGiftData* gift = GetGrowthGiftData(update.giftid());
  GrowthTargetData* target = gift ? gift->GetGrowthTarget(update.targetinfo().targetid()) : nullptr;
  // Unlike the two handlers above, this one raises no event for an unknown gift or target.
  if (!target) return;
  target->SetData(update.targetinfo().status(), update.targetinfo().progress());
  GameEventController::Instance().OnEvent(EGameEventEnum::GrowthGiftTargetUpdate, update.giftid(), target->Id);
}

}  // namespace emberwick::gifts
