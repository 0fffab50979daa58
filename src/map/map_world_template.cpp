#include "map/map_world_template.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace MapWorldTemplate {
namespace {
constexpr float kSeamOverlap = 0.1f;
}

engine::GameObject* Build(const WorldTemplate& world, engine::Vec3 position, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create(world.name.value_or("World"), parent);
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->SetSortingLayerName("Default");
    // Heights grow with the world number; the lower world draws last.
    canvas->SetSortingOrder(-static_cast<int>(position.y));
    engine::RectTransform* rect = canvas->rectTransform();
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta({WorldTemplates::kWorldWidth, world.height});
    object->transform()->SetPosition(position);

    engine::GameObject* picture = engine::GameObject::Create("Picture", object->transform());
    auto* pictureRect = picture->AddComponent<engine::RectTransform>();
    // A little taller than the world, so the world below covers this one's
    // bottom edge: a picture rasterised to whole pixels can leave its last
    // row part transparent, and filtering smears that over a further texel.
    pictureRect->Place({0, 0}, {1, 1}, {0.5f, 0}, {0, kSeamOverlap}, {0, 0});
    auto* image = picture->AddComponent<engine::Image>();
    image->SetSprite(world.picture.value_or(""));
    image->SetRaycastTarget(false);
    return object;
}

}  // namespace MapWorldTemplate
