#pragma once

#include <cstddef>
#include <functional>

namespace platform {

// Where outside services hand back their answers. A continuation posted here
// runs on the main thread at the start of a later frame (before Update), never
// inside the stack of the call that posted it, so a caller never sees its
// answer before it has returned.
class MainThreadQueue {
  public:
    MainThreadQueue() = delete;

    // Runs continuation at the start of the frame framesLater frames from now
    // (values below 1 count as 1): posted during frame n, it runs in frame n +
    // framesLater; posted between frames, framesLater - 1 frames after the next.
    static void Post(std::function<void()> continuation, int framesLater = 1);

    static std::size_t PendingCount();

    // Runs the continuations due in the current frame, in the order they were
    // posted. Continuations they post wait for a later frame.
    static void RunDue();

    // Drops every pending continuation.
    static void Clear();
};

}  // namespace platform
