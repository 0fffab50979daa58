#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/vector.h"
#include "engine/render/color.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_id.h"

namespace engine {

namespace detail {
class TweenCore;
}

// Owns and advances every running tween. Tweens made in a frame first move in the next Update;
// callbacks run inside Update and may start, kill or complete tweens (killed ones are skipped).
// Kills, completes and queries by id or target look at top-level tweens and sequences only: a
// tween inside a sequence belongs to it.
class TweenManager final : public EngineSystem {
  public:
    // The manager the frame advances and the shortcuts use.
    static TweenManager& Instance();

    TweenManager() = default;
    ~TweenManager() override;

    // As an engine system: one Update per frame after the components' Update, on the frame's times.
    void OnFrame(FramePhase phase) override;

    // One frame: tweens on game time move by deltaTime, those set to unscaled time by unscaledDeltaTime.
    void Update(float deltaTime, float unscaledDeltaTime);

    // Generic tweens of a value read and written through callbacks.
    Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float seconds);
    Tween To(std::function<int()> getter, std::function<void(int)> setter, int endValue, float seconds);
    Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 endValue, float seconds);
    Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue, float seconds);
    Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float seconds);

    // Swings out by punch and back to the start. vibrato: swings per second (at least one);
    // elasticity 0..1: how far the swings go past the start on the way back.
    Tween Punch(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch, float seconds,
                int vibrato = 10, float elasticity = 1.0f);
    // Random jumps around the start within strength (per axis), back at the start at the end.
    // vibrato: jumps per second; randomness 0..180 degrees (0 shakes along strength itself);
    // fadeOut: the jumps shrink towards the end.
    Tween Shake(std::function<Vec3()> getter, std::function<void(Vec3)> setter, float seconds, Vec3 strength,
                int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    // Hops to endValue: count parabolas of height power (in y) along the straight line.
    Tween Jump(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue, float power,
               int count, float seconds);
    // Straight lines through the way points at an even speed.
    Tween Path(std::function<Vec3()> getter, std::function<void(Vec3)> setter, std::vector<Vec3> wayPoints,
               float seconds);

    Sequence CreateSequence();
    // Calls callback once, seconds from now (game time), unless the returned tween is killed first.
    Tween DelayedCall(float seconds, std::function<void()> callback);

    // Each returns how many tweens it stopped or completed.
    int Kill(const TweenId& id, bool complete = false);
    int KillTarget(const void* target, bool complete = false);
    int Complete(const TweenId& id);
    int CompleteTarget(const void* target);
    int KillAll(bool complete = false);

    bool IsTweening(const TweenId& id) const;
    bool IsTweeningTarget(const void* target) const;

    // Tweens are not pooled, so there is nothing to reserve; kept for callers that size pools.
    void SetCapacity(int tweens, int sequences);

    // Drops every tween without running callbacks: the start-of-run state.
    void Reset() override;

    // Takes a tween of any kind into the manager.
    Tween Add(std::shared_ptr<detail::TweenCore> core);

  private:
    template <class Match>
    int Stop(Match match, bool complete);
    void DropFinished();

    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    bool updating_ = false;
};

}  // namespace engine
