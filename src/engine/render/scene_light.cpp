/*
 * Puts its lighting into a view in place of what was there, instead of being drawn, so the last
 * light added wins.
 */
#include "engine/render/scene_light.h"

#include "engine/render/view.h"
#include "engine/scene/fields.h"

namespace emberwick::engine {

void SceneLight::AddTo(View& view) { view.lighting = m_lighting; }

void SceneLight::Describe(Fields& fields) {
  fields.Add("from", m_lighting.toKey);
  fields.Add("key", m_lighting.key);
  fields.Add("sky", m_lighting.sky);
  fields.Add("ground", m_lighting.ground);
  fields.Add("rim", m_lighting.rim);
}

}  // namespace emberwick::engine
