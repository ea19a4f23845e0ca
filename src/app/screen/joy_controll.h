// The floating joystick. It comes to where the finger lands, and raises JoyStickMove with the drag in pixels. Between
// touches only its faint resting picture shows, low on the screen, wherever the last touch left the stick itself.
#pragma once

#include <array>

#include "engine/ui/canvas_element.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace emberwick::app {

class JoyControll : public engine::PointerHandler {
 public:
  // Degrees, from -180 to 180.
  static float PointToAngle(Vec2 from, Vec2 to);
  static float Angle180To360(float angle) { return angle >= 0 && angle <= 180 ? angle : angle + 360; }
  static Vec2 WorldPointToUILocalPoint(Vec3 point);
  void ResetPos();

  void Describe(engine::Fields& fields) override;

 private:
  // Anticlockwise from the top right.
  static constexpr int kQuadrants = 4;
  static constexpr int kNoQuadrant = -1;

  void OnEnabled() override;
  bool Takes(engine::Gesture gesture, const engine::PointerEvent&) const override {
    return gesture != engine::Gesture::Wheel;
  }
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;
  void ShowStick(Vec2 knob, int quadrant);
  // The stick under a finger, or the resting picture.
  void ShowPressed(bool pressed);

  float m_maxRadius = 10;
  Handle<engine::RectTransform> m_root;
  Handle<engine::Node> m_joyCenter;
  Handle<engine::CanvasGroup> m_rootLook;
  Handle<engine::Node> m_rest;
  std::array<Handle<engine::Node>, kQuadrants> m_highlights;
  Vec2 m_startPos{0};
  std::optional<Vec2> m_sourcePos;
};

}  // namespace emberwick::app
