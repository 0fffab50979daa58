#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_cast.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

// A named node of the scene: a Transform, an active flag and components.
// Game objects are owned by the engine: each belongs to the active scene or,
// after DontDestroyOnLoad, to the persistent set that survives scene loads.
// Raw pointers stay valid until the end of the frame of their Destroy; hold
// a Handle for anything longer.
class GameObject final : public Object {
  public:
    // A new active object in the active scene, or under parent (and in its scene).
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }
    Handle<GameObject> handle() { return HandleOf(this); }

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Kept across scene loads (set by DontDestroyOnLoad, or by sitting under such an object).
    bool persistent() const;
    // Destroy was called and the end of the frame has not come yet.
    bool destroyRequested() const { return destroyRequested_; }

    // Creates the component and, when this object is active in the hierarchy,
    // runs its Awake and OnEnable before returning (deferred to the end of the
    // build inside a template or scene builder).
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* result = component.get();
        Attach(std::move(component));
        return result;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (T* found = ComponentCast<T>(c.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (T* t = ComponentCast<T>(c.get())) found.push_back(t);
        }
        return found;
    }

    // Calls visit(T*) for each component of type T, in order, without
    // gathering them first (for lookups made every frame).
    template <class T, class Visit>
    void ForEachComponent(Visit visit) const {
        for (const auto& c : components_) {
            if (T* t = ComponentCast<T>(c.get())) visit(t);
        }
    }

    // This object and its descendants, depth first in sibling order; objects
    // inactive in the hierarchy are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const GameObject* o) {
            found = o->GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitSubtree(includeInactive, [&](const GameObject* o) {
            for (T* t : o->GetComponents<T>()) found.push_back(t);
            return true;
        });
        return found;
    }

    // This object, then its parents up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
            const GameObject* o = t->gameObject();
            if (!includeInactive && !o->activeInHierarchy()) continue;
            if (T* found = o->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    int componentCount() const { return static_cast<int>(components_.size()); }

    // Moves a root object (with its children) to the persistent set. A child
    // object is refused with a warning: persistence belongs to whole trees.
    static void DontDestroyOnLoad(GameObject* object);

    // Search the active scene, then the persistent set, depth first. Objects
    // whose Destroy is pending are still found until the end of the frame.
    static GameObject* Find(std::string_view name);  // active objects only

    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        VisitAll(includeInactive, [&](const GameObject* o) {
            found = o->GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }

    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        VisitAll(includeInactive, [&](const GameObject* o) {
            for (T* t : o->GetComponents<T>()) found.push_back(t);
            return true;
        });
        return found;
    }

    // Visitors return false to stop.
    using Visitor = std::function<bool(const GameObject*)>;
    void VisitSubtree(bool includeInactive, const Visitor& visit) const;
    static void VisitAll(bool includeInactive, const Visitor& visit);

  private:
    friend class World;
    friend class Lifecycle;
    friend class Transform;
    friend class Component;

    explicit GameObject(std::string name);
    ~GameObject() override;

    void Attach(std::unique_ptr<Component> component);

    std::string name_;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    bool inPersistentSet_ = false;  // meaningful on roots; children follow their root
    size_t registryIndex_ = 0;
    Transform transform_{this};
    // Declared after the transform so components die first and can still reach it.
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
