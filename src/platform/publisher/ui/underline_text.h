// A line under each line of a label's laid-out text, drawn with the kit's plain picture in the label's colour. Used for
// the links of the privacy consent view.
#pragma once

#include <vector>

#include "engine/base/handle.h"
#include "engine/base/maths.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/image.h"

namespace emberwick::platform::publisher {

// One underline, in the label's rectangle from its bottom left: `_position` is its bottom left corner, and `_privot`
// the point of the line that the label's alignment holds in place.
struct UnderlineProperty {
  Color _color;
  Vec3 _position{0};
  float _width = 0;
  float _height = 0;
  Vec2 _privot{0};
};

// The width of the line that starts at character `start`: up to the last character before the text wraps, or up to
// the last character of the text; 0 when no character follows `start`. `pens` holds one pen per character.
float MeasureUnderline(const std::vector<Vec2>& pens, size_t start);
// A tenth of the font size in whole pixels, at least one.
float UnderlineHeight(float fontSize);
// The pivot of the lines of a label so aligned: its corner, edge middle or centre, and the bottom left for an alignment
// between those.
Vec2 UnderlinePivot(const engine::Alignment& alignment);
// One underline per laid-out line, under the pen of its first character.
std::vector<UnderlineProperty> UnderlinesOf(const engine::TextLayout& layout, float fontSize, Color color,
                                            Vec2 pivot = Vec2(0));

class UIUnderlineText : public engine::Component {
 public:
  // The link's button answers the tap, and its pressed look darkens the lines with the rest of it; each click of it
  // raises ClickEvent too.
  const std::vector<Handle<engine::Image>>& Lines() const { return _lines; }
  Signal<>& ClickEvent() { return _clickEvent; }

 protected:
  void OnStarted() override;
  void OnFrame() override;

 private:
  void Build();

  Handle<engine::Text> _text;
  int _curCharacterCount = 0;
  std::vector<Handle<engine::Image>> _lines;
  Signal<> _clickEvent;
  bool _isInitUnderline = false;
};

}  // namespace emberwick::platform::publisher
