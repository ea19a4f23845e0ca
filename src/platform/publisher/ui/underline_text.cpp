#include "platform/publisher/ui/underline_text.h"

#include <cmath>
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "framework/presentation/ui/ui_view_base.h"

namespace emberwick::platform::publisher {
namespace {

// The pens of the characters alone, without the one at the end of the text.
std::vector<Vec2> CharacterPens(const engine::TextLayout& layout) {
  if (layout.pens.empty()) return {};
  return {layout.pens.begin(), layout.pens.end() - 1};
}

}  // namespace

float MeasureUnderline(const std::vector<Vec2>& pens, size_t start) {
  if (start + 1 >= pens.size()) return 0;
  for (size_t i = start; i + 1 < pens.size(); ++i) {
    if (pens[i].x > pens[i + 1].x) return pens[i].x - pens[start].x;
  }
  return pens.back().x - pens[start].x;
}

float UnderlineHeight(float fontSize) {
  const float tenth = std::floor(fontSize / 10);
  return tenth > 0 ? tenth : 1;
}

Vec2 UnderlinePivot(const engine::Alignment& alignment) {
  const auto isStop = [](float at) { return at == 0 || at == 0.5f || at == 1; };
  return isStop(alignment.point.x) && isStop(alignment.point.y) ? alignment.point : Vec2(0);
}

std::vector<UnderlineProperty> UnderlinesOf(const engine::TextLayout& layout, float fontSize, Color color, Vec2 pivot) {
  const std::vector<Vec2> pens = CharacterPens(layout);
  std::vector<UnderlineProperty> lines;
  const float height = UnderlineHeight(fontSize);
  for (size_t i = 0; i < pens.size(); ++i) {
    if (i > 0 && pens[i - 1].x <= pens[i].x) continue;  // Not the first character of a line.
    // The pens stand on the baseline; the line hangs just beneath it.
    lines.push_back({color, {pens[i].x, pens[i].y - height, 0}, MeasureUnderline(pens, i), height, pivot});
  }
  return lines;
}

void UIUnderlineText::OnStarted() {
  _text = GetNode()->GetComponent<engine::Text>();
  if (auto* button = GetNode()->GetComponentInParent<engine::Button>()) {
    button->OnClick().Add({this, [this] { _clickEvent.Emit(); }});
  }
}

void UIUnderlineText::OnFrame() {
  if (!_text) return;
  const int count = static_cast<int>(CharacterPens(_text->CurrentLayout()).size());
  if (_isInitUnderline ? count == _curCharacterCount : count == 0) return;
  _curCharacterCount = count;
  Build();
}

void UIUnderlineText::Build() {
  GetNode()->DestroyChildren();
  _lines.clear();
  _isInitUnderline = true;
  const std::vector<UnderlineProperty> properties =
      UnderlinesOf(_text->CurrentLayout(), _text->FontSize(), _text->GetColor(), UnderlinePivot(_text->GetAlignment()));
  for (size_t i = 0; i < properties.size(); ++i) {
    const UnderlineProperty& property = properties[i];
    const float width = std::trunc(property._width);
    const float height = std::trunc(property._height);
    // A line of no width has nothing to draw.
    if (width < 1 || height < 1) continue;
    engine::Node* node = engine::Node::Create("underline" + std::to_string(i), GetNode());
    auto* rect = node->GetOrAddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    // The pivot is the point placed, so each line sits under its text whatever the alignment.
    rect->SetPivot(property._privot);
    rect->SetAnchoredPosition(
        {property._position.x + width * property._privot.x, property._position.y + height * property._privot.y});
    rect->SetSize({width, height});
    auto* image = node->AddComponent<engine::Image>();
    image->SetSprite(framework::UIViewBase::LoadSprite("kit", "white"));
    image->SetColor(property._color);
    _lines.emplace_back(image);
  }
}

}  // namespace emberwick::platform::publisher
