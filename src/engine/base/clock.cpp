/*
 * Derives all times from ticks that come either from the system's clocks or, once stepping, from a
 * counter that Step alone moves. BeginFrame samples the elapsed ticks once and builds the frame's
 * lengths and running totals from them, while calendar time and zone offsets are worked out afresh
 * at each call.
 */
#include "engine/base/clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace emberwick {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, Clock::kTicksPerSecond>>;

}  // namespace

Clock& Clock::Main() {
  static Clock clock;
  return clock;
}

// The assignment comes first because it resets every field, the last unique id, time scale and
// zone setting included.
void Clock::StartStepping(int64_t utcMilliseconds, int utcOffsetSeconds) {
  *this = Clock();
  m_stepped = true;
  m_steppedOriginTicks = kUnixEpochTicks + utcMilliseconds * kTicksPerMillisecond;
  m_steppedOffsetSeconds = utcOffsetSeconds;
}

void Clock::Step(double seconds) { m_steppedTicks += std::llround(seconds * kTicksPerSecond); }

void Clock::BeginFrame() {
  const int64_t now = ElapsedTicks();
  const double elapsed = static_cast<double>(now - m_frameStartTicks) / kTicksPerSecond;
  // The cap applies before the scale: after a stall of 2 s at scale 0.5 the frame covers 1/6 s of
  // game time, while the unscaled values take the full 2 s.
  const double scaled = std::min<double>(elapsed, kMaxDeltaTime) * m_timeScale;
  m_frameStartTicks = now;
  m_unscaledDeltaTime = static_cast<float>(elapsed);
  m_deltaTime = static_cast<float>(scaled);
  m_unscaledTime += elapsed;
  m_gameTime += scaled;
  ++m_frameCount;
}

double Clock::RealTime() const { return static_cast<double>(ElapsedTicks()) / kTicksPerSecond; }

int64_t Clock::UtcTicks() const {
  if (m_stepped) return m_steppedOriginTicks + m_steppedTicks;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count();
}

int Clock::UtcOffsetSeconds() const {
  return UtcOffsetSecondsAt(m_stepped ? UtcSeconds() : static_cast<int64_t>(std::time(nullptr)));
}

int Clock::UtcOffsetSecondsAt(int64_t utcSeconds) const {
  if (m_stepped && !m_followsZone) return m_steppedOffsetSeconds;
  const auto when = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  localtime_r(&when, &local);
  return static_cast<int>(local.tm_gmtoff);
}

int64_t Clock::LocalToUtcSeconds(int64_t localSeconds) const {
  // The offset near that time first, then the offset at the time that it gives, which is right across a change.
  const int64_t guess = localSeconds - UtcOffsetSecondsAt(localSeconds);
  // If the offset goes from 3600 to 7200 at UTC 10000, local 13000 first gives the guess 5800,
  // where the offset is still 3600, and so 9400.
  return localSeconds - UtcOffsetSecondsAt(guess);
}

// When the local ticks fall back, say to 480 after the id 500, the next id is 501.
int64_t Clock::NewUniqueId() { return m_lastUniqueId = std::max(m_lastUniqueId + 1, LocalTicks()); }

int64_t Clock::ElapsedTicks() const {
  if (m_stepped) return m_steppedTicks;
  return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now() - m_start).count();
}

}  // namespace emberwick
