/*
 * Gathers what one camera draws in a frame. The View constructor builds the frustum from the
 * camera's matrix, lets each renderer on a layer the camera sees add itself, and sorts the blended
 * renderers and the lamps once all have been added.
 */
#include "engine/render/view.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace emberwick::engine {

float LargestScale(const Mat4& transform) {
  return std::sqrt(std::max({SqrLength(transform[0]), SqrLength(transform[1]), SqrLength(transform[2])}));
}

Frustum::Frustum(const Mat4& toClip) {
  const Mat4 rows = glm::transpose(toClip);
  for (int i = 0; i < 6; ++i) {
    // A point is inside when -w <= x <= w, and likewise for y and z, so w + x and w - x give two
    // planes that are positive inside.
    const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
    // With a normal of length 1 the dot product is a distance, which Touches can compare with a
    // radius.
    m_planes[i] = plane / glm::length(Vec3(plane));
  }
}

bool Frustum::Touches(Vec3 centre, float radius) const {
  return std::ranges::all_of(m_planes, [&](const Vec4& plane) { return glm::dot(plane, Vec4(centre, 1)) >= -radius; });
}

bool Frustum::Touches(const Bounds& box) const {
  return std::ranges::all_of(m_planes, [&](const Vec4& plane) {
    // The corner farthest along the plane's normal: if even that lies behind the plane, the whole
    // box does.
    const Vec3 innermost = glm::mix(box.min, box.max, glm::greaterThan(Vec3(plane), kZero));
    return glm::dot(plane, Vec4(innermost, 1)) >= 0;
  });
}

View::View(const Camera& camera) : camera(camera), worldToClip(camera.WorldToClip()), frustum(worldToClip) {
  lighting.toKey = camera.GetNode()->Rotation() * lighting.toKey;
  // By index, since a renderer that lays itself out here may enable others.
  RenderSystem& system = RenderSystem::Instance();
  const RenderSystem::Walk walk(system);
  for (size_t i = 0; i < system.Renderers().size(); ++i) {
    Renderer* renderer = system.Renderers()[i];
    if (renderer && camera.Sees(renderer->GetNode()->Layer())) renderer->AddTo(*this);
  }
  RenderSystem::Sort(blended, camera);

  // The shader takes only the first few lamps: those nearest the middle of the picture.
  std::ranges::stable_sort(lamps, {}, [&](const PointLight& lamp) {
    return glm::length(glm::cross(lamp.position - camera.GetNode()->Position(), camera.GetNode()->Forward()));
  });
}

}  // namespace emberwick::engine
