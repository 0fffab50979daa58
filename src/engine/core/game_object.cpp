/*
 * Creates game objects, attaches components and walks the hierarchy, leaving registration,
 * activation and persistence to World. Find goes through VisitAll, which runs VisitSubtree on each
 * root of the active scene and then of the persistent set. A visitor that returns false ends the
 * whole walk.
 */
#include "engine/core/game_object.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto* object = new GameObject(std::move(name));
    World::Register(object, parent);
    return object;
}

// The back pointer and the list entry are set before World::Attach, since Awake can run inside it
// and may call transform() or GetComponent.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    World::Attach(raw);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Read before the flag flips, because World needs the earlier state to tell what changed.
    // Under an inactive parent the object is inactive both before and after, whatever its own flag
    // says.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    World::ApplyActivation(this, wasActive);
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
        if (!t->gameObject()->activeSelf_) return false;
    }
    return true;
}

bool GameObject::persistent() const {
    return transform_.root()->gameObject()->inPersistentSet_;
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr) return;
    if (object->transform_.parent() != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root game objects: \"" + object->name_ + "\"");
        return;
    }
    World::MakePersistent(object);
}

void GameObject::VisitSubtree(bool includeInactive, const Visitor& visit) const {
    // Iterative so that deep hierarchies cannot exhaust the stack.
    std::vector<const Transform*> pending{&transform_};
    while (!pending.empty()) {
        const Transform* t = pending.back();
        pending.pop_back();
        const GameObject* o = t->gameObject();
        // Below the first object only active parents are entered, so their
        // children's own flags say it all.
        if (!includeInactive && !(t == &transform_ ? o->activeInHierarchy() : o->activeSelf())) continue;
        if (!visit(o)) return;
        const auto& children = t->children();
        // Pushed in reverse because the last one pushed is popped first: children A, B, C go on as
        // C, B, A and are visited as A, B, C.
        for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(*it);
    }
}

void GameObject::VisitAll(bool includeInactive, const Visitor& visit) {
    bool keepGoing = true;
    for (bool persistentSet : {false, true}) {
        // Copy: a visitor must not be able to invalidate the iteration.
        const std::vector<Transform*> roots = World::Roots(persistentSet);
        for (const Transform* root : roots) {
            root->gameObject()->VisitSubtree(includeInactive, [&](const GameObject* o) {
                // VisitSubtree returns nothing, so the visitor's answer is kept here to stop the
                // remaining roots as well.
                keepGoing = visit(o);
                return keepGoing;
            });
            if (!keepGoing) return;
        }
    }
}

GameObject* GameObject::Find(std::string_view name) {
    const GameObject* found = nullptr;
    VisitAll(false, [&](const GameObject* o) {
        // The first match in visiting order wins when several objects share the name; with no
        // match the result is null.
        if (o->name_ == name) found = o;
        return found == nullptr;
    });
    return const_cast<GameObject*>(found);
}

}  // namespace engine
