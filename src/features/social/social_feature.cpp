#include "features/social/social_feature.h"

#include "engine/scene/component_registry.h"
#include "features/social/chat_manager.h"
#include "features/social/friend_manager.h"
#include "features/social/ui/ui_social_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "framework/presentation/ui/ui_params.h"
#include "game/features/feature_registry.h"
#include "game/unlocks/unlock_define.h"

namespace emberwick::social {
namespace {

// The main screen's button opens the chat.
void OpenChat() {
  framework::UIPanelParams params;
  params.TabIndex = UISocialPanelView::kChatTab;
  framework::UIMgr::Instance().ShowPanel<UISocialPanel>(params);
}

}  // namespace

void RegisterFeature(game::FeatureRegistry& registry) {
  // The chat lives for the whole process: a logout keeps its lines. It lights its dot as it starts.
  registry.Manager<ChatManager>({.place = game::Place::Chat, .start = game::Start::AtBoot});
  registry.Manager<FriendManager>({.place = game::Place::Friend});
  registry.Panels([](engine::ComponentRegistry& components) { components.Add<UISocialPanel>(); });
  registry.Entry({.button = "SocialBtn",
                  .unlockId = game::UnlockDefine::CHAT_UNLOCK_ID,
                  .open = OpenChat,
                  .redDot = "MAIN_UI_SOCIAL",
                  .dotNode = "SocialRedDot"});
}

}  // namespace emberwick::social
