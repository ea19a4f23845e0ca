// The pull screen's tab row, which the journey sees only as pictures, and the odds that its help states against the
// draws of the pull tables.
#include <fmt/format.h>

#include <map>
#include <regex>
#include <set>

#include "config/configure_manager.h"
#include "config/generated/items.h"
#include "config/generated/pull_cards.h"
#include "features/card_pulls/pull_card_manager.h"
#include "features/card_pulls/ui/ui_pull_card_panel.h"
#include "features/role_in_play.h"
#include "framework/core/text/localization_manager.h"
#include "framework/presentation/ui/ui_mgr.h"
#include "game/red_dots/red_dot_manager.h"

namespace emberwick::card_pulls {
namespace {

using engine::Node;
using framework::UIMgr;

class PullScreenTest : public RoleInPlay {
 protected:
  void SetUp() override { Start({.pastGuides = true}); }

  UIPullCardPanelView& Open() {
    UIMgr::Instance().ShowPanel<UIPullCardPanel>();
    Settle();
    return UIMgr::Instance().FindPanel<UIPullCardPanel>()->View();
  }

  static size_t ClickListeners(const Node* node) { return node->GetComponent<engine::Button>()->OnClick().Size(); }
  static void Click(const Node* node) { node->GetComponent<engine::Button>()->OnClick().Emit(); }
};

TEST_F(PullScreenTest, TheTabsComeAndGoWithTheScreenAndTheFourthShowsThePullsDotWithoutANumber) {
  UIPullCardPanelView& screen = Open();
  const game::TabRow& tabs = screen.Tabs();
  const Node& row = *screen.GetObject("TabRoot");
  ASSERT_EQ(tabs.size(), static_cast<size_t>(row.ChildCount()));
  ASSERT_GT(tabs.size(), static_cast<size_t>(UIPullCardPanelView::kPullTab));
  for (int32_t i = 0; i < row.ChildCount(); ++i) {
    EXPECT_EQ(tabs.TabNode(i), row.Child(i));
    EXPECT_EQ(ClickListeners(row.Child(i)), 1u) << i;
  }

  auto& redDots = game::RedDotManager::Instance();
  const auto expectDot = [&](bool shown) {
    for (int32_t i = 0; i < row.ChildCount(); ++i) {
      EXPECT_EQ(tabs.RedDot(i)->IsActiveSelf(), shown && i == UIPullCardPanelView::kPullTab) << i;
    }
    EXPECT_FALSE(tabs.RedDot(UIPullCardPanelView::kPullTab)->Find("ReddotNum")->IsActiveSelf());
  };
  expectDot(false);
  // The tab's path adds up the target's dot and the ticket's.
  const std::pair<int32_t, int32_t> steps[] = {{1, 0}, {0, 0}, {0, 3}, {1, 1}, {0, 0}};
  for (const auto& [target, ticket] : steps) {
    redDots.ChangeValue(PullCardManager::kTargetRedDot, target);
    redDots.ChangeValue(PullCardManager::kTicketRedDot, ticket);
    redDots.Update();
    expectDot(target + ticket > 0);
    EXPECT_EQ(screen.GetObject("TargetRewardRedDot")->IsActiveSelf(), target > 0);
  }

  // A tap on a tab leads nowhere, and leaves the screen's own tab chosen.
  for (const Node* tab : row.Children()) Click(tab);
  Settle();
  EXPECT_TRUE(screen.IsShow());
  for (int32_t i = 0; i < row.ChildCount(); ++i) {
    EXPECT_EQ(row.Child(i)->Find("Checkmark")->IsActiveSelf(), i == UIPullCardPanelView::kPullTab) << i;
  }

  // Once the screen is gone its tabs have let go of their buttons, and the dot no longer follows the path. The nodes
  // can still be read until the frame ends.
  Node* dot = tabs.RedDot(UIPullCardPanelView::kPullTab);
  const std::vector<Node*> tabNodes = row.Children();
  UIMgr::Instance().DisposePanel<UIPullCardPanel>();
  for (const Node* tab : tabNodes) EXPECT_EQ(ClickListeners(tab), 0u);
  redDots.ChangeValue(PullCardManager::kTicketRedDot, 1);
  redDots.Update();
  EXPECT_FALSE(dot->IsActiveSelf());
}

// A share as the help gives it: to a tenth of a percent, without ".0".
std::string Percent(int32_t weight, int32_t total) {
  std::string text = fmt::format("{:.1f}", 100.0 * weight / total);
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  return text + "%";
}

// For each kind of pull, the chance of each quality of hero, and of each hero.
std::set<std::string> DrawnOdds() {
  const config::Tables& tables = config::ConfigureManager::CfgTable();
  std::set<std::string> odds;
  for (const auto& pull : tables.TbPullCardBase().DataList()) {
    const auto& draw = tables.TbPullCardDropGroup().Get(pull.DropId);
    // The help speaks of one hero a pull.
    EXPECT_EQ(draw.DropNumMust.size(), 1u) << pull.Id;
    EXPECT_EQ(draw.DropNumMust.empty() ? 0 : draw.DropNumMust[0].Time, 1) << pull.Id;
    EXPECT_TRUE(draw.DropItemRandom.empty()) << pull.Id;
    std::map<int32_t, int32_t> byQuality;
    int32_t total = 0;
    for (const auto& entry : draw.DropItemMust) {
      byQuality[tables.TbItemBase().Get(entry.ItemId).Quality] += entry.Weight;
      total += entry.Weight;
    }
    for (const auto& entry : draw.DropItemMust) {
      if (entry.Weight > 0) odds.insert(Percent(entry.Weight, total));
    }
    for (const auto& [quality, weight] : byQuality) {
      if (weight > 0) odds.insert(Percent(weight, total));
    }
  }
  return odds;
}

std::set<std::string> StatedOdds(const std::string& text) {
  static const std::regex kPercent(R"(\d+(\.\d+)?%)");
  std::set<std::string> odds;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kPercent); it != std::sregex_iterator(); ++it) {
    odds.insert(it->str());
  }
  return odds;
}

TEST_F(PullScreenTest, TheHelpStatesTheOddsOfThePullTablesInEveryLanguageAndNoOthers) {
  using framework::ELanguageType;
  const std::set<std::string> drawn = DrawnOdds();
  ASSERT_FALSE(drawn.empty());
  for (const ELanguageType language : {ELanguageType::english, ELanguageType::zh_cn, ELanguageType::zh_tra}) {
    const std::string text = framework::LocalizationManager::Instance().GetValue(language, "ui_pullcard_prize_des");
    EXPECT_EQ(StatedOdds(text), drawn) << static_cast<int>(language) << ": " << text;
  }
}

}  // namespace
}  // namespace emberwick::card_pulls
