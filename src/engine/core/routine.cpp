/*
 * Runs component-owned coroutines across frames. Awaiting one of the wait objects stores its
 * condition in the coroutine's promise, and the scheduler's passes read it there to decide whom to
 * resume. Start runs a routine to its first suspension and keeps an entry for it in a shared list.
 * Finished entries are only marked at first and are removed once no pass or resume is using the
 * list.
 */
#include "engine/core/routine.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/time.h"

namespace engine {

// Rethrows the active exception to learn its type. Returning normally lets the coroutine reach its
// final suspend, where Resume sees it as done and destroys it.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine failed and was stopped: ") + e.what());
    } catch (...) {
        Log::Error("A routine failed and was stopped");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// The caller now owns the coroutine and must destroy it; this object's destructor no longer will.
std::coroutine_handle<Routine::promise_type> Routine::Release() {
    auto h = handle_;
    handle_ = nullptr;
    return h;
}

void RoutineAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    // Due compares this with the current frame, which keeps a routine from resuming twice in one
    // frame.
    wait.suspendedFrame = Time::frameCount();
    h.promise().wait = std::move(wait);
}

RoutineAwaiter NextFrame() {
    return WaitFrames(1);
}

RoutineAwaiter WaitFrames(int frames) {
    RoutineAwaiter a;
    // The kind stays None, so await_ready is true and the routine carries on without suspending.
    if (frames <= 0) return a;
    a.wait.kind = Routine::WaitKind::Frames;
    // WaitFrames(2) called on frame 10 gives 12.
    a.wait.untilFrame = Time::frameCount() + frames;
    return a;
}

RoutineAwaiter WaitSeconds(float seconds) {
    RoutineAwaiter a;
    a.wait.kind = Routine::WaitKind::ScaledSeconds;
    // The deadline counts from this call, not from the co_await.
    a.wait.untilSeconds = Time::timeAsDouble() + seconds;
    return a;
}

RoutineAwaiter WaitSecondsRealtime(float seconds) {
    RoutineAwaiter a;
    a.wait.kind = Routine::WaitKind::RealSeconds;
    a.wait.untilSeconds = Time::realtimeSinceStartupAsDouble() + seconds;
    return a;
}

RoutineAwaiter WaitUntil(std::function<bool()> condition) {
    RoutineAwaiter a;
    a.wait.kind = Routine::WaitKind::Until;
    a.wait.condition = std::move(condition);
    return a;
}

RoutineAwaiter WaitForEndOfFrame() {
    RoutineAwaiter a;
    a.wait.kind = Routine::WaitKind::EndOfFrame;
    return a;
}

namespace {

struct Entry {
    uint64_t id;
    Handle<Component> owner;
    std::coroutine_handle<Routine::promise_type> coroutine;
    bool running = false;
    bool finished = false;  // coroutine destroyed; entry removed at the next compaction
};

struct SchedulerState {
    // Held by pointer so that an Entry& stays valid when a running routine starts another and the
    // vector grows.
    std::vector<std::unique_ptr<Entry>> entries;
    uint64_t nextId = 1;
    // Counts the passes and resumes in progress, which may nest; Compact does nothing until it is
    // back to zero.
    int passDepth = 0;
};

SchedulerState& State() {
    static SchedulerState* state = new SchedulerState;  // outlives every static object
    return *state;
}

void Finish(Entry& e) {
    if (e.finished) return;
    // Set before destroying: destructors of the coroutine's locals may stop this routine again,
    // and must not destroy it twice.
    e.finished = true;
    e.coroutine.destroy();
}

void Compact() {
    SchedulerState& state = State();
    if (state.passDepth > 0) return;  // a pass is indexing the list
    std::erase_if(state.entries, [](const std::unique_ptr<Entry>& e) { return e->finished; });
}

// Stops a routine; one that is running right now is stopped when it next suspends.
void StopEntry(Entry& e) {
    if (e.running) {
        // A coroutine may not be destroyed while it executes, so the owner is cleared instead and
        // Resume finishes the entry once control returns.
        e.owner.Reset();
    } else {
        Finish(e);
    }
}

void Resume(Entry& e) {
    e.running = true;
    // Keeps e alive: a Stop or Start called from inside the routine would otherwise compact the
    // list.
    ++State().passDepth;
    e.coroutine.resume();
    --State().passDepth;
    e.running = false;
    // The owner is empty here if the routine was stopped, or its component died, while it ran.
    if (e.coroutine.done() || !e.owner) Finish(e);
}

bool Due(const Routine::Wait& w) {
    const int64_t frame = Time::frameCount();
    // A routine that suspended on frame 10 is not due before frame 11, even after WaitSeconds(0).
    if (frame <= w.suspendedFrame) return false;
    switch (w.kind) {
        case Routine::WaitKind::Frames:
            return frame >= w.untilFrame;
        case Routine::WaitKind::ScaledSeconds:
            return Time::timeAsDouble() >= w.untilSeconds;
        case Routine::WaitKind::RealSeconds:
            return Time::realtimeSinceStartupAsDouble() >= w.untilSeconds;
        case Routine::WaitKind::Until:
            return w.condition && w.condition();
        case Routine::WaitKind::EndOfFrame:
        // End-of-frame waits are picked up by ResumeEndOfFrame instead.
        case Routine::WaitKind::None:
            return false;
    }
    return false;
}

template <class Pick>
void Pass(Pick due) {
    SchedulerState& state = State();
    ++state.passDepth;
    const size_t count = state.entries.size();  // started during the pass: next frame
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *state.entries[i];
        // A running entry can turn up here when a routine itself triggers a pass.
        if (e.finished || e.running) continue;
        // The component is gone, so the coroutine is destroyed without being resumed.
        if (!e.owner) {
            Finish(e);
            continue;
        }
        if (due(e.coroutine.promise().wait)) Resume(e);
    }
    --state.passDepth;
    Compact();
}

}  // namespace

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    // On this early return the routine parameter still owns its coroutine and destroys it
    // unstarted. The owner must not be null.
    if (!owner->gameObject()->activeInHierarchy()) {
        Log::Error("Routine could not be started because the game object \"" + owner->gameObject()->name() +
                   "\" is inactive");
        return {};
    }
    auto coroutine = routine.Release();
    if (!coroutine) return {};
    SchedulerState& state = State();
    auto entry = std::make_unique<Entry>(Entry{state.nextId++, HandleOf(owner), coroutine});
    Entry& e = *entry;
    state.entries.push_back(std::move(entry));
    Resume(e);
    // Read before Compact, which may free the entry.
    const RoutineHandle handle = e.finished ? RoutineHandle{} : RoutineHandle{e.id};
    Compact();
    return handle;
}

void RoutineScheduler::Stop(Component* owner, RoutineHandle routine) {
    if (!routine) return;
    const Handle<Component> h = HandleOf(owner);
    for (auto& e : State().entries) {
        // Both must match, so a component cannot stop a routine that belongs to another.
        if (e->id == routine.id && e->owner == h) StopEntry(*e);
    }
    Compact();
}

void RoutineScheduler::StopAll(Component* owner) {
    const Handle<Component> h = HandleOf(owner);
    for (auto& e : State().entries) {
        if (!e->finished && e->owner == h) StopEntry(*e);
    }
    Compact();
}

void RoutineScheduler::ResumeDue() {
    Pass(Due);
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Does not look at suspendedFrame, so a routine that began waiting during this frame resumes
    // in the same frame.
    Pass([](const Routine::Wait& w) { return w.kind == Routine::WaitKind::EndOfFrame; });
}

void RoutineScheduler::Reset() {
    SchedulerState& state = State();
    for (auto& e : state.entries) {
        if (!e->running) Finish(*e);
    }
    // nextId is not restarted, so a handle from before the reset cannot match a later routine.
    state.entries.clear();
    state.passDepth = 0;
}

}  // namespace engine
