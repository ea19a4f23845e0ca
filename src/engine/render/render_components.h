// Names the renderer's components for templates.
#pragma once

namespace emberwick::engine {

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace emberwick::engine
