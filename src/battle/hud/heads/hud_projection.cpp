/*
 * Captures the main camera's matrix and the canvas rectangle it covers, then maps world points
 * with those stored values alone.
 */
#include "battle/hud/heads/hud_projection.h"

#include "engine/render/camera.h"
#include "framework/presentation/ui/ui_root_instance.h"

namespace emberwick::battle {

using framework::UIRootInstance;

std::optional<HudProjection> HudProjection::Take() {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return std::nullopt;
  const engine::RectTransform& canvas = *UIRootInstance::Instance().HudCanvasRect();
  const Rect view{canvas.ScreenToLocal(Vec2(0)), canvas.ScreenToLocal(camera->PixelSize())};

  HudProjection projection;
  projection.m_worldToClip = camera->WorldToClip();
  projection.m_center = view.Center();
  projection.m_halfSize = view.Size() / 2.f;
  return projection;
}

Vec2 HudProjection::WorldPointToUILocalPoint(const Vec3& point) const {
  const Vec4 clip = m_worldToClip * Vec4(point, 1);
  // Dividing by w gives -1 to 1 across the view, so 0.5 lands halfway from centre to edge. A w of
  // zero has no quotient and yields the centre.
  return clip.w == 0 ? m_center : m_center + Vec2(clip) / clip.w * m_halfSize;
}

}  // namespace emberwick::battle
