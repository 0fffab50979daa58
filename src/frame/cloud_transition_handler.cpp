/*
 * Slides the loading screen's clouds in or out and reports when the move is done. Awake records
 * the places, Cover and Uncover hand one set of them to MoveClouds, and that starts a tween per
 * cloud with the first one leading. Finish is reached from the lead tween's end, from Update, or
 * directly when nothing can move.
 */
#include "frame/cloud_transition_handler.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/ui_tweens.h"

void CloudTransitionHandler::Awake() {
    engine::Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i) {
        engine::RectTransform* cloud = own->GetChild(i)->gameObject()->GetComponent<engine::RectTransform>();
        // A child without a rectangle is left out of all three lists, so one index still names the
        // same cloud in each.
        if (cloud == nullptr) continue;
        clouds.push_back(engine::HandleOf(cloud));
        targetUncovered.push_back(cloud->pivot());
        targetCovered.push_back({0.5f, 0.5f});
    }
}

void CloudTransitionHandler::Cover(std::function<void()> OnAnimationFinished) {
    MoveClouds(targetCovered, engine::Ease::OutQuad, std::move(OnAnimationFinished));
}

void CloudTransitionHandler::Uncover(std::function<void()> OnAnimationFinished) {
    MoveClouds(targetUncovered, engine::Ease::InQuad, std::move(OnAnimationFinished));
}

void CloudTransitionHandler::MoveClouds(const std::vector<engine::Vec2>& targets, engine::Ease ease,
                                        std::function<void()> finished) {
    pendingFinish_ = std::move(finished);
    pendingTargets_ = targets;
    // Cleared so that the loop below picks its leader from this move's tweens.
    leadTween_ = engine::Tween();
    const engine::Handle<CloudTransitionHandler> self = engine::HandleOf(this);
    for (std::size_t i = 0; i < clouds.size(); ++i) {
        engine::RectTransform* cloud = clouds[i].Get();
        if (cloud == nullptr) continue;
        engine::Tween move = engine::TweenPivot(cloud, targets[i], kMoveSeconds).SetEase(ease);
        if (!leadTween_.IsActive()) {
            move.OnComplete([self] {
                if (CloudTransitionHandler* handler = self.Get()) handler->Finish();
            });
            leadTween_ = move;
        }
    }
    // With no cloud left to move, the callback runs at once instead of waiting for a tween that
    // does not exist.
    if (!leadTween_.IsActive()) Finish();
}

void CloudTransitionHandler::Update() {
    // The transition waits on this callback: should the lead tween be stopped
    // by anyone without completing, the clouds are put in place and it runs anyway.
    if (pendingFinish_ && !leadTween_.IsActive()) Finish();
}

void CloudTransitionHandler::Finish() {
    if (!pendingFinish_) return;
    for (std::size_t i = 0; i < clouds.size() && i < pendingTargets_.size(); ++i) {
        if (engine::RectTransform* cloud = clouds[i].Get()) cloud->SetPivot(pendingTargets_[i]);
    }
    // The member is emptied before the call, so the callback can start another move without its
    // new callback being wiped afterwards.
    std::function<void()> finished = std::exchange(pendingFinish_, nullptr);
    finished();
}
