// What the first-gift journey cannot see: the once-a-day dot, buys refused before they leave, and a confirmation
// that arrives while another screen is up.
#include <chrono>
#include <set>

#include "engine/render/sprites/sprite_atlas.h"
#include "engine/ui/widgets/image.h"

#include "features/gifts/first_gift/first_gift_manager.h"
#include "features/gifts/first_gift/ui/ui_first_gift_panel.h"
#include "features/role_in_play.h"
#include "framework/core/events/event_controller.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/resources/resource_mgr.h"
#include "framework/presentation/save/locally_save_data.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/features/feature_registry.h"
#include "game/red_dots/red_dot_manager.h"

namespace emberwick::gifts {
namespace {

using framework::Localize;
using framework::UIMgr;
using testing::ElementsAre;

class FirstGiftTest : public RoleInPlay {
 protected:
  static int32_t Dot() { return game::RedDotManager::Instance().GetValue(FirstGiftManager::kCanRewardDot); }
  static bool IsShown(const std::string& panel) {
    const framework::IUIPanel* found = UIMgr::Instance().FindPanel(panel);
    return found && found->IsShow();
  }
  int32_t Buys() const { return run.Server().ReceivedCount("C2S_FirstGift_Buy"); }
};

TEST_F(FirstGiftTest, TheDotLightsOnceADayUntilThePanelIsOpenedAndNeverWithoutAnOffer) {
  Start();
  FirstGiftManager& manager = RoleFirstGift();
  ASSERT_TRUE(manager.HaveAnyGift());
  EXPECT_EQ(Dot(), 1);  // Never clicked: 1970.
  manager.UpdateFirstClickTime();
  EXPECT_EQ(Dot(), 0);
  const int64_t stored = framework::LocallySaveData::Instance().GetLastClickFirstGiftTime();
  EXPECT_GT(stored, 0);
  manager.InitData(manager.GiftId());
  EXPECT_EQ(Dot(), 0);

  // A click stored yesterday lights it again at the next arrival; no offer puts it out whatever the date.
  framework::LocallySaveData::Instance().SetLastClickFirstGiftTime(stored - 864'000'000'000);
  manager.InitData(manager.GiftId());
  EXPECT_EQ(Dot(), 1);
  manager.InitData(0);
  EXPECT_FALSE(manager.HaveAnyGift());
  EXPECT_EQ(Dot(), 0);
}

// The city asks ahead for every atlas that the panel draws as it opens, those that its template names and those that
// its rewards and its hero's skills bring, so that its first frame waits for none of them.
TEST_F(FirstGiftTest, TheCityAsksAheadForEveryAtlasThatThePanelDraws) {
  Start();
  const auto entries = game::Features().EntriesOf("UIMainPanel");
  const auto entry =
      std::ranges::find(entries, "FirstGiftBtn", [](const game::ScreenEntry* entry) { return entry->button; });
  ASSERT_TRUE(entry != entries.end());
  std::set<engine::TexturePtr> asked;
  for (const std::string_view name : (*entry)->atlases) {
    const auto atlas = framework::ResourceMgr::Instance().LoadAssetSync<engine::SpriteAtlas>(name);
    ASSERT_TRUE(atlas) << name;
    asked.insert(atlas->Pages().begin(), atlas->Pages().end());
  }
  (*entry)->open();
  Settle();
  const UIFirstGiftPanel* panel = UIMgr::Instance().FindPanel<UIFirstGiftPanel>();
  ASSERT_TRUE(panel && panel->IsShow());
  std::set<std::string> drawn, unasked;
  for (const engine::Image* image : panel->GetGameObject()->GetComponentsInChildren<engine::Image>(false)) {
    const engine::SpritePtr& sprite = image->GetSprite();
    if (!sprite) continue;
    drawn.insert(sprite->name);
    if (!asked.contains(sprite->texture)) unasked.insert(sprite->name);
  }
  // The chest, the frames, the rewards and the skills.
  EXPECT_GE(drawn.size(), 4u);
  EXPECT_THAT(unasked, testing::IsEmpty());
}

TEST_F(FirstGiftTest, ABuyOfAnotherOrOfNoGiftIsRefusedBeforeItIsSent) {
  Start();
  FirstGiftManager& manager = RoleFirstGift();
  const int32_t offer = manager.GiftId();
  TakeTips();
  manager.RequestFirstGiftBuy(offer + 1);
  manager.InitData(0);
  manager.RequestFirstGiftBuy(0);
  Settle();
  EXPECT_THAT(TakeTips(),
              ElementsAre(Localize("ui_first_gift_buy_id_not_match"), Localize("ui_first_gift_already_buy")));
  EXPECT_EQ(Buys(), 0);
  EXPECT_EQ(manager.LastGiftId, 0);
}

TEST_F(FirstGiftTest, AConfirmationWhileAnotherScreenIsUpLeavesItThereAndMovesTheOfferOn) {
  Start();
  FirstGiftManager& manager = RoleFirstGift();
  const int32_t offer = manager.GiftId();
  UIMgr::Instance().HidePanel("UIMainPanel");
  UIMgr::Instance().ShowPanel("UIPackagePanel");
  Settle();
  manager.RequestFirstGiftBuy(offer);
  Settle();
  EXPECT_EQ(Buys(), 1);
  EXPECT_EQ(manager.LastGiftId, offer);
  EXPECT_NE(manager.GiftId(), offer);
  EXPECT_TRUE(IsShown("UIPackagePanel"));
  EXPECT_FALSE(IsShown("UIMainPanel"));
  EXPECT_FALSE(IsShown("UIFirstGiftPanel"));
}

}  // namespace
}  // namespace emberwick::gifts
