#include "features/social/social_feature.h"

#include "features/social/chat_manager.h"
#include "features/social/friend_manager.h"
#include "features/social/social_events.h"
#include "game/features/feature_registry.h"

namespace emberwick::social {

void RegisterFeature(game::FeatureRegistry& registry) {
  using game::Step;
  // The chat lives for the whole process: a logout keeps its lines.
  registry.OnStep(Step::Boot, "ChatManager", [] { ChatManager::Instance().Init(); });
  registry.OnStep(Step::Init, "FriendManager", [] { FriendManager::Instance().Init(); });
  registry.OnStep(Step::Logout, "FriendManager", [] { FriendManager::Instance().ClearData(); });
  registry.OnStep(Step::Dispose, "FriendManager", [] { FriendManager::Instance().Dispose(); });
  registry.Events<SocialEvent>();
}

}  // namespace emberwick::social
