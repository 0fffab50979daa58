#include "engine/core/scene_manager.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Frames an asynchronous load takes to reach the ready progress.
constexpr int kFramesToReady = 3;

struct LoadRequest {
    std::string name;
    std::optional<AsyncOperation> async;  // none for a plain load
};

struct SceneState {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::string activeName;
    std::deque<LoadRequest> pending;
    std::map<int, SceneManager::LoadedHandler> loadedHandlers;
    int nextHandlerId = 1;
};

SceneState& State() {
    static SceneState* state = new SceneState;  // outlives every static object
    return *state;
}

void LogUnknown(std::string_view name) {
    Log::Error("Scene \"" + std::string(name) + "\" cannot be loaded: no scene of that name is registered");
}

void RaiseSceneLoaded(const std::string& name) {
    const Scene scene{name};
    // Copy: handlers may subscribe or unsubscribe while the event runs.
    const auto handlers = State().loadedHandlers;
    for (const auto& [id, handler] : handlers) {
        if (State().loadedHandlers.contains(id)) handler(scene, LoadSceneMode::Single);
    }
}

// Replaces the active scene. False when the name is not registered.
bool Activate(const std::string& name) {
    SceneState& state = State();
    const auto it = state.builders.find(name);
    if (it == state.builders.end()) {
        LogUnknown(name);
        return false;
    }
    const SceneManager::Builder builder = it->second;  // the builder may re-register scenes
    World::UnloadSceneObjects();
    state.activeName = name;
    World::BeginBuild();
    builder();
    World::EndBuild();
    RaiseSceneLoaded(name);
    return true;
}

}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) {
    State().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
    return State().builders.contains(name);
}

void SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        LogUnknown(name);
        return;
    }
    State().pending.push_back({std::string(name), std::nullopt});
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name) {
    AsyncOperation operation;
    operation.state_->sceneName = std::string(name);
    // An unknown name still completes (unchanged scene) so that callers waiting for it go on.
    if (!HasScene(name)) LogUnknown(name);
    State().pending.push_back({std::string(name), operation});
    return operation;
}

const std::string& SceneManager::ActiveSceneName() {
    return State().activeName;
}

int SceneManager::AddSceneLoaded(LoadedHandler handler) {
    SceneState& state = State();
    const int id = state.nextHandlerId++;
    state.loadedHandlers.emplace(id, std::move(handler));
    return id;
}

void SceneManager::RemoveSceneLoaded(int id) {
    State().loadedHandlers.erase(id);
}

void SceneManager::ApplyPendingLoads() {
    SceneState& state = State();
    // Loads requested by the loads applied here wait for the next frame.
    size_t remaining = state.pending.size();
    while (remaining > 0 && !state.pending.empty()) {
        LoadRequest& front = state.pending.front();
        if (!front.async) {
            const std::string name = front.name;
            state.pending.pop_front();
            --remaining;
            Activate(name);
            continue;
        }
        AsyncOperation operation = *front.async;
        AsyncOperation::State& load = *operation.state_;
        if (load.progress < AsyncOperation::kReadyProgress) {
            ++load.framesLoading;
            load.progress = load.framesLoading >= kFramesToReady
                                ? AsyncOperation::kReadyProgress
                                : AsyncOperation::kReadyProgress * static_cast<float>(load.framesLoading) /
                                      static_cast<float>(kFramesToReady);
        }
        // A held load keeps later requests waiting behind it.
        if (load.progress < AsyncOperation::kReadyProgress || !load.allowSceneActivation) break;
        state.pending.pop_front();
        --remaining;
        if (HasScene(load.sceneName) && Activate(load.sceneName)) load.progress = 1;
        operation.Finish();
    }
}

void SceneManager::Reset() {
    SceneState& state = State();
    state.builders.clear();
    state.activeName.clear();
    state.pending.clear();
    state.loadedHandlers.clear();
    state.nextHandlerId = 1;
}

}  // namespace engine
