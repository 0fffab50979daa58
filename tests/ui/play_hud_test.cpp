/*
 * Drives the widgets shown during play through the manager and compares what they display with
 * worked-out values: the score bar, scores line, level caption, collectible counters and star
 * power gauge. Tests set up the inputs first (active level, stored stars, kind of level, play
 * state), then initialise the widget, then step frames and read sprites, texts and transforms. The
 * bar and the counters take functions as their data source, so a test can feed them values of its
 * own. Several widgets are initialised repeatedly in one test, and their components are then
 * fetched again from the manager.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/testing/log_capture.h"
#include "engine/ui/text.h"
#include "frame/helper.h"
#include "play/ui_star_power_button_script.h"
#include "play_hud_fixture.h"
#include "progress/progress_manager.h"
#include "ui/ui_builder.h"
#include "ui/ui_collectible_counter_script.h"
#include "ui/ui_display_counter_script.h"
#include "ui/ui_level_scores_script.h"
#include "ui/ui_progress_bar_script.h"
#include "ui/ui_star_power_script.h"

namespace {

using ui_testing::PlayHudTest;

// ---- Score bar ------------------------------------------------------------------

class ScoreBarTest : public PlayHudTest {
  protected:
    // The bar as the HUD set-up makes it, fed by a progress the test sets.
    UIProgressBarScript* MakeBar() {
        // The three numbers are the star borders as fractions of the bar: the start, the half and
        // the end.
        UIProgressBarScript* bar = manager->InitializeProgressBar(0, 0.5f, 1);
        // The bar gets a function and not a value, so a test changes the target simply by
        // assigning to the field between frames.
        bar->SetProgress([this] { return progress; });
        return bar;
    }
    // The marker drawn on top at a star's anchor (markers stack, newest last).
    static std::string TopMarker(const UIProgressBarScript* bar, int star) {
        const engine::Transform* anchor = bar->starLocations[static_cast<std::size_t>(star)];
        // An anchor without markers gives an empty name, which fails a comparison with a sprite
        // name instead of reading child -1.
        if (anchor->childCount() == 0) return "";
        return SpriteOf(anchor->GetChild(anchor->childCount() - 1)->gameObject());
    }
    // The fill's width is set by its right anchor, so 0 is an empty bar and 1 a full one.
    static float Fill(const UIProgressBarScript* bar) { return bar->barRT->anchorMax().x; }

    float progress = 0;
};

TEST_F(ScoreBarTest, TheFillClosesHalfTheGapEachFrameAndLightsTheStarsInOrder) {
    UIProgressBarScript* bar = MakeBar();
    game.Step();
    EXPECT_FLOAT_EQ(Fill(bar), 0);
    // The first star's border is the bar's start: lit at once.
    EXPECT_TRUE(bar->starOn1);
    EXPECT_FALSE(bar->starOn2);

    progress = 1;
    // -1 means not lit yet. Only the first lit frame is stored, counted from 0, so the tenth step
    // after the jump is frame 9.
    std::array<int, 3> litAtFrame{-1, -1, -1};
    std::vector<float> fills;
    for (int frame = 0; frame < 20; ++frame) {
        game.Step();
        fills.push_back(Fill(bar));
        const std::array<bool, 3> lit{bar->starOn1, bar->starOn2, bar->starOn3};
        for (std::size_t k = 0; k < 3; ++k)
            if (lit[k] && litAtFrame[k] < 0) litAtFrame[k] = frame;
    }
    // Each frame covers half of what is left to the target 1: 0 + 1/2 = 0.5, then 0.5 + 0.5/2 =
    // 0.75, then 0.75 + 0.25/2 = 0.875.
    EXPECT_FLOAT_EQ(fills[0], 0.5f);
    EXPECT_FLOAT_EQ(fills[1], 0.75f);
    EXPECT_FLOAT_EQ(fills[2], 0.875f);
    EXPECT_EQ(litAtFrame[0], 0);  // already lit before the jump
    // The first step already brings the fill to 0.5, which equals the second star's border, so
    // reaching a border is enough to light it.
    EXPECT_EQ(litAtFrame[1], 0);
    // 1 - 0.5^k reaches 1 - 0.001 at k = 10.
    EXPECT_EQ(litAtFrame[2], 9);
    for (int star = 0; star < 3; ++star) EXPECT_EQ(TopMarker(bar, star), "ui_score_star_on") << star;
}

TEST_F(ScoreBarTest, MarkersTellStarsEarnedBeforeFromNewOnes) {
    // One row gives the stored stars and kind of level, then the sprite expected on each star at
    // progress 0 and at progress 1.
    struct Case {
        const char* name;
        int starsBefore;
        bool dailyPuzzle;
        std::array<const char*, 3> unlit;
        std::array<const char*, 3> lit;
    };
    const std::vector<Case> cases{
        {"new level", 0, false, {"ui_score_star_on", "ui_score_star_off", "ui_score_star_off"},
         {"ui_score_star_on", "ui_score_star_on", "ui_score_star_on"}},
        {"done with two stars", 2, false,
         {"ui_score_star_on_collected", "ui_score_star_off_collected", "ui_score_star_off"},
         {"ui_score_star_on_collected", "ui_score_star_on_collected", "ui_score_star_on"}},
        // The daily puzzle ignores the map level's stars and lights pink.
        {"daily puzzle", 2, true, {"ui_score_star_on_pink", "ui_score_star_off", "ui_score_star_off"},
         {"ui_score_star_on_pink", "ui_score_star_on_pink", "ui_score_star_on_pink"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressManager* store = ProgressManager::Instance();
        // The level and its stars have to be stored before the bar is made, because the bar's old
        // star count is checked right after MakeBar, before any frame has run.
        store->SetActiveLevel(12);
        store->ForceStarProgress(12, c.starsBefore);
        // The special level's name is what turns the same stored two stars into an old count of 0
        // in the last row.
        root->openSpecialLevel = c.dailyPuzzle ? "dailyPuzzle" : "";
        progress = 0;
        UIProgressBarScript* bar = MakeBar();
        EXPECT_EQ(bar->oldStars, c.dailyPuzzle ? 0 : c.starsBefore);
        game.Step();
        // Even at progress 0 the first star is expected lit, since its border is 0. With two old
        // stars, the first two markers carry the collected look and the third the plain one.
        for (int star = 0; star < 3; ++star) EXPECT_EQ(TopMarker(bar, star), c.unlit[star]) << star;
        progress = 1;
        // Half a second is about 30 frames; the halving needs ten to light the last star.
        game.StepSeconds(0.5);
        for (int star = 0; star < 3; ++star) EXPECT_EQ(TopMarker(bar, star), c.lit[star]) << star;
    }
}

TEST_F(ScoreBarTest, ASecondStarForcedOnShowsLitBeforeTheFillGetsThere) {
    UIProgressBarScript* bar = MakeBar();
    bar->forceSecondStarOn();
    game.Step();
    EXPECT_EQ(TopMarker(bar, 1), "ui_score_star_on");
    // The third star guards against the forced state spreading beyond the one it was meant for.
    EXPECT_EQ(TopMarker(bar, 2), "ui_score_star_off");
}

TEST_F(ScoreBarTest, StarPositionsAreTheAnchorsSpreadAlongTheBar) {
    UIProgressBarScript* bar = MakeBar();
    game.Step();
    std::array<engine::Vec3, 3> at;
    for (int star = 0; star < 3; ++star) {
        at[static_cast<std::size_t>(star)] = bar->GetStarWorldPosition(star);
        const engine::Transform* anchor = bar->starLocations[static_cast<std::size_t>(star)];
        // The reported position is compared with a marker really placed on the anchor, so effects
        // sent to a star land on its picture.
        const engine::Vec3 marker = anchor->GetChild(0)->position();
        EXPECT_NEAR(marker.x, at[static_cast<std::size_t>(star)].x, 1e-4f);
        EXPECT_NEAR(marker.y, at[static_cast<std::size_t>(star)].y, 1e-4f);
    }
    EXPECT_LT(at[0].x, at[1].x);
    EXPECT_LT(at[1].x, at[2].x);
    EXPECT_NEAR(at[0].y, at[2].y, 1e-4f);
    // The middle star marks half the bar; the first sits just inside its start.
    const auto corners = bar->GetComponent<engine::RectTransform>()->GetWorldCorners();
    EXPECT_NEAR(at[1].x, (corners[0].x + corners[1].x) / 2, 1e-3f);
    EXPECT_GT(at[0].x, corners[0].x);
    // Off the ends of the list: the origin, not a crash.
    EXPECT_EQ(bar->GetStarWorldPosition(3), engine::Vec3{});
    EXPECT_EQ(manager->GetProgressBar(), bar->gameObject());
}

// ---- Scores line and level caption ---------------------------------------------------

TEST_F(PlayHudTest, TheScoresLineNamesTheBestScoreByItsSize) {
    manager->SetLevelScores(10, 20);  // before the widget: ignored
    manager->InitializeLevelScores();
    const auto* line = manager->uiLevelScores.Get()->GetComponent<UILevelScoresScript>();
    // Both lines start empty, which also shows that the 10 and 20 passed before the widget existed
    // were not kept for later.
    EXPECT_EQ(line->scoreText->text(), "");
    EXPECT_EQ(line->bestText->text(), "");

    struct Case {
        std::int64_t best;
        const char* label;
    };
    // The two values sit on either side of the switch: 99,999,999 still has the long label, and
    // one more point brings the short one, leaving room for the ninth digit.
    for (const Case& c : {Case{99'999'999, "High Score"}, Case{100'000'000, "Best"}}) {
        manager->SetLevelScores(1234, c.best);
        EXPECT_EQ(line->scoreText->text(), "<color=#FFFCA1>Score</color> " + Helper::GetFormattedScoreString(1234));
        EXPECT_EQ(line->bestText->text(),
                  std::string("<color=#FFFCA1>") + c.label + "</color> " + Helper::GetFormattedScoreString(c.best));
    }
}

TEST_F(PlayHudTest, TheLevelCaptionSaysWhichLevelIsPlayed) {
    ProgressManager::Instance()->SetActiveLevel(37);
    struct Case {
        const char* special;
        std::string text;
    };
    // An empty name stands for an ordinary map level and shows its number, the daily puzzle shows
    // the date, and the last kind leaves the caption blank.
    const std::vector<Case> cases{
        {"", "- 37 -"},
        {"dailyPuzzle", "- " + manager->GetDateString() + " -"},
        {"championsLeague", ""},
    };
    for (const Case& c : cases) {
        root->openSpecialLevel = c.special;
        manager->InitializeLevelNumber();
        // The caption is looked up again in each round, because the set-up has just run anew and
        // an earlier pointer might no longer be the one on screen.
        const auto* caption = manager->uiLevelNumber.Get()->GetComponentInChildren<engine::Text>(true);
        EXPECT_EQ(caption->text(), c.text) << c.special;
        // No play state: not a light background, so white.
        EXPECT_EQ(caption->color(), engine::Color::White().WithAlpha(0.7f)) << c.special;
        EXPECT_EQ(caption->transform()->parent(), SafeArea(manager->GetUICanvasBackground()));
    }
    // The harness clock starts on 2024-01-01.
    EXPECT_EQ(manager->GetDateString(), "2024/01/01");
}

TEST_F(PlayHudTest, TheCaptionIsDarkOverALightBackgroundAndWhiteOverADarkOne) {
    auto* play = engine::GameObject::Create("PlayManager")->AddComponent<PlayManager>();
    // The state has to exist before the loop writes the level into it.
    play->GS = std::make_unique<PlayManager::gameState>();
    struct Case {
        int level;
        engine::Color colour;
    };
    // Levels up to 22 have the light sky; level 30 is in space.
    for (const Case c : {Case{5, UIBuilder::kInk.WithAlpha(0.7f)}, Case{30, engine::Color::White().WithAlpha(0.7f)}}) {
        play->GS->gameLevel = c.level;
        // This checks the assumption behind the table first: if level 5 were no longer light, or
        // level 30 no longer dark, the colour check below would fail for a misleading reason.
        ASSERT_EQ(play->GetIsLightBackground(), c.level == 5);
        manager->InitializeLevelNumber();
        const auto* caption = manager->uiLevelNumber.Get()->GetComponentInChildren<engine::Text>(true);
        EXPECT_EQ(caption->color(), c.colour) << c.level;
    }
}

// ---- Collectible counters -------------------------------------------------------------

class CollectibleCounterTest : public PlayHudTest {
  protected:
    static UICollectibleItemCounter Item(const std::string& type, const std::string& symbol, const std::string& count) {
        // The lambda keeps its own copy of the count, so it can still be called after the
        // arguments of this helper are gone.
        return {type, symbol, [count] { return count; }};
    }
    // Call this only after InitializeCollectibleCounter; without a panel there is nothing to take
    // the component from.
    UICollectibleCounterScript* Panel() const {
        return manager->uiCollectibleItemCounter.Get()->GetComponent<UICollectibleCounterScript>();
    }
    // Counters are siblings of the sample they are modelled on. The sample itself is inactive, so
    // filtering on the active flag leaves the real counters, in child order.
    static std::vector<engine::GameObject*> ShownCounters(const UICollectibleCounterScript* panel) {
        std::vector<engine::GameObject*> shown;
        for (engine::Transform* child : panel->sample->transform()->parent()->children())
            if (child->gameObject()->activeSelf()) shown.push_back(child->gameObject());
        return shown;
    }
    static std::string CountText(const engine::GameObject* counter) {
        return counter->GetComponentInChildren<UIDisplayCounterScript>(true)->counterText->text();
    }
};

TEST_F(CollectibleCounterTest, OneCounterPerItemInOrderWithItsSymbolAndCount) {
    manager->InitializeCollectibleCounter({Item("SeasonalEvent", "ui_symbol_eye", "3"), Item("ButterflyEvent", "ui_star_on", "0")});
    game.Step();
    const UICollectibleCounterScript* panel = Panel();
    EXPECT_FALSE(panel->sample->activeSelf());
    const std::vector<engine::GameObject*> shown = ShownCounters(panel);
    // An assertion that stops the test, since the lines after it index into the list.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], manager->GetCollectibleItemCounter("SeasonalEvent"));
    EXPECT_EQ(shown[1], manager->GetCollectibleItemCounter("ButterflyEvent"));
    EXPECT_EQ(CountText(shown[0]), "3");
    EXPECT_EQ(shown[1]->GetComponentInChildren<UIDisplayCounterScript>(true)->symbol->sprite(), "ui_star_on");
    EXPECT_EQ(panel->gameObject()->transform()->parent(), SafeArea(manager->GetUICanvas()));
}

TEST_F(CollectibleCounterTest, ASecondSetUpReplacesTheCountersAndALaterItemOfATypeWins) {
    manager->InitializeCollectibleCounter({Item("SeasonalEvent", "ui_symbol_eye", "3")});
    game.Step();
    UICollectibleCounterScript* panel = Panel();
    engine::GameObject* first = manager->GetCollectibleItemCounter("SeasonalEvent");

    // Two items of one type are given on purpose: both get a counter on screen, but the lookup by
    // type returns the second, with count 2.
    panel->Setup({Item("ButterflyEvent", "ui_star_on", "1"), Item("ButterflyEvent", "ui_star_on", "2")});
    game.Step();
    const std::vector<engine::GameObject*> shown = ShownCounters(panel);
    ASSERT_EQ(shown.size(), 2u);
    // The old counter is only compared by address and never dereferenced, as it may have been
    // destroyed by now.
    EXPECT_EQ(std::find(shown.begin(), shown.end(), first), shown.end());
    EXPECT_EQ(manager->GetCollectibleItemCounter("ButterflyEvent"), shown[1]);
    EXPECT_EQ(CountText(manager->GetCollectibleItemCounter("ButterflyEvent")), "2");
}

TEST_F(CollectibleCounterTest, AskingForATypeWithoutACounterIsLoggedNotACrash) {
    engine::testing::LogCapture log;
    EXPECT_EQ(manager->GetCollectibleItemCounter("SeasonalEvent"), nullptr);  // no panel yet
    manager->InitializeCollectibleCounter({});
    game.Step();
    EXPECT_EQ(manager->GetCollectibleItemCounter("SeasonalEvent"), nullptr);
    // One error comes from the lookup without a panel and one from the lookup in an empty panel.
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 2u);
    EXPECT_TRUE(log.Contains("SeasonalEvent"));
}

// ---- Star power gauge in play -----------------------------------------------------------

TEST_F(PlayHudTest, TheStarPowerGaugeGrowsShowsItsLevelAndHidesReusingOneObject) {
    const engine::Vec3 where{1.5f, 2.0f, 7.0f};
    manager->ShowStarPowerPlaySceneAnimation(where, 2, 1.5f);
    engine::GameObject* holder = manager->uiStarPower.Get();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->transform()->parent(), SafeArea(manager->GetUICanvas()));
    // Index 0 puts the gauge before its siblings, so the rest of the safe area's content is drawn
    // over it.
    EXPECT_EQ(holder->transform()->GetSiblingIndex(), 0);
    engine::GameObject* container = holder->GetComponent<UIStarPowerScript>()->container;
    EXPECT_TRUE(container->activeSelf());
    EXPECT_NEAR(container->transform()->position().x, where.x, 1e-4f);
    EXPECT_NEAR(container->transform()->position().y, where.y, 1e-4f);
    // The depth of 7 in the requested point is dropped: only x and y are taken over, and the gauge
    // stays in the canvas plane.
    EXPECT_FLOAT_EQ(container->transform()->localPosition().z, 0);
    EXPECT_EQ(container->GetComponentInChildren<UIStarPowerButtonScript>(true)->currentStarPowerLevel, 2);

    game.StepSeconds(0.9);  // growing, not yet shrinking (that starts at 1.0 s)
    const float grown = container->transform()->localScale().x;
    EXPECT_GT(grown, 0.9f);
    // 0.9 + 0.7 = 1.6 s, just past the 1.5 s asked for.
    game.StepSeconds(0.7);
    EXPECT_FALSE(container->activeSelf());

    // Again elsewhere: the same object, left where it was.
    const engine::Vec3 firstPlace = container->transform()->position();
    manager->ShowStarPowerPlaySceneAnimation({-3, -3, 0}, 3, 1.5f);
    EXPECT_EQ(manager->uiStarPower.Get(), holder);
    EXPECT_TRUE(container->activeSelf());
    // The second showing has to grow from zero again, although the container is reused and keeps
    // its place; the level does change, from 2 to 3.
    EXPECT_FLOAT_EQ(container->transform()->localScale().x, 0);
    EXPECT_NEAR(container->transform()->position().x, firstPlace.x, 1e-4f);
    EXPECT_EQ(container->GetComponentInChildren<UIStarPowerButtonScript>(true)->currentStarPowerLevel, 3);
}

TEST_F(PlayHudTest, TheMapGaugeAnimatesToTheRaisedLevelThenReports) {
    int completions = 0;
    // The arguments are a start level of 1 and a raise of 2, so the gauge has to go from 1 to 3.
    manager->ShowStarPowerMapSceneAnimation({0, 300, 0}, 1, 2, [&] { ++completions; });
    engine::GameObject* container = manager->uiStarPower.Get()->GetComponent<UIStarPowerScript>()->container;
    const auto* gauge = container->GetComponentInChildren<UIStarPowerButtonScript>(true);
    EXPECT_EQ(gauge->currentStarPowerLevel, 1);
    // Here the point is read back as a local position, unlike the play scene's call, which is
    // checked against the world position.
    EXPECT_NEAR(container->transform()->localPosition().y, 300, 1e-3f);
    game.StepSeconds(1.0);
    EXPECT_EQ(gauge->currentStarPowerLevel, 3);
    // The raised level is visible at 1.0 s while the callback is still pending; it must come once,
    // after the rest of the animation, by 2.2 s.
    EXPECT_EQ(completions, 0);
    game.StepSeconds(1.2);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(container->transform()->localScale().x, 0, 1e-4f);
}

}  // namespace
