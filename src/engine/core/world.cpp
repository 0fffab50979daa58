/*
 * Owns the registered game objects and drives component hooks from waking through start and
 * per-frame calls to destruction. Register and Attach fill the lists in WorldState, Lifecycle
 * decides whether a hook may run, and World's public functions feed it. Work that has to wait is
 * queued as handles: starts until RunStarts, destroys until FlushDestroys, wake-ups during a build
 * until the outermost EndBuild. Hooks may change the world while a pass runs, so passes walk
 * copies, indices or handles and check each target again at its turn.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/routine_scheduler.h"

namespace engine {
namespace {

// Hooks may request more destroys while a flush or an unload runs; they are
// carried out in the same pass, up to this many rounds (the rest wait a frame).
constexpr int kMaxDestroyRounds = 8;

struct WorldState {
    std::vector<GameObject*> objects;  // owned
    std::vector<Transform*> sceneRoots;
    std::vector<Transform*> persistentRoots;
    // Creation order; destroyed entries are nulled and compacted after a flush,
    // so the per-frame passes can index it while hooks add components.
    std::vector<Component*> components;
    bool componentsHaveGaps = false;
    std::vector<Handle<Component>> startQueue;
    std::vector<Handle<Object>> destroyQueue;
    // Builds nest when a builder instantiates another template; waking waits until this is back at
    // 0.
    int buildDepth = 0;
    std::vector<Handle<GameObject>> buildObjects;
    std::vector<Handle<Component>> buildComponents;
};

WorldState& State() {
    static WorldState* state = new WorldState;  // outlives every static object
    return *state;
}

// A copy, since hooks may add components while the list is walked.
std::vector<Component*> ComponentsOf(const std::vector<std::unique_ptr<Component>>& list) {
    std::vector<Component*> result;
    result.reserve(list.size());
    for (const auto& c : list) result.push_back(c.get());
    return result;
}

// The subtree in depth-first order; with activeSelfOnly, subtrees under an
// inactive object are left out (their state cannot change with the root's).
std::vector<GameObject*> Collect(GameObject* root, bool activeSelfOnly) {
    std::vector<GameObject*> result;
    // A stack replaces recursion, and children are pushed in reverse so the first is popped first.
    // With children A and B, and A1 under A, the order is root, A, A1, B.
    std::vector<Transform*> pending{root->transform()};
    while (!pending.empty()) {
        Transform* t = pending.back();
        pending.pop_back();
        GameObject* o = t->gameObject();
        // The root is exempt, because its own flag may be the one just switched off and its
        // components still need their OnDisable.
        if (activeSelfOnly && o != root && !o->activeSelf()) continue;
        result.push_back(o);
        const auto& children = t->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(*it);
    }
    return result;
}

}  // namespace

// Hook delivery. The invariant kept here: enableDelivered_ is true exactly
// while a component has woken, is enabled and its object is active in the
// hierarchy, so the per-frame passes need not walk up the hierarchy.
class Lifecycle {
  public:
    // Closes the gaps while keeping creation order, then renumbers, since a component's slot is
    // found through registryIndex_. It must not run during a per-frame pass, where shifted entries
    // would make the index skip some.
    static void CompactComponents() {
        WorldState& state = State();
        if (!state.componentsHaveGaps) return;
        std::erase(state.components, nullptr);
        for (size_t i = 0; i < state.components.size(); ++i) state.components[i]->registryIndex_ = i;
        state.componentsHaveGaps = false;
    }

    // Runs Awake at most once. During a build the component is only queued, and under an inactive
    // object it is left for ApplyActivation to wake later. Awake does not depend on enabled_; only
    // OnEnable does.
    static void Wake(Component* c) {
        if (c->awoken_) return;
        WorldState& state = State();
        if (state.buildDepth > 0) {
            state.buildComponents.push_back(HandleOf(c));
            return;
        }
        if (!c->gameObject_->activeInHierarchy()) return;
        // Set before the hook, so a wake triggered from inside Awake returns at once.
        c->awoken_ = true;
        c->Awake();
        DeliverEnable(c);
    }

    static void DeliverEnable(Component* c) {
        if (!c->awoken_ || !c->enabled_ || c->enableDelivered_ || !c->gameObject_->activeInHierarchy())
            return;
        c->enableDelivered_ = true;
        // The first enable queues Start, and startQueued_ prevents a second entry when the
        // component goes off and on again before RunStarts.
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            State().startQueue.push_back(HandleOf(c));
        }
        c->OnEnable();
    }

    // Sends OnDisable only to a component marked as enabled, so one that never woke or is already
    // off gets nothing.
    static void DeliverDisable(Component* c) {
        if (!c->enableDelivered_) return;
        c->enableDelivered_ = false;
        c->OnDisable();
    }

    static void Free(GameObject* object) {
        WorldState& state = State();
        for (const auto& c : object->components_) {
            // Nulled rather than erased, so the indices of a pass in progress stay valid.
            state.components[c->registryIndex_] = nullptr;
            state.componentsHaveGaps = true;
        }
        // The last object takes the freed place, which avoids shifting the list: freeing A from A,
        // B, C leaves C, B. An object that is itself last is written over itself and popped.
        GameObject* last = state.objects.back();
        last->registryIndex_ = object->registryIndex_;
        state.objects[object->registryIndex_] = last;
        state.objects.pop_back();
        object->transform_.children_.clear();
        delete object;
    }

    static void Detach(GameObject* root) {
        Transform& t = root->transform_;
        // Must be looked up before parent_ is cleared, since SiblingList chooses the list by it.
        std::vector<Transform*>& list = t.SiblingList();
        std::erase(list, &t);
        t.parent_ = nullptr;
    }

    // Frees a tree without hooks.
    static void FreeTree(GameObject* root) {
        Detach(root);
        std::vector<GameObject*> all = Collect(root, false);
        // Reversed depth-first order frees descendants before their ancestors.
        for (auto it = all.rbegin(); it != all.rend(); ++it) Free(*it);
    }

    // Goes through the whole subtree with OnDisable before the first OnDestroy, so OnDestroy does
    // not run while later components still wait for their OnDisable. Components that never woke
    // get neither hook.
    static void DestroyObjectNow(GameObject* root) {
        const std::vector<GameObject*> subtree = Collect(root, false);
        for (GameObject* o : subtree) {
            for (Component* c : ComponentsOf(o->components_)) {
                DeliverDisable(c);
                RoutineScheduler::StopAll(c);
            }
        }
        for (GameObject* o : subtree) {
            for (Component* c : ComponentsOf(o->components_)) {
                if (c->awoken_) c->OnDestroy();
            }
        }
        // Collected again: the hooks may have moved objects in or out.
        FreeTree(root);
    }

    static void DestroyComponentNow(Component* c) {
        DeliverDisable(c);
        RoutineScheduler::StopAll(c);
        if (c->awoken_) c->OnDestroy();
        WorldState& state = State();
        // The slot is nulled while registryIndex_ can still be read; erasing the owning pointer
        // below deletes the component.
        state.components[c->registryIndex_] = nullptr;
        state.componentsHaveGaps = true;
        auto& list = c->gameObject_->components_;
        std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }

    // Takes the state from before the change; if the hierarchy state came out the same, nothing
    // below is affected either.
    static void ApplyActivation(GameObject* object, bool wasActive) {
        const bool active = object->activeInHierarchy();
        if (active == wasActive) return;
        for (GameObject* o : Collect(object, true)) {
            for (Component* c : ComponentsOf(o->components_)) {
                if (active) {
                    if (!c->awoken_) {
                        Wake(c);
                    } else {
                        DeliverEnable(c);
                    }
                } else if (!o->activeInHierarchy()) {
                    // Reached only if the object is still inactive, since an earlier hook in this
                    // loop may have switched it on again.
                    DeliverDisable(c);
                    RoutineScheduler::StopAll(c);
                }
            }
        }
    }

    static void RunStarts() {
        WorldState& state = State();
        // Entries that Start hooks append are left for the next call. With 3 queued and 2 added
        // meanwhile, 3 are handled and erased and 2 remain.
        const size_t count = state.startQueue.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = state.startQueue[i].Get();
            if (c == nullptr) continue;
            // Cleared before the check below, or a component that is disabled now could not be
            // queued again by DeliverEnable.
            c->startQueued_ = false;
            if (c->started_ || !c->enableDelivered_) continue;  // queued again when re-enabled
            c->started_ = true;
            c->Start();
        }
        state.startQueue.erase(state.startQueue.begin(), state.startQueue.begin() + static_cast<long>(count));
    }

    template <class Hook>
    static void ForEachRunning(Hook hook) {
        WorldState& state = State();
        const size_t count = state.components.size();  // added this frame: not started yet
        for (size_t i = 0; i < count; ++i) {
            Component* c = state.components[i];
            // The flags are read at the component's turn, so one that an earlier hook disabled is
            // skipped in this same pass.
            if (c != nullptr && c->started_ && c->enableDelivered_) hook(c);
        }
    }

    template <class Hook>
    static void ForEachWoken(Hook hook) {
        WorldState& state = State();
        const size_t count = state.components.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = state.components[i];
            // Asks only for awoken_, so disabled components and those not yet started are reached
            // too.
            if (c != nullptr && c->awoken_) hook(c);
        }
    }

    static void Update(Component* c) { c->Update(); }
    static void LateUpdate(Component* c) { c->LateUpdate(); }
    static void Pause(Component* c, bool paused) { c->OnApplicationPause(paused); }
    static void Quit(Component* c) { c->OnApplicationQuit(); }
};

void World::Register(GameObject* object, Transform* parent) {
    WorldState& state = State();
    object->registryIndex_ = state.objects.size();
    state.objects.push_back(object);
    Transform& t = object->transform_;
    if (parent != nullptr) {
        t.parent_ = parent;
        parent->children_.push_back(&t);
    } else {
        state.sceneRoots.push_back(&t);
    }
    if (state.buildDepth > 0) state.buildObjects.push_back(HandleOf(object));
}

void World::Attach(Component* component) {
    WorldState& state = State();
    component->registryIndex_ = state.components.size();
    state.components.push_back(component);
    Lifecycle::Wake(component);
}

void World::BeginBuild() {
    ++State().buildDepth;
}

void World::EndBuild() {
    WorldState& state = State();
    if (--state.buildDepth > 0) return;
    // Taken out of the state first, because an Awake below may open another build that fills the
    // same lists.
    const auto objects = std::exchange(state.buildObjects, {});
    const auto components = std::exchange(state.buildComponents, {});

    std::unordered_set<const GameObject*> created;
    for (const auto& h : objects) {
        if (GameObject* o = h.Get()) created.insert(o);
    }
    std::vector<Handle<GameObject>> roots;
    for (const auto& h : objects) {
        GameObject* o = h.Get();
        if (o == nullptr) continue;
        const Transform* parent = o->transform()->parent();
        // A build root has no parent or one that this build did not create. If a builder makes A
        // with child B and A hangs under an older P, only A qualifies and B is reached through it.
        if (parent == nullptr || !created.contains(parent->gameObject())) roots.push_back(h);
    }
    for (const auto& root : roots) {
        GameObject* r = root.Get();
        if (r == nullptr) continue;
        for (GameObject* o : Collect(r, false)) {
            for (Component* c : ComponentsOf(o->components_)) Lifecycle::Wake(c);
        }
    }
    // Components the builder added to objects that existed before it.
    for (const auto& h : components) {
        if (Component* c = h.Get()) Lifecycle::Wake(c);
    }
}

void World::ApplyActivation(GameObject* object, bool wasActiveInHierarchy) {
    Lifecycle::ApplyActivation(object, wasActiveInHierarchy);
}

void World::ApplyEnabled(Component* component) {
    if (component->enabled_) {
        Lifecycle::DeliverEnable(component);
    } else {
        Lifecycle::DeliverDisable(component);
    }
}

// Only queues the object; the flag keeps repeated requests down to one entry.
void World::RequestDestroy(GameObject* object) {
    if (object->destroyRequested_) return;
    object->destroyRequested_ = true;
    State().destroyQueue.push_back(HandleOf(object));
}

void World::RequestDestroy(Component* component) {
    if (component->destroyRequested_) return;
    component->destroyRequested_ = true;
    State().destroyQueue.push_back(HandleOf(component));
}

void World::FlushDestroys() {
    WorldState& state = State();
    for (int round = 0; round < kMaxDestroyRounds && !state.destroyQueue.empty(); ++round) {
        // Swapped out so that requests made by hooks gather in a fresh queue for the next round.
        const auto batch = std::exchange(state.destroyQueue, {});
        for (const auto& h : batch) {
            Object* target = h.Get();
            if (target == nullptr) continue;  // went with its parent
            if (auto* o = dynamic_cast<GameObject*>(target)) {
                Lifecycle::DestroyObjectNow(o);
            } else {
                Lifecycle::DestroyComponentNow(static_cast<Component*>(target));
            }
        }
    }
    Lifecycle::CompactComponents();
}

void World::UnloadSceneObjects() {
    WorldState& state = State();
    for (int round = 0; round < kMaxDestroyRounds && !state.sceneRoots.empty(); ++round) {
        std::vector<Handle<GameObject>> roots;
        // A snapshot is needed because destroying a root edits sceneRoots, and its hooks may add
        // or move others.
        for (Transform* t : state.sceneRoots) roots.push_back(HandleOf(t->gameObject()));
        for (const auto& h : roots) {
            GameObject* o = h.Get();
            // A hook may have moved it under another object or into the persistent set.
            if (o != nullptr && o->transform()->parent() == nullptr && !o->inPersistentSet_) {
                Lifecycle::DestroyObjectNow(o);
            }
        }
    }
    // Whatever hooks kept creating during the unload goes without hooks.
    while (!state.sceneRoots.empty()) Lifecycle::FreeTree(state.sceneRoots.back()->gameObject());
    Lifecycle::CompactComponents();
}

void World::RunStarts() {
    Lifecycle::RunStarts();
}

void World::RunUpdates() {
    Lifecycle::ForEachRunning(Lifecycle::Update);
}

void World::RunLateUpdates() {
    Lifecycle::ForEachRunning(Lifecycle::LateUpdate);
}

void World::BroadcastPause(bool paused) {
    Lifecycle::ForEachWoken([paused](Component* c) { Lifecycle::Pause(c, paused); });
}

void World::BroadcastQuit() {
    Lifecycle::ForEachWoken(Lifecycle::Quit);
}

std::vector<Transform*>& World::Roots(bool persistent) {
    WorldState& state = State();
    return persistent ? state.persistentRoots : state.sceneRoots;
}

// Expects a root. The list and the flag change together, since SiblingList relies on their
// agreement; a repeated call changes nothing.
void World::MakePersistent(GameObject* root) {
    if (root->inPersistentSet_) return;
    WorldState& state = State();
    std::erase(state.sceneRoots, root->transform());
    state.persistentRoots.push_back(root->transform());
    root->inPersistentSet_ = true;
}

// Deletes the objects without calling OnDisable or OnDestroy from here. The lists are emptied
// before the first delete, so none of them still points at a freed object.
void World::Reset() {
    WorldState& state = State();
    const std::vector<GameObject*> objects = std::exchange(state.objects, {});
    state.sceneRoots.clear();
    state.persistentRoots.clear();
    state.components.clear();
    state.componentsHaveGaps = false;
    state.startQueue.clear();
    state.destroyQueue.clear();
    state.buildDepth = 0;
    state.buildObjects.clear();
    state.buildComponents.clear();
    for (GameObject* o : objects) {
        o->transform_.children_.clear();
        delete o;
    }
}

}  // namespace engine
