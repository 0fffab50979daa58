#pragma once

#include <cstddef>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;

// Base of every behaviour attached to a GameObject. The engine calls the hooks
// in a fixed order:
// - Awake: inside AddComponent, before it returns (for objects created by a
//   template or scene builder: once the whole tree is built, parents before
//   children, each object's components in the order added). An object that is
//   inactive in the hierarchy wakes when it is first activated.
// - OnEnable: right after Awake, and whenever the component becomes enabled on
//   an active object; OnDisable on the way back, and before OnDestroy.
// - Start: once, before the first Update; components added during a frame
//   start on the next frame, before that frame's first Update.
// - Update / LateUpdate: every frame while enabled and active in hierarchy.
// - OnDestroy: at the end of the frame of Destroy, or when its scene unloads.
// - OnApplicationPause(paused) / OnApplicationQuit: broadcast to every live
//   component that has woken.
class Component : public Object {
  public:
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;  // defined in game_object.h

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

  protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class GameObject;
    friend class World;
    friend class Lifecycle;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    // OnEnable was delivered and OnDisable not yet: enabled, woken and active in hierarchy.
    bool enableDelivered_ = false;
    bool destroyRequested_ = false;
    size_t registryIndex_ = 0;
};

}  // namespace engine

// So that GetComponent works wherever a component is declared.
#include "engine/core/game_object.h"
