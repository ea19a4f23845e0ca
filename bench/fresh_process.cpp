/*
 * Runs a piece of work in a forked child and carries its bytes back through a pipe, then prints
 * the spread of repeated runs. The parent accepts a result only when every byte arrived and the
 * child exited with status 0.
 */
#include "bench/fresh_process.h"

#include "bench/benchmarks.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace emberwick::bench {

void RunForked(const std::function<void(std::span<std::byte>)>& work, std::span<std::byte> result) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("no pipe for a fresh process");
  // Whatever is still buffered would be printed twice.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = ProfiledSpan::Fork();
  if (child < 0) throw std::runtime_error("no fresh process");
  if (child == 0) {
    close(ends[0]);
    int status = 0;
    try {
      std::vector<std::byte> out(result.size());
      work(out);
      // A short write counts as failure, so the child never reports success for a partial result.
      status = write(ends[1], out.data(), out.size()) == static_cast<ssize_t>(out.size()) ? 0 : 1;
    } catch (const std::exception& failure) {
      fmt::print(stderr, "{}\n", failure.what());
      status = 1;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    // Leaves without running the exit handlers and static destructors inherited from the parent,
    // which is why the streams are flushed by hand first.
    _exit(status);
  }
  // While this process held a writing end, the loop below would never see the end of the pipe
  // after a child died early.
  close(ends[1]);
  size_t got = 0;
  // A pipe may hand the bytes over in pieces. Reading comes before waitpid because a child blocked
  // on a full pipe could not exit.
  while (got < result.size()) {
    const ssize_t read_now = read(ends[0], result.data() + got, result.size() - got);
    if (read_now <= 0) break;
    got += static_cast<size_t>(read_now);
  }
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (got != result.size() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("a run in a fresh process failed");
  }
}

void ReportSpread(std::string_view name, const Spread& spread) {
  Report(name, spread.median);
  Report(fmt::format("{}_min", name), spread.least);
  Report(fmt::format("{}_max", name), spread.most);
}

}  // namespace emberwick::bench
