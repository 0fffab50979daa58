/*
 * Assembles the two map buttons in code, as detached trees with no parent, and wires the parts
 * into the scripts that drive them. RegisterAll files the build functions as named templates, so a
 * button is built when its template is asked for and not at registration. Both share a layout: a
 * 260 by 320 root, the button raised by 30 and a countdown pill hung below it from the root.
 */
#include "screens/ui_map_button_templates.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "screens/ui_daily_puzzle_calendar_script.h"
#include "screens/ui_daily_puzzle_script.h"
#include "screens/ui_gift_wheel_script.h"
#include "ui/ui_builder.h"
#include "ui/ui_text_fitter.h"

namespace {

using engine::Alignment;
using engine::Color;

// The countdown pill under a map button.
engine::Text* CounterPill(engine::Transform* parent, engine::GameObject*& counter) {
    // The pill is 72 high around -150, so its top lies at -114. The gift button ends at -85 and
    // the puzzle button at -95, which leaves gaps of 29 and 19. Enlarging a button or the pill
    // eats into these.
    engine::RectTransform* pill = UIBuilder::Centered("Counter", parent, {250, 72}, {0, -150});
    UIBuilder::Sliced(pill, "ui_counter_pill");
    // Handed back through the reference so the script can show and hide the whole pill, while the
    // returned text is used for the countdown alone.
    counter = pill->gameObject();
    engine::Text* text =
        UIBuilder::Label(UIBuilder::Fill("Text", pill->transform(), 6), "", 40, Alignment::MiddleCenter, Color::White(), true);
    text->SetWrapping(false);
    return UIBuilder::FitLabel(text);
}

}  // namespace

void UIMapButtonTemplates::RegisterAll() {
    const auto add = [](const char* name, engine::GameObject* (*build)()) {
        // Names already present are left alone, so RegisterAll can be called again without
        // replacing a template.
        if (!engine::Templates::Has(name)) engine::Templates::Register(name, build);
    };
    add(kGiftWheelButton, &BuildGiftWheelButton);
    add(kDailyPuzzleButton, &BuildDailyPuzzleButton);
}

engine::GameObject* UIMapButtonTemplates::BuildGiftWheelButton() {
    engine::RectTransform* root = UIBuilder::Centered("UIGiftWheelButton", nullptr, {260, 320});
    auto* script = root->gameObject()->AddComponent<UIGiftWheelScript>();
    script->uiButtonRT = root;
    // The pointer belongs to the button, so it shows and hides with it; only
    // the wheel picture under it turns.
    engine::RectTransform* button = UIBuilder::Centered("Button", root->transform(), {230, 230}, {0, 30});
    engine::RectTransform* wheel = UIBuilder::Fill("Wheel", button->transform());
    UIBuilder::Picture(wheel, "ui_wheel", Color::White(), true);
    UIBuilder::Picture(UIBuilder::Centered("Gift", wheel->transform(), {120, 120}), "ui_reward_gift");
    script->giftWheelButton = UIBuilder::AddPressFeel(button);
    // The gift picture is a child of the wheel and turns along with it.
    script->turningWheel = wheel->transform();
    UIBuilder::Picture(UIBuilder::Rect("Pointer", button->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.2f},
                                       {50, 62}, {0, 110}),
                       "ui_wheel_pointer");
    script->counterText = CounterPill(root->transform(), script->counter);
    return root->gameObject();
}
engine::GameObject* UIMapButtonTemplates::BuildDailyPuzzleButton() {
    engine::RectTransform* root = UIBuilder::Centered("UIDailyPuzzleButton", nullptr, {260, 320});
    auto* script = root->gameObject()->AddComponent<UIDailyPuzzleScript>();
    engine::RectTransform* button = UIBuilder::Centered("Button", root->transform(), {250, 250}, {0, 30});
    script->mapScreenButton = button->gameObject();
    UIBuilder::AddPressFeel(button);
    // The dial, burst and calendar all hang under this one object, so animating it moves them
    // together. The press area stays on the button above it and the pill on the root, and neither
    // is carried along.
    engine::RectTransform* pulse = UIBuilder::Fill("Pulse", button->transform());
    script->animator = pulse->gameObject();
    UIBuilder::Picture(UIBuilder::Fill("DialTrack", pulse->transform()), "ui_daily_puzzle_dial_track", Color::White(), true);
    script->progressMeter = UIBuilder::Picture(UIBuilder::Fill("DialFill", pulse->transform()), "ui_daily_puzzle_dial_fill");
    // The fill has to be of the filled type for the origin and direction below to matter; the dial
    // then grows clockwise from the top.
    script->progressMeter->SetType(engine::ImageType::Filled);
    script->progressMeter->SetFillOrigin(engine::FillOrigin::Top);
    script->progressMeter->SetFillClockwise(true);
    script->progressPointer = UIBuilder::Picture(UIBuilder::Fill("DialPointer", pulse->transform()), "ui_daily_puzzle_pointer");
    engine::RectTransform* burst = UIBuilder::Centered("Burst", pulse->transform(), {320, 320});
    // The burst starts fully transparent as well as inactive, so activating it alone does not make
    // it visible; its alpha has to be raised too.
    UIBuilder::Picture(burst, "ui_burst", Color{0.9f, 0.6f, 1, 0});
    burst->gameObject()->SetActive(false);
    script->ps = burst->gameObject();

    engine::RectTransform* face = UIBuilder::Centered("Calendar", pulse->transform(), {150, 150}, {0, 0});
    auto* calendar = face->gameObject()->AddComponent<UIDailyPuzzleCalendarScript>();
    script->calendarScript = calendar;
    UIBuilder::Picture(face, "ui_calendar_face");
    // The month in letters a player can read, as large as the calendar's top band holds.
    calendar->month = UIBuilder::Label(UIBuilder::Centered("Month", face->transform(), {130, 46}, {0, 46}), "",
                                       UITextFitter::kReadableSize, Alignment::MiddleCenter, Color::White(), true);
    // Same centre as the month label but 136 wide against 130, so it reaches 3 past the label on
    // either side and hides it completely when shown.
    engine::RectTransform* cover = UIBuilder::Centered("MonthDeactivated", face->transform(), {136, 46}, {0, 46});
    UIBuilder::Picture(cover, "ui_calendar_cover");
    cover->gameObject()->SetActive(false);
    calendar->monthDeactivated = cover->gameObject();
    calendar->day = UIBuilder::Label(UIBuilder::Centered("Day", face->transform(), {130, 90}, {0, -18}), "", 72,
                                     Alignment::MiddleCenter, UIBuilder::kInk, true);
    engine::RectTransform* check = UIBuilder::Centered("Checkmark", face->transform(), {70, 70}, {40, -40});
    UIBuilder::Picture(check, "ui_checkmark");
    calendar->checkmark = check->gameObject();
    // The two event symbols mirror each other at -62 and 62. The face is 150 wide, so its edge is
    // at 75 while a symbol of 64 reaches 94: each sticks out by 19 at a lower corner, leaving the
    // day free.
    engine::RectTransform* stamp = UIBuilder::Centered("SeasonalEventStamp", face->transform(), {64, 64}, {-62, -56});
    UIBuilder::Picture(UIBuilder::Fill("Image", stamp->transform()), "");
    stamp->gameObject()->SetActive(false);
    calendar->seasonalEventStamp = stamp->gameObject();
    engine::RectTransform* butterfly = UIBuilder::Centered("ButterflyEventSymbol", face->transform(), {64, 64}, {62, -56});
    UIBuilder::Picture(UIBuilder::Fill("Image", butterfly->transform()), "");
    butterfly->gameObject()->SetActive(false);
    calendar->butterflyEventSymbol = butterfly->gameObject();
    // The pill belongs to the calendar script here, unlike the gift wheel's, although it hangs
    // from the root.
    calendar->counterText = CounterPill(root->transform(), calendar->counter);
    // Must follow CounterPill, which is what sets this pointer.
    calendar->counter->SetActive(false);
    return root->gameObject();
}
