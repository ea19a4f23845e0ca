/*
 * Builds tweens for interface properties in two forms: functions that code calls on a given
 * object, and components that hold their own start and end values. The functions bind a getter and
 * setter pair, while the components share PropertyTween, which looks up its target on the node at
 * each step. Typing has no property of its own to read, so both forms drive it as a progress from
 * 0 to 1 through ShowTyped.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/tween/tween_animation.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/image.h"

namespace emberwick::engine {
namespace {

template <class Target, class T>
Tween TweenProperty(Target& target, T (Target::*get)() const, void (Target::*set)(T), T end, float seconds) {
  return TweenValue(target, std::bind_front(get, &target), std::bind_front(set, &target), end, seconds);
}

// Rounds down, so ten characters at 0.35 show three. At the end the limit is lifted altogether
// instead of set to the count, so a longer text set later is not cut short.
void ShowTyped(Text& text, float progress) {
  text.SetVisibleCharacters(progress >= 1 ? INT32_MAX
                                          : FloorToInt(progress * static_cast<float>(text.CharacterCount())));
}

// Takes one property of a component on its node from `from` to `to`.
template <class Target, class T>
class PropertyTween : public TweenAnimation {
 public:
  void Describe(Fields& fields) override {
    TweenAnimation::Describe(fields);
    fields.Add("from", m_from);
    fields.Add("to", m_to);
  }

 protected:
  using Setter = std::function<void(Target&, T)>;

  PropertyTween(Setter set, T from, T to) : m_set(std::move(set)), m_from(from), m_to(to) {}

 private:
  // The step captures `this`, and the component is also the object that the tween is made on.
  Tween Create(float seconds) override {
    return TweenBetween(*this, m_from, m_to, seconds, [this](const T& value) { Show(value); });
  }
  void ShowStart() override { Show(m_from); }
  // The target is looked up afresh each time, so a component that is missing or was removed is
  // passed over.
  void Show(const T& value) {
    if (auto* target = GetNode()->template GetComponent<Target>()) m_set(*target, value);
  }

  Setter m_set;
  T m_from;
  T m_to;
};

struct FadeTween final : PropertyTween<CanvasGroup, float> {
  FadeTween() : PropertyTween(&CanvasGroup::SetAlpha, 0, 1) {}
  // A fade needs a group to act on, so one is added if the node has none. The other tweens here do
  // nothing without their target.
  void OnCreated() override { GetNode()->GetOrAddComponent<CanvasGroup>(); }
};

struct ColorTween final : PropertyTween<Graphic, Color> {
  ColorTween() : PropertyTween(&Graphic::SetColor, {}, {}) {}
};

struct SizeTween final : PropertyTween<RectTransform, Vec2> {
  SizeTween() : PropertyTween(&RectTransform::SetSizeDelta, Vec2(0), Vec2(0)) {}
};

struct FillTween final : PropertyTween<Image, float> {
  FillTween() : PropertyTween(&Image::SetFillAmount, 0, 1) {}
};

struct TypingTween final : PropertyTween<Text, float> {
  TypingTween() : PropertyTween(ShowTyped, 0, 1) {}
};

}  // namespace

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 end, float seconds) {
  return TweenProperty(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, seconds);
}

Tween TweenSizeDelta(RectTransform& rect, Vec2 end, float seconds) {
  return TweenProperty(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, end, seconds);
}

Tween TweenColor(Graphic& graphic, Color end, float seconds) {
  return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, end, seconds);
}

Tween TweenAlpha(Graphic& graphic, float end, float seconds) {
  return TweenProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, end, seconds);
}

Tween TweenAlpha(CanvasGroup& group, float end, float seconds) {
  return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, end, seconds);
}

Tween TweenFillAmount(Image& image, float end, float seconds) {
  return TweenProperty(image, &Image::FillAmount, &Image::SetFillAmount, end, seconds);
}

Tween TweenTyping(Text& text, float seconds) {
  // Hides the text at once; otherwise it would stand there in full until the tween's first step.
  ShowTyped(text, 0);
  return TweenBetween(text, 0.f, 1.f, seconds, [&text](float progress) { ShowTyped(text, progress); })
      .SetEase(Ease::Linear);
}

void RegisterUITweens(ComponentRegistry& registry) {
  registry.Add<FadeTween, ColorTween, SizeTween, FillTween, TypingTween>();
}

}  // namespace emberwick::engine
