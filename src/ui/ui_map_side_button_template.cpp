/*
 * Assembles one side button as a tree of UI objects and returns pointers to its pieces in Parts,
 * so that the code using it can set the timer text, swap pictures or start the wiggle. The root
 * has no parent yet. The disc and the timer pill are siblings, while the symbols and the attention
 * tag sit on the disc.
 */
#include "ui/ui_map_side_button_template.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/animator.h"
#include "ui/ui_builder.h"

namespace {

using engine::Alignment;
using engine::Color;

constexpr float kTwoPi = 6.2831853f;

// A short wiggle and a pause, over and over: the button asks to be opened.
void AddAttentionWiggle(UIMapSideButtonTemplate::Parts& parts) {
    // The animator sits on the face, so the symbols and the tag wiggle with the disc and the timer
    // pill stays still. The face must exist before this is called.
    parts.animator = parts.face->gameObject()->AddComponent<engine::Animator>();
    engine::AnimatorState wiggle;
    wiggle.name = "Attention";
    wiggle.duration = 2.0f;
    wiggle.loop = true;
    wiggle.pose = [](float t) {
        // Two full sine waves fade out linearly until t = 0.3, then the pose rests until the loop
        // restarts. At t = 0.0375 the sine is 1 and the fade 0.875, so the scale is 1 + 0.06 *
        // 0.875 = 1.0525 and the last value 7.875. The absolute value keeps the scale at 1 or
        // above, while the last value swings both ways.
        const float active = t < 0.3f ? std::sin(t / 0.3f * kTwoPi * 2) * (1 - t / 0.3f) : 0.0f;
        const float s = 1.0f + 0.06f * std::fabs(active);
        return engine::AnimatorPose{engine::Vec3{s, s, 1}, std::nullopt, 9.0f * active};
    };
    parts.animator->AddState(std::move(wiggle));
    parts.animator->SetEnabled(false);
}

}  // namespace

UIMapSideButtonTemplate::Parts UIMapSideButtonTemplate::Build(const std::string& name, const std::string& backdrop,
                                                              const std::string& symbol) {
    Parts parts;
    parts.root = UIBuilder::Centered(name, nullptr, {kWidth, kHeight});
    UIBuilder::Ask(parts.root, kWidth, kHeight);
    engine::RectTransform* shown = UIBuilder::Fill("MapScreenButton", parts.root->transform());
    parts.mapScreenButton = shown->gameObject();

    // Hangs from the top with its pivot in the middle, so scaling keeps the disc centred. It takes
    // 210 of the 290 units; the 76 of the pill at the bottom leave a gap of 4.
    parts.face = UIBuilder::Rect("Face", shown->transform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f},
                                 {kFaceSize, kFaceSize}, {0, -kFaceSize / 2});
    parts.buttonBg = UIBuilder::Picture(parts.face, backdrop, Color::White(), true);
    parts.button = UIBuilder::AddPressFeel(parts.face);
    parts.buttonSymbol = UIBuilder::Picture(UIBuilder::Fill("Symbol", parts.face->transform(), 34), symbol);
    // Laid out like the symbol so that it covers the same area; it starts inactive.
    parts.buttonSymbolForeground = UIBuilder::Picture(UIBuilder::Fill("SymbolForeground", parts.face->transform(), 34), "");
    parts.buttonSymbolForeground->gameObject()->SetActive(false);
    parts.attentionTag =
        UIBuilder::Rect("AttentionTag", parts.face->transform(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {80, 80}, {-18, -18})
            ->gameObject();
    UIBuilder::Picture(parts.attentionTag->GetComponent<engine::RectTransform>(), "ui_map_attention_tag");
    AddAttentionWiggle(parts);

    engine::RectTransform* pill =
        UIBuilder::Rect("Timer", shown->transform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {kWidth, 76}, {0, 0});
    UIBuilder::Sliced(pill, "ui_map_timer_pill");
    parts.clock = UIBuilder::Rect("Clock", pill->transform(), {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {62, 62}, {32, 2})
                      ->gameObject();
    UIBuilder::Picture(parts.clock->GetComponent<engine::RectTransform>(), "ui_map_clock");
    // The text is 260 - 76 = 184 wide and moved 30 to the right, so it starts at 68, just past the
    // clock's end at 63.
    parts.timerText = UIBuilder::Label(
        UIBuilder::Rect("TimerText", pill->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-76, -8}, {30, 0}), "", 36,
        Alignment::MiddleCenter, Color::White(), true);
    parts.timerText->SetWrapping(false);
    UIBuilder::FitLabel(parts.timerText);
    return parts;
}
