// Tweens of rectangles, colours, fills and typing.
#pragma once

#include "engine/tween/tween.h"

namespace emberwick::engine {

class CanvasGroup;
class ComponentRegistry;
class Graphic;
class Image;
class RectTransform;
class Text;

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 end, float seconds);
Tween TweenSizeDelta(RectTransform& rect, Vec2 end, float seconds);
Tween TweenColor(Graphic& graphic, Color end, float seconds);
Tween TweenAlpha(Graphic& graphic, float end, float seconds);
Tween TweenAlpha(CanvasGroup& group, float end, float seconds);
Tween TweenFillAmount(Image& image, float end, float seconds);
// Shows the text that is set, one character after another. Linear.
Tween TweenTyping(Text& text, float seconds);

// Adds FadeTween, ColorTween, SizeTween, FillTween and TypingTween, which docs/ui.md describes.
void RegisterUITweens(ComponentRegistry& registry);

}  // namespace emberwick::engine
