/*
 * Renders a model with a camera of its own into a texture that a raw image shows. The Display
 * calls differ only in the lens and placement that they hand to SetCamera, which hangs the model
 * under this node, aims the camera and switches camera and image on through SetShowing. The
 * texture is held only while they are on. The model's turn is worked out afresh from
 * m_displayRotation and the dragged m_axisValue, and the orthographic size from
 * m_orthographicSize, so neither drifts. SetCamera may be called only after OnCreated, which sets
 * up m_displayCamera.
 */
#include "framework/presentation/models/ui_3d_display.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/clock.h"
#include "engine/scene/fields.h"
#include "engine/ui/rect_transform.h"

namespace emberwick::framework {
namespace {

using engine::Node;

constexpr float kOrthographicFieldOfView = 60;
constexpr float kLargestTextureSide = 2048;
// What a larger image is shrunk to fit.
const Vec2 kReferenceSize{1800, 1200};

}  // namespace

void UI3DDisplay::DisplayPerspective(Node* displayObject, Vec3 position, Vec3 rotation, float fieldOfView,
                                     float nearClipPlane, float farClipPlane) {
  SetCamera(displayObject, kZero, position, FromEuler(rotation),
            {.fieldOfView = fieldOfView, .nearClipPlane = nearClipPlane, .farClipPlane = farClipPlane});
}

void UI3DDisplay::DisplayPerspectiveSimple(Node* displayObject, Vec3 position, Vec3 rotation) {
  DisplayPerspectiveWithOffset(displayObject, kZero, position, rotation);
}

void UI3DDisplay::DisplayPerspectiveWithOffset(Node* displayObject, Vec3 offset, Vec3 position, Vec3 rotation) {
  SetCamera(displayObject, offset, position, FromEuler(rotation), {});
}

void UI3DDisplay::DisplayOrthographic(Node* displayObject, Vec3 position, Vec3 rotation, float orthographicSize,
                                      float nearClipPlane, float farClipPlane) {
  SetCamera(displayObject, kZero, position, FromEuler(rotation),
            {true, orthographicSize, kOrthographicFieldOfView, nearClipPlane, farClipPlane});
}

void UI3DDisplay::DisplayOrthographicSimple(Node* displayObject, Vec3 position, Vec3 rotation) {
  SetCamera(displayObject, kZero, position, FromEuler(rotation),
            {.isOrthographic = true, .fieldOfView = kOrthographicFieldOfView, .farClipPlane = 200});
}

void UI3DDisplay::Display(Node* displayObject, const engine::Camera& lookCamera) {
  SetCamera(displayObject, kZero, lookCamera.GetNode()->LocalPosition(), lookCamera.GetNode()->LocalRotation(),
            {lookCamera.Orthographic(), lookCamera.OrthographicSize(), lookCamera.FieldOfView(),
             lookCamera.NearClipPlane(), lookCamera.FarClipPlane()});
}

void UI3DDisplay::SetCamera(Node* displayObject, Vec3 offset, Vec3 lookCameraPos, const Quat& rotation,
                            const Lens& lens) {
  if (!m_camera || !m_displayImage) throw std::logic_error(GetNode()->Path() + " needs a camera and a raw image");
  if (!emberwick::IsAlive(displayObject)) return ClearDisplay();
  m_displayObject = displayObject;
  m_displayCamera->SetDisplayLayer(m_displayLayer.index);
  m_displayCamera->SetDisplayObject(displayObject);

  // Back to 1 so that CancelUIScale measures what the root inherits and not its own last
  // correction.
  if (m_fitScaleRoot) m_fitScaleRoot->SetLocalScale(kOne);
  displayObject->SetParent(m_fitScaleRoot ? m_fitScaleRoot.Get() : GetNode());
  displayObject->SetLocalPosition(offset);
  displayObject->SetLocalRotation(CombinedRotation());
  displayObject->SetLocalScale(m_displayScale);

  m_orthographicSize = lens.orthographicSize;
  m_camera->SetCullingMask(engine::MaskOf(m_displayLayer.index));
  m_camera->SetOrthographic(lens.isOrthographic);
  m_camera->SetOrthographicSize(lens.orthographicSize);
  m_camera->SetFieldOfView(lens.fieldOfView);
  m_camera->SetClipPlanes(lens.nearClipPlane, lens.farClipPlane);
  Node& cameraNode = *m_camera->GetNode();
  cameraNode.SetActive(true);
  cameraNode.SetLayer(engine::kDefaultLayer);
  cameraNode.SetLocalPosition(lookCameraPos + offset);
  cameraNode.SetLocalRotation(rotation);

  SetShowing(true);
  // Before FitOrthographicSize, which multiplies by the scale set here.
  CancelUIScale();
  FitOrthographicSize();
}

// SetShowing is not called here, and the player's turn is kept; the next model starts with it
// unless ResetRotation is called.
void UI3DDisplay::ClearDisplay() {
  if (m_displayCamera) m_displayCamera->SetDisplayObject(nullptr);
  m_displayObject.Reset();
}

void UI3DDisplay::SetRotation(Vec3 rotation) {
  m_displayRotation = rotation;
  TurnModel();
}

void UI3DDisplay::ResetRotation() {
  m_axisValue = 0;
  TurnModel();
}

void UI3DDisplay::SetScale(Vec3 scale) {
  m_displayScale = scale;
  if (m_displayObject) m_displayObject->SetLocalScale(scale);
}

void UI3DDisplay::OnDrag(const engine::PointerEvent& event) {
  if (!m_displayObject || m_dragSpeed <= 0) return;
  // A drag of 20 at speed 10 in a frame of 0.02 seconds turns the model by -4 degrees.
  m_axisValue -= event.delta.x * m_dragSpeed * Clock::Main().DeltaTime();
  TurnModel();
}

void UI3DDisplay::Describe(engine::Fields& fields) {
  fields.Add("displayImage", m_displayImage);
  fields.Add("displayCamera", m_camera);
  fields.Add("displayLayer", m_displayLayer);
  fields.Add("dragSpeed", m_dragSpeed);
  fields.Add("displayRotation", m_displayRotation);
  fields.Add("displayScale", m_displayScale);
  fields.Add("fitScaleRoot", m_fitScaleRoot);
  fields.Add("autoFixed", m_autoFixed);
  fields.Add("standScale", m_standScale);
  fields.Add("scalePow", m_scalePow);
}

void UI3DDisplay::OnCreated() {
  PointerHandler::OnCreated();
  if (!m_displayImage) m_displayImage = GetNode()->GetComponent<engine::RawImage>();
  if (m_camera) m_displayCamera = m_camera->GetNode()->GetOrAddComponent<UI3DDisplayCamera>();
  SetShowing(false);
}

void UI3DDisplay::OnEnabled() {
  PointerHandler::OnEnabled();
  // OnDisabled dropped the texture; this makes another of the remembered size.
  if (m_displayObject) SetShowing(true);
}

void UI3DDisplay::OnDisabled() {
  PointerHandler::OnDisabled();
  SetShowing(false);
}

Quat UI3DDisplay::CombinedRotation() const {
  const Quat display = FromEuler(m_displayRotation);
  // When the display rotation is itself a turn about the up axis the angles add: 30 and a drag of
  // 40 give 70.
  return display * glm::angleAxis(m_axisValue * kDegToRad, display * kUp);
}

void UI3DDisplay::TurnModel() {
  if (m_displayObject) m_displayObject->SetRotation(CombinedRotation());
}

void UI3DDisplay::SetShowing(bool showing) {
  if (!showing) {
    m_renderTexture = nullptr;
  } else if (!m_renderTexture) {
    // Measured at the first showing only; resizing the image later does not change the texture.
    // m_displayImage is set by then, since SetCamera throws without it and OnEnabled needs a model
    // that SetCamera accepted.
    if (!m_textureSize) m_textureSize = MeasureTexture();
    m_renderTexture = engine::Texture::RenderTarget(m_textureSize->x, m_textureSize->y);
  }
  if (m_displayImage) {
    m_displayImage->SetTexture(m_renderTexture);
    m_displayImage->SetEnabled(showing);
  }
  if (m_camera) {
    m_camera->SetTarget(m_renderTexture);
    m_camera->SetEnabled(showing);
  }
}

// A side over 2048 triggers the shrinking, though the target is smaller: 2400 by 1800 is 1.33 and
// 1.5 times the reference, so height decides and the result is 1600 by 1200, while 2000 by 2000
// stays as it is.
glm::ivec2 UI3DDisplay::MeasureTexture() const {
  Vec2 size = glm::floor(m_displayImage->GetNode()->GetOrAddComponent<engine::RectTransform>()->Size());
  if (std::max(size.x, size.y) > kLargestTextureSide) {
    // Multiplied before it is divided, so that sizes in a whole ratio come out whole.
    const int tighter = size.x / kReferenceSize.x >= size.y / kReferenceSize.y ? 0 : 1;
    size = size * kReferenceSize[tighter] / size[tighter];
  }
  return {std::max(FloorToInt(size.x), 1), std::max(FloorToInt(size.y), 1)};
}

void UI3DDisplay::CancelUIScale() {
  if (!m_fitScaleRoot) return;
  // This is the node's own scale times its parents': a node of 2 under 0.5 gives 1, so the root
  // gets 2 / 1 = 2 and ends at a world scale of 2, the node's own.
  const Vec3 inherited = m_fitScaleRoot->WorldScale();
  // A panel that pops in starts from nothing, and no scale cancels that.
  if (inherited.x * inherited.y * inherited.z != 0) m_fitScaleRoot->SetLocalScale(GetNode()->LocalScale() / inherited);
}

void UI3DDisplay::FitOrthographicSize() {
  if (!m_fitScaleRoot || !m_displayObject) return;
  const float size = m_orthographicSize * m_fitScaleRoot->LocalScale().x;
  if (!m_autoFixed) return m_camera->SetOrthographicSize(size);
  const float uiScale = GetNode()->Parent() ? GetNode()->Parent()->WorldScale().x : 1;
  // At half of m_standScale with a power of 2.5 the factor is about 0.18, so a size of 400 becomes
  // about 71 and the model looks larger. At or above m_standScale the camera's size is left alone.
  if (m_camera->Orthographic() && m_standScale > uiScale) {
    m_camera->SetOrthographicSize(size * std::pow(uiScale / m_standScale, m_scalePow));
  }
}

}  // namespace emberwick::framework
