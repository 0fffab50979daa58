#include "platform/main_thread_queue.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "platform/platform_system.h"

namespace platform {
namespace {

struct Pending {
    std::int64_t dueFrame;
    std::function<void()> continuation;
};

// In posting order; RunDue keeps that order among the due ones.
std::vector<Pending>& Queue() {
    static std::vector<Pending> queue;
    return queue;
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> continuation, int framesLater) {
    if (!continuation) return;
    InstallPlatformSystem();
    // During frame n frameCount() is n; between frames it is the frame that ran last.
    const std::int64_t due = engine::Time::frameCount() + std::max(framesLater, 1);
    Queue().push_back({due, std::move(continuation)});
}

std::size_t MainThreadQueue::PendingCount() {
    return Queue().size();
}

void MainThreadQueue::RunDue() {
    const std::int64_t now = engine::Time::frameCount();
    std::vector<Pending>& queue = Queue();
    // Taken out before any runs: a continuation may post, and posts land in a later frame.
    std::vector<Pending> due;
    const auto firstKept = std::stable_partition(queue.begin(), queue.end(),
                                                 [now](const Pending& p) { return p.dueFrame <= now; });
    std::move(queue.begin(), firstKept, std::back_inserter(due));
    queue.erase(queue.begin(), firstKept);
    for (Pending& pending : due) pending.continuation();
}

void MainThreadQueue::Clear() {
    Queue().clear();
}

}  // namespace platform
