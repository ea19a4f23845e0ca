/*
 * Checks a tree of counters addressed by paths such as "A|B|C", where a parent's value is the sum
 * of its children. A leaf's listener hears a change at once, while parents catch up by one level
 * per Update, so the tests count their frames. The tree is a singleton that the fixture reaches by
 * reference.
 */
#include "game/red_dots/red_dot_manager.h"
#include "support/framework_test.h"

namespace emberwick::game {
namespace {

using testing::ElementsAre;
using testing::Pair;

class RedDotTest : public FrameworkTest, public Object {
 protected:
  void Listen(std::string_view path) {
    dots.AddListener(path, {this, [this](const std::string& name, int value) { heard.emplace_back(name, value); }});
  }

  RedDotManager& dots = RedDotManager::Instance();
  std::vector<std::pair<std::string, int>> heard;
};

TEST_F(RedDotTest, AChangeClimbsOneLevelAFrame) {
  Listen("A");
  Listen("A|B|C");
  dots.ChangeValue("A|B|C", 2);
  dots.ChangeValue("A|B|C", 2);
  dots.ChangeValue("A|B|D", 1);
  // A has children, so the 50 set on it directly does not show: its value comes from C and D, 2 +
  // 1 = 3.
  dots.ChangeValue("A", 50);
  EXPECT_THAT(heard, ElementsAre(Pair("A|B|C", 2)));
  dots.Update();
  EXPECT_THAT((std::array{dots.GetValue("A|B"), dots.GetValue("A")}), ElementsAre(3, 0));
  dots.Update();
  EXPECT_THAT(heard.back(), Pair("A", 3));

  dots.ResetAllTreeNode();
  dots.Update();
  dots.Update();
  EXPECT_THAT(heard.back(), Pair("A", 0));
}

TEST_F(RedDotTest, ABranchCanBeRemovedWhileDirtyAndFromItsOwnListener) {
  dots.ChangeValue("P|Q|R", 3);
  dots.Update();
  dots.Update();
  EXPECT_FALSE(dots.RemoveTreeNode("P|Q")) << "it was never asked for";
  // Asking for the node by its path is what makes the branch removable; creating it through a
  // child's path was not enough.
  dots.GetTreeNode("P|Q");
  dots.AddListener("P|Q|R", {this, [this](const std::string&, int) { EXPECT_TRUE(dots.RemoveTreeNode("P|Q")); }});
  dots.ChangeValue("P|Q|R", 4);
  // Runs before Update, so that the frame step has to cope with a dirty branch that is already
  // gone.
  FreeRetired();
  dots.Update();
  EXPECT_EQ(dots.GetValue("P"), 0);
  EXPECT_EQ(dots.GetValue("P|Q|R"), 0);
}

TEST_F(RedDotTest, BadPathsAreRefused) {
  for (const char* path : {"|A", "A||B", "A|", "|"}) EXPECT_THROW(dots.GetValue(path), std::invalid_argument) << path;
  EXPECT_EQ(dots.GetValue(""), 0);
  EXPECT_THAT(TakeErrors(), ElementsAre("路径不合法，不能为空"));
}

}  // namespace
}  // namespace emberwick::game
