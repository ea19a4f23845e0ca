#include "app/role/role_player_manager.h"

#include "app/role/role_player_dispatcher.h"
#include "features/heroes/hero_manager.h"
#include "features/items/guide/guide_manager.h"
#include "features/items/guide/scene_guide_manager.h"
#include "features/items/main_levels/main_level_manager.h"
#include "features/items/offline/offline_reward_mgr.h"
#include "features/items/package/package_manager.h"
#include "features/items/red_dots/red_dot_manager.h"
#include "framework/presentation/audio/audio_manager.h"
#include "framework/presentation/save/locally_save_data.h"

namespace emberwick::app {

using items::ItemManager;

// The order of the steps in this file's functions matters: later managers rely on earlier ones.

RolePlayerManager::RolePlayerManager()
    : m_dispatcher(std::make_unique<RolePlayerDispatcher>()),
      m_heroManager(std::make_unique<heroes::HeroManager>()),
      m_packageManager(std::make_unique<items::PackageManager>()),
      m_offlineRewardMgr(std::make_unique<items::OfflineRewardMgr>()) {}

RolePlayerManager::~RolePlayerManager() = default;

void RolePlayerManager::OnInit() {
  // TODO(shops): DailyLimitShopManager::Init
  // TODO(shops): PayRechargeManager::Init
  m_heroManager->Init();
  m_dispatcher->RegisterHandler();
  // TODO(quests): QuestManager::Init
  // TODO(card-pulls): PullCardManager::Init
  items::GuideManager::Instance().Init();
  items::SceneGuideManager::Instance().Init();
  // TODO(friends): FriendManager::Init
  // TODO(mail): MailBoxManager::Init
  // TODO(gifts): FirstGiftManager::Init
  // TODO(gifts): GrowthGiftManager::Init
  // TODO(gifts): SpecialGiftManager::Init
  // TODO(gifts): MonthCardManager::Init
  // TODO(daily-goals): DailyGoalManager::Init
  // TODO(dungeons): DailyCopyMapManager::Init
  // TODO(feedback): FeedBackManager::Init
  // TODO(passport): PassportAchievementMgr::Init
  m_packageManager->Init();
  // TODO(seven-day): SevenDayMgr::Init
  // TODO(gift-codes): GiftCodeManager::Init
  // TODO(gifts): CherishGiftManager::Init
  // TODO(announcements): GameAnnouncement::Init
  TakeNameParts();
}

void RolePlayerManager::Update() {
  items::GuideManager::Instance().Update();
  items::SceneGuideManager::Instance().Update();
}

void RolePlayerManager::LoadDataFromNet(const IRoleData& data) {
  m_roleData.LoadData(data);
  // TODO(activities): ActivityManager::InitWithServerData
}

void RolePlayerManager::LoadHeroDataFromNet(const heroes::IHeroManagerData& data) { m_heroManager->LoadData(data); }

void RolePlayerManager::OnEnterGame() {
  // TODO(gifts): FirstGiftManager::RequestGetFirstGift
  // TODO(gifts): MonthCardManager::RequestData
  // TODO(gifts): SpecialGiftManager::RequestInitData
  // TODO(daily-goals): DailyGoalManager::RequestInitData
  // TODO(dungeons): DailyCopyMapManager::RequestInitData
  // TODO(treasure-box): ActiveTreasureBoxManager::RequestInit
  m_offlineRewardMgr->RequestGetAllData();
  // TODO(card-pulls): PullCardDispatcher::SendDataInit
  // TODO(mail): MailBoxManager::RequestAllMail
  // TODO(passport): PassportAchievementMgr::RequestInitData

  const framework::LocalAccountData& saved = framework::LocallySaveData::Instance().Data();
  framework::AudioManager::Instance().SetSFXVolume(saved.SFXVolume);
  framework::AudioManager::Instance().SetMusicVolume(saved.SoundVolume);
}

void RolePlayerManager::Logout() {
  items::RedDotManager::Instance().ResetAllTreeNode();
  // TODO(shops): DailyLimitShopManager::ClearInfoData
  // TODO(shops): PayRechargeManager::ClearData
  m_offlineRewardMgr->ClearData();
  // TODO(card-pulls): PullCardManager::ClearData
  items::GuideManager::Instance().Reset();
  items::SceneGuideManager::Instance().ResetGuideData();
  // TODO(friends): FriendManager::ClearData
  // TODO(mail): MailBoxManager::ClearData
  // TODO(gifts): FirstGiftManager::ClearData
  // TODO(gifts): GrowthGiftManager::ClearData
  // TODO(gifts): SpecialGiftManager::ClearData
  // TODO(gifts): MonthCardManager::ClearData
  // TODO(daily-goals): DailyGoalManager::ClearData
  // TODO(dungeons): DailyCopyMapManager::ClearData
  // TODO(feedback): FeedBackManager::ClearData
  // TODO(passport): PassportAchievementMgr::ClearData
  m_heroManager->OnLogout();
  // TODO(seven-day): SevenDayMgr::OnLogout
  // TODO(quests): QuestManager::ClearData
  m_packageManager->ClearData();
  // TODO(gift-codes): GiftCodeManager::ClearData
  // TODO(gifts): CherishGiftManager::ClearData
  items::MainLevelManager::Instance().ResetData();
  // TODO(activities): ActivityManager::ClearData

  // The next entry overwrites the rest of the record, but it carries no energy.
  m_roleData.Energy = 0;
}

void RolePlayerManager::OnDispose() {
  // TODO(shops): DailyLimitShopManager::Dispose
  // TODO(shops): PayRechargeManager::Dispose
  m_heroManager->Dispose();
  m_dispatcher->UnRegisterHandler();
  // TODO(quests): QuestManager::Dispose
  // TODO(card-pulls): PullCardManager::Dispose
  items::GuideManager::Instance().Dispose();
  items::SceneGuideManager::Instance().Dispose();
  // TODO(friends): FriendManager::Dispose
  // TODO(mail): MailBoxManager::Dispose
  // TODO(gifts): FirstGiftManager::Dispose
  // TODO(gifts): GrowthGiftManager::Dispose
  // TODO(gifts): SpecialGiftManager::Dispose
  // TODO(gifts): MonthCardManager::Dispose
  // TODO(daily-goals): DailyGoalManager::Dispose
  // TODO(dungeons): DailyCopyMapManager::Dispose
  // TODO(feedback): FeedBackManager::Dispose
  // TODO(passport): PassportAchievementMgr::Dispose
  // TODO(seven-day): SevenDayMgr::Dispose
  // TODO(gift-codes): GiftCodeManager::Dispose
  // TODO(announcements): GameAnnouncement::Dispose
  // TODO(gifts): CherishGiftManager::Dispose
}

int64_t RolePlayerManager::GetPackageItemNumber(int32_t itemId) {
  switch (itemId) {
    // TODO(dungeons): the tickets 91030001 to 91030003 are the Count of the daily dungeons 1001 to 1003
    // TODO(passport): 91040001 is the Point of passport 1001
    case ItemManager::ITEM_CURRENCY_TYPE_HERO_EXP_ID: return m_roleData.HeroExp;
    case ItemManager::ITEM_CURRENCY_TYPE_EXP_ID: return m_roleData.RoleExp;
    case ItemManager::ITEM_CURRENCY_TYPE_GOLD_ID: return m_roleData.GoldMoney;
    case ItemManager::ITEM_CURRENCY_TYPE_REALMONEY_ID: return m_roleData.RealMoney;
    case ItemManager::ITEM_CURRENCY_TYPE_ENRGY_ID: return m_roleData.Energy;
    default: return m_packageManager->GetItemNumber(itemId);
  }
}

}  // namespace emberwick::app
