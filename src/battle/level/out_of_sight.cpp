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

// Beyond the view by this much, in the HUD canvas's units, a rising number does not reach into it.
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

  void Add(Delegate<> work) { m_jobs.push_back({std::move(work), Clock::Main().FrameCount()}); }

 private:
  struct Job {
    Delegate<> work;
    int64_t frame;
  };

  // Before the start hooks and updates, so that what a job makes starts and takes its first turn in this frame.
  void Run() {
    const int64_t frame = Clock::Main().FrameCount();
    std::vector<Job> due;
    while (!m_jobs.empty() && due.size() < kShare && m_jobs.front().frame < frame) {
      due.push_back(std::move(m_jobs.front()));
      m_jobs.pop_front();
    }
    for (const Job& job : due) job.work();
  }

  std::deque<Job> m_jobs;
  std::optional<HudProjection> m_projection;
  int64_t m_viewFrame = -1;
};

}  // namespace

bool Hides(const Vec3& point) { return engine::World::Current().Service<Deferred>().Hides(point); }

void Later(Delegate<> work) { engine::World::Current().Service<Deferred>().Add(std::move(work)); }

}  // namespace emberwick::battle::out_of_sight
