/*
 * Registers and builds the starter pack button: a gold tile with a pulsing chest, a countdown pill
 * and an exclamation badge. Build makes the tree without a parent and stores the parts that change
 * later in the fields of UIStarterPackButtonScript, whose Setup then fills the timer and decides
 * on visibility.
 */
#include "ui/ui_starter_pack_template.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/ui/animator.h"
#include "ui/ui_builder.h"
#include "ui/ui_starter_pack_button_script.h"

namespace {

using engine::Alignment;
using engine::Color;

constexpr float kSize = 220;

// A slow pulse of the chest, so the offer draws the eye without shouting.
void AddPulse(engine::GameObject* target) {
    auto* animator = target->AddComponent<engine::Animator>();
    engine::AnimatorState pulse;
    pulse.name = "Pulse";
    pulse.duration = 1.6f;
    pulse.loop = true;
    pulse.pose = [](float t) {
        // The factor is 2 pi, so one unit of t is one full wave: scale 1.06 at 0.25, 0.94 at 0.75
        // and 1 again at 1, which lets a loop from 0 to 1 restart without a jump.
        const float s = 1.0f + 0.06f * std::sin(t * 6.2831853f);
        return engine::AnimatorPose{engine::Vec3{s, s, 1}, std::nullopt, std::nullopt};
    };
    animator->AddState(pulse);
}

}  // namespace

void UIStarterPackTemplate::RegisterAll() {
    // Checked first, so a repeated call does not register the name twice.
    if (!engine::Templates::Has("UIStarterPackButton")) engine::Templates::Register("UIStarterPackButton", &Build);
}

engine::GameObject* UIStarterPackTemplate::Build() {
    engine::RectTransform* root = UIBuilder::Centered("UIStarterPackButton", nullptr, {kSize, kSize});
    UIBuilder::Ask(root, kSize, kSize);
    auto* script = root->gameObject()->AddComponent<UIStarterPackButtonScript>();
    UIBuilder::Sliced(root, "ui_shop_tile_gold", true);
    script->mapScreenButton = UIBuilder::AddPressFeel(root);
    engine::RectTransform* symbol = UIBuilder::Centered("Symbol", root->transform(), {170, 170}, {0, 18});
    UIBuilder::Picture(symbol, "ui_reward_chest");
    AddPulse(symbol->gameObject());
    // Sits on the symbol rather than the root, so the pulse scales the chest and leaves clock and
    // badge still.
    script->animator = symbol->gameObject()->GetComponent<engine::Animator>();
    engine::RectTransform* clock = UIBuilder::Centered("Clock", root->transform(), {230, 64}, {0, -92});
    UIBuilder::Sliced(clock, "ui_booster_timer_pill");
    script->clock = clock->gameObject();
    script->timerText = UIBuilder::Label(UIBuilder::Fill("Timer", clock->transform(), 4), "", 34,
                                         Alignment::MiddleCenter, Color::White(), true);
    script->timerText->SetWrapping(false);
    // The badge reaches 88 + 36 = 124 on both axes against the tile's half size of 110, so it
    // sticks out 14 past the corner.
    engine::RectTransform* tag = UIBuilder::Centered("AttentionTag", root->transform(), {72, 72}, {88, 88});
    UIBuilder::Picture(tag, "ui_notification_badge");
    UIBuilder::Label(UIBuilder::Fill("Mark", tag->transform()), "!", 46, Alignment::MiddleCenter, Color::White(), true);
    script->attentionTag = tag->gameObject();
    return root->gameObject();
}
