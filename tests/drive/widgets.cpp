/*
 * Looks up nodes of the current world by path and answers what a player could see, read or tap
 * there. A path is resolved step by step: each step searches below the matches of the step before,
 * the first one from the world's roots. Questions of reach go through the UI system's hit test, so
 * they respect whatever lies on top at that moment. Nothing is cached between calls, so each
 * answer holds only until the scene changes.
 */
#include "drive/widgets.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/render/display/screen.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/selectable.h"
#include "framework/presentation/ui/ui_mgr.h"

namespace emberwick::drive {
namespace {

using engine::Node;

bool Matches(const Node& node, std::string_view pattern) {
  // "~Buy" matches a node whose own text contains "Buy", "Tower_*" a name that starts with
  // "Tower_", and anything else the exact name. The tilde is tested first, so a star after it is
  // taken literally.
  if (pattern.starts_with('~')) {
    const auto* text = node.GetComponent<engine::Text>();
    return text && text->GetText().find(pattern.substr(1)) != std::string::npos;
  }
  if (pattern.ends_with('*')) return node.Name().starts_with(pattern.substr(0, pattern.size() - 1));
  return node.Name() == pattern;
}

// Breadth first, and never inside a match.
std::vector<Node*> FindAmong(std::vector<Node*> open, std::string_view pattern) {
  std::vector<Node*> found;
  // Goes by index because the loop appends to the list it walks, which would invalidate iterators.
  for (size_t next = 0; next < open.size(); ++next) {
    Node* node = open[next];
    // Drops the whole branch, since its children are never queued.
    if (!node->IsActiveInHierarchy()) continue;
    if (Matches(*node, pattern)) {
      found.push_back(node);
    } else {
      for (Node* child : node->Children()) open.push_back(child);
    }
  }
  return found;
}

std::vector<Node*> ChildrenOf(const std::vector<Node*>& nodes) {
  std::vector<Node*> children;
  for (const Node* node : nodes) std::ranges::copy(node->Children(), std::back_inserter(children));
  return children;
}

bool IsSeen(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    const auto* group = above->GetComponent<engine::CanvasGroup>();
    // One enabled group at zero hides everything below it, whatever the groups in between say; a
    // disabled group has no say.
    if (group && group->IsEnabled() && group->Alpha() <= 0) return false;
  }
  return true;
}

// A bubble that pops in grows from nothing: until it has grown, its text is not yet drawn at its size.
bool IsGrowing(const Node& node) {
  const auto* pop = node.GetComponent<engine::TweenAnimation>();
  return pop && pop->IsPlaying() && node.LocalScale().y < 1;
}

void FindSmallest(const Node& node, std::optional<SmallText>& smallest) {
  // Returning here skips the children too. The node's own active flag is enough, because the walk
  // comes down from the roots and stops at the first inactive node.
  if (!node.IsActiveSelf() || !IsSeen(node) || IsGrowing(node)) return;
  const auto* text = node.GetComponent<engine::Text>();
  const auto* rect = node.GetComponent<engine::RectTransform>();
  const engine::Canvas* root = engine::Canvas::RootOf(node);
  if (text && text->IsEnabled() && rect && root && !Trim(text->GetText()).empty() && text->GetColor().a > 0 &&
      !rect->ScreenRect().Intersection({Vec2(0), engine::Screen::Size()}).IsEmpty()) {
    // Measured in the root canvas's units: font size 24 on a node of world scale 1, under a root
    // of world scale 2, counts as 12.
    const float size = text->CurrentLayout().fontSize * node.WorldScale().y / root->GetNode()->WorldScale().y;
    if (!smallest || size < smallest->size) smallest = SmallText{&node, size};
  }
  for (const Node* child : node.Children()) FindSmallest(*child, smallest);
}

void Describe(const Node& node, size_t indent, std::string& lines) {
  if (!node.IsActiveSelf()) return;
  const auto* text = node.GetComponent<engine::Text>();
  lines += std::string(indent, ' ') + node.Name() + (text ? " \"" + text->GetText() + '"' : "") + '\n';
  for (const Node* child : node.Children()) Describe(*child, indent + 2, lines);
}

}  // namespace

std::vector<Node*> FindWidgets(std::string_view path) {
  // Empty until the first step has run. A step that finds nothing leaves an empty list instead, so
  // the next step does not start again from the roots.
  std::optional<std::vector<Node*>> found;
  for (std::string step : Split(path, '/')) {
    const size_t colon = step.rfind(':');
    // "Item:2" picks the third match, counted over all parents together. A colon without a number
    // after it stays part of the pattern.
    const auto index = colon == step.npos ? std::nullopt : ParseNumber<size_t>(step.substr(colon + 1));
    if (index) step.resize(colon);
    found = FindAmong(found ? ChildrenOf(*found) : engine::World::Current().Roots(), step);
    if (index) found = *index < found->size() ? std::vector{(*found)[*index]} : std::vector<Node*>{};
  }
  return *found;
}

Node* FindWidget(std::string_view path) {
  const std::vector<Node*> found = FindWidgets(path);
  return found.empty() ? nullptr : found.front();
}

std::optional<std::string> TextOf(const Node& node) {
  // Asked first, so that an input field answers with its own text and not with that of a label
  // below it.
  if (const auto* input = node.GetComponent<engine::InputField>()) return input->GetText();
  if (const auto* text = node.GetComponentInChildren<engine::Text>(false)) return text->GetText();
  return std::nullopt;
}

Vec2 ScreenCenterOf(const Node& node) {
  const auto* rect = node.GetComponentInParent<engine::RectTransform>();
  // The fallback lies off the screen, so Reaches refuses it.
  return rect ? rect->ScreenCenter() : Vec2(-1);
}

bool Reaches(Vec2 point, Node& widget) {
  if (!Rect{Vec2(0), engine::Screen::Size()}.Contains(point)) return false;
  Node* hit = engine::UISystem::Instance().HitTest(point);
  if (!hit) return false;
  // A button's label reaches the button.
  return hit->IsWithin(&widget) || (widget.IsWithin(hit) && hit->GetComponent<engine::PointerHandler>());
}

std::optional<Vec2> ReachablePoint(Node& widget) {
  const auto* rect = widget.GetComponentInParent<engine::RectTransform>();
  if (!rect) return std::nullopt;
  const Rect area = rect->ScreenRect();
  // The middle first; a dimmer is open only near its rim.
  for (const float y : {0.5f, 0.25f, 0.75f, 0.04f, 0.96f}) {
    for (const float x : {0.5f, 0.25f, 0.75f}) {
      const Vec2 point = area.min + area.Size() * Vec2(x, y);
      if (Reaches(point, widget)) return point;
    }
  }
  return std::nullopt;
}

std::string WhyUnreachable(std::string_view path) {
  const Node* widget = FindWidget(path);
  if (!widget) return fmt::format("{} is not shown", path);
  // Judges by the centre alone, while ReachablePoint also tries points nearer the rim.
  const Vec2 center = ScreenCenterOf(*widget);
  if (!Rect{Vec2(0), engine::Screen::Size()}.Contains(center)) return fmt::format("{} is off the screen", path);
  const Node* hit = engine::UISystem::Instance().HitTest(center);
  return hit ? fmt::format("{} is covered by {}", path, hit->Path()) : fmt::format("{} takes no taps", path);
}

std::optional<SmallText> SmallestText() {
  std::optional<SmallText> smallest;
  for (const Node* root : engine::World::Current().Roots()) FindSmallest(*root, smallest);
  return smallest;
}

bool IsDrawnGrey(const Node& node) {
  std::vector<const Node*> line;
  for (const Node* above = &node; above; above = above->Parent()) line.push_back(above);
  engine::DrawStyle style;
  // From the root down to the node, as one style is handed on and each element may change what
  // those above it have set.
  for (auto above = line.rbegin(); above != line.rend(); ++above) {
    const auto* rect = (*above)->GetComponent<engine::RectTransform>();
    if (!rect) continue;
    for (const engine::CanvasElement* element : rect->Elements()) element->Restyle(style);
  }
  return style.grey;
}

std::vector<std::string> ControlsUnderToasts() {
  const Rect screen{Vec2(0), engine::Screen::Size()};
  std::vector<std::string> covered;
  for (const Node* toast : FindWidgets("TipsPanel/Animator")) {
    const auto* group = toast->GetComponent<engine::CanvasGroup>();
    const auto* rect = toast->GetComponent<engine::RectTransform>();
    // A toast that has all but faded out no longer counts.
    if (!rect || !IsSeen(*toast) || (group && group->Alpha() < 0.05f)) continue;
    // A grid of points over the toast, close to its rim.
    const Rect area = rect->ScreenRect().Intersection(screen);
    for (const float y : {0.03f, 0.25f, 0.5f, 0.75f, 0.97f}) {
      // Fifteen columns, from 0.01 to 0.99 of the width.
      for (float x = 0.01f; x < 1; x += 0.07f) {
        const Vec2 point = area.min + area.Size() * Vec2(x, y);
        const Node* hit = engine::UISystem::Instance().HitTest(point);
        const engine::Selectable* control = hit ? hit->GetComponentInParent<engine::Selectable>() : nullptr;
        if (!control || control->GetNode()->Tag() == "blocker") continue;
        const Vec2 taken = control->GetNode()->GetComponent<engine::RectTransform>()->ScreenRect().Size();
        // Controls that span nearly the whole screen are passed over: at 540x960, those at least
        // 529.2 wide or 940.8 high.
        if (taken.x >= 0.98f * screen.Width() || taken.y >= 0.98f * screen.Height()) continue;
        const std::string path = control->GetNode()->Path();
        // Neighbouring points often hit the same control, which is listed once.
        if (std::ranges::find(covered, path) == covered.end()) covered.push_back(path);
      }
    }
  }
  return covered;
}

std::vector<std::string> OpenPanels() {
  // Does without a manager if there is none yet, and then reports no panels.
  const auto* panels = framework::UIMgr::Existing();
  std::vector<std::string> names = panels ? panels->PanelNames() : std::vector<std::string>{};
  // Keeps the manager's order, which matters to the monkey: it compares whole lists and names its
  // shots after the last panel.
  std::erase_if(
      names, [&](const std::string& name) { return !panels->FindPanel(name) || !panels->FindPanel(name)->IsShow(); });
  return names;
}

std::string DescribeTree(const Node& node) {
  std::string lines;
  Describe(node, 0, lines);
  return lines;
}

}  // namespace emberwick::drive
