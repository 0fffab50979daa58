/*
 * Shows a praise text by moving one reused label up through its panel. A level picks a random
 * text, the panel is built if its handle is empty, and a routine then waits, sets the words and
 * lifts the label frame by frame. The label's height is the only record of whether it is free:
 * parked or finished means high up, and a request that finds it lower is dropped.
 */
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/special_fx_manager.h"

namespace {

// Parked this many panel heights up, far above the visible area.
constexpr float kParkedHeights = 4.0f;
// Above this share of the panel's height a text has left (or nearly left) the view.
constexpr float kFreeHeightShare = 0.8f;
// A new rise waits this many times its delay while the previous one finishes.
constexpr float kBusyDelayFactor = 4.0f;

// Counted in frames, not seconds: the text enters fast from below, slows to
// 5 units a frame through the middle and speeds off upward.
float RiseStep(float y) {
    // Equals y * y / 4000 + 5, the same above and below the middle: 255 at 1000 or -1000, 45 at
    // 400, 5 at 0. It never falls below 5, so a rise always reaches its end.
    return ((y / 1000.0f) * y) / 1000.0f * 250.0f + 5.0f;
}

// Takes its arguments by value because the routine outlives the call that starts it; references
// could dangle after the first wait.
engine::Routine Rise(engine::Handle<engine::Text> text, std::string complimentString, float h,
                     float delaySeconds) {
    const engine::Text* waiting = text.Get();
    if (waiting == nullptr) co_return;
    // The caller lets a text through from 0.8 of the height, so it may still have its last stretch
    // to go. With h = 2048, a text at 1700 counts as busy and a delay of 0.5 seconds becomes 2.
    const bool busy = waiting->transform()->localPosition().y < h;
    co_await engine::WaitSeconds(busy ? delaySeconds * kBusyDelayFactor : delaySeconds);

    // Looked up again after each wait, since the panel can be destroyed meanwhile.
    engine::Text* shown = text.Get();
    if (shown == nullptr) co_return;
    shown->transform()->SetLocalPosition({0, -h, 0});
    // Set only after the wait, so the earlier praise keeps its words until then.
    shown->SetText(std::move(complimentString));
    for (;;) {
        engine::Text* rising = text.Get();
        if (rising == nullptr) co_return;
        const float y = rising->transform()->localPosition().y;
        // Ending at h or higher also leaves the text above the 0.8 mark, free for the next
        // request.
        if (y >= h) co_return;
        rising->transform()->SetLocalPosition({0, y + RiseStep(y), 0});
        co_await engine::NextFrame();
    }
}

}  // namespace

const std::vector<std::string>& SpecialFXManager::ComplimentTexts(int complimentLevel) {
    static const std::vector<std::string> best = {"PERFECT!", "EXCELLENT!"};
    static const std::vector<std::string> great = {"GREAT SHOT!", "GOOD SHOT!", "AWESOME!"};
    static const std::vector<std::string> good = {"NICE!", "GREAT!", "GOOD JOB!", "WELL DONE!", "GOOD!"};
    static const std::vector<std::string> other = {"SUPERB!", "BEAUTIFUL!"};
    switch (complimentLevel) {
        case 3:
            return best;
        case 2:
            return great;
        case 1:
            return good;
        default:
            return other;
    }
}

void SpecialFXManager::ShowCompliment(int complimentLevel, float delaySeconds, bool preloadOnly) {
    const std::vector<std::string>& texts = ComplimentTexts(complimentLevel);
    // Relies on the upper bound being exclusive and on no list being empty: five texts give 0 to
    // 4.
    const int pick = engine::Random::Range(0, static_cast<int>(texts.size()));
    ShowComplimentString(texts[static_cast<std::size_t>(pick)], delaySeconds, preloadOnly);
}

void SpecialFXManager::ShowComplimentString(const std::string& complimentString, float delaySeconds,
                                            bool preloadOnly) {
    engine::GameObject* panel = compliment.Get();
    const bool isNew = panel == nullptr;
    if (isNew) {
        panel = engine::Templates::Instantiate(complimentPrefab, engine::Vec3{});
        compliment = engine::HandleOf(panel);
        if (panel == nullptr) return;
    }
    engine::Text* text = panel->GetComponentInChildren<engine::Text>();
    const engine::RectTransform* panelRect = panel->GetComponent<engine::RectTransform>();
    if (text == nullptr || panelRect == nullptr) return;
    const float h = panelRect->rect().height;
    // At 4 times the height a new text passes the check below at once. This comes before the
    // preload exit, so a preloaded panel also waits out of view.
    if (isNew) text->transform()->SetLocalPosition({0, kParkedHeights * h, 0});
    if (preloadOnly) return;
    if (text->transform()->localPosition().y > kFreeHeightShare * h) {
        StartRoutine(Rise(engine::HandleOf(text), complimentString, h, delaySeconds));
    }
}
