#pragma once

#include <cstddef>
#include <functional>

namespace grimbolt {

inline constexpr int one_job_to_a_core = 0;

/// Calls `work` with every index below `count`, in no fixed order, on that many threads. What a
/// call throws is thrown again here.
void in_parallel(std::size_t count, int jobs, const std::function<void(std::size_t)>& work);

}  // namespace grimbolt
