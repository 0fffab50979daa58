#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

// A routine is a C++ coroutine that a component runs over several frames:
//
//   Routine Blink(Handle<Eye> eye) {
//       co_await WaitSeconds(0.2f);
//       if (Eye* e = eye.Get()) e->Close();
//       co_await NextFrame();
//       ...
//   }
//   component->StartRoutine(Blink(HandleOf(eye)));
//
// StartRoutine runs it at once up to its first co_await. A suspended routine
// is resumed by the frame runner after the update pass of a later frame (never
// in the frame it suspended), or at the end of the frame for
// WaitForEndOfFrame. It stops when it returns, when its owner stops it, when
// the owning component is destroyed, or when the owner's object is deactivated.
// Take parameters by value: a routine outlives the caller's stack (and a
// capturing lambda coroutine must outlive the routine, so prefer functions).
class Routine {
  public:
    enum class WaitKind { None, Frames, ScaledSeconds, RealSeconds, Until, EndOfFrame };

    struct Wait {
        WaitKind kind = WaitKind::None;
        int64_t untilFrame = 0;   // Frames: resume once frameCount reaches it
        double untilSeconds = 0;  // Scaled/RealSeconds: resume once that clock reaches it
        int64_t suspendedFrame = 0;
        std::function<bool()> condition;  // Until
    };

    struct promise_type {
        Wait wait;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Logged and the routine ends; nothing is thrown into the frame loop.
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine that was never started is simply dropped.
    ~Routine();

    // Hands the coroutine over (used by StartRoutine).
    std::coroutine_handle<promise_type> Release();

  private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

// Identifies a started routine for Component::StopRoutine. Empty when the
// routine finished during StartRoutine or could not start.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// What a routine can co_await.
struct RoutineAwaiter {
    Routine::Wait wait;
    bool await_ready() const noexcept { return wait.kind == Routine::WaitKind::None; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

// Resume next frame.
RoutineAwaiter NextFrame();
// Resume after n frames (n <= 0: do not suspend).
RoutineAwaiter WaitFrames(int frames);
// Resume on the first later frame when this much scaled time has passed.
RoutineAwaiter WaitSeconds(float seconds);
// As WaitSeconds in real (unscaled) time.
RoutineAwaiter WaitSecondsRealtime(float seconds);
// Resume on the first later frame on which the condition holds (checked once per frame).
RoutineAwaiter WaitUntil(std::function<bool()> condition);
// Resume at the end of this frame, after drawing.
RoutineAwaiter WaitForEndOfFrame();

}  // namespace engine
