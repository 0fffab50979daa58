#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/async_operation.h"

namespace engine {

enum class LoadSceneMode { Single };

// What the scene-loaded event reports.
struct Scene {
    std::string name;
};

// Scenes are named builders that create the scene's objects. A load replaces
// the active scene: every object that is not persistent is destroyed
// (OnDisable, OnDestroy), the builder runs, the new objects wake (Awake,
// OnEnable, parents before children), then the scene-loaded event fires, and
// the new components start before the first Update of that same frame.
// Loads are applied by the frame runner at the start of the next frame, in the
// order requested, never inside the caller's stack.
class SceneManager {
  public:
    using Builder = std::function<void()>;
    using LoadedHandler = std::function<void(const Scene&, LoadSceneMode)>;

    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);

    // An unknown name is logged when the load is applied, and nothing changes.
    static void LoadScene(std::string_view name);
    static AsyncOperation LoadSceneAsync(std::string_view name);

    // "" before the first load.
    static const std::string& ActiveSceneName();

    // Returns an id for RemoveSceneLoaded; handlers may add or remove
    // handlers (also themselves) while the event runs.
    static int AddSceneLoaded(LoadedHandler handler);
    static void RemoveSceneLoaded(int id);

    // Called by the frame runner at the start of each frame.
    static void ApplyPendingLoads();
    // No scenes, no pending loads, no handlers, no active scene.
    static void Reset();
};

}  // namespace engine
