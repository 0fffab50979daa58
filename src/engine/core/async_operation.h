#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A scene load in progress (SceneManager::LoadSceneAsync). Copies share one
// load. Progress rises over the following frames to 0.9 and holds there while
// scene activation is not allowed; once allowed, the scene activates at the
// start of a frame, progress becomes 1, isDone turns true, and every completion
// callback runs once - also for a scene name that is not registered (which is
// logged and changes nothing).
class AsyncOperation {
  public:
    // Progress at which a load waits for activation to be allowed.
    static constexpr float kReadyProgress = 0.9f;

    AsyncOperation();

    float progress() const;
    bool isDone() const;
    bool allowSceneActivation() const;
    void SetAllowSceneActivation(bool allow);
    // Runs once the operation is done; at once when it already is.
    void OnCompleted(std::function<void()> callback);
    const std::string& sceneName() const;

  private:
    friend class SceneManager;

    struct State {
        std::string sceneName;
        float progress = 0;
        int framesLoading = 0;
        bool allowSceneActivation = true;
        bool done = false;
        std::vector<std::function<void()>> completed;
    };

    void Finish();

    std::shared_ptr<State> state_;
};

}  // namespace engine
