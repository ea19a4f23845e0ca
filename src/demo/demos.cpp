/*
 * Keeps the table of demos and looks one up by name; each row pairs a name and a summary with the
 * function that builds the scene. The table is constant, so the span and the pointers handed out
 * stay valid for the whole run. A row added to the table is at once both listed and found by name.
 */
#include "demo/demos.h"

#include <algorithm>

#include "demo/scenes.h"

namespace emberwick::demo {
namespace {

// One line a demo.
constexpr Demo kDemos[] = {
    {"arc", "throw a ball along an arc to the point under the pointer with Space; a chest bursts into coins", OpenArc},
    {"battle-test", "a team of five against 25 monsters and 25 chests on open ground, steered with the joystick",
     OpenBattleTest},
    {"dissolve", "a figure melts away when Enter is pressed", OpenDissolve},
    {"movers", "walk with W, A, S and D relative to the camera; Space hops", OpenMovers},
    {"navigation", "walk the blue unit with the keys; the red one chases it round the pillar and stops beside it",
     OpenNavigation},
    {"publisher-sdk",
     "the publisher SDK's screens and seven buttons that try it out, against a local server on loopback",
     OpenPublisherSdk},
    {"red-dots", "buttons with red dots; each of five flips a flag of its own", OpenRedDots},
    {"third-person", "walk, run with Left Shift and jump with Space; the mouse turns the view, the wheel zooms",
     OpenThirdPerson},
};

}  // namespace

std::span<const Demo> Demos() { return kDemos; }

const Demo* FindDemo(std::string_view name) {
  const auto found = std::ranges::find(kDemos, name, &Demo::name);
  // A name has to match a row exactly, case included; with no match the search stops at the end of
  // the table and the caller gets null.
  return found == std::end(kDemos) ? nullptr : &*found;
}

}  // namespace emberwick::demo
