#include "simserver/loopback/server_message_builder.h"

namespace emberwick::simserver::ServerMessageBuilder {
namespace {

template <class... Processers>
void Register(ProcesserTable& table) {
  static_assert(((Processers::ID == protocol::kOpcodeOf<typename Processers::RequestType>)&&...),
                "a processor's ID is its request's opcode");
  ((table[Processers::ID] = Processers::GetBuilder()), ...);
}

}  // namespace

void FindClassByID(ProcesserTable& table) {
  Register<Processergc2s_Login, ProcessergC2S_EnterGame, ProcessergC2S_CreatePlayer, Processergc2s_Registe,
           Processergc2s_MainLevel, ProcessergC2S_GetChapterReward, ProcessergC2S_DailyLimitShopData,
           ProcessergC2S_DailyLimitShopRefresh, Processergc2s_DailyLimitShopBuyItem, ProcessergC2S_GetRechargeList,
           ProcessergC2S_RechargePay, ProcessergC2S_RechargePayBuy, ProcessergC2S_HeroOpen,
           ProcessergC2S_HeroLevelUpgrade, ProcessergC2S_HeroStarLevelUpgrade, ProcessergC2S_HeroBattle,
           ProcessergC2S_ChangeHeroGroup, ProcessergC2S_Chat, ProcessergC2S_ActiveTreasureBoxInit,
           ProcessergC2S_ActiveTreasureBoxOpenBox, ProcessergC2S_ActiveTreasureBoxPointReward,
           ProcesserC2S_QuestComplete, ProcesserC2S_QuestAccept, ProcesserC2S_QuestAchievementGetReward,
           ProcesserC2S_OfflineRewardData, ProcesserC2S_OfflineRewardGet, ProcesserC2S_PullCardData,
           ProcesserC2S_PullCardTargetReward, ProcesserC2S_PullCardGetPull, ProcesserC2S_GuideData,
           ProcesserC2S_GuideDataUpdate>(table);
}

}  // namespace emberwick::simserver::ServerMessageBuilder
