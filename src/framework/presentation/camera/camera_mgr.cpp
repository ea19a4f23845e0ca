/*
 * Looks up the cameras by path, stacks the UI ones on the scene camera, and eases the follow
 * camera's distance. InitCamera has to run before the scene camera's setters, which need the
 * camera it finds. SetDistance only records a goal, and Update then moves the camera part of the
 * way.
 */
#include "framework/presentation/camera/camera_mgr.h"

#include <stdexcept>

#include "engine/base/clock.h"
#include "engine/scene/world.h"

namespace emberwick::framework {
namespace {

using engine::Camera;

Camera* RequireCamera(const std::string& path) {
  const engine::Node* node = engine::World::Current().Find(path);
  Camera* camera = node ? node->GetComponent<Camera>() : nullptr;
  if (!camera) throw std::runtime_error("the scene has no camera " + path);
  return camera;
}

}  // namespace

void CameraMgr::InitCamera() {
  m_sceneCamera = RequireCamera("SceneCamera");
  m_uiCameras = {RequireCamera("UIRoot/UICamera"), RequireCamera("UIRoot/UICamera2"),
                 RequireCamera("UIRoot/UICamera3")};
  m_sceneCamera->GetNode()->MakePersistent();
  m_sceneCamera->Stack().assign(m_uiCameras.begin(), m_uiCameras.end());
}

void CameraMgr::SetVirtualCamera(engine::VirtualCamera* virtualCamera) {
  m_virtualCamera = virtualCamera;
  // Null without a virtual camera, and Update then only runs down the time.
  m_framingComponent = virtualCamera ? virtualCamera->GetNode()->GetComponent<engine::CameraFraming>() : nullptr;
}

void CameraMgr::SetDistance(float toDistance, float time) {
  m_time = time;
  m_toDistance = toDistance;
  m_curTime = 0;
  m_isSetDistance = true;
}

void CameraMgr::Update() {
  if (!m_isSetDistance) return;
  const float deltaTime = Clock::Main().DeltaTime();
  m_curTime += deltaTime;
  m_isSetDistance = m_curTime < m_time;
  if (!m_framingComponent) return;
  // A share of the gap still left: with a time of 1 and frames of 0.25, going from 10 to 20 gives
  // 12.5, 14.375, 15.78 and 16.84, then stops. A time of 0 goes all the way in one update.
  const float share = m_time > 0 ? deltaTime / m_time : 1;
  m_framingComponent->SetCameraDistance(Lerp(m_framingComponent->CameraDistance(), m_toDistance, share));
}

void CameraMgr::SetCameraActive(bool active) { m_sceneCamera->GetNode()->SetActive(active); }

void CameraMgr::SetSceneCameraPosition(Vec3 pos) { m_sceneCamera->GetNode()->SetPosition(pos); }

void CameraMgr::SetSceneCameraRotation(Vec3 eulerRotation) { m_sceneCamera->GetNode()->SetEulerAngles(eulerRotation); }

}  // namespace emberwick::framework
