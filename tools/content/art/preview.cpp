/*
 * Stages each requested shot in a world made for the call, runs it to the wanted moment, captures
 * the window and pastes the captures into one picture. A shot becomes a waveform, a canvas or a
 * scene before a perspective camera, depending on what its address holds and on the template's
 * root. The shots share the world, window and screen size, so nodes are cleared and the size is
 * set again for each staged one. Time moves by explicit steps, so a capture does not depend on how
 * long drawing takes.
 */
#include "content/art/preview.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/registries.h"
#include "content/art/atlas_sheet.h"
#include "content/sound/waveform.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/clock.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/display/screen.h"
#include "engine/render/display/window.h"
#include "engine/render/follow_camera.h"
#include "engine/render/sprites/sprite_atlas.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_element.h"
#include "framework/core/text/localization_manager.h"

namespace emberwick::content {
namespace {

using engine::Bitmap;
using engine::Node;

constexpr int kSheetWidth = 1800;
constexpr int kLargestSide = 4096;
constexpr float kPopUpSeconds = 1;
const Vec2 kPhone{540, 960};
constexpr Color kBackdrop = Color::Rgb(0x3F4A6B);

struct Shot {
  std::string address;
  std::string state;
  std::optional<float> time;
  std::optional<float> turn;
};

struct Framing {
  Vec2 size;
  Vec3 lookAt;
  // The camera's own yaw, unlike the turn of a Shot, which is subtracted from 180.
  float turn;
  float pitch;
  float distance;
  float fieldOfView;
};

// An empty list becomes one unset entry, so that the loops in ListShots still run once.
std::vector<std::optional<float>> OrUnset(const std::vector<float>& values) {
  if (values.empty()) return {std::nullopt};
  return {values.begin(), values.end()};
}

std::vector<Shot> ListShots(const PreviewOptions& options) {
  std::vector<Shot> shots;
  for (const std::string& subject : options.subjects) {
    std::vector<std::string> whatAndWhen = Split(subject, '@');
    whatAndWhen.resize(2);
    std::vector<std::string> addressAndState = Split(whatAndWhen[0], ':');
    addressAndState.resize(2);
    for (const std::optional<float> time : OrUnset(ParseValue<std::vector<float>>(whatAndWhen[1]))) {
      for (const std::optional<float> turn : OrUnset(options.turns)) {
        shots.push_back({addressAndState[0], addressAndState[1], time, turn});
      }
    }
  }
  return shots;
}

// Looks at the root alone: a canvas deeper inside a model does not make it an interface.
bool IsInterface(const Node& root) {
  return root.GetComponent<engine::RectTransform>() || root.GetComponent<engine::Canvas>() ||
         root.GetComponent<engine::CanvasElement>();
}

// A subject that carries its own framed camera keeps that camera's angles, distance and field of
// view, aimed at the origin. Otherwise the view is fitted to its meshes.
Framing FramingFor(const Node& subject) {
  if (const auto* rig = subject.GetComponentInChildren<engine::VirtualCamera>()) {
    const Node& node = *rig->GetNode();
    if (const auto* framing = node.GetComponent<engine::CameraFraming>()) {
      return {kPhone, kZero, node.EulerAngles().y, node.EulerAngles().x, framing->CameraDistance(), rig->FieldOfView()};
    }
  }
  engine::Bounds bounds;
  for (const auto* renderer : subject.GetComponentsInChildren<engine::MeshRenderer>()) {
    if (!renderer->GetMesh()) continue;
    for (const engine::MeshVertex& vertex : renderer->GetMesh()->vertices) {
      // Measured in world space, so the nodes' scale and position count, but the pose of a clip
      // does not.
      bounds.Include(renderer->GetNode()->TransformPoint(vertex.position));
    }
  }
  // Without any mesh vertices, as in an effect of particles alone, there is nothing to fit, so the
  // view is fixed.
  if (bounds.IsEmpty()) return {{360, 440}, {0, 0.8f, 0}, 0, 50, 10, 30};
  // The distance grows with the model, so small and large ones fill a similar share of the cell: a
  // radius of 2 is seen from 9.2.
  return {{360, 440}, bounds.Centre(), 205, 16, bounds.Radius() * 4.6f, 30};
}

Vec2 ParseSize(std::string text) {
  std::ranges::replace(text, 'x', ',');
  // "540x960" is read as "540,960". Each side is clamped by itself, so "5000x0" becomes 4096 by 1.
  return glm::clamp(ParseValue<Vec2>(text), Vec2(1), Vec2(kLargestSide));
}

void SetScreenSize(const PreviewOptions& options, Vec2 fallback) {
  const Vec2 size = options.size.empty() ? fallback : ParseSize(options.size);
  engine::Screen::SetSize(ToInt(size.x), ToInt(size.y));
}

Node& StageOnCanvas(const engine::Template& subject, const PreviewOptions& options) {
  SetScreenSize(options, kPhone);
  auto* camera = Node::Create("PreviewCamera")->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(960);  // As in the game, where a world unit is a canvas unit.
  camera->SetBackground(kBackdrop);
  Node* canvas = Node::Create("PreviewCanvas");
  canvas->AddComponent<engine::Canvas>()->SetUICamera(camera);
  return *subject.Instantiate(canvas);
}

Node& StageInWorld(const engine::Template& source, const Shot& shot, const PreviewOptions& options) {
  Node& subject = *source.Instantiate();
  const Framing framing = FramingFor(subject);
  SetScreenSize(options, framing.size);
  // FramingFor has already read the rig; switched off, it leaves the view to the camera made
  // below.
  if (auto* rig = subject.GetComponentInChildren<engine::VirtualCamera>()) rig->SetEnabled(false);

  Node* node = Node::Create("PreviewCamera");
  // Turn 0 gives a yaw of 180 and turn 90 a yaw of 90; the default yaw of 205 equals a turn of
  // -25. The angles must be set before the position, which is found by backing away along Forward.
  node->SetEulerAngles({options.pitch.value_or(framing.pitch), shot.turn ? 180 - *shot.turn : framing.turn, 0});
  const Vec3 lookAt = options.lookAt.empty() ? framing.lookAt : ParseValue<Vec3>(options.lookAt);
  node->SetPosition(lookAt - node->Forward() * options.distance.value_or(framing.distance));
  auto* camera = node->AddComponent<engine::Camera>();
  camera->SetFieldOfView(framing.fieldOfView);
  camera->SetBackground(kBackdrop);
  return subject;
}

void RunUntil(engine::World& world, Node& subject, const Shot& shot) {
  if (shot.state.empty()) {
    const bool isEffect = subject.GetComponentInChildren<engine::ParticleSystem>() != nullptr;
    world.StepFrames();
    // The time is in seconds here. An interface gets a full second even if it holds particles; a
    // plain model is captured without further time.
    return world.StepSeconds(shot.time.value_or(IsInterface(subject) ? kPopUpSeconds : isEffect ? 0.15f : 0));
  }
  auto* animator = subject.GetComponentInChildren<engine::Animator>();
  // Here the time is a share of the state's clip, so an unset one shows it at 46 percent.
  if (!animator || !animator->Play(shot.state, shot.time.value_or(0.46f))) {
    throw std::runtime_error(fmt::format("{} has no state \"{}\"", shot.address, shot.state));
  }
  // Stopped before the frames are stepped, so they apply the pose without moving past the chosen
  // moment.
  animator->SetSpeed(0);
  world.StepFrames();
}

// Needs at least one cell, because the largest of none is undefined. Every slot has the largest
// width and height, so cells of mixed sizes never overlap.
Bitmap Sheet(const std::vector<Bitmap>& cells, int columns) {
  const int width = std::ranges::max(cells, {}, &Bitmap::width).width;
  const int height = std::ranges::max(cells, {}, &Bitmap::height).height;
  const int count = static_cast<int>(cells.size());
  // Seven cells 540 wide, with columns unset, give 1800 / 540 = 3 columns and (7 + 2) / 3 = 3
  // rows. A cell wider than 1800 would give 0, which the clamp raises to 1.
  columns = std::clamp(columns > 0 ? columns : kSheetWidth / width, 1, count);
  Bitmap sheet(width * columns, height * ((count + columns - 1) / columns));
  for (int i = 0; i < count; ++i) sheet.Paste(cells[i], i % columns * width, i / columns * height);
  return sheet;
}

}  // namespace

Bitmap DrawPreview(const std::filesystem::path& compiledContent, const PreviewOptions& options) {
  Clock::Main().StartStepping(0);
  engine::Window window({.offscreen = true});
  engine::World world;
  app::RegisterGameClasses(world);
  world.Assets().Open(compiledContent);
  auto& texts = framework::LocalizationManager::Instance();
  texts.Load(world.Assets().Require<engine::TextAsset>("LocalizationConfig")->text);
  texts.SetCureentLanguage(framework::LocalizationManager::GetLanguage(options.language));

  std::vector<Bitmap> cells;
  for (const Shot& shot : ListShots(options)) {
    // A template wins over a sound of the same name. A sound needs no staging, so it skips the
    // world altogether.
    if (!world.Assets().Has<engine::Template>(shot.address) && world.Assets().Has<engine::AudioClip>(shot.address)) {
      const auto clip = world.Assets().Require<engine::AudioClip>(shot.address);
      cells.push_back(DrawWaveform(clip->Samples(), engine::AudioClip::kSampleRate));
      fmt::print("{}: {}, {:.2f} seconds\n", cells.size(), shot.address, clip->Length());
      continue;
    }
    // Otherwise the previous shot's subject and camera would still be there in this capture.
    world.DestroyAllNodes();
    const auto source = world.Assets().Has<engine::SpriteAtlas>(shot.address)
                            ? MakeAtlasSheet(shot.address)
                            : world.Assets().Require<engine::Template>(shot.address);
    Node& subject =
        IsInterface(source->Root()) ? StageOnCanvas(*source, options) : StageInWorld(*source, shot, options);
    RunUntil(world, subject, shot);
    cells.push_back(window.Capture());

    size_t triangles = 0;
    for (const auto* renderer : subject.GetComponentsInChildren<engine::MeshRenderer>(false)) {
      if (renderer->IsEnabled() && renderer->GetMesh()) triangles += renderer->GetMesh()->indices.size() / 3;
    }
    // The size is read after the push, so numbers start at 1 and follow the sheet from left to
    // right, then down.
    fmt::print("{}: {} {}, {} triangles, {} draw calls\n", cells.size(), shot.address, shot.state, triangles,
               window.DrawCalls());
  }
  // Nodes go while the singletons they may use still exist. The sheet needs only the captured
  // bitmaps, so it can be put together afterwards.
  world.DestroyAllNodes();
  framework::TearDownSingletons();
  return Sheet(cells, options.columns);
}

}  // namespace emberwick::content
