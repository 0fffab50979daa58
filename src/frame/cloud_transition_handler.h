#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vector.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

// The clouds of the loading screen. Each direct child is one cloud; moving a
// cloud means tweening its pivot, so with the anchors fixed the same motion
// works at every screen size. The authored pivots are the uncovered places
// (off screen); a pivot of (0.5, 0.5) centres a cloud on its anchor.
class CloudTransitionHandler : public engine::Component {
  public:
    static constexpr float kMoveSeconds = 0.25f;

    // Filled when the handler is created, never changed afterwards.
    std::vector<engine::Handle<engine::RectTransform>> clouds;
    std::vector<engine::Vec2> targetUncovered;
    std::vector<engine::Vec2> targetCovered;

    // Move the clouds in (out); the callback runs once, when the first cloud arrives.
    void Cover(std::function<void()> OnAnimationFinished);
    void Uncover(std::function<void()> OnAnimationFinished);

  protected:
    void Awake() override;
    void Update() override;

  private:
    void MoveClouds(const std::vector<engine::Vec2>& targets, engine::Ease ease, std::function<void()> finished);
    void Finish();

    std::function<void()> pendingFinish_;
    std::vector<engine::Vec2> pendingTargets_;
    engine::Tween leadTween_;
};
