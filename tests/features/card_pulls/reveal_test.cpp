// What the pull journey cannot reach: how the reveal learns that it may go on after a card's hero unlock, also when
// that unlock fails.
#include "features/heroes/ui/growth/ui_hero_new_unlock_panel.h"
#include "features/role_in_play.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/role/hero_roster.h"
#include "support/panels.h"

namespace emberwick::card_pulls {
namespace {

using framework::UIMgr;

constexpr int32_t kNessaShard = 101006;
constexpr int32_t kNessa = 1006;

class RevealTest : public RoleInPlay {
 protected:
  void SetUp() override {
    Start({.name = "Keeper", .pastGuides = true, .items = {{99990002, 5000}, {kNessaShard, 20}}});
  }

  // Asks for Nessa's unlock the way the reveal does, and counts how often it is told to go on.
  void Unlock() {
    game::Roster().UnlockHeroByItemId(kNessaShard, {this, [this] { ++m_goneOn; }});
  }

  static void Click(engine::Node* button) { button->GetComponent<engine::Button>()->OnClick().Emit(); }

  int m_goneOn = 0;
};

TEST_F(RevealTest, AnUnlockThatFailsLetsTheRevealGoOnAtOnce) {
  ASSERT_TRUE(game::Roster().IsCanUnlockHeroByItemId(kNessaShard));
  run.AllowError("Connection");
  run.AllowError("connection");
  run.StopServer();
  Unlock();
  run.StepSeconds(1);
  EXPECT_EQ(m_goneOn, 1);
  EXPECT_FALSE(IsPanelShown("UIHeroNewUnlockPanel"));
}

TEST_F(RevealTest, AnUnlockLetsTheRevealGoOnOnceItsShowIsClosedAndOnlyThen) {
  Unlock();
  Settle();
  ASSERT_TRUE(IsPanelShown("UIHeroNewUnlockPanel"));
  EXPECT_EQ(m_goneOn, 0);
  Click(UIMgr::Instance().FindPanel<heroes::UIHeroNewUnlockPanel>()->View().GetObject("ConfirmBtn"));
  Settle();
  EXPECT_EQ(m_goneOn, 1);
  EXPECT_NE(game::Roster().GetHeroByCfg(kNessa), nullptr);
  // Nothing more to unlock: it goes on at once, and the closed show tells nobody twice.
  Unlock();
  Settle();
  EXPECT_EQ(m_goneOn, 2);
}

}  // namespace
}  // namespace emberwick::card_pulls
