/*
 * Builds one tween that flies all icons from scattered starts to a common end. Init draws random
 * values for each icon, samples its curve into a few points with GetBeizerList and joins the paths
 * in a sequence.
 */
#include "game/rewards/bezier_fly_tween.h"

#include "engine/base/random.h"
#include "engine/tween/node_tweens.h"

namespace emberwick::game {
namespace {

constexpr int kSegments = 3;
constexpr float kScatter = 200;
constexpr int32_t kBendX = 500;
constexpr int32_t kBendY = 400;
constexpr float kShortestFlight = 2;
constexpr float kLongestFlight = 2.5f;
constexpr float kLongestFirstFlight = 3;

}  // namespace

engine::Tween BezierFlyTween::Init(Object& owner, std::span<engine::Node* const> objects, Vec3 startPoint,
                                   Vec3 endPoint, Delegate<> action) {
  Random& random = Random::Main();
  engine::Sequence sequence(owner);
  for (engine::Node* object : objects) {
    const Vec3 start = startPoint + Vec3{random.Range(-kScatter, kScatter), random.Range(-kScatter, kScatter), 0};
    const Vec2 bend{random.Range(-kBendX, kBendX), random.Range(-kBendY, kBendY)};
    // The midpoint between start and end, pushed sideways by up to 500 and 400, gives each icon
    // its own arc.
    const Vec3 control(Vec2(start + endPoint) * 0.5f + bend, 0);
    // The first icon may take up to 3 seconds, the others at most 2.5.
    const float seconds = random.Range(kShortestFlight, object == objects[0] ? kLongestFirstFlight : kLongestFlight);
    object->SetLocalPosition(start);
    // Inserted at time 0, so all icons fly together; the callback appended below waits for the
    // longest flight.
    sequence.Insert(0, engine::TweenLocalPath(*object, GetBeizerList(kSegments, start, control, endPoint), seconds));
  }
  sequence.AppendCallback(std::move(action));
  return sequence.SetEase(engine::Ease::OutBack).SetDelay(random.Range(0.05f, 0.1f));
}

// With 3 segments the curve is sampled at t = 1/3 and 2/3 between the two given ends.
std::vector<Vec3> BezierFlyTween::GetBeizerList(int segmentNum, Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint) {
  std::vector<Vec3> points{startPoint};
  for (int i = 1; i < segmentNum; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segmentNum);
    points.push_back(CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint));
  }
  points.push_back(endPoint);
  return points;
}

Vec3 BezierFlyTween::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
  const float u = 1 - t;
  // The weights always add up to 1; at t = 1/3 they are 4/9, 4/9 and 1/9.
  return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

}  // namespace emberwick::game
