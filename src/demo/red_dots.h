// Buttons with red dots on a canvas of their own: each of five buttons flips a flag of its own when tapped. Nothing
// reads the flags, and the dots are not part of the game's red-dot tree.
#pragma once

#include <array>
#include <string_view>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace emberwick::engine {
class Button;
}  // namespace emberwick::engine

namespace emberwick::framework {
class UIMetaTable;
}  // namespace emberwick::framework

namespace emberwick::demo {

// A button with the dot of its child "RetDot_1" and that dot's count, "RetDot_1/Num".
struct ButtonView {
  Handle<engine::Button> button;
  Handle<engine::Node> dot;
  Handle<engine::Node> count;
};

class RedDotTest final : public engine::Component {
 public:
  static constexpr std::array<std::string_view, 7> kKeys = {"MainBtn", "TaskBtn", "Task1", "Task2",
                                                            "Task3",   "Friend",  "Active"};

  Handle<framework::UIMetaTable> me;
  bool isTask1 = false, isTask2 = false, isTask3 = false, bActive = false, bFriend = false;
  const ButtonView* View(std::string_view key) const;

 protected:
  void OnStarted() override;

 private:
  void Bind(std::string_view key, bool& flag);

  std::array<ButtonView, kKeys.size()> m_views;
};

}  // namespace emberwick::demo
