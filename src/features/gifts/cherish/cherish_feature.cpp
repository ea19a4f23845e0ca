#include "features/gifts/cherish/cherish_feature.h"

#include "features/gifts/cherish/cherish_gift_manager.h"
#include "framework/core/events/event_controller.h"
#include "game/features/feature_registry.h"

namespace emberwick::gifts {

// The server pushes the list at entry, so nothing is asked for then.
void RegisterCherishGifts(game::FeatureRegistry& registry) {
  registry.Manager<CherishGiftManager>({.place = game::Place::CherishGift});
  registry.Pushes(RegisterCherishGiftPushHandlers);
}

}  // namespace emberwick::gifts
