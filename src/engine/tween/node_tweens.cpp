#include "engine/tween/node_tweens.h"

#include <algorithm>
#include <memory>

#include "engine/base/random.h"

namespace emberwick::engine {
namespace {

constexpr int kMinSwings = 2;

int SwingCount(int vibrations, float seconds) {
  return std::max(kMinSwings, ToInt(static_cast<float>(vibrations) * seconds));
}

// The value at `progress` along `count` evenly timed offsets, the one at each index given by `offset`, slowing into
// each of them.
template <class Offset>
Vec3 OffsetAt(size_t count, Offset offset, float progress) {
  const float at = Clamp01(progress) * static_cast<float>(count - 1);
  const size_t index = std::min(static_cast<size_t>(at), count - 2);
  return Blend(offset(index), offset(index + 1), Eased(Ease::OutQuad, at - static_cast<float>(index)));
}

// Turning point `turn` of a swing that starts and ends at rest, from its offset at full strength: those between fade.
Vec3 Faded(const Vec3& full, size_t turn, int swings) {
  if (turn == 0 || turn == static_cast<size_t>(swings)) return kZero;
  return full * (1.f - static_cast<float>(turn - 1) / static_cast<float>(swings));
}

// The turning points of a swing, where `swing` gives the full-strength offset of each one between the two at rest.
// They are shared by the tween's copies, and never change.
template <class Swing>
std::shared_ptr<const std::vector<Vec3>> FadingOffsets(int swings, Swing swing) {
  auto offsets = std::make_shared<std::vector<Vec3>>();
  offsets->reserve(static_cast<size_t>(swings) + 1);
  offsets->push_back(kZero);
  for (int turn = 1; turn < swings; ++turn) offsets->push_back(Faded(swing(turn - 1), turn, swings));
  offsets->push_back(kZero);
  return offsets;
}

Vec3 CatmullRom(const Vec3& before, const Vec3& from, const Vec3& to, const Vec3& after, float t) {
  const Vec3 cubic = 3.f * (from - to) + after - before;
  const Vec3 square = 2.f * before - 5.f * from + 4.f * to - after;
  return from + 0.5f * t * (to - before + t * (square + t * cubic));
}

// A curve as short straight pieces, so that it can be followed at an even pace.
class SampledPath {
 public:
  SampledPath(const std::vector<Vec3>& knots, int samplesPerSegment) : m_points{knots.front()} {
    const size_t last = knots.size() - 1;
    for (size_t i = 0; i < last; ++i) {
      for (int sample = 1; sample < samplesPerSegment; ++sample) {
        const float t = static_cast<float>(sample) / static_cast<float>(samplesPerSegment);
        Add(CatmullRom(knots[i == 0 ? 0 : i - 1], knots[i], knots[i + 1], knots[std::min(i + 2, last)], t));
      }
      Add(knots[i + 1]);
    }
  }

  Vec3 At(float progress) const {
    const float length = Clamp01(progress) * m_lengths.back();
    const auto next = static_cast<size_t>(std::ranges::upper_bound(m_lengths, length) - m_lengths.begin());
    if (next == m_points.size()) return m_points.back();
    return Blend(m_points[next - 1], m_points[next],
                 (length - m_lengths[next - 1]) / (m_lengths[next] - m_lengths[next - 1]));
  }

 private:
  void Add(const Vec3& point) {
    m_lengths.push_back(m_lengths.back() + Distance(m_points.back(), point));
    m_points.push_back(point);
  }

  std::vector<Vec3> m_points;
  std::vector<float> m_lengths{0.f};
};

}  // namespace

Tween TweenMove(Node& node, const Vec3& position, float seconds) {
  return TweenValue(
      node, [&node] { return node.Position(); }, [&node](const Vec3& value) { node.SetPosition(value); }, position,
      seconds);
}

Tween TweenLocalMove(Node& node, const Vec3& localPosition, float seconds) {
  return TweenValue(
      node, [&node] { return node.LocalPosition(); }, [&node](const Vec3& value) { node.SetLocalPosition(value); },
      localPosition, seconds);
}

Tween TweenScale(Node& node, const Vec3& scale, float seconds) {
  return TweenValue(
      node, [&node] { return node.LocalScale(); }, [&node](const Vec3& value) { node.SetLocalScale(value); }, scale,
      seconds);
}

Tween TweenScale(Node& node, float scale, float seconds) { return TweenScale(node, Vec3(scale), seconds); }

Tween TweenLocalRotate(Node& node, const Vec3& degrees, float seconds) {
  return TweenProgress(node, seconds, [&node, end = FromEuler(degrees)]() -> TweenApply {
    return [&node, end, start = node.LocalRotation()](float progress) {
      node.SetLocalRotation(glm::normalize(glm::slerp(start, end, progress)));
    };
  });
}

Tween TweenRotateBy(Node& node, const Vec3& degrees, float seconds) {
  return TweenProgress(node, seconds, [&node, degrees]() -> TweenApply {
    return [&node, degrees, start = node.LocalRotation()](float progress) {
      node.SetLocalRotation(start * FromEuler(degrees * progress));
    };
  });
}

Tween TweenLocalPath(Node& node, std::vector<Vec3> points, float seconds, int samplesPerSegment) {
  return TweenProgress(node, seconds, [&node, knots = std::move(points), samplesPerSegment]() mutable -> TweenApply {
    knots.insert(knots.begin(), node.LocalPosition());
    // A repeated point would tie a loop into the curve.
    knots.erase(std::unique(knots.begin(), knots.end()), knots.end());
    return [&node, path = SampledPath(knots, samplesPerSegment)](float progress) {
      node.SetLocalPosition(path.At(progress));
    };
  });
}

Vec3 PunchAt(const Vec3& punch, float seconds, float at, int vibrations, float elasticity) {
  // A punch swings out and back in turn, so each turning point is worked out when it is needed rather than kept.
  const int swings = SwingCount(vibrations, seconds);
  const Vec3 back = -punch * Clamp01(elasticity);
  const auto offset = [&](size_t turn) { return Faded(turn % 2 == 1 ? punch : back, turn, swings); };
  return OffsetAt(static_cast<size_t>(swings) + 1, offset, at);
}

Punch::Punch(const Vec3& punch, float seconds, int vibrations, float elasticity) {
  const int swings = SwingCount(vibrations, seconds);
  const Vec3 back = -punch * Clamp01(elasticity);
  m_turns.reserve(static_cast<size_t>(swings) + 1);
  for (size_t turn = 0; turn <= static_cast<size_t>(swings); ++turn) {
    m_turns.push_back(Faded(turn % 2 == 1 ? punch : back, turn, swings));
  }
}

Vec3 Punch::At(float at) const {
  const auto turn = [this](size_t index) { return m_turns[index]; };
  return OffsetAt(m_turns.size(), turn, at);
}

Tween TweenPunchScale(Node& node, const Vec3& punch, float seconds, int vibrations, float elasticity) {
  const auto begin = [&node, punch, seconds, vibrations, elasticity]() -> TweenApply {
    return [&node, punch, seconds, vibrations, elasticity, rest = node.LocalScale()](float at) {
      node.SetLocalScale(rest + PunchAt(punch, seconds, at, vibrations, elasticity));
    };
  };
  return TweenProgress(node, seconds, begin).SetEase(Ease::Linear);
}

Tween TweenShakePosition(Node& node, const Vec3& strength, float seconds, int vibrations, float randomness) {
  // A shake is only seen, so it must not draw on the random source of the rules.
  Random random(static_cast<uint64_t>(vibrations));
  float angle = random.Range(0.f, 360.f);
  const auto offsets = FadingOffsets(SwingCount(vibrations, seconds), [&](int) {
    angle += 180.f + random.Range(-randomness, randomness);
    return strength * (FromEuler({0.f, random.Range(-randomness, randomness) / 2.f, angle}) * kRight);
  });
  const auto begin = [&node, offsets]() -> TweenApply {
    return [&node, offsets, rest = node.LocalPosition()](float at) {
      const auto offset = [&](size_t turn) { return (*offsets)[turn]; };
      node.SetLocalPosition(rest + OffsetAt(offsets->size(), offset, at));
    };
  };
  return TweenProgress(node, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace emberwick::engine
