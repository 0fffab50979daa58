#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

#include "platform/main_thread_queue.h"

namespace platform {

// How a test fake answers one kind of asynchronous call. Each call takes the
// next queued reply (or the standing one when none is queued) and gets it on
// the main thread that many frames later. A call met by QueueHeld() gets no
// answer until the test releases it, so a test can leave a call hanging.
template <class Reply>
class ReplyScript {
  public:
    using Done = std::function<void(const Reply&)>;

    explicit ReplyScript(Reply standing) : standing_(std::move(standing)) {}

    // What every call without a queued reply gets, on the next frame.
    void SetStanding(Reply reply) { standing_ = std::move(reply); }
    void Queue(Reply reply, int framesLater = 1) {
        queued_.push_back({std::move(reply), framesLater, false});
    }
    void QueueHeld() { queued_.push_back({standing_, 1, true}); }

    void Answer(Done done) {
        Scripted next = {standing_, 1, false};
        if (!queued_.empty()) {
            next = std::move(queued_.front());
            queued_.pop_front();
        }
        if (next.held) {
            held_.push_back(std::move(done));
            return;
        }
        Deliver(std::move(done), std::move(next.reply), next.framesLater);
    }

    std::size_t heldCount() const { return held_.size(); }

    // Answers the oldest held call; false when none is held.
    bool ReleaseHeld(Reply reply, int framesLater = 1) {
        if (held_.empty()) return false;
        Done done = std::move(held_.front());
        held_.pop_front();
        Deliver(std::move(done), std::move(reply), framesLater);
        return true;
    }

  private:
    struct Scripted {
        Reply reply;
        int framesLater;
        bool held;
    };

    // The answer does not refer to the fake, so it is safe after the fake is gone.
    static void Deliver(Done done, Reply reply, int framesLater) {
        if (!done) return;
        MainThreadQueue::Post([done = std::move(done), reply = std::move(reply)] { done(reply); },
                              framesLater);
    }

    Reply standing_;
    std::deque<Scripted> queued_;
    std::deque<Done> held_;
};

}  // namespace platform
