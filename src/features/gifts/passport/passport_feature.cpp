#include "features/gifts/passport/passport_feature.h"

#include "features/gifts/passport/passport_achievement_mgr.h"
#include "framework/core/events/event_controller.h"
#include "game/features/feature_registry.h"

namespace emberwick::gifts {

void RegisterPassport(game::FeatureRegistry& registry) {
  using Mgr = PassportAchievementMgr;
  registry.Manager<Mgr>({.place = game::Place::Passport, .enterGame = &Mgr::RequestInitData});
  registry.Pushes(RegisterPassportPushHandlers);
  // The levels compare the held points with their need, and the points are the normal passport's.
  registry.Counter(Mgr::ITEM_CURRENCY_TYPE_NORMAL_PASSPORT_POINT_ID, [] {
    const PasssportAchievementData* passport = Mgr::Instance().GetPassportData(Mgr::NORMAL_PASSPORT_ID);
    return int64_t{passport ? passport->Point : 0};
  });
}

}  // namespace emberwick::gifts
