/*
 * Checks three small HUD scripts on objects built by hand: a menu that toggles, a widget that
 * slides with the HUD's visibility, and a button whose click handler arrives late. Each test
 * builds the hierarchy first, adds the script under test, then drives it by direct calls or flags
 * and steps the game wherever movement or fading takes time.
 */
#include <gtest/gtest.h>

#include "engine/ui/animator.h"
#include "ui/ui_booster_button_script.h"
#include "ui/ui_builder.h"
#include "ui/ui_slide_in_script.h"
#include "ui/ui_toggle_menu_script.h"
#include "ui_shell_fixture.h"

namespace {

using ui_testing::UIShellTest;

class HudBehavioursTest : public UIShellTest {
  protected:
    HudBehavioursTest() { InitializeScene(); }
};

TEST_F(HudBehavioursTest, AToggleMenuOpensWithItsBackdropAndClosesAgain) {
    engine::Transform* canvas = manager->GetUICanvas()->transform();
    engine::RectTransform* menu = UIBuilder::Fill("Menu", canvas);
    UIBuilder::Picture(UIBuilder::Fill("Backdrop", menu->transform()), "", engine::Color::Black(), true);
    engine::RectTransform* anchor = UIBuilder::Fill("Anchor", menu->transform());
    auto* animator = UIBuilder::Fill("Panel", anchor->transform())->gameObject()->AddComponent<engine::Animator>();
    animator->SetBool("isHidden", true);
    // Added after the backdrop, anchor and animated panel exist; adding it already switches the
    // backdrop off, before any frame.
    auto* toggle = menu->gameObject()->AddComponent<UIToggleMenuScript>();
    engine::GameObject* backdrop = menu->transform()->GetChild(0)->gameObject();
    EXPECT_FALSE(backdrop->activeSelf());

    toggle->ToggleMenu();
    EXPECT_FALSE(toggle->IsHidden());
    EXPECT_TRUE(backdrop->activeSelf());
    // The backdrop is active at once, but its alpha needs time to reach 0.5. Closing has no such
    // delay and is checked without a step.
    game.StepSeconds(0.3);
    EXPECT_NEAR(backdrop->GetComponent<engine::Image>()->alpha(), 0.5f, 1e-4f);
    EXPECT_EQ(menu->transform()->GetSiblingIndex(), canvas->childCount() - 1);

    toggle->ToggleMenu();
    EXPECT_TRUE(toggle->IsHidden());
    EXPECT_FALSE(backdrop->activeSelf());
}

TEST_F(HudBehavioursTest, ASlideInWidgetWaitsOffScreenUntilTheHudIsVisible) {
    // Cleared before the script is added, so the widget starts off screen. Its placed height of
    // 200 is the rest position it later returns to.
    manager->isVisible = false;
    engine::RectTransform* widget = UIBuilder::Centered("Widget", manager->GetUICanvas()->transform(), {100, 100}, {0, 200});
    widget->gameObject()->AddComponent<UISlideInScript>();
    game.StepSeconds(1.5);
    EXPECT_NEAR(widget->transform()->localPosition().y, 200 - UISlideInScript::kOffset, 1e-3f);
    manager->isVisible = true;
    game.StepSeconds(1.2);
    EXPECT_NEAR(widget->transform()->localPosition().y, 200, 1e-2f);
    manager->isVisible = false;
    game.StepSeconds(1.2);
    EXPECT_NEAR(widget->transform()->localPosition().y, 200 - UISlideInScript::kOffset, 1e-2f);
}

TEST_F(HudBehavioursTest, ABoosterButtonHandsItsClickToTheHandlerSetLater) {
    UIBuilder::ButtonParts parts = UIBuilder::Button("Booster", manager->GetUICanvas()->transform(), {200, 200},
                                                     "ui_button_green", "", 40);
    auto* script = parts.rect->gameObject()->AddComponent<UIBoosterButtonScript>();
    game.Step();
    int clicks = 0;
    // A click with no handler set must do no harm and is not kept for later, hence one click and
    // not two at the end.
    parts.button->onClick().Invoke();
    script->SetFallBack([&] { ++clicks; });
    parts.button->onClick().Invoke();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
