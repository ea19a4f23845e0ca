// Measurements repeated in processes of their own, so that no run inherits another's heap, caches or pools.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace emberwick::bench {

// Runs `work` in a child forked from this process, which must not have started a thread yet. The child fills `result`,
// which comes back here; a child that throws or dies makes this throw.
void RunForked(const std::function<void(std::span<std::byte>)>& work, std::span<std::byte> result);

// What `trial` returned in each of `runs` fresh processes.
template <class T, class Trial>
std::vector<T> InFreshProcesses(int runs, const Trial& trial) {
  static_assert(std::is_trivially_copyable_v<T>, "the result crosses a pipe");
  std::vector<T> results(runs);
  for (T& result : results) {
    RunForked(
        [&](std::span<std::byte> out) {
          const T made = trial();
          std::ranges::copy(std::as_bytes(std::span(&made, 1)), out.begin());
        },
        std::as_writable_bytes(std::span(&result, 1)));
  }
  return results;
}

// One field over the runs.
struct Spread {
  // The middle value; the mean of the two middle ones for an even count.
  double median = 0;
  double least = 0;
  double most = 0;
};

template <class T>
Spread SpreadOf(const std::vector<T>& runs, double T::*field) {
  std::vector<double> values;
  for (const T& run : runs) values.push_back(run.*field);
  if (values.empty()) return {};
  std::ranges::sort(values);
  const size_t half = values.size() / 2;
  return {.median = values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2,
          .least = values.front(),
          .most = values.back()};
}

// Prints the middle value under the name, and the least and the most as NAME_min and NAME_max.
void ReportSpread(std::string_view name, const Spread& spread);

}  // namespace emberwick::bench
