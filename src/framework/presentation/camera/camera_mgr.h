// Holds the scene camera, the three UI cameras stacked on it, and the current scene's follow camera.
#pragma once

#include <array>

#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "framework/core/singleton.h"

namespace emberwick::framework {

class CameraMgr : public Singleton<CameraMgr> {
 public:
  // Finds "SceneCamera" and the cameras under "UIRoot"; throws std::runtime_error when one is missing.
  void InitCamera();
  engine::Camera* SceneCamera() const { return m_sceneCamera.Get(); }
  engine::Camera* UICamera() const { return m_uiCameras[0].Get(); }
  engine::Camera* UICamera2() const { return m_uiCameras[1].Get(); }
  engine::Camera* UICamera3() const { return m_uiCameras[2].Get(); }

  engine::VirtualCamera* GetVirtualCamera() const { return m_virtualCamera.Get(); }
  void SetVirtualCamera(engine::VirtualCamera* virtualCamera);
  // Eases the follow camera towards a distance. It stops after `time`, having closed about two thirds of the gap.
  void SetDistance(float toDistance, float time);
  void Update();

  void SetCameraActive(bool active);
  void SetSceneCameraPosition(Vec3 pos);
  void SetSceneCameraRotation(Vec3 eulerRotation);
  void SetSceneCameraFieldOfView(float fov) { m_sceneCamera->SetFieldOfView(fov); }

 private:
  Handle<engine::Camera> m_sceneCamera;
  std::array<Handle<engine::Camera>, 3> m_uiCameras;
  Handle<engine::VirtualCamera> m_virtualCamera;
  Handle<engine::CameraFraming> m_framingComponent;
  float m_time = 0;
  float m_curTime = 0;
  float m_toDistance = 0;
  bool m_isSetDistance = false;
};

}  // namespace emberwick::framework
