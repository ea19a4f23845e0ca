// The one source of game time, real time, calendar time and unique ids.
#pragma once

#include <chrono>
#include <cstdint>

namespace emberwick {

// Follows the system's clocks until StartStepping is called; from then on only Step moves it.
class Clock {
 public:
  // A tick is 100 ns, counted from 0001-01-01.
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  static constexpr float kFixedDeltaTime = 0.02f;
  // A stall longer than this passes as this much game time.
  static constexpr float kMaxDeltaTime = 1.0f / 3;

  // The game's clock.
  static Clock& Main();

  // Starts afresh as a stepped clock that stands at the given calendar time.
  void StartStepping(int64_t utcMilliseconds, int utcOffsetSeconds = 0);
  void Step(double seconds);
  bool IsStepped() const { return m_stepped; }
  // A stepped clock's local time follows the system's zone at the time it stands at, summer time included, as a
  // device's would, instead of its fixed offset.
  void FollowZone() { m_followsZone = true; }

  // Takes the real time since the last call as the new frame's length.
  void BeginFrame();
  void SetInFixedStep(bool inFixedStep) { m_inFixedStep = inFixedStep; }
  // Whether the frame is in its fixed steps, their hooks, physics and routines.
  bool InFixedStep() const { return m_inFixedStep; }

  // Seconds of game time that this frame covers; inside a fixed step, that step's length.
  float DeltaTime() const { return m_inFixedStep ? kFixedDeltaTime : m_deltaTime; }
  float UnscaledDeltaTime() const { return m_unscaledDeltaTime; }
  // Seconds at the start of this frame.
  double GameTime() const { return m_gameTime; }
  double UnscaledTime() const { return m_unscaledTime; }
  int64_t FrameCount() const { return m_frameCount; }
  float TimeScale() const { return m_timeScale; }
  void SetTimeScale(float scale) { m_timeScale = scale; }

  // Seconds since the clock started. Never goes back.
  double RealTime() const;
  int64_t UtcTicks() const;
  int64_t LocalTicks() const { return UtcTicks() + UtcOffsetSeconds() * kTicksPerSecond; }
  // Since 1970.
  int64_t UtcMilliseconds() const { return (UtcTicks() - kUnixEpochTicks) / kTicksPerMillisecond; }
  int64_t UtcSeconds() const { return UtcMilliseconds() / 1000; }
  int UtcOffsetSeconds() const;
  // The offset that the zone had, or will have, at that time; a stepped clock that does not follow the zone keeps its
  // own.
  int UtcOffsetSecondsAt(int64_t utcSeconds) const;
  // A time written in local seconds since 1970, back in UTC with the offset of its own day, not today's.
  int64_t LocalToUtcSeconds(int64_t localSeconds) const;

  // The local ticks, raised where needed so that each id is greater than the one before.
  int64_t NewUniqueId();

 private:
  int64_t ElapsedTicks() const;

  std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
  bool m_stepped = false;
  int64_t m_steppedTicks = 0;
  int64_t m_steppedOriginTicks = 0;
  int m_steppedOffsetSeconds = 0;
  bool m_followsZone = false;

  int64_t m_frameStartTicks = 0;
  int64_t m_frameCount = 0;
  double m_gameTime = 0;
  double m_unscaledTime = 0;
  float m_deltaTime = 0;
  float m_unscaledDeltaTime = 0;
  float m_timeScale = 1;
  bool m_inFixedStep = false;
  int64_t m_lastUniqueId = 0;
};

}  // namespace emberwick
