#include "bench/bare_crowd.h"

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMeshBuilder.h>

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

#include "bench/benchmarks.h"
#include "engine/base/random.h"

namespace emberwick::bench {
namespace {

constexpr unsigned short kSide = 44;
constexpr float kRadius = 0.4f;
constexpr float kSpeed = 3;
constexpr float kFrameSeconds = 1.f / 60;

// One square polygon around the origin.
void BuildFlatMesh(dtNavMesh& mesh) {
  constexpr unsigned short kNone = 0xFFFF;
  const unsigned short corners[] = {0, 0, 0, 0, 0, kSide, kSide, 0, kSide, kSide, 0, 0};
  const unsigned short polygon[] = {0, 1, 2, 3, kNone, kNone, kNone, kNone};
  const unsigned short flags = 1;
  const unsigned char area = 0;
  dtNavMeshCreateParams params{.verts = corners,
                               .vertCount = 4,
                               .polys = polygon,
                               .polyFlags = &flags,
                               .polyAreas = &area,
                               .polyCount = 1,
                               .nvp = 4,
                               .bmin = {-kSide / 2.f, 0, -kSide / 2.f},
                               .bmax = {kSide / 2.f, 1, kSide / 2.f},
                               .cs = 1,
                               .ch = 1};
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size) || dtStatusFailed(mesh.init(data, size, DT_TILE_FREE_DATA))) {
    throw std::runtime_error("cannot build the flat mesh");
  }
}

}  // namespace

double BareCrowdMilliseconds(int agents, int warmUpFrames, int frames) {
  dtNavMesh mesh;
  BuildFlatMesh(mesh);
  dtCrowd crowd;
  crowd.init(agents, kRadius, &mesh);
  const dtCrowdAgentParams params{.radius = kRadius,
                                  .height = 1,
                                  .maxAcceleration = 8,
                                  .maxSpeed = kSpeed,
                                  .collisionQueryRange = kRadius * 4,
                                  .separationWeight = 2,
                                  .updateFlags = DT_CROWD_SEPARATION};
  Random random(1);
  for (int i = 0; i < agents; ++i) {
    const Vec2 place = random.InsideUnitCircle() * 20.f;
    crowd.addAgent(glm::value_ptr(Vec3(place.x, 0, place.y)), &params);
  }

  const auto step = [&](int frame) {
    const Vec3 target = FromYaw(static_cast<float>(frame) * kFrameSeconds * 30) * kForward * 5.f;
    for (int i = 0; i < agents; ++i) {
      const Vec3 velocity = Normalized(target - glm::make_vec3(crowd.getAgent(i)->npos)) * kSpeed;
      crowd.requestMoveVelocity(i, glm::value_ptr(velocity));
    }
    crowd.update(kFrameSeconds, nullptr);
  };
  for (int frame = 0; frame < warmUpFrames; ++frame) step(frame);
  const Stopwatch stopwatch;
  for (int frame = 0; frame < frames; ++frame) step(warmUpFrames + frame);
  return stopwatch.Milliseconds() / frames;
}

}  // namespace emberwick::bench
