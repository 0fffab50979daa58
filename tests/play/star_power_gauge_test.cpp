/*
 * Exercises the star power gauge, a meter and a needle that show a level either at once through
 * Setup or by an animation of about a second, and the popup that explains star power. The fixture
 * starts a level, builds its interface and steps the game before hanging the gauge on the canvas.
 * The popup checks go through the shared popup script's current details, and the level shown there
 * comes from the progress store, not from the gauge.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/ui/button.h"
#include "play/level_ui_fixture.h"
#include "play/ui_star_power_button_script.h"
#include "play/ui_star_power_gauge_template.h"
#include "progress/progress_manager.h"
#include "ui/popup_details.h"
#include "ui/ui_popup_script.h"

namespace {

// A star power gauge on the play scene's canvas.
class StarPowerGaugeTest : public level_testing::LevelWithUiTest {
  protected:
    StarPowerGaugeTest() {
        StartLevel(1);
        play->initializeUIElements();
        game.Step();
        gauge = UIStarPowerGaugeTemplate::Build(ui->uiCanvas.Get()->transform(), 300);
    }

    float fill() const { return gauge->progressMeter->fillAmount(); }
    // The needle's angle, as the turn it stands at: 0 to 360.
    float needle() const { return Turn(gauge->progressPointer->transform()->localEulerZ()); }
    // The inner fmod keeps the sign of its input, so a turn is added and the outer one folds the
    // sum back below 360: -60 becomes 300, and so does 300.
    static float Turn(float degrees) { return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f); }
    std::shared_ptr<PopupDetails> shown() const { return UIPopupScript::Instance()->currentPopupDetails; }

    UIStarPowerButtonScript* gauge = nullptr;
};

TEST_F(StarPowerGaugeTest, EachLevelHasItsFillAndNeedleAngle) {
    struct Case {
        int level;
        float fill;
        float angle;
    };
    // The fill is 0.125 plus three quarters of level / 3, so level 1 gives 0.125 + 0.25 = 0.375.
    // Level 5 is held at the values of level 3. The angle has no such even step: it moves by 60
    // degrees first and then by 90.
    const Case cases[] = {{0, 0.125f, -60}, {1, 0.375f, -120}, {2, 0.625f, -210}, {3, 0.875f, -300}, {5, 0.875f, -300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(UIStarPowerButtonScript::PctToFillAmount(static_cast<float>(c.level) / 3), c.fill);
        EXPECT_FLOAT_EQ(UIStarPowerButtonScript::StarPowerLevelToPointerAngle(c.level), c.angle);
        gauge->Setup(c.level, false);
        EXPECT_FLOAT_EQ(fill(), c.fill) << "shown at once";
        EXPECT_NEAR(needle(), Turn(c.angle), 1e-3f);
    }
    // A share below 0 is held at the lowest fill, and one half gives 0.125 + 0.375 = 0.5.
    EXPECT_FLOAT_EQ(UIStarPowerButtonScript::PctToFillAmount(-0.5f), 0.125f);
    EXPECT_FLOAT_EQ(UIStarPowerButtonScript::PctToFillAmount(0.5f), 0.5f);
}

TEST_F(StarPowerGaugeTest, AnimatingDownTurnsTheNeedleBackAndThenCompletes) {
    gauge->Setup(3, false);
    int completed = 0;
    gauge->AnimateVisualizationToValue(0, [&] { ++completed; });
    // The stored level changes as soon as the animation begins, while the needle and the fill
    // arrive later.
    EXPECT_EQ(gauge->currentStarPowerLevel, 0);
    game.StepSeconds(0.5);
    EXPECT_EQ(completed, 0);
    game.StepSeconds(0.6);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(fill(), 0.125f, 1e-4f);
    // Turning back by 240 from -300 ends at -60, the angle of level 0.
    EXPECT_NEAR(needle(), Turn(-300 + 240), 1e-3f);

    // The completion callback is optional, so null is accepted.
    gauge->AnimateVisualizationToValue(2, nullptr);
    game.StepSeconds(1.1);
    EXPECT_NEAR(needle(), Turn(-210), 1e-3f);
    EXPECT_NEAR(fill(), 0.625f, 1e-4f);
}

TEST_F(StarPowerGaugeTest, OnlyAButtonGaugeOpensTheExplanation) {
    gauge->Setup(1, false);
    // The second argument of Setup decides whether the gauge works as a button, and it can be
    // changed by calling Setup again on the same gauge.
    EXPECT_FALSE(gauge->helpButton->activeSelf());
    gauge->Setup(1, true);
    EXPECT_TRUE(gauge->helpButton->activeSelf());
    gauge->button->GetComponent<engine::Button>()->Click();
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->title, "Star Power");
}

TEST_F(StarPowerGaugeTest, TheExplanationOverAnotherPopupBringsItBackOnOk) {
    ProgressManager::Instance()->SetStarPowerLevel(2);
    auto first = std::make_shared<PopupDetails>();
    first->title = "Level 1";
    UIPopupScript::Instance()->ShowPopup(first, 0, 0, 0.4f);
    game.StepSeconds(0.5);

    gauge->ShowStatusPopup();
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->title, "Star Power");
    EXPECT_EQ(shown()->message,
              "Star Power turns some bubbles into boosters! Earning new stars increases Star Power. Losing a level "
              "resets it.");
    EXPECT_EQ(shown()->showStarPowerTutorialWithLevel, 2);
    EXPECT_FALSE(shown()->isCloseButtonVisible);
    EXPECT_EQ(shown()->actionButtonText, "OK");
    ASSERT_TRUE(shown()->actionButtonOnClick);
    // The callback puts the first popup back, replacing the current details while it runs. The
    // shared pointer returned by shown() keeps the old details, and the callback inside them,
    // alive until the call is over.
    shown()->actionButtonOnClick();
    EXPECT_EQ(shown(), first);

    ProgressManager::Instance()->SetStarPowerLevel(0);
    game.StepSeconds(0.5);
    // Opens the popup a second time to show that the level is read anew at each opening.
    gauge->ShowStatusPopup();
    EXPECT_EQ(shown()->showStarPowerTutorialWithLevel, 0);
}

}  // namespace
