// One whole engine frame (input, updates, draw-list build and sort, null
// presenting) over 2,000 live sprite objects in a hierarchy.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/application.h"
#include "engine/backend/null/null_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/run_state.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"

namespace {

// 20 groups of 100 sprites make the 2,000 in the benchmark's name, so change the name along with
// either count.
constexpr int kGroups = 20;
constexpr int kSpritesPerGroup = 100;  // the group's own sprite and 99 children

// Parents stand five to a row, turned seven degrees more from group to group: group 7 lands at x
// 0, y 1, turned 49 degrees.
void BuildScene() {
    engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    for (int group = 0; group < kGroups; ++group) {
        engine::GameObject* parent = engine::GameObject::Create("Group");
        parent->transform()->SetPosition(
            {static_cast<float>(group % 5) - 2.0f, static_cast<float>(group / 5), 0});
        parent->transform()->SetLocalEulerZ(static_cast<float>(group) * 7.0f);
        parent->AddComponent<engine::SpriteRenderer>("engine_demo_circle")->SetSortingOrder(group);
        for (int i = 1; i < kSpritesPerGroup; ++i) {
            engine::GameObject* child = engine::GameObject::Create("Bubble", parent->transform());
            // Local to the parent, so the group's place and turn carry over to the child; child 37
            // sits at 2.8, 1.2.
            child->transform()->SetLocalPosition(
                {static_cast<float>(i % 10) * 0.4f, static_cast<float>(i / 10) * 0.4f, 0});
            child->transform()->SetLocalScale({0.3f, 0.3f, 1});
            // Orders 0 to 6 recur in every group and overlap the parents' 0 to 19, so creation
            // order is not sorting order.
            child->AddComponent<engine::SpriteRenderer>("engine_demo_circle")->SetSortingOrder(i % 7);
        }
    }
}

void BM_EngineFrame2000Sprites(benchmark::State& state) {
    engine::ResetRunState();
    {
        // The inner scope ends the application before the closing reset runs.
        engine::Application application(std::make_unique<engine::NullBackend>(540, 960, 60));
        BuildScene();
        // One untimed frame keeps first-frame work out of the measurement.
        application.StepFrame(1.0f / 60.0f);
        for (auto _ : state) {
            application.StepFrame(1.0f / 60.0f);
            benchmark::DoNotOptimize(engine::DrawList::Current().commands().data());
        }
        state.counters["draws"] = static_cast<double>(engine::DrawList::Current().commands().size());
    }
    engine::ResetRunState();
}
BENCHMARK(BM_EngineFrame2000Sprites)->Unit(benchmark::kMicrosecond);

}  // namespace
