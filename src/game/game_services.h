// The shared layer's own part in the role hub's steps, its pushes and the bag's page, declared as a feature's are.
#pragma once

namespace emberwick::game {

class FeatureRegistry;

void RegisterServices(FeatureRegistry& registry);

}  // namespace emberwick::game
