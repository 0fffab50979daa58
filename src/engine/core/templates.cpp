/*
 * Keeps a map from names to builder functions and turns a name into a placed object tree, both
 * Instantiate overloads sharing Build and differing only in whether a world position is given.
 */
#include "engine/core/templates.h"

#include <map>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

std::map<std::string, Templates::Builder, std::less<>>& Builders() {
    static auto* builders = new std::map<std::string, Templates::Builder, std::less<>>;
    return *builders;
}

GameObject* Build(std::string_view name, std::optional<Vec3> position, Transform* parent) {
    const auto it = Builders().find(name);
    if (it == Builders().end()) {
        Log::Error("Template \"" + std::string(name) + "\" cannot be instantiated: no template of that name");
        return nullptr;
    }
    const Templates::Builder builder = it->second;  // the builder may register templates
    // Until EndBuild, added components are only queued, so Awake runs after the parent and
    // position below are set.
    World::BeginBuild();
    GameObject* root = builder();
    if (root != nullptr) {
        // False keeps the local pose: under an unrotated, unscaled parent at x 10, a root built at
        // local x 2 lands at world x 12.
        root->transform()->SetParent(parent, false);
        if (position) root->transform()->SetPosition(*position);
    }
    World::EndBuild();
    return root;
}

}  // namespace

void Templates::Register(std::string name, Builder builder) {
    Builders()[std::move(name)] = std::move(builder);
}

bool Templates::Has(std::string_view name) {
    return Builders().contains(name);
}

GameObject* Templates::Instantiate(std::string_view name, Vec3 position, Transform* parent) {
    return Build(name, position, parent);
}

GameObject* Templates::Instantiate(std::string_view name, Transform* parent) {
    return Build(name, std::nullopt, parent);
}

void Templates::Reset() {
    Builders().clear();
}

}  // namespace engine
