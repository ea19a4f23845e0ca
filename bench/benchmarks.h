// The measurements that scripts/bench prints. Each runs in a process of its own.
#pragma once

#include <fmt/format.h>

#include <sys/types.h>

#include <chrono>
#include <string_view>

namespace emberwick::bench {

inline void Report(std::string_view name, double value) { fmt::print("{} {:.4g}\n", name, value); }

class Stopwatch {
 public:
  double Milliseconds() const { return std::chrono::duration<double, std::milli>(Time::now() - m_start).count(); }

 private:
  using Time = std::chrono::steady_clock;

  Time::time_point m_start = Time::now();
};

// With EMBERWICK_BENCH_PERF naming the control file of a profiler that waits, and its answer file after a comma
// (`perf record --control=fifo:CONTROL,ANSWER -D -1`), the profiler records while one of these lives, and only then, if
// the span's name is EMBERWICK_BENCH_SPAN.
class ProfiledSpan {
 public:
  explicit ProfiledSpan(std::string_view name);
  ~ProfiledSpan();
  ProfiledSpan(const ProfiledSpan&) = delete;
  // A waiting profiler only follows a child that it sees forked, so it records for the moment of the fork.
  static pid_t Fork();
  ProfiledSpan& operator=(const ProfiledSpan&) = delete;

 private:
  bool m_recording = false;
};

void MeasureStartUp();
// Frames of a real battle without drawing, beside the floor that a bare crowd sets.
void MeasureHorde();
// The worst frame of the three seconds after one blow kills 300 monsters, their bodies' removal included.
void MeasureMassKill();
void MeasureDrawing();
void MeasureMemory();
void MeasureUIHeads();
// The mail box's slowest frame while it opens over 1,000 mails, and its mean frame while that list scrolls.
void MeasureMailBox();
// The chat page's slowest frame while it opens over 1,000 lines, and its mean frame while that list scrolls.
void MeasureChat();
// The same for the boss's damage rank over 1,000 players.
void MeasureBossRank();
// The slowest shown frame of a ten-pull's whole reveal.
void MeasureReveal();
// Of every screen that a button of the city opens, the slowest shown frame while it opens and in the second after.
void MeasureBusiestScreen();
// A player's worst ping, and the server's peak memory, while others attack the server.
void MeasureAttack();
// Newcomers' logins and a bystander's pings while players flood the chat, send thousands of requests at once, or make
// accounts by the dozen.
void MeasureCrowding();

}  // namespace emberwick::bench
