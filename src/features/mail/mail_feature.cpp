/*
 * Hands the mail box to the game's registry in one call: the manager, its two panels, the push
 * handler and the entry button with its unlock and red dot.
 */
#include "features/mail/mail_feature.h"

#include "engine/scene/component_registry.h"
#include "features/mail/mail_box_manager.h"
#include "features/mail/ui/ui_mail_box_panel.h"
#include "framework/core/events/event_controller.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/features/feature_registry.h"
#include "game/kit/ui_sprite_atlas.h"
#include "game/unlocks/unlock_define.h"

namespace emberwick::mail {

void RegisterFeature(game::FeatureRegistry& registry) {
  // The list is requested as the enter-game step, so the mails and their dots do not depend on the
  // panel being opened first.
  registry.Manager<MailBoxManager>({.place = game::Place::MailBox, .enterGame = &MailBoxManager::RequestAllMail});
  registry.Panels([](engine::ComponentRegistry& components) {
    // Both panels are added, because the list opens the detail by its type.
    components.Add<UIMailBoxPanel>();
    components.Add<UIMailBoxDetailPanel>();
  });
  registry.Pushes(RegisterMailPushHandlers);
  registry.Entry({.button = "MailBoxBtn",
                  .unlockId = game::UnlockDefine::MAIL_BOX_UNLOCK_ID,
                  .open = [] { framework::UIMgr::Instance().ShowPanel<UIMailBoxPanel>(); },
                  .redDot = MailBoxManager::MAIN_UI_MAIL,
                  .dotNode = "MailBoxRedDot",
                  .atlases = {game::UISpriteAtlas::MailBoxAtlas},
                  .templates = {"UIMailBoxPanel"}});
}

}  // namespace emberwick::mail
