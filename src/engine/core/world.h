#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Transform;

// Engine-internal: owns every game object and carries out the lifecycle
// (wake, enable, start, update, destroy) for GameObject, Component,
// Transform, scenes and templates. Game code never calls this.
class World {
  public:
    static void Register(GameObject* object, Transform* parent);
    static void Attach(Component* component);

    // Components added between BeginBuild and the outermost EndBuild wake
    // at that EndBuild, parents before children.
    static void BeginBuild();
    static void EndBuild();

    // Delivers hooks after an object's active-in-hierarchy may have changed.
    static void ApplyActivation(GameObject* object, bool wasActiveInHierarchy);
    static void ApplyEnabled(Component* component);

    static void RequestDestroy(GameObject* object);
    static void RequestDestroy(Component* component);
    // Carries out pending destroys (end of frame).
    static void FlushDestroys();
    // Destroys every non-persistent object now (scene unload).
    static void UnloadSceneObjects();

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void BroadcastPause(bool paused);
    static void BroadcastQuit();

    static std::vector<Transform*>& Roots(bool persistent);
    static void MakePersistent(GameObject* root);

    // Frees every object without running hooks (run reset).
    static void Reset();
};

}  // namespace engine
