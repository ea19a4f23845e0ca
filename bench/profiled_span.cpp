/*
 * Switches an outside profiler on and off around one chosen stretch of a benchmark. Two
 * environment variables steer it: one names the profiler's files, the other the span to record.
 * Without both, nothing is sent.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "bench/benchmarks.h"

namespace emberwick::bench {
namespace {

// The profiler takes a command in its own time: its answer on the second file says that it has.
void Tell(std::string_view command) {
  // Callers check that the variable is set before they come here. In "a,b", commands go to a and
  // answers come from b; without a comma the whole value is the command file and no answer is
  // awaited.
  const std::string_view files = std::getenv("EMBERWICK_BENCH_PERF");
  const size_t comma = files.find(',');
  const int control = open(std::string(files.substr(0, comma)).c_str(), O_WRONLY);
  if (control < 0) return;
  [[maybe_unused]] const ssize_t written = write(control, command.data(), command.size());
  close(control);
  if (comma == files.npos) return;
  const int answer = open(std::string(files.substr(comma + 1)).c_str(), O_RDONLY);
  if (answer < 0) return;
  char ack[8];
  [[maybe_unused]] const ssize_t read_now = read(answer, ack, sizeof(ack));
  close(answer);
}

}  // namespace

ProfiledSpan::ProfiledSpan(std::string_view name) {
  const char* chosen = std::getenv("EMBERWICK_BENCH_SPAN");
  m_recording = std::getenv("EMBERWICK_BENCH_PERF") && chosen && name == chosen;
  if (m_recording) Tell("enable\n");
}

ProfiledSpan::~ProfiledSpan() {
  if (m_recording) Tell("disable\n");
}

pid_t ProfiledSpan::Fork() {
  const bool profiled = std::getenv("EMBERWICK_BENCH_PERF") && std::getenv("EMBERWICK_BENCH_SPAN");
  if (profiled) Tell("enable\n");
  const pid_t child = fork();
  // The child sends nothing, while the parent switches recording off even when the fork failed.
  if (profiled && child != 0) Tell("disable\n");
  return child;
}

}  // namespace emberwick::bench
