/*
 * Checks the guard that buttons share against quick repeated taps: an accepted press on one button
 * holds back presses on the other for half a second. The fixture builds two buttons whose
 * listeners count clicks, and the tests drive them with queued pointer events and stepped frames.
 * Each pointer event costs one frame, which the frame counts have to allow for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/ui_builder.h"
#include "ui_shell_fixture.h"

namespace {

using ui_testing::UIShellTest;

// Two buttons side by side on the scene's main canvas, counting their clicks.
class UIButtonTest : public UIShellTest {
  protected:
    UIButtonTest() {
        InitializeScene();
        a = MakeButton("A", -300);
        b = MakeButton("B", 300);
    }

    struct Counted {
        engine::GameObject* object = nullptr;
        UIButton* feel = nullptr;
        int clicks = 0;
    };

    Counted* MakeButton(const std::string& name, float x) {
        UIBuilder::ButtonParts parts =
            UIBuilder::Button(name, manager->GetUICanvas()->transform(), {400, 200}, "ui_button_green", name, 50);
        parts.rect->SetAnchoredPosition({x, 0});
        // Held by unique_ptr so that the raw pointers in the listener and the fixture stay valid
        // when the vector grows and moves its elements.
        auto& counted = buttons_.emplace_back(std::make_unique<Counted>());
        counted->object = parts.rect->gameObject();
        counted->feel = counted->object->GetComponent<UIButton>();
        Counted* raw = counted.get();
        parts.button->onClick().AddListener([raw] { ++raw->clicks; });
        return raw;
    }

    // The time between the two taps' presses, in frames of 1/60 s.
    void TapBoth(int framesApart) {
        Tap(a->object);
        // Tap spends two frames, so 18 gives 2 + 16 frames between A's press and B's, which is 300
        // ms.
        game.Step(framesApart - 2);
        Tap(b->object);
    }

    Counted* a = nullptr;
    Counted* b = nullptr;

  private:
    std::vector<std::unique_ptr<Counted>> buttons_;
};

TEST_F(UIButtonTest, ASecondTapWithinHalfASecondOfAnyButtonIsRefused) {
    struct Case {
        const char* name;
        int framesApart;
        bool excludeA;
        int clicksOfB;
    };
    const std::vector<Case> cases = {
        {"300 ms apart", 18, false, 0},
        {"600 ms apart", 36, false, 1},
        {"an excluded press does not refresh the guard", 18, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a->clicks = b->clicks = 0;
        a->feel->excludeFromClickTimeouts = c.excludeA;
        // One second outlasts the guard left by the previous case, since all cases share the same
        // two buttons.
        game.Step(60);
        TapBoth(c.framesApart);
        EXPECT_EQ(a->clicks, 1);
        EXPECT_EQ(b->clicks, c.clicksOfB);
    }
}

TEST_F(UIButtonTest, ARefusedPressNeitherScalesNorClicks) {
    Tap(a->object);
    Pointer(engine::PointerEvent::Kind::Down, ScreenCentre(b->object));
    game.Step(3);
    EXPECT_FLOAT_EQ(b->object->transform()->localScale().x, 1.0f);
    Pointer(engine::PointerEvent::Kind::Up, ScreenCentre(b->object));
    EXPECT_EQ(b->clicks, 0);

    // After a second the guard has lapsed, so the same press now shrinks the button to 0.9 and its
    // release restores it.
    game.Step(60);
    Pointer(engine::PointerEvent::Kind::Down, ScreenCentre(b->object));
    game.Step(6);
    EXPECT_NEAR(b->object->transform()->localScale().x, 0.9f, 0.01f);
    Pointer(engine::PointerEvent::Kind::Up, ScreenCentre(b->object));
    game.Step(12);
    EXPECT_NEAR(b->object->transform()->localScale().x, 1.0f, 0.01f);
    EXPECT_EQ(b->clicks, 1);
}

TEST_F(UIButtonTest, ADisabledButtonRefusesWhateverTheTime) {
    a->feel->DisableButton();
    // Two seconds outlast the guard, so only the disabled state can explain the refusal.
    game.Step(120);
    Tap(a->object);
    EXPECT_EQ(a->clicks, 0);
    // Its refused press does not hold back the next button.
    Tap(b->object);
    EXPECT_EQ(b->clicks, 1);
}

TEST_F(UIButtonTest, AClockTurnedBackDoesNotRefuse) {
    Tap(a->object);
    // B's press now comes about 30 s before A's; the negative gap is below half a second, yet must
    // not count as a recent press.
    game.clock().Advance(-std::chrono::seconds(30));
    Tap(b->object);
    EXPECT_EQ(b->clicks, 1);
}

}  // namespace
