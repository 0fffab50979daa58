/*
 * Creates the clouds once and keeps them moving by chained tweens: MoveCloud picks a size, a
 * height and a start, and the end of its tween calls it again. The tweens share one id, this
 * component's game object, by which OnDestroy stops them together.
 */
#include "frame/move_clouds_script.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "frame/ambient_drift.h"

void MoveCloudsScript::Start() {
    engine::GameObject* container = engine::GameObject::Create("CloudObjects");
    for (int i = 0; i < numClouds; ++i) {
        engine::GameObject* cloud = engine::Templates::Instantiate(cloudPrefab, engine::Vec3{});
        // The first failure ends the loop and leaves fewer clouds than numClouds.
        if (cloud == nullptr) break;
        cloud->transform()->SetParent(container->transform(), true);
        clouds.push_back(cloud->handle());
    }
    for (const engine::Handle<engine::GameObject>& cloud : clouds) MoveCloud(cloud.Get(), true);
}

void MoveCloudsScript::MoveCloud(engine::GameObject* cloud, bool isFirstTime) {
    if (cloud == nullptr) return;
    // One number sets size, depth and pace, so bigger clouds draw in front and cross faster. With
    // the default speed, an m of 0.5 gives sorting order 500 and a full crossing of 1 / 0.005 /
    // 0.5 = 400 seconds.
    const float m = scaleMultiplier * engine::Random::Range(0.2f, 0.6f);
    if (engine::SpriteRenderer* renderer = cloud->GetComponent<engine::SpriteRenderer>()) {
        renderer->SetSortingOrder(static_cast<int>(m * 1000));
    }
    const float w = AmbientDrift::HalfViewWidth();
    const AmbientDrift drift = AmbientDrift::Plan(w, 1 / speed / m, isFirstTime);
    const engine::Camera* camera = engine::Camera::main();
    // An orthographic size of 8 gives heights from -2 to 8; without a camera they start at 0.
    const float low = -0.25f * (camera != nullptr ? camera->orthographicSize() : 0.0f);
    const float y = engine::Random::Range(low, 8.0f);

    engine::Transform* t = cloud->transform();
    t->SetLocalPosition({drift.startX, y, 0});
    t->SetLocalScale({m, m, m});
    const engine::Handle<MoveCloudsScript> self = engine::HandleOf(this);
    const engine::Handle<engine::GameObject> object = cloud->handle();
    engine::TweenLocalMoveX(t, 2 * w, drift.duration)
        .SetEase(engine::Ease::Linear)
        .SetId(engine::TweenId(static_cast<const void*>(gameObject())))
        .OnComplete([self, object] {
            // A script that is gone ends the chain, and a cloud that is gone arrives as null,
            // which MoveCloud ignores.
            if (MoveCloudsScript* script = self.Get()) script->MoveCloud(object.Get(), false);
        });
}

void MoveCloudsScript::OnDestroy() {
    engine::TweenManager::Instance().Kill(engine::TweenId(static_cast<const void*>(gameObject())));
}
