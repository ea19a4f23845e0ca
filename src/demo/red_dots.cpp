/*
 * Builds a panel of seven buttons from template text and lets taps on five of them flip flags.
 * OpenRedDots writes the text, loads the scene and hands the panel's table to a RedDotTest, whose
 * OnStarted looks up the buttons by key and then binds the flags.
 */
#include "demo/red_dots.h"

#include <fmt/format.h>
#include <algorithm>

#include "demo/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets/button.h"
#include "framework/presentation/ui/ui_meta_table.h"

namespace emberwick::demo {

// The position in kKeys is also the position in m_views. An unknown key gives null; a key whose
// node was not found gives a view that was not filled.
const ButtonView* RedDotTest::View(std::string_view key) const {
  const auto found = std::ranges::find(kKeys, key);
  return found == kKeys.end() ? nullptr : &m_views[found - kKeys.begin()];
}

void RedDotTest::OnStarted() {
  const framework::UIMetaTable* table = me.Get();
  if (!table) return;
  for (size_t i = 0; i < kKeys.size(); ++i) {
    engine::Node* root = table->Find(kKeys[i]);
    if (!root) continue;
    m_views[i] = {root->GetComponent<engine::Button>(), root->Find("RetDot_1"), root->Find("RetDot_1/Num")};
  }
  Bind("Task1", isTask1);
  Bind("Task2", isTask2);
  Bind("Task3", isTask3);
  Bind("Active", bActive);
  Bind("Friend", bFriend);
}

void RedDotTest::Bind(std::string_view key, bool& flag) {
  const ButtonView* view = View(key);
  if (engine::Button* button = view ? view->button.Get() : nullptr) {
    // The handler holds the flag by reference, so the flag must outlive it; those bound here are
    // members of this component.
    button->OnClick().Add({this, [&flag] { flag = !flag; }});
  }
}

void OpenRedDots(engine::World& world) {
  std::string buttons;
  for (size_t i = 0; i < RedDotTest::kKeys.size(); ++i) {
    // Task1, at index 2, gets top 200 + 140 * 2 = 480 and the count 3.
    buttons += fmt::format(
        "        {0} top={1} size=384,110 +Image sprite=kit/button_primary +Button\n"
        "          Label inset=24,9,24,27 +Text text={0} font=40 align=center\n"
        "          RetDot_1 right=-9 top=-9 size=48 +Image sprite=kit/red_dot\n"
        "            Num +Text text={2} font=24 align=center\n",
        RedDotTest::kKeys[i], 200 + 140 * static_cast<int>(i), i + 1);
  }
  engine::Node& root = *world.LoadScene(*engine::Template::FromText(
      "DemoRedDots\n"
      "  UIRoot layer=UI +UIRootInstance\n"
      "    UICamera pos=0,0,-100 +Camera orthographic size=960 layers=UI background=#1B1830\n"
      "    HudCanvas +Canvas camera=UICamera order=-10\n"
      "    HudCacheCanvas +Canvas camera=UICamera order=-20\n"
      "    PanelCanvas +Canvas camera=UICamera order=0\n"
      "      RedDotPanel +UIMetaTable\n" +
      buttons));
  auto* test = root.AddComponent<RedDotTest>();
  // OnStarted binds nothing while `me` is empty, so it has to be set before that runs.
  if (engine::Node* panel = world.Find("RedDotPanel")) test->me = panel->GetComponent<framework::UIMetaTable>();
}

}  // namespace emberwick::demo
