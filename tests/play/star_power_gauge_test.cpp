#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "board/shots_fixture.h"
#include "engine/audio/audio_mixer.h"
#include "engine/ui/button.h"
#include "play/level_ui_fixture.h"
#include "play/ui_star_power_button_script.h"
#include "play/ui_star_power_gauge_template.h"
#include "progress/progress_manager.h"
#include "ui/popup_details.h"
#include "ui/ui_popup_script.h"

namespace {

// A star power gauge on the play scene's canvas, the clips it starts counted.
class StarPowerGaugeTest : public level_testing::LevelWithUiTest {
  protected:
    StarPowerGaugeTest() {
        StartLevel(1);
        play->initializeUIElements();
        game.Step();
        engine::AudioMixer::UseOutput(std::make_unique<shot_testing::ClipCounter>(&clips));
        gauge = UIStarPowerGaugeTemplate::Build(ui->uiCanvas.Get()->transform(), 300);
    }
    ~StarPowerGaugeTest() override { engine::AudioMixer::UseOutput(nullptr); }

    float fill() const { return gauge->progressMeter->fillAmount(); }
    float needle() const { return gauge->progressPointer->transform()->localEulerZ(); }
    std::shared_ptr<PopupDetails> shown() const { return UIPopupScript::Instance()->currentPopupDetails; }

    std::map<std::string, int> clips;
    UIStarPowerButtonScript* gauge = nullptr;
};

TEST_F(StarPowerGaugeTest, EachLevelHasItsFillAndNeedleAngle) {
    struct Case {
        int level;
        float fill;
        float angle;
    };
    const Case cases[] = {{0, 0.125f, -60}, {1, 0.375f, -120}, {2, 0.625f, -210}, {3, 0.875f, -300}, {5, 0.875f, -300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(UIStarPowerButtonScript::PctToFillAmount(static_cast<float>(c.level) / 3), c.fill);
        EXPECT_FLOAT_EQ(UIStarPowerButtonScript::StarPowerLevelToPointerAngle(c.level), c.angle);
        gauge->Setup(c.level, false);
        EXPECT_FLOAT_EQ(fill(), c.fill) << "shown at once";
        EXPECT_FLOAT_EQ(needle(), c.angle);
    }
    EXPECT_FLOAT_EQ(UIStarPowerButtonScript::PctToFillAmount(-0.5f), 0.125f);
    EXPECT_FLOAT_EQ(UIStarPowerButtonScript::PctToFillAmount(0.5f), 0.5f);
}

TEST_F(StarPowerGaugeTest, AnimatingDownTurnsTheNeedleBackWithThePowerDownSound) {
    gauge->Setup(3, false);
    int completed = 0;
    gauge->AnimateVisualizationToValue(0, [&] { ++completed; });
    EXPECT_EQ(gauge->currentStarPowerLevel, 0);
    EXPECT_EQ(clips["ui_power_down"], 1);
    EXPECT_EQ(clips["ui_power_up"], 0);
    game.StepSeconds(0.5);
    EXPECT_EQ(completed, 0);
    game.StepSeconds(0.6);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(fill(), 0.125f, 1e-4f);
    EXPECT_NEAR(needle(), -300 + 240, 1e-3f);

    gauge->AnimateVisualizationToValue(2, nullptr);
    EXPECT_EQ(clips["ui_power_up"], 1);
    gauge->AnimateVisualizationToValue(2, nullptr);
    EXPECT_EQ(clips["ui_power_up"], 1) << "no sound without a change";
    game.StepSeconds(1.1);
    EXPECT_NEAR(needle(), -210, 1e-3f);
}

TEST_F(StarPowerGaugeTest, OnlyAButtonGaugeOpensTheExplanation) {
    gauge->Setup(1, false);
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
    const int opens = clips["ui_popup_open"];

    gauge->ShowStatusPopup();
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->title, "Star Power");
    EXPECT_EQ(shown()->message,
              "Star Power turns some bubbles into boosters! Earning new stars increases Star Power. Losing a level "
              "resets it.");
    EXPECT_EQ(shown()->showStarPowerTutorialWithLevel, 2);
    EXPECT_FALSE(shown()->isCloseButtonVisible);
    EXPECT_EQ(shown()->actionButtonText, "OK");
    const int opensWithPower = clips["ui_popup_open"] - opens;
    ASSERT_TRUE(shown()->actionButtonOnClick);
    shown()->actionButtonOnClick();
    EXPECT_EQ(shown(), first);

    // Without star power the gauge's own opening sound stays silent.
    ProgressManager::Instance()->SetStarPowerLevel(0);
    game.StepSeconds(0.5);
    const int before = clips["ui_popup_open"];
    gauge->ShowStatusPopup();
    EXPECT_EQ(shown()->showStarPowerTutorialWithLevel, 0);
    EXPECT_EQ(clips["ui_popup_open"] - before, opensWithPower - 1);
}

}  // namespace
