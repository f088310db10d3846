/*
 * Shares out indexes among threads through one atomic counter, so that each index is taken once.
 */
#include "common/in_parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace grimbolt {

void in_parallel(std::size_t count, int jobs, const std::function<void(std::size_t)>& work) {
  const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
  std::atomic<std::size_t> next = 0;
  std::vector<std::future<void>> workers(jobs == one_job_to_a_core ? cores : jobs);
  for (std::future<void>& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (std::size_t index = next++; index < count; index = next++) work(index);
    });
  }
  // `get` waits and rethrows. After a throw, the remaining futures still wait in their
  // destructors, so no thread outlives `next` or `work`.
  for (std::future<void>& worker : workers) worker.get();
}

}  // namespace grimbolt
