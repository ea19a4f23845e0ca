#include "battle/level/out_of_sight.h"

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "battle/hud/heads/hud_projection.h"
#include "engine/base/clock.h"
#include "engine/scene/world.h"

namespace emberwick::battle::out_of_sight {
namespace {

// Beyond the view by this much, in the HUD canvas's units, neither a rising number nor a drop's leap reaches into it.
constexpr float kMargin = 240;
// Jobs run in one frame at most: the blow's own frame left a few hundred of them.
constexpr size_t kShare = 40;

class Deferred final : public Object {
 public:
  Deferred() { engine::World::Current().On(engine::Phase::Input).Add({this, &Deferred::Run}); }

  bool Hides(const Vec3& point) {
    const int64_t frame = Clock::Main().FrameCount();
    if (frame != m_viewFrame) {
      m_projection = HudProjection::Take();
      m_viewFrame = frame;
    }
    if (!m_projection) return false;
    if (m_projection->IsBehindCamera(point)) return true;
    const Rect view = m_projection->View();
    const Rect reach{glm::min(view.min, view.max) - Vec2(kMargin), glm::max(view.min, view.max) + Vec2(kMargin)};
    return !reach.Contains(m_projection->WorldPointToUILocalPoint(point));
  }

  void Add(float wait, Delegate<void(float)> work) {
    m_jobs.push_back({std::move(work), Clock::Main().FrameCount(), wait});
  }

 private:
  struct Job {
    Delegate<void(float)> work;
    int64_t frame;
    float left;
  };

  // Before the start hooks and updates: what a job makes starts and takes its first turn in this frame, as it would
  // have in its own. The jobs left over are to miss this frame's updates too.
  void Run() {
    const int64_t frame = Clock::Main().FrameCount();
    std::vector<Job> due;
    while (!m_jobs.empty() && due.size() < kShare && m_jobs.front().frame < frame) {
      due.push_back(std::move(m_jobs.front()));
      m_jobs.pop_front();
    }
    const float delta = Clock::Main().DeltaTime();
    for (Job& job : m_jobs) job.left -= delta;
    for (const Job& job : due) job.work(job.left);
  }

  std::deque<Job> m_jobs;
  std::optional<HudProjection> m_projection;
  int64_t m_viewFrame = -1;
};

}  // namespace

bool Hides(const Vec3& point) { return engine::World::Current().Service<Deferred>().Hides(point); }

void Later(float wait, Delegate<void(float left)> work) {
  engine::World::Current().Service<Deferred>().Add(wait, std::move(work));
}

}  // namespace emberwick::battle::out_of_sight
