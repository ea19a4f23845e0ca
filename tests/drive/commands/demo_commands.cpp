// What the demo scenes show: where things stand, the throw's landing, the dissolve, and a pointer aimed at the ground.
#include <fmt/format.h>

#include <limits>

#include "battle/level/chests/scene_chest_box.h"
#include "demo/arc.h"
#include "demo/dissolve.h"
#include "demo/red_dots.h"
#include "drive/commands/vocabulary.h"
#include "drive/game_run.h"
#include "engine/render/camera.h"
#include "engine/render/display/input.h"
#include "engine/scene/world.h"

namespace emberwick::drive {
namespace {

engine::Node& Located(const std::string& path) {
  engine::Node* node = engine::World::Current().Find(path);
  if (!node) throw Failure("nothing stands at " + path);
  return *node;
}

template <class T>
T& Only() {
  const auto found = engine::World::Current().FindAll<T>();
  if (found.empty()) throw Failure("the scene holds no such component");
  return *found.front();
}

// In fixed notation, since a journey reads a text's first number.
template <class Read>
void AddLength(Vocabulary& words, const std::string& name, Read read) {
  words.probes[name] = [read](Journey& journey, const std::string& argument) {
    return fmt::format("{:.4f}", read(journey, argument));
  };
}

}  // namespace

void AddDemoCommands(Vocabulary& words) {
  using Text = const std::string&;
  words.probes["position"] = [](Journey&, Text path) {
    const Vec3 place = Located(path).Position();
    return fmt::format("{:.3f},{:.3f},{:.3f}", place.x, place.y, place.z);
  };
  AddLength(words, "x", [](Journey&, Text path) { return Located(path).Position().x; });
  AddLength(words, "y", [](Journey&, Text path) { return Located(path).Position().y; });
  AddLength(words, "z", [](Journey&, Text path) { return Located(path).Position().z; });
  // "@distance:A,B": how far apart two nodes stand.
  AddLength(words, "distance", [](Journey&, Text paths) {
    const size_t comma = paths.find(',');
    if (comma == paths.npos) throw Failure("expected @distance:PATH,PATH");
    return Distance(Located(paths.substr(0, comma)).Position(), Located(paths.substr(comma + 1)).Position());
  });
  // How far the thrown ball lies from the point that the pointer chose; and 1 while it flies.
  AddLength(words, "arc-miss", [](Journey&, Text) {
    const demo::ChestRoot& thrower = Only<demo::ChestRoot>();
    if (!thrower.HasTarget()) throw Failure("the pointer has chosen no point yet");
    return Distance(thrower.GetNode()->Position(), thrower.Target());
  });
  words.probes["flags"] = [](Journey&, Text) {
    const demo::RedDotTest& test = Only<demo::RedDotTest>();
    return fmt::format("task1={:d} task2={:d} task3={:d} active={:d} friend={:d}", test.isTask1, test.isTask2,
                       test.isTask3, test.bActive, test.bFriend);
  };
  // The chests of the scene and the corners of the ground they stand on: "COUNT MINX,MINZ MAXX,MAXZ".
  words.probes["chest-field"] = [](Journey&, Text) {
    Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    const auto chests = engine::World::Current().FindAll<battle::SceneChestBox>();
    for (const battle::SceneChestBox* chest : chests) {
      low = glm::min(low, chest->GetPos());
      high = glm::max(high, chest->GetPos());
    }
    return fmt::format("{} {:.0f},{:.0f} {:.0f},{:.0f}", chests.size(), low.x, low.z, high.x, high.z);
  };
  words.AddNumber("flying", [](Journey&, Text) { return Only<demo::ChestRoot>().IsFlying() ? 1 : 0; });
  AddLength(words, "dissolve", [](Journey&, Text) { return Only<demo::DissolveScript>().Value(); });

  // "point-at X,Y,Z": the pointer over that point of the world, seen by the main camera.
  words.commands["point-at"] = [](Journey& journey, const Outline& line) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) throw Failure("there is no main camera");
    const Vec3 screen = camera->WorldToScreenPoint(line.WordAs<Vec3>(1));
    engine::Input::Instance().Push({.type = engine::InputEvent::Type::PointerMove, .position = {screen.x, screen.y}});
    journey.Run().Step(2);
  };
}

}  // namespace emberwick::drive
