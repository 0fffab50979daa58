/*
 * Copies of an operation read and write one shared State, so a callback added through one copy
 * runs when another is finished.
 */
#include "engine/core/async_operation.h"

#include <utility>

namespace engine {

AsyncOperation::AsyncOperation() : state_(std::make_shared<State>()) {}

float AsyncOperation::progress() const {
    return state_->progress;
}
bool AsyncOperation::isDone() const {
    return state_->done;
}
bool AsyncOperation::allowSceneActivation() const {
    return state_->allowSceneActivation;
}
void AsyncOperation::SetAllowSceneActivation(bool allow) {
    state_->allowSceneActivation = allow;
}
const std::string& AsyncOperation::sceneName() const {
    return state_->sceneName;
}

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (!callback) return;
    if (state_->done) {
        callback();
    } else {
        state_->completed.push_back(std::move(callback));
    }
}

void AsyncOperation::Finish() {
    if (state_->done) return;
    state_->done = true;
    // The list is moved out and done is already set, so a callback that calls OnCompleted has its
    // new callback run at once instead of growing the vector being iterated.
    for (auto& callback : std::exchange(state_->completed, {})) callback();
}

}  // namespace engine
