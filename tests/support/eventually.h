#pragma once

#include <chrono>
#include <thread>

namespace grimbolt {

/// Waits for what another thread brings about, and gives up after a while, so that a fault shows as
/// a failed test instead of a hung one. True if it came in time.
template <class Condition>
bool eventually(Condition condition,
                std::chrono::milliseconds patience = std::chrono::seconds(30)) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace grimbolt
