// The measurements that scripts/bench prints. Each runs in a process of its own.
#pragma once

#include <fmt/format.h>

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

void MeasureStartUp();
// Frames of a real battle without drawing, beside the floor that a bare crowd sets.
void MeasureHorde();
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
// The slowest drawn frame of a ten-pull's reveal.
void MeasureReveal();
// The slowest drawn frame of the busiest of the city's screens while it opens and runs for a second.
void MeasureBusiestScreen();
// A player's worst ping, and the server's peak memory, while others attack the server.
void MeasureAttack();
// Newcomers' logins and a bystander's pings while players flood the chat, send thousands of requests at once, or make
// accounts by the dozen.
void MeasureCrowding();

}  // namespace emberwick::bench
