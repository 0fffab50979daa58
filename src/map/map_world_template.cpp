#include "map/map_world_template.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace MapWorldTemplate {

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
    // The picture is drawn that much taller than its world (see
    // kPictureOverlap), and shown at its own size: stretching it over the
    // world's height would shift its artwork against the neighbour's.
    pictureRect->Place({0, 0}, {1, 1}, {0.5f, 0}, {0, WorldTemplates::kPictureOverlap}, {0, 0});
    auto* image = picture->AddComponent<engine::Image>();
    image->SetSprite(world.picture.value_or(""));
    image->SetRaycastTarget(false);
    return object;
}

}  // namespace MapWorldTemplate
