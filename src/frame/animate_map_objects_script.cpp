/*
 * Fills the map with drifting decorations and keeps each one crossing in a loop. Start makes the
 * objects from the map manager's template and hands each to MoveCloud, which draws a size, height
 * and spin and tweens the object to the right edge. The end of that tween calls MoveCloud again
 * for the same object. An object's index is its slot in objs and in both tween lists, so a new
 * crossing replaces the stored tweens of the last one.
 */
#include "frame/animate_map_objects_script.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/rect_transform.h"
#include "frame/ambient_drift.h"
#include "map/map_manager.h"

void AnimateMapObjectsScript::Start() {
    if (MapManager::instance == nullptr) {
        engine::Log::Warning("AnimateMapObjectsScript: no map manager to take the decoration template from");
        return;
    }
    const std::string& prefab = MapManager::instance->mapObjectPrefab;
    // A negative num counts as zero; cast directly it would become a huge size.
    const std::size_t count = num > 0 ? static_cast<std::size_t>(num) : 0;
    // The lists get their full size before the first MoveCloud, which stores a tween only in a
    // slot that exists.
    objs.assign(count, {});
    moveTweens.assign(count, {});
    rotateTweens.assign(count, {});
    for (std::size_t i = 0; i < count; ++i) {
        engine::GameObject* object = engine::Templates::Instantiate(prefab, transform());
        if (object == nullptr) return;
        objs[i] = object->handle();
        engine::SpriteRenderer* renderer = object->GetComponent<engine::SpriteRenderer>();
        if (renderer != nullptr && !mapObjectSprites.empty()) {
            const int pick = engine::Random::Range(0, static_cast<int>(mapObjectSprites.size()));
            renderer->SetSprite(mapObjectSprites[static_cast<std::size_t>(pick)]);
        }
        MoveCloud(object, true, static_cast<int>(i));
    }
}

void AnimateMapObjectsScript::MoveCloud(engine::GameObject* cloud, bool isFirstTime, int index) {
    if (cloud == nullptr) return;
    const float s = scaleFactor * engine::Random::Range(0.4f, 1.1f);
    engine::SpriteRenderer* renderer = cloud->GetComponent<engine::SpriteRenderer>();
    if (renderer != nullptr) {
        // Larger objects in front.
        renderer->SetSortingOrder(static_cast<int>(s * 1000));
        // Dividing by scaleFactor leaves only the random draw, so a draw of 0.5 gives 0.55 times
        // alphaFactor at any scale.
        renderer->SetColor(renderer->color().WithAlpha(s * alphaFactor / scaleFactor * 1.1f));
    }
    const float w = AmbientDrift::HalfViewWidth();
    // Larger objects cross faster: at speed 0.02, size 0.5 takes 100 s and size 1 takes 50 s.
    const AmbientDrift drift = AmbientDrift::Plan(w, 1 / speed / s, isFirstTime);
    const engine::RectTransform* area = GetComponent<engine::RectTransform>();
    const float y = engine::Random::Range(0.0f, area != nullptr ? area->rect().height : 0.0f);

    engine::Transform* t = cloud->transform();
    t->SetLocalPosition({drift.startX, y, 0});
    t->SetLocalScale({s, s, s});
    // The callback holds handles, not pointers, because the script or the object may be gone when
    // the tween ends.
    const engine::Handle<AnimateMapObjectsScript> self = engine::HandleOf(this);
    const engine::Handle<engine::GameObject> object = cloud->handle();
    const auto slot = static_cast<std::size_t>(index);
    engine::Tween move = engine::TweenLocalMoveX(t, 2 * w, drift.duration).SetEase(engine::Ease::Linear);
    move.OnComplete([self, object, index] {
        if (AnimateMapObjectsScript* script = self.Get()) script->MoveCloud(object.Get(), false, index);
    });
    if (slot < moveTweens.size()) moveTweens[slot] = move;

    if (rotationSpeedScaleFactor <= 0) return;
    t->SetLocalEulerZ(engine::Random::Range(-180.0f, 180.0f));
    // The turns are spread over the whole crossing: 3 turns are 1080 degrees, added to the random
    // starting angle.
    const float turns = rotationSpeedScaleFactor * engine::Random::Range(3.0f, 6.0f);
    engine::Tween spin = engine::TweenLocalRotate(t, turns * 360, drift.duration)
                             .SetRelative()
                             .SetEase(engine::Ease::Linear);
    if (slot < rotateTweens.size()) rotateTweens[slot] = spin;
}

void AnimateMapObjectsScript::OnDestroy() {
    for (engine::Tween& tween : moveTweens) tween.Kill();
    for (engine::Tween& tween : rotateTweens) tween.Kill();
}
