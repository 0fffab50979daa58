/*
 * Keeps the running tweens in one list, advances them once per frame and hands out handles to
 * them. The list holds the cores by shared pointer, and a core leaves it only in DropFinished,
 * which runs at the end of Update or from Reset outside an update. Killing therefore just sets a
 * flag, and every loop that acts on tweens or looks them up has to pass over the flagged ones with
 * Live. The factory methods build a core of the right kind and put it at the back of the list.
 */
#include "engine/tween/tween_manager.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/tween/jump_tween.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/punch_tween.h"
#include "engine/tween/sequence_core.h"
#include "engine/tween/shake_tween.h"
#include "engine/tween/tween_core.h"
#include "engine/tween/value_tween.h"

namespace engine {
namespace {

// A tween with nothing to show: only its time and its completion matter.
class WaitTween final : public detail::TweenCore {
  protected:
    void Apply(double) override {}
};

// A killed tween can sit in the list until the next DropFinished, and one placed in a sequence is
// driven from there, so the manager treats both as gone.
bool Live(const detail::TweenCore& core) {
    return !core.killed && !core.nested;
}

}  // namespace

TweenManager& TweenManager::Instance() {
    // Never destroyed: the system registry may be gone by the time statics are torn down.
    static TweenManager* const manager = [] {
        auto* created = new TweenManager();
        EngineSystems::Register(created, SystemOrder::Tweens);
        return created;
    }();
    return *manager;
}

TweenManager::~TweenManager() = default;

void TweenManager::OnFrame(FramePhase phase) {
    if (phase == FramePhase::AfterUpdate) Update(Time::deltaTime(), Time::unscaledDeltaTime());
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    // A callback that calls Update gets nothing: a second pass would move tweens twice in a frame
    // and could drop entries while the outer loop still indexes the list.
    if (updating_) return;
    updating_ = true;
    // Tweens added by callbacks join the list behind this range and move from the next frame on.
    // Nothing leaves the list while updating, so the raw pointer stays valid through callbacks.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenCore* core = tweens_[i].get();
        // Tested when its turn comes, because a callback earlier in this frame may have killed
        // this tween or put it into a sequence.
        if (!Live(*core)) continue;
        core->Advance(core->unscaled ? unscaledDeltaTime : deltaTime);
    }
    updating_ = false;
    DropFinished();
}

void TweenManager::DropFinished() {
    // Dropped tweens are destroyed after the list is whole again: their callbacks' captures may
    // reach back into the manager as they go.
    std::vector<std::shared_ptr<detail::TweenCore>> dropped;
    std::size_t kept = 0;
    for (auto& core : tweens_) {
        if (Live(*core)) {
            // Packs the live tweens to the front in their old order: A, killed B, C becomes A, C
            // with kept at 2, and resize cuts off the emptied tail.
            tweens_[kept++] = std::move(core);
        } else {
            dropped.push_back(std::move(core));
        }
    }
    tweens_.resize(kept);
}

Tween TweenManager::Add(std::shared_ptr<detail::TweenCore> core) {
    // The handle is made first, since the move on the next line empties core.
    Tween handle(core);
    tweens_.push_back(std::move(core));
    return handle;
}

// The getter is not called here. ValueTween reads the start at its first position, so a delayed
// tween starts from the value found after its delay, unless From has read it earlier.
Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                       float seconds) {
    return Add(
        std::make_shared<detail::ValueTween<float>>(std::move(getter), std::move(setter), endValue, seconds));
}

Tween TweenManager::To(std::function<int()> getter, std::function<void(int)> setter, int endValue,
                       float seconds) {
    // The int version rounds at every step, so the setter receives whole numbers even without
    // snapping.
    return Add(
        std::make_shared<detail::ValueTween<int>>(std::move(getter), std::move(setter), endValue, seconds));
}

Tween TweenManager::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 endValue,
                       float seconds) {
    return Add(
        std::make_shared<detail::ValueTween<Vec2>>(std::move(getter), std::move(setter), endValue, seconds));
}

Tween TweenManager::To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue,
                       float seconds) {
    return Add(
        std::make_shared<detail::ValueTween<Vec3>>(std::move(getter), std::move(setter), endValue, seconds));
}

Tween TweenManager::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                       float seconds) {
    return Add(
        std::make_shared<detail::ValueTween<Color>>(std::move(getter), std::move(setter), endValue, seconds));
}

Tween TweenManager::Punch(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch,
                          float seconds, int vibrato, float elasticity) {
    return Add(std::make_shared<detail::PunchTween>(std::move(getter), std::move(setter), punch, seconds,
                                                    vibrato, elasticity));
}

Tween TweenManager::Shake(std::function<Vec3()> getter, std::function<void(Vec3)> setter, float seconds,
                          Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Add(std::make_shared<detail::ShakeTween>(std::move(getter), std::move(setter), seconds, strength,
                                                    vibrato, randomness, fadeOut));
}

Tween TweenManager::Jump(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue,
                         float power, int count, float seconds) {
    return Add(std::make_shared<detail::JumpTween>(std::move(getter), std::move(setter), endValue, power,
                                                   count, seconds));
}

Tween TweenManager::Path(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                         std::vector<Vec3> wayPoints, float seconds) {
    return Add(std::make_shared<detail::PathTween>(std::move(getter), std::move(setter), std::move(wayPoints),
                                                   seconds));
}

Sequence TweenManager::CreateSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    // Sequences keep time as laid out unless told otherwise.
    core->ease = Ease::Linear;
    // Pushed by hand rather than through Add, which would return a Tween instead of a Sequence.
    Sequence handle(core);
    tweens_.push_back(std::move(core));
    return handle;
}

Tween TweenManager::DelayedCall(float seconds, std::function<void()> callback) {
    auto core = std::make_shared<WaitTween>();
    // Negative and NaN lengths both fail the comparison and become 0. Such a call still waits for
    // the next Advance, so the callback never runs inside DelayedCall itself.
    core->duration = seconds > 0.0f ? seconds : 0.0f;
    core->onComplete = std::move(callback);
    return Add(std::move(core));
}

// Collects the live matches, then kills them one by one. The copied shared pointers keep each core
// alive through the callbacks, and tweens added by those callbacks are left alone.
template <class Match>
int TweenManager::Stop(Match match, bool complete) {
    // Matches are taken first: completion callbacks may add or stop tweens while we go.
    std::vector<std::shared_ptr<detail::TweenCore>> matches;
    for (const auto& core : tweens_) {
        if (Live(*core) && match(*core)) matches.push_back(core);
    }
    int stopped = 0;
    for (const auto& core : matches) {
        // An earlier completion callback may have stopped this one already; it is then neither
        // killed again nor counted.
        if (!Live(*core)) continue;
        core->Kill(complete);
        ++stopped;
    }
    return stopped;
}

int TweenManager::Kill(const TweenId& id, bool complete) {
    // An empty id equals nothing, not even another empty one, so it stops no tween.
    return Stop([&id](const detail::TweenCore& core) { return core.id == id; }, complete);
}

int TweenManager::KillTarget(const void* target, bool complete) {
    // Tweens without a target hold null, so a null argument would otherwise match all of them.
    if (target == nullptr) return 0;
    return Stop([target](const detail::TweenCore& core) { return core.target == target; }, complete);
}

int TweenManager::Complete(const TweenId& id) {
    return Kill(id, true);
}

int TweenManager::CompleteTarget(const void* target) {
    return KillTarget(target, true);
}

int TweenManager::KillAll(bool complete) {
    return Stop([](const detail::TweenCore&) { return true; }, complete);
}

bool TweenManager::IsTweening(const TweenId& id) const {
    for (const auto& core : tweens_) {
        // Finish sets killed before it runs the completion callback, so a tween asked about from
        // its own callback no longer counts.
        if (Live(*core) && core->id == id) return true;
    }
    return false;
}

bool TweenManager::IsTweeningTarget(const void* target) const {
    if (target == nullptr) return false;
    for (const auto& core : tweens_) {
        if (Live(*core) && core->target == target) return true;
    }
    return false;
}

void TweenManager::SetCapacity(int, int) {}

void TweenManager::Reset() {
    // Sets the flag directly instead of calling Kill, so no completion runs. During an update the
    // remaining tweens are skipped and the drop is left to the end of Update.
    for (const auto& core : tweens_) core->killed = true;
    if (!updating_) DropFinished();
}

}  // namespace engine
