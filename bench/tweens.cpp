// One frame of the tween manager with 10,000 tweens running (goal: under 2 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/vector.h"
#include "engine/tween/tween_manager.h"

namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;

// A mix like a busy screen's: moves and scales (vectors), fades (floats) and punches, with
// several eases, endless so that every tween is still running in every measured frame.
void BM_UpdateTenThousandRunningTweens(benchmark::State& state) {
    engine::TweenManager tweens;
    std::vector<engine::Vec3> vectors(kTweens);
    std::vector<float> floats(kTweens);
    const engine::Ease eases[] = {engine::Ease::OutQuad, engine::Ease::InOutSine, engine::Ease::OutBack,
                                  engine::Ease::OutElastic, engine::Ease::Linear};
    for (int i = 0; i < kTweens; ++i) {
        engine::Vec3* v = &vectors[i];
        float* f = &floats[i];
        const float seconds = 0.5f + static_cast<float>(i % 7) * 0.25f;
        engine::Tween tween;
        switch (i % 4) {
            case 0:
            case 1:
                tween = tweens.To([v] { return *v; }, [v](engine::Vec3 x) { *v = x; },
                                  engine::Vec3{static_cast<float>(i), 2.0f, 0.0f}, seconds);
                break;
            case 2:
                tween = tweens.To([f] { return *f; }, [f](float x) { *f = x; }, 1.0f, seconds);
                break;
            default:
                tween = tweens.Punch([v] { return *v; }, [v](engine::Vec3 x) { *v = x; },
                                     engine::Vec3{0.1f, 0.1f, 0.0f}, seconds);
                break;
        }
        tween.SetEase(eases[i % 5]).SetLoops(-1, engine::LoopType::Yoyo).SetId("DestroyOnSceneChange");
    }
    tweens.Update(kFrame, kFrame);  // start values are read on the first frame
    for (auto _ : state) {
        tweens.Update(kFrame, kFrame);
        benchmark::DoNotOptimize(vectors.data());
        benchmark::DoNotOptimize(floats.data());
    }
    state.counters["tweens"] = kTweens;
}
BENCHMARK(BM_UpdateTenThousandRunningTweens)->Unit(benchmark::kMillisecond);

}  // namespace
