/*
 * Collects notices in order of posting; taking them all leaves the queue empty.
 */
#include "runtime/services/notice.h"

#include <utility>

namespace grimbolt {

void NoticeQueue::post(const Notice& notice) { waiting_.push_back(notice); }

std::vector<Notice> NoticeQueue::take_all() { return std::exchange(waiting_, {}); }

}  // namespace grimbolt
