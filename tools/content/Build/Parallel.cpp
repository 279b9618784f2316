/*
 * Workers draw indices from a shared atomic counter until none are left, so a slow item holds up
 * only its own thread. A failure is kept under its index and does not stop the rest.
 */
#include "Build/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace olvex::content {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<std::size_t> next = 0;
  const auto drain = [&] {
    for (auto index = next++; index < count; index = next++) {
      try {
        work(index);
      } catch (...) {
        failures[index] = std::current_exception();
      }
    }
  };

  // hardware_concurrency may return 0 when the number of cores is unknown.
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::jthread(drain);
  // Destroying the threads joins them, so the failures are complete before they are read.
  workers.clear();
  for (const auto& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace olvex::content
