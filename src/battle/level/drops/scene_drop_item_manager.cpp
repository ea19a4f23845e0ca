#include "battle/level/drops/scene_drop_item_manager.h"

#include <algorithm>
#include <array>
#include <span>

#include "battle/level/drops/scene_drop_item.h"
#include "battle/units/base/scene_helper.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/scene/world.h"
#include "framework/presentation/scene/game_unit_creater.h"

namespace emberwick::battle {
namespace {

// The drops that fell beyond a frame's share, made before the updates of the next frames. Until it is made, each counts
// down its wait for the leap as its own would have in each frame's update, so it leaps in the frame it would have; and
// one made after the frame in which its model would have come takes its model on at once.
class WaitingDrops final : public Object {
 public:
  struct Drop {
    SceneDropItemData record;
    Vec3 centre;
    Vec3 ground;
    float speed;
    float wait;
    // The frame whose start hooks would have started it.
    int64_t startFrame = 0;
  };

  WaitingDrops() { engine::World::Current().On(engine::Phase::Input).Add({this, &WaitingDrops::Run}); }

  // Whether a drop that falls now is made now; one that is counts against the frame's share.
  bool TakesTurn() {
    CountFrom(Clock::Main().FrameCount());
    if (!m_waiting.empty() || m_made >= kShare) return false;
    ++m_made;
    return true;
  }

  // `room` is how many are likely to wait at once, which they are given room for when they first need more. `scene`
  // holds the stock, and goes with the scene: so do the drops that wait for it.
  void Add(Drop drop, size_t room, engine::Node& scene) {
    // All that wait are of one scene, whose holder is made anew only once the one before has gone.
    if (!m_scene) {
      Forget(m_waiting.size() - m_taken);
      m_scene = &scene;
    }
    const int64_t frame = Clock::Main().FrameCount();
    // One that falls after this frame's start hooks would have started in the next.
    drop.startFrame = m_startedFrame == frame ? frame + 1 : frame;
    if (m_waiting.size() == m_waiting.capacity()) m_waiting.reserve(std::max(2 * m_waiting.size(), room));
    m_waiting.push_back(std::move(drop));
  }

 private:
  // Before the start hooks, so that a drop made here starts and takes its first turn in this frame.
  void Run() {
    const int64_t frame = Clock::Main().FrameCount();
    m_startedFrame = frame;
    if (m_waiting.empty()) return;
    CountFrom(frame);
    Forget(m_scene ? 0 : m_waiting.size() - m_taken);
    if (m_waiting.empty()) return;
    const std::span<Drop> live(Live(), m_waiting.end());
    const float delta = Clock::Main().DeltaTime();
    // Those whose leap comes in this frame's updates are made now whatever the share, with all that fell before them.
    size_t count = std::min(live.size(), static_cast<size_t>(std::max(0, kShare - m_made)));
    for (size_t i = count; i < live.size(); ++i) {
      if (live[i].wait - delta <= 0) count = i + 1;
    }
    m_made += static_cast<int>(count);
    // Taken out first, for a drop that is made may let others fall; the list of them keeps its room for the next frame.
    std::vector<Drop> due = std::exchange(m_due, {});
    due.assign(std::make_move_iterator(live.begin()), std::make_move_iterator(live.begin() + count));
    for (Drop& drop : live.subspan(count)) drop.wait -= delta;
    Forget(count);
    for (Drop& drop : due) {
      SceneDropItem* made = SceneDropItemManager::Instance().CreateDropItem(drop.ground);
      made->SetItem(std::move(drop.record), drop.centre, drop.speed, drop.wait);
      if (drop.startFrame < frame) made->LoadModelNow();
    }
    due.clear();
    m_due = std::move(due);
  }

  std::vector<Drop>::iterator Live() { return m_waiting.begin() + static_cast<ptrdiff_t>(m_taken); }
  // Forgets the first `count` of those still waiting, which have been taken: the list keeps its room.
  void Forget(size_t count) {
    m_taken += count;
    if (m_taken == m_waiting.size()) {
      m_waiting.clear();
      m_taken = 0;
    } else if (2 * m_taken > m_waiting.size()) {
      m_waiting.erase(m_waiting.begin(), Live());
      m_taken = 0;
    }
  }

  // The share is counted afresh in each frame.
  void CountFrom(int64_t frame) {
    if (frame == m_frame) return;
    m_frame = frame;
    m_made = 0;
  }

  static constexpr int kShare = SceneDropItemManager::kDropsPerFrame;

  // Those from `m_taken` on are waiting; the ones before them have been taken to be made.
  std::vector<Drop> m_waiting;
  size_t m_taken = 0;
  // The holder of the stock of the scene in which those waiting fell.
  Handle<engine::Node> m_scene;
  std::vector<Drop> m_due;
  // The frame whose share `m_made` counts.
  int64_t m_frame = -1;
  int m_made = 0;
  // The last frame whose start hooks are due or done.
  int64_t m_startedFrame = -1;
};

// The world's own, kept at hand: a fall of drops comes in the middle of a blow's work, which asks for many services.
WaitingDrops& Waiting() {
  static Handle<WaitingDrops> known;
  if (!known) known = &engine::World::Current().Service<WaitingDrops>();
  return *known;
}

// Fills the offsets, one for each place of the span.
void Scatter(std::span<Vec2> offsets) {
  static const Vec2 kQuadrants[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  const float spread = 0.5f + 0.05f * static_cast<float>(offsets.size());
  for (size_t index = 0; index < offsets.size(); ++index) {
    offsets[index] = spread * glm::abs(Random::Main().InsideUnitCircle()) * kQuadrants[index % std::size(kQuadrants)];
  }
}

}  // namespace

std::vector<Vec2> SceneDropItemManager::GetRandomPos(size_t count) {
  std::vector<Vec2> offsets(count);
  Scatter(offsets);
  return offsets;
}

void SceneDropItemManager::DropItem(const Vec3& centre, std::span<SceneDropItemData> records) {
  WaitingDrops& waiting = Waiting();
  // Many a fall rolls nothing, and then the ground under it is not looked for.
  if (records.empty()) return;
  Random& random = Random::Main();
  // Asked for by the first drop that waits: a fall whose drops are all made at once asks for no holder.
  engine::Node* scene = nullptr;
  // A monster's fall is a few drops, whose offsets stay on the stack.
  constexpr size_t kFewDrops = 8;
  std::array<Vec2, kFewDrops> fewOffsets;
  std::vector<Vec2> manyOffsets(records.size() > kFewDrops ? records.size() : 0);
  const std::span<Vec2> offsets = manyOffsets.empty() ? std::span(fewOffsets).first(records.size()) : manyOffsets;
  Scatter(offsets);
  // Every drop of a fall waits where it fell, on the ground there, so the ground is found once for all of them.
  Vec3 ground = centre;
  if (Vec3 hit; SceneHelper::SamplePosition(centre, hit)) ground.y = hit.y;
  for (size_t index = 0; index < records.size(); ++index) {
    SceneDropItemData& record = records[index];
    if (!record.DropBaseItem) continue;
    const Vec2 offset = offsets[index] * random.Range(record.DropBaseItem->MinRange, record.DropBaseItem->MaxRange);
    record.Pos = centre + Vec3(offset.x, 0, offset.y);

    const float speed = random.Range(2.f, 2.8f);
    const float delayBornTime = random.Range(0.1f, 0.5f);
    if (waiting.TakesTurn()) {
      CreateDropItem(ground)->SetItem(std::move(record), centre, speed, delayBornTime);
    } else {
      if (!scene) scene = &StockHolder();
      waiting.Add({std::move(record), centre, ground, speed, delayBornTime}, m_stockWanted, *scene);
    }
  }
}

SceneDropItem* SceneDropItemManager::CreateDropItem(const Vec3& ground) {
  Prune();
  while (!m_stock.empty() && !m_stock.back()) m_stock.pop_back();
  SceneDropItem* drop = nullptr;
  if (m_stock.empty()) {
    drop = framework::GameUnitCreater::CreateGameUnit<SceneDropItem>();
  } else {
    drop = m_stock.back().Get();
    m_stock.pop_back();
    // Out of the holder, which is never active, onto the scene's top level as a new drop.
    drop->GetNode()->SetParent(nullptr);
  }
  drop->SetPositionTick(ground);
  return drop;
}

void SceneDropItemManager::Stock(size_t drops) {
  Prune();
  m_stockWanted = std::max(m_stockWanted, drops);
  // Made under an inactive node, each is awake but neither enabled nor started until it is dropped.
  while (m_stock.size() < drops) {
    m_stock.emplace_back(framework::GameUnitCreater::CreateGameUnit<SceneDropItem>(&StockHolder()));
  }
}

engine::Node& SceneDropItemManager::StockHolder() {
  if (!m_stockHolder) {
    m_stockHolder = engine::Node::Create("DropStock");
    m_stockHolder->SetActive(false);
  }
  return *m_stockHolder;
}

size_t SceneDropItemManager::StockCount() {
  Prune();
  return std::ranges::count_if(m_stock, [](const Handle<SceneDropItem>& drop) { return static_cast<bool>(drop); });
}

void SceneDropItemManager::Prune() {
  // The stock lies under its holder, and goes with it.
  if (!m_stockHolder) m_stock.clear();
}

}  // namespace emberwick::battle
