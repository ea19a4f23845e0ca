// Shows a 3D model in a raw image, through a camera of its own, and lets the player turn it by dragging.
//
//   Stage size=600,700 +RawImage +UI3DDisplay displayCamera=Camera
//     Camera +Camera
#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/widgets/image.h"
#include "framework/presentation/models/ui_3d_display_camera.h"

namespace emberwick::framework {

// The model becomes a child of this node, or of `fitScaleRoot`, and stays the caller's to destroy. In the Display
// calls `position` is the camera's place relative to the model, and `rotation` its turn in degrees.
class UI3DDisplay : public engine::PointerHandler {
 public:
  struct Lens {
    bool isOrthographic = false;
    float orthographicSize = 200;
    float fieldOfView = 40;
    float nearClipPlane = 0.3f;
    float farClipPlane = 500;
  };

  void DisplayPerspective(engine::Node* displayObject, Vec3 position, Vec3 rotation, float fieldOfView,
                          float nearClipPlane, float farClipPlane);
  void DisplayPerspectiveSimple(engine::Node* displayObject, Vec3 position, Vec3 rotation);
  void DisplayPerspectiveWithOffset(engine::Node* displayObject, Vec3 offset, Vec3 position, Vec3 rotation);
  void DisplayOrthographic(engine::Node* displayObject, Vec3 position, Vec3 rotation, float orthographicSize,
                           float nearClipPlane, float farClipPlane);
  void DisplayOrthographicSimple(engine::Node* displayObject, Vec3 position, Vec3 rotation);
  // Copies the view of another camera.
  void Display(engine::Node* displayObject, const engine::Camera& lookCamera);
  void SetCamera(engine::Node* displayObject, Vec3 offset, Vec3 lookCameraPos, const Quat& rotation, const Lens& lens);
  // Gives the model's renderers their layers back, and forgets it.
  void ClearDisplay();

  void SetRotation(Vec3 rotation);
  // Undoes the player's drags.
  void ResetRotation();
  void SetScale(Vec3 scale);
  void SetDragSpeed(int speed) { m_dragSpeed = static_cast<float>(speed); }
  engine::Camera* DisplayCamera() const { return m_camera.Get(); }
  engine::Node* FitScaleRoot() const { return m_fitScaleRoot.Get(); }

  bool Takes(engine::Gesture gesture, const engine::PointerEvent&) const override {
    return gesture == engine::Gesture::Drag;
  }
  void OnDrag(const engine::PointerEvent& event) override;
  void Describe(engine::Fields& fields) override;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override { ClearDisplay(); }
  void OnFrame() override { FitOrthographicSize(); }

 private:
  // A layer's name or number in a template.
  struct LayerField {
    int index = engine::kDisplayLayer;
    friend void ReadValue(std::string_view text, LayerField& layer) { layer.index = engine::ParseLayer(text); }
  };

  Quat CombinedRotation() const;
  void TurnModel();
  // Image and camera work, through a texture, or are off and have none.
  void SetShowing(bool showing);
  glm::ivec2 MeasureTexture() const;
  void CancelUIScale();
  void FitOrthographicSize();

  Handle<engine::RawImage> m_displayImage;
  Handle<engine::Camera> m_camera;
  LayerField m_displayLayer;
  float m_dragSpeed = 10;
  Vec3 m_displayRotation{0};
  Vec3 m_displayScale{1};
  Handle<engine::Node> m_fitScaleRoot;
  bool m_autoFixed = false;
  float m_standScale = 0.1503516f;
  float m_scalePow = 2.5f;

  Handle<UI3DDisplayCamera> m_displayCamera;
  Handle<engine::Node> m_displayObject;
  engine::TexturePtr m_renderTexture;
  std::optional<glm::ivec2> m_textureSize;
  float m_axisValue = 0;  // Degrees that the player has dragged it round.
  float m_orthographicSize = 0;
};

}  // namespace emberwick::framework
