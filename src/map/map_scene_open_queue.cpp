#include "map/map_scene_open_queue.h"

#include <memory>
#include <utility>

#include "frame/helper.h"
#include "ui/ui_manager.h"

namespace MapSceneOpenQueue {

namespace {

void SetBlocker(bool status) {
    if (UIManager::instance != nullptr) UIManager::instance->SetBlockerExPopup(status);
}

// The step under the blocker; its completion drops the blocker and starts next.
OnCompleteAction Wrap(Step step, OnCompleteAction next) {
    return [step = std::move(step), next = std::move(next)] {
        SetBlocker(true);
        step([next] {
            SetBlocker(false);
            next();
        });
    };
}

}  // namespace

void Run(std::list<Step> steps, float firstEventStartingDelay) {
    if (steps.empty()) return;
    if (firstEventStartingDelay > 0) {
        steps.push_front([firstEventStartingDelay](OnCompleteAction OnComplete) {
            Helper::PerformWithDelay(firstEventStartingDelay, std::move(OnComplete));
        });
    }
    // Built from the last step to the first; after the last, nothing.
    OnCompleteAction chain = [] {};
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) chain = Wrap(std::move(*step), std::move(chain));
    chain();
}

}  // namespace MapSceneOpenQueue
