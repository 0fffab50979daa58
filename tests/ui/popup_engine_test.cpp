/*
 * Exercises the popup's life cycle: showing, replacing, chaining, minimising and closing, along
 * with its warnings, button cover and live message. Tests pass in a details record, step whole
 * frames, and compare the panel's position with the same easing functions evaluated here. The game
 * runs at 60 frames a second, so 0.3 s is 18 frames and 0.4 s is 24. The record becomes current at
 * once, but the visible content changes only when the panel is rebuilt outside the screen, and
 * several tests depend on that gap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/haptics.h"
#include "engine/tween/ease.h"
#include "ui/ui_confirmation_dialog_script.h"
#include "ui_shell_fixture.h"

namespace {

using ui_testing::UIShellTest;

class PopupEngineTest : public UIShellTest {
  protected:
    PopupEngineTest() {
        InitializeScene();
        // Played haptics are kept in static state, and one test compares the whole list, so it has
        // to start empty.
        engine::Haptics::ClearPlayed();
    }

    float PanelX() const { return popup->popupPanel->transform()->localPosition().x; }
    float PanelY() const { return popup->popupPanel->transform()->localPosition().y; }

    static std::shared_ptr<PopupDetails> Record(const std::string& message) {
        auto details = std::make_shared<PopupDetails>();
        details->message = message;
        details->actionButtonText = "OK";
        return details;
    }

    // Where a slide from `from` to `to` over `seconds` with the ease is after `frames` frames.
    static float SlideAt(int frames, float from, float to, float seconds, engine::Ease ease, float overshoot) {
        // The time is clamped to 1 so that frames after the end give the final position. For
        // example, 6 frames of a 0.4 s slide give 0.1 / 0.4 = 0.25.
        const float t = std::min(1.0f, static_cast<float>(frames) * kFrame / seconds);
        // An ease with overshoot may return values outside 0 to 1, so the result can lie beyond
        // either end.
        return std::round(from + (to - from) * engine::EaseValue(ease, t, overshoot));
    }
};

TEST_F(PopupEngineTest, AShowSlidesInFromTheLeftWithAnOvershootingEase) {
    auto details = Record("hello");
    popup->ShowPopup(details, 0, 0, 0.4f);
    EXPECT_FALSE(popup->IsPopupSetToHidden());
    EXPECT_TRUE(popup->IsModalModeOn());
    EXPECT_EQ(popup->currentPopupDetails, details);
    // Built before the slide starts, while the panel waits outside.
    EXPECT_EQ(popup->message->text(), "hello");
    EXPECT_FLOAT_EQ(PanelX(), UIPopupScript::kOutsideX);
    // The loop steps 6 frames at a time, so the listed numbers are running totals; the last one,
    // 24, is the full 0.4 s.
    for (const int frames : {6, 12, 18, 24}) {
        game.Step(6);
        EXPECT_NEAR(PanelX(), SlideAt(frames, -3000, 0, 0.4f, engine::Ease::OutBack, 0.5f), 1.0f) << frames;
    }
    EXPECT_FLOAT_EQ(PanelX(), 0);
    // The background fades to 0.4 over three quarters of the slide.
    EXPECT_NEAR(popup->modalBackground->alpha(), 0.4f, 1e-4f);
}

TEST_F(PopupEngineTest, ADelayedShowWaitsOutsideThenSlidesOverItsDuration) {
    popup->ShowPopup(Record("late"), 0, 0.6f, 1.2f);
    game.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(PanelX(), UIPopupScript::kOutsideX);
    game.StepSeconds(0.6);
    // 36 frames are 0.6 s, half of the 1.2 s slide, counted from the end of the delay and not from
    // the call.
    EXPECT_NEAR(PanelX(), SlideAt(36, -3000, 0, 1.2f, engine::Ease::OutBack, 0.5f), 1.0f);
    game.StepSeconds(0.7);
    EXPECT_FLOAT_EQ(PanelX(), 0);
}

TEST_F(PopupEngineTest, TwoShowsInOneFrameReplaceAndOnlyTheSecondStays) {
    auto first = Record("first");
    auto second = Record("second");
    popup->ShowPopup(first, 0, 0, 0.4f);
    popup->ShowPopup(second, 0, 0, 0.4f);
    EXPECT_EQ(popup->currentPopupDetails, second);
    // The first content leaves to the right over 0.3 s...
    game.Step(17);
    EXPECT_GT(PanelX(), 1000);
    // One frame before the 0.3 s exit ends the old text must still be there, or the player would
    // see the content change while it slides away.
    EXPECT_EQ(popup->message->text(), "first");
    // ...then the second is built and slides in from the left over 0.4 s.
    game.Step(1);
    EXPECT_EQ(popup->message->text(), "second");
    EXPECT_FLOAT_EQ(PanelX(), UIPopupScript::kOutsideX);
    game.Step(24);
    EXPECT_FLOAT_EQ(PanelX(), 0);
}

TEST_F(PopupEngineTest, ClosingSlidesOutAndOnlyThenHides) {
    ShowAndSettle(Record("bye"));
    popup->ClosePopup();
    game.Step(9);
    EXPECT_NEAR(PanelX(), SlideAt(9, 0, 3000, 0.3f, engine::Ease::InBack, 1.0f), 1.0f);
    // After 9 of 18 frames the popup must still count as shown; reporting it hidden now would end
    // modal mode with the panel still in view.
    EXPECT_FALSE(popup->IsPopupSetToHidden());
    game.Step(10);
    EXPECT_TRUE(popup->IsPopupSetToHidden());
    EXPECT_FALSE(popup->IsModalModeOn());
    EXPECT_FALSE(popup->popupPanel->gameObject()->activeSelf());
    // The record outlives the close, so a current record does not mean that a popup is open.
    EXPECT_NE(popup->currentPopupDetails, nullptr);
}

TEST_F(PopupEngineTest, AShowDuringTheCloseSlideReplacesAndTheCloseNeverEnds) {
    ShowAndSettle(Record("one"));
    popup->ClosePopup();
    game.Step(6);
    popup->ShowPopup(Record("two"), 0, 0, 0.4f);
    // One second is long enough for the exit, the new slide-in and the point where the interrupted
    // close would have finished, so a leftover ending would show up as a hidden popup.
    game.StepSeconds(1.0);
    EXPECT_FALSE(popup->IsPopupSetToHidden());
    EXPECT_TRUE(popup->IsModalModeOn());
    EXPECT_EQ(popup->message->text(), "two");
    EXPECT_FLOAT_EQ(PanelX(), 0);
}

TEST_F(PopupEngineTest, ClosingWhileSlidingInLeavesFromWhereThePanelIs) {
    popup->ShowPopup(Record("in"), 0, 0, 0.4f);
    game.Step(6);
    // The position is stored before the close, because the expected slide starts here and not at
    // the centre.
    const float reached = PanelX();
    popup->ClosePopup();
    // The ease pulls back a little first, from where the panel was.
    game.Step(1);
    EXPECT_NEAR(PanelX(), std::round(reached + (3000 - reached) * engine::EaseValue(engine::Ease::InBack, kFrame / 0.3f, 1.0f)), 1.0f);
    game.StepSeconds(0.3);
    EXPECT_TRUE(popup->IsPopupSetToHidden());
}

TEST_F(PopupEngineTest, AChainStepsThroughItsLinksWithContinue) {
    std::vector<std::string> ran;
    std::vector<std::shared_ptr<PopupDetails>> links;
    for (const char* name : {"one", "two", "three"}) {
        auto link = Record(name);
        // The name is captured by value, since the loop variable changes with each link, and the
        // list by reference, since the test reads it afterwards.
        link->actionButtonOnClick = [&ran, name] { ran.push_back(name); };
        links.push_back(link);
    }
    popup->ShowPopupChain(links, 0.5f, 1.0f);
    // 0.5 s delay plus 1.0 s slide make 1.5 s, so the first link is at rest when its button is
    // pressed.
    game.StepSeconds(1.6);
    for (std::size_t k = 0; k < links.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(popup->currentPopupDetails, links[k]);
        // The records ask for OK, so the chain has to override their button text.
        EXPECT_EQ(popup->actionButtonText->text(), "Continue");
        EXPECT_FALSE(Shown(popup->closeButton->gameObject()));
        popup->actionButton->onClick().Invoke();
        EXPECT_EQ(ran.back(), links[k]->message);
        game.StepSeconds(1.0);
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_TRUE(popup->IsPopupSetToHidden());
}

TEST_F(PopupEngineTest, CloseWarningsComeOnePerTapBeforeTheHandler) {
    int closes = 0;
    auto details = Record("warned");
    UIConfirmationDialog first;
    first.introText = "First warning";
    first.achievementsString = "3 stars";
    UIConfirmationDialog second;
    second.introText = "Second warning";
    second.showLaserSymbol = true;
    details->closeButtonConfirmationDialogs = std::vector<UIConfirmationDialog>{first, second};
    details->closeButtonOnClick = [&] { ++closes; };
    ShowAndSettle(details);
    auto* warning = popup->closeButtonConfirmationPanel->GetComponent<UIConfirmationDialogScript>();

    popup->closeButton->onClick().Invoke();
    game.StepSeconds(0.3);
    EXPECT_TRUE(Shown(popup->closeButtonConfirmationPanel));
    EXPECT_EQ(warning->confirmationText->text(), "First warning");
    EXPECT_TRUE(Shown(warning->confirmationAchievementString));
    EXPECT_FALSE(Shown(warning->confirmationLaser));
    EXPECT_NEAR(popup->closeButtonConfirmationPanel->transform()->localScale().x, 1.0f, 1e-4f);
    // One tap gives exactly one warning haptic; the list is compared before the second tap can add
    // to it.
    EXPECT_EQ(engine::Haptics::Played(), std::vector<engine::HapticKind>{engine::HapticKind::Warning});

    popup->closeButton->onClick().Invoke();
    EXPECT_EQ(warning->confirmationText->text(), "Second warning");
    // The same panel serves both warnings, so whatever the first one switched on has to be
    // switched off for the second.
    EXPECT_FALSE(Shown(warning->confirmationAchievementString));
    EXPECT_TRUE(warning->confirmationLaser->activeSelf());
    EXPECT_EQ(closes, 0);

    popup->closeButton->onClick().Invoke();
    EXPECT_EQ(closes, 1);
    // Two taps were used up by the warnings and the third reached the handler, and all three are
    // counted.
    EXPECT_EQ(popup->closeButtonPressCounter, 3);
}

TEST_F(PopupEngineTest, AnActionButtonWithoutWarningsOrHandlerCloses) {
    ShowAndSettle(Record("plain"));
    popup->actionButton->onClick().Invoke();
    game.StepSeconds(0.5);
    EXPECT_TRUE(popup->IsPopupSetToHidden());
}

TEST_F(PopupEngineTest, MinimisingShowsTheBoardAndATapAnywhereBringsThePopupBack) {
    auto details = Record("small");
    details->isMinimizeButtonVisible = true;
    ShowAndSettle(details);
    popup->minimizeButton->onClick().Invoke();
    game.StepSeconds(0.35);
    EXPECT_TRUE(popup->isPopupMinimized);
    EXPECT_FLOAT_EQ(PanelY(), UIPopupScript::kMinimizedY);
    EXPECT_NEAR(popup->modalBackground->alpha(), 0, 1e-4f);
    EXPECT_NEAR(popup->spotLight->alpha(), 0.6f, 1e-4f);
    // The board still ignores touches while the player looks at it.
    EXPECT_TRUE(manager->IsUIModeOn());
    // The root button has a listener only while the popup is minimised. If it stayed after the
    // restore, checked below, a later tap on the background would trigger it again.
    EXPECT_EQ(popup->rootButton->onClick().listenerCount(), 1);

    Tap(popup->modalBackground->gameObject());
    game.StepSeconds(0.35);
    EXPECT_FALSE(popup->isPopupMinimized);
    EXPECT_NEAR(PanelY(), 0, 1.0f);
    EXPECT_NEAR(popup->modalBackground->alpha(), 0.4f, 1e-4f);
    EXPECT_NEAR(popup->spotLight->alpha(), 0, 1e-4f);
    EXPECT_EQ(popup->rootButton->onClick().listenerCount(), 0);
}

TEST_F(PopupEngineTest, TheActionButtonCoverIsRemovedByEveryBuild) {
    ShowAndSettle(Record("covered"));
    int taps = 0;
    popup->AddActionButtonCover("Pick a booster first", "OK", [&] { ++taps; });
    EXPECT_TRUE(Shown(popup->actionButtonCoverPanel));
    popup->actionButtonCoverButton->onClick().Invoke();
    EXPECT_EQ(taps, 1);
    // A new build has to clear the cover, or the next popup's action button would stay blocked by
    // an earlier popup's condition.
    ShowAndSettle(Record("again"));
    EXPECT_FALSE(Shown(popup->actionButtonCoverPanel));
}

TEST_F(PopupEngineTest, TheRealtimeMessageIsReadEveryFrame) {
    int calls = 0;
    auto details = std::make_shared<PopupDetails>();
    details->GetRealtimeMessageText = [&] { return "tick " + std::to_string(++calls); };
    ShowAndSettle(details);
    // Settling takes a number of frames that this test does not fix, so the count is taken
    // relative to this point: three frames must add exactly three calls.
    const int seen = calls;
    game.Step(3);
    EXPECT_EQ(calls, seen + 3);
    EXPECT_EQ(popup->message->text(), "tick " + std::to_string(calls));
}

TEST_F(PopupEngineTest, AMissingColourSpecKeepsTheTemplateLookAndSaysSo) {
    popup->uiColorSpecs.erase(popup->uiColorSpecs.begin() + 3);  // no Yellow
    auto details = Record("yellow");
    // The record asks for the colour just erased; the button panel still has to appear.
    details->actionButtonColor = UIColorSpecName::Yellow;
    ShowAndSettle(details);
    EXPECT_EQ(popup->GetColorSpec(UIColorSpecName::Yellow), nullptr);
    EXPECT_TRUE(Shown(popup->actionButtonPanel));
    EXPECT_EQ(popup->GetColorSpec(UIColorSpecName::Red)->rectangularButtonSprite, "ui_button_red");
}

TEST(PopupInstanceTest, WithoutAPopupInTheSceneInstanceSaysSoAndGivesNone) {
    // This test builds its own bare game instead of using the fixture, and resets the shell's
    // statics so that no popup from an earlier test can be found.
    engine::testing::HeadlessGame game;
    ui_testing::ResetShellStatics();
    EXPECT_EQ(UIPopupScript::Instance(), nullptr);
}

}  // namespace
