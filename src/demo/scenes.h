// The scenes of the demos, and what they share.
#pragma once

#include <string_view>

namespace emberwick::engine {
class Node;
class World;
}  // namespace emberwick::engine

namespace emberwick::demo {

// A lit square of solid ground, `size` across, on the default layer, under a camera that looks at its middle from
// the south, from farther off for a larger square; the new scene's name is "Demo" plus the name given.
engine::Node& OpenStage(engine::World& world, std::string_view name, float size);
// An instance of the template that the text spells, under `parent`.
engine::Node& Add(engine::Node& parent, std::string_view templateText);

void OpenArc(engine::World& world);
void OpenBattleTest(engine::World& world);
void OpenDissolve(engine::World& world);
void OpenMovers(engine::World& world);
void OpenNavigation(engine::World& world);
void OpenPublisherSdk(engine::World& world);
void OpenRedDots(engine::World& world);
void OpenThirdPerson(engine::World& world);

}  // namespace emberwick::demo
