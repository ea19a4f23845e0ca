// The services that the server runs, one file of rules each. Each function registers all of its service.
#pragma once

#include "localserver/rules/service_book.h"
#include "simserver/player/role_player.h"
#include "simserver/request_errors.h"

namespace emberwick::localserver {

using simserver::kInvalidRequest;
using simserver::SErrorCode;
using simserver::SRolePlayer;

using AddService = void (*)(ServiceBook& services);

void AddRoleService(ServiceBook& services);
void AddHeroService(ServiceBook& services);
void AddEquipmentService(ServiceBook& services);
void AddItemService(ServiceBook& services);
void AddLevelService(ServiceBook& services);
void AddEnergyService(ServiceBook& services);
void AddGuideService(ServiceBook& services);
void AddActivityService(ServiceBook& services);
void AddTreasureBoxService(ServiceBook& services);
void AddSevenDayService(ServiceBook& services);
void AddQuestService(ServiceBook& services);
void AddChatService(ServiceBook& services);
void AddFriendService(ServiceBook& services);
void AddPayService(ServiceBook& services);
void AddShopService(ServiceBook& services);
void AddCardPullService(ServiceBook& services);
void AddDailyGoalService(ServiceBook& services);
void AddMailService(ServiceBook& services);
void AddFirstGiftService(ServiceBook& services);
void AddSpecialGiftService(ServiceBook& services);
void AddCherishGiftService(ServiceBook& services);
void AddPassportService(ServiceBook& services);
void AddGiftService(ServiceBook& services);
void AddFeedBackService(ServiceBook& services);
void AddGiftCodeService(ServiceBook& services);
void AddDungeonService(ServiceBook& services);
void AddDungeonBossService(ServiceBook& services);

}  // namespace emberwick::localserver
