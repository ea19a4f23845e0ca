/*
 * Works out ballistic throws and shows them on a small stage. Each frame ChestRoot casts a ray
 * from the pointer, has LaunchTo find the launch from the launcher to the point hit, and draws the
 * samples of ArcPath. Space copies that launch, and from then on PointOnArc moves the ball along
 * the copy, whatever the pointer does. Chest makes its coins hidden and then sets them out round
 * its top.
 */
#include "demo/arc.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "demo/scenes.h"
#include "engine/base/clock.h"
#include "engine/base/console.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/display/input.h"
#include "engine/render/line_drawer.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace emberwick::demo {
namespace {

// Up to this distance over the ground a throw counts as vertical.
constexpr float kLeastDistance = 0.00001f;

}  // namespace

Launch LaunchTo(Vec2 offset, float gravity) {
  const float distance = std::abs(offset.x), rise = offset.y;
  Launch launch;
  // The top lies above the target, so the roots below are real: 6 along and 8 up give 8 + 0.5 * 10
  // = 13. For 8 down the sum is -3, and the floor of 0.1 keeps the upward speed above 0.
  launch.height = std::max(0.1f, rise + 0.5f * std::sqrt(distance * distance + rise * rise));
  // The upward speed that gravity uses up exactly at the top: a gravity of -10 and a height of 5
  // give 10.
  const float up = std::sqrt(-2 * gravity * launch.height);
  // The later root of (g/2)t² + up·t − rise = 0, when the throw comes down through the point.
  launch.time = (-up - std::sqrt(up * up + 2 * gravity * rise)) / gravity;
  // The ground speed must be distance / time, so the tangent is up * time / distance. atan2 also
  // takes a distance of 0 and gives a right angle.
  launch.angle = std::atan2(up * launch.time, distance);
  // With the sine, so that the arc passes through the point at the end of its flight.
  launch.speed = up / std::sin(launch.angle);
  return launch;
}

Vec3 PointOnArc(const Launch& launch, Vec3 start, Vec3 direction, float gravity, float t) {
  return start + direction * (launch.speed * t * std::cos(launch.angle)) +
         kUp * (launch.speed * t * std::sin(launch.angle) + gravity * t * t / 2);
}

std::vector<Vec3> ArcPath(const Launch& launch, Vec3 start, Vec3 direction, float gravity, float step) {
  // A step of 0 or less would keep the loop below from ending.
  step = std::max(step, 0.01f);
  std::vector<Vec3> points;
  // Times are multiplied out and not summed, so rounding errors do not pile up.
  for (int i = 0; i * step < launch.time; ++i)
    points.push_back(PointOnArc(launch, start, direction, gravity, i * step));
  // The flight is rarely a whole number of steps: 0.12 seconds at 0.05 gives points at 0, 0.05 and
  // 0.1, then this one at 0.12.
  points.push_back(PointOnArc(launch, start, direction, gravity, launch.time));
  return points;
}

void Chest::OnStarted() {
  if (!coinPrefab) return;
  for (int i = 0; i < coinAmount; ++i) {
    engine::Node* coin = coinPrefab->Instantiate(GetNode());
    coin->SetActive(false);
    coinPool.push_back(coin);
  }
  Open();
}

void Chest::Open() {
  const engine::Node& chest = *GetNode();
  for (size_t i = 0; i < coinPool.size(); ++i) {
    engine::Node& coin = *coinPool[i];
    coin.SetActive(true);
    // Fanned out a little round the top, so that each shows.
    const Quat around = FromYaw(360.f * static_cast<float>(i) / static_cast<float>(coinPool.size()));
    // Ten coins stand 36 degrees apart, 0.4 from the middle. An empty pool never gets to the
    // division.
    coin.SetPosition(chest.Position() + chest.Up() + around * kForward * 0.4f);
  }
}

void ChestRoot::OnStarted() {
  // A camera set beforehand is kept.
  if (!viewCamera) viewCamera = engine::Camera::Main();
}

void ChestRoot::OnFrame() {
  const float gravity = engine::kGravity.y;
  if (m_flightTime >= 0) {
    // Cut to the flight's length so that the last step lands exactly on the target; the flight is
    // marked as over only after that position is set.
    m_flightTime = std::min(m_flightTime, m_flying.time);
    GetNode()->SetPosition(PointOnArc(m_flying, m_flyingFrom, m_flyingDirection, gravity, m_flightTime));
    m_flightTime = m_flightTime >= m_flying.time ? -1 : m_flightTime + Speed * Clock::Main().DeltaTime();
  }

  engine::Camera* camera = viewCamera.Get();
  engine::Node* fire = fireObj.Get();
  // The returns from here on skip only the aiming: a ball in flight has already moved.
  if (!camera || !fire) return;
  const engine::ViewRay ray = camera->ScreenPointToRay(engine::Input::Instance().PointerPosition());
  const auto hit = engine::Physics::Instance().Raycast(ray.origin, ray.direction);
  if (!hit) return;
  m_hasTarget = true;
  m_target = hit->point;
  const Vec3 start = fire->Position();
  const Vec3 ground = Flat(m_target - start);
  const float distance = glm::length(ground), rise = m_target.y - start.y;
  console::Log(fmt::format("hit.point: ({:.2f}, {:.2f}, {:.2f})  targetPos: ({:.2f}, {:.2f}, 0)", m_target.x,
                           m_target.y, m_target.z, distance, rise));
  m_launch = LaunchTo({distance, rise}, gravity);
  // Dividing by a distance near 0 would give a useless direction; with none, the throw goes
  // straight up and comes down again.
  m_direction = distance <= kLeastDistance ? Vec3(0, 0, 0) : ground / distance;
  if (engine::LineDrawer* line = arcLine.Get())
    line->SetPoints(ArcPath(m_launch, start, m_direction, gravity, arcStep));

  if (engine::Input::Instance().WasKeyPressed(engine::Key::Space)) {
    // Copied, because m_launch follows the pointer again on the next frame. Space works only while
    // the pointer hits something, and pressing it in flight starts over from the launcher.
    m_flying = m_launch;
    m_flyingFrom = start;
    m_flyingDirection = m_direction;
    m_flightTime = 0;
  }
}

void OpenArc(engine::World& world) {
  engine::Node& stage = OpenStage(world, "Arc", 40);
  engine::Node* fire = &Add(stage, "Launcher pos=0,0.5,-6\n  +MeshRenderer\n    cylinder size=0.6,1,0.6 color=#8C98B0");
  fire->SetPosition({0, 1, -6});
  auto* line = Add(stage, "Path +LineDrawer width=0.06 color=#FFE070").GetComponent<engine::LineDrawer>();
  engine::Node* ball = &Add(stage, "Ball\n  +MeshRenderer\n    ball size=0.4 color=#E05040 glow=0.3");
  ball->SetPosition(fire->Position());
  // ChestRoot moves the node it sits on, so it belongs on the ball; the launcher only marks where
  // arcs begin.
  auto* root = ball->AddComponent<ChestRoot>();
  root->fireObj = fire;
  root->arcLine = line;

  engine::Node* chest =
      &Add(stage, "Chest pos=5,0,2\n  +MeshRenderer\n    box at=0,0.35,0 size=1.2,0.7,0.8 color=#A06030 bevel=0.05");
  auto* coins = chest->AddComponent<Chest>();
  // Has to be set by the time OnStarted runs, which makes no coins without it.
  coins->coinPrefab =
      engine::Template::FromText("Coin\n  +MeshRenderer\n    cylinder size=0.3,0.06,0.3 color=#FFD040 glow=0.4");
}

}  // namespace emberwick::demo
