#pragma once

// Runs independent jobs over the machine's cores (at most eight threads), for the build's
// asset tools.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace tools {

// Calls job(i) once for every i below count, spread over the threads; true when every call
// returned true.
template <typename Job>
bool RunInParallel(std::size_t count, const Job& job) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      for (std::size_t i = next++; i < count; i = next++) {
        if (!job(i)) failed = true;
      }
    });
  }
  for (auto& w : workers) w.join();
  return !failed;
}

}  // namespace tools
