// Finds what is on screen by the short paths of docs/journeys.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace emberwick::drive {

// Every active node that the path means, the nearest first.
std::vector<engine::Node*> FindWidgets(std::string_view path);
engine::Node* FindWidget(std::string_view path);

// What the player reads on the node: its own text, or the first beneath it.
std::optional<std::string> TextOf(const engine::Node& node);

Vec2 ScreenCenterOf(const engine::Node& node);
bool Reaches(Vec2 screenPoint, engine::Node& widget);
// A screen point at which the pointer would reach the widget; nothing when it is covered or off the screen.
std::optional<Vec2> ReachablePoint(engine::Node& widget);
// For a failure's message: why the pointer cannot reach the path's widget.
std::string WhyUnreachable(std::string_view path);

// The text on the screen that is drawn smallest, in design units, and its size; nothing when none is shown. Texts on
// their way in or out, grown or shrunk by a tween, count at the size they have.
struct SmallText {
  const engine::Node* node;
  float size;
};
std::optional<SmallText> SmallestText();

// Whether the node is drawn grey, by itself or by what lies above it: a control that cannot act, or one dimmed.
bool IsDrawnGrey(const engine::Node& node);
// The controls that a tap would reach at a point where a toast that can be seen lies over them, the paths in order.
// Controls that only stop taps, tagged "blocker" as dimmers and the guide's blockers are, and those as wide or as high
// as the screen, do not count.
std::vector<std::string> ControlsUnderToasts();

std::vector<std::string> OpenPanels();
// The active tree beneath the node, with its texts.
std::string DescribeTree(const engine::Node& node);

}  // namespace emberwick::drive
