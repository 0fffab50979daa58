#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/vector.h"

namespace engine {

class GameObject;
class Transform;

// Named object templates (prefabs): a builder creates an object tree and
// returns its root, setting each component's fields as the template's data.
// Components added while a builder runs wake only once the whole tree is
// built and placed, parents before children, so Awake sees the finished tree.
class Templates {
  public:
    using Builder = std::function<GameObject*()>;

    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);

    // Builds the template under parent (or at the scene root) keeping the
    // template's local pose, then moves it to the world position. Null, with
    // an error logged, when no template has that name.
    static GameObject* Instantiate(std::string_view name, Vec3 position, Transform* parent = nullptr);
    // As above, keeping the template's local position relative to parent.
    static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);

    static void Reset();
};

}  // namespace engine
