#pragma once

#include "engine/core/vector.h"
#include "map/world_template.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Builds one world of the map from its template: a world-space canvas the
// size of the world (bottom centre at position) with the world's picture.
// Lower worlds draw over higher ones, so buttons, stars and the cloud
// barrier near a world's top edge stay in front of the world above.
namespace MapWorldTemplate {

engine::GameObject* Build(const WorldTemplate& world, engine::Vec3 position, engine::Transform* parent);

}  // namespace MapWorldTemplate
