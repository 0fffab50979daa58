/*
 * Tests the in-game boosters laser, spin and meteor through their button handlers and their panel
 * items. A press is checked against the unlock level, the state of the board and the balance, and
 * a refused press must leave balances, queue and save file as they were. An accepted spin or laser
 * is paid at once, whereas a meteor is merely loaded into the queue and paid when its shot lands.
 * Tests set levels and balances first, write a save file and mark the overlay, then press and
 * compare. Events, log lines and the used counters show what was charged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../board/setup_test_fixture.h"
#include "board/board_effect_templates.h"
#include "board/grid_group_component.h"
#include "engine/io/storage.h"
#include "engine/render/sprite_renderer.h"
#include "ui/ui_manager.h"
#include "ui/popup_details.h"
#include "ui/ui_overlay_message_script.h"
#include "ui/ui_popup_script.h"

namespace {

using level_testing::LevelSetupTest;

// Long enough that the few seconds a test runs cannot use the period up.
constexpr int kInfiniteLaserSeconds = 3600;

// Level 1 of the fixture catalogue in play, with the UI shell for the
// overlay messages. Balances and unlocks are set per test.
class IngameBoostersTest : public LevelSetupTest {
  protected:
    // The run state is reset before the shell is created and again in the destructor, because the
    // shell outlives scene loads and the next test has to start with a manager of its own.
    IngameBoostersTest() {
        UIManager::ResetRunState();
        engine::GameObject* shell = engine::GameObject::Create("UIManager");
        engine::GameObject::DontDestroyOnLoad(shell);
        ui = shell->AddComponent<UIManager>();
        StartLevel(1);
        game.Step();
    }
    ~IngameBoostersTest() override {
        UIManager::ResetRunState();
        UIPopupScript::ResetRunState();
    }

    // Stars on the first n levels and none after them.
    void CompleteLevels(int n) {
        // Runs to 50, past the highest unlock level used here, and writes zero stars above n. A
        // later call can therefore lower the progress: 3 after 4 takes the star of level 4 away
        // again.
        for (int level = 1; level <= 50; ++level) progress().ForceStarProgress(level, level <= n ? 1 : 0);
        ASSERT_EQ(progress().GetHighestCompletedLevel(), n);
    }
    void SetBalances(int lasers, int spins, int meteors) {
        // The counts can just be added to, so the difference is passed; going from 5 to 2 adds -3.
        progress().AddToLaserCount(lasers - progress().GetLaserCount());
        progress().AddToSpinCount(spins - progress().GetSpinCount());
        progress().AddToMeteorCount(meteors - progress().GetMeteorCount());
    }
    void TurnInfiniteLaserOn() {
        progress().AddDurationToInfiniteLaser(kInfiniteLaserSeconds);
        // A period only counts once it has run for a second.
        game.StepSeconds(2);
        ASSERT_TRUE(progress().IsInfiniteLaserOn());
    }

    // The overlay's text; "-" stands for "no new message" once Mark ran.
    std::string overlay() const {
        engine::GameObject* object = ui->uiOverlayMessage.Get();
        return object != nullptr ? object->GetComponent<UIOverlayMessageScript>()->text->text() : "";
    }
    void Mark() { ui->ShowOverlayMessage("-"); }

    int count(std::string_view event) const {
        return static_cast<int>(std::count_if(analytics.events.begin(), analytics.events.end(),
                                              [event](const auto& e) { return e.name == event; }));
    }
    // The content does not matter, since the tests ask only whether the file still exists: a
    // booster that takes effect deletes it, a refused one leaves it.
    void WriteSave() { ASSERT_TRUE(engine::Storage::WriteText(play->inGameSaveFileName, "{}").ok()); }
    bool saveExists() const { return engine::Storage::Exists(play->inGameSaveFileName); }

    PlayManager::gridGroupComponent* spin() {
        return gs().gridGroup.Get()->GetComponent<PlayManager::gridGroupComponent>();
    }
    engine::GameObject* whirl() { return engine::GameObject::Find(std::string(BoardEffectTemplates::whirl)); }
    void LoadMeteorDirectly() {
        auto& table = gs().newbubbles->table;
        // Makes an empty slot at the front for addNewBubble to fill, so the bubbles already queued
        // move back by one and none is replaced.
        table.insert(table.begin(), GameObjectHandle{});
        play->addNewBubble(0, PlayManager::Meteor);
    }
    // A dimmer on the HUD, switched on as a loaded meteor leaves it.
    engine::SpriteRenderer* AddDimmer() {
        engine::GameObject* dimmer = engine::GameObject::Create("levelBackgroundDimmer");
        auto* sprite = dimmer->AddComponent<engine::SpriteRenderer>(std::string("board_white_flash"));
        // Starts half opaque, so that a fade to zero can be told from a dimmer that was never
        // visible.
        sprite->SetColor(engine::Color::Black().WithAlpha(0.5f));
        ui->levelBackgroundDimmer = dimmer->handle();
        return sprite;
    }
    // A player's shot of that kind from the shooter straight up into the
    // cluster, flown until it has landed.
    void ShootUp(int kind) {
        const engine::Vec3 from = gs().newbubbles->Group.Get()->transform()->position();
        play->addBulletBubble(from.x, from.y, 0, 0.44f, kind, true);
        // The limit of 300 frames turns a shot that never lands into a failure.
        ASSERT_TRUE(game.StepUntil([this] { return play->countBulletBubbles() == 0; }, 300));
    }

    UIManager* ui = nullptr;
};

TEST_F(IngameBoostersTest, PanelItemsBindEachBoostersHandlerBalanceUnlockAndState) {
    CompleteLevels(4);  // the laser is unlocked, the spin and the meteor not yet
    SetBalances(3, 5, 7);
    TurnInfiniteLaserOn();
    gs().laserMode = true;
    // With four levels completed the button would refuse, so the meteor is put in directly; its
    // row then shows that locked and activated are independent of each other.
    LoadMeteorDirectly();

    struct Row {
        const char* name;
        UIIngameBoosterPanelItem item;
        int count;
        bool locked, activated, infinity;
        bool secondsRunning;
        std::string messageOnClick;
    };
    // Uses the helper for the time left, as the exact seconds depend on how long the set-up ran.
    const std::string unlimited =
        "Unlimited Laser is on\nfor another " +
        Helper::GetFormattedTimeRemaining(progress().GetInfiniteLaserSecondsRemaining(0), "Finished", false) +
        "!";
    // The laser row has laserMode on as well as the unlimited period, and its click answers with
    // the unlimited message, so that one takes precedence over the plain reminder.
    const std::vector<Row> rows = {
        {"laser", play->laserPanelItem(), 3, false, true, true, true, unlimited},
        {"spin", play->spinPanelItem(), 5, true, false, false, false, "Super Spin unlocks after level 5!"},
        {"meteor", play->meteorPanelItem(), 7, true, true, false, false, "Meteor unlocks after level 46!"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.item.GetCount(), row.count);
        EXPECT_EQ(row.item.IsLocked(), row.locked);
        EXPECT_EQ(row.item.IsActivated(), row.activated);
        EXPECT_EQ(row.item.IsInfinityMode(), row.infinity);
        const int seconds = row.item.GetInfinityModeSecondsRemaining();
        if (row.secondsRunning) {
            // Allows for the time already used up: between 3591 and 3600 seconds may remain.
            EXPECT_GT(seconds, kInfiniteLaserSeconds - 10);
            EXPECT_LE(seconds, kInfiniteLaserSeconds);
        } else {
            EXPECT_EQ(seconds, 0);
        }
        Mark();
        row.item.OnClick();
        EXPECT_EQ(overlay(), row.messageOnClick);
    }

    // The getters read the state when asked, not when the item was made.
    const UIIngameBoosterPanelItem laser = play->laserPanelItem();
    const UIIngameBoosterPanelItem meteor = play->meteorPanelItem();
    gs().laserMode = false;
    // Moves the meteor away from its active place, so the item made before this has to report it
    // as inactive.
    play->rotateNewBubbles(false, true);
    CompleteLevels(46);
    EXPECT_FALSE(laser.IsActivated());
    EXPECT_FALSE(meteor.IsActivated());
    EXPECT_FALSE(meteor.IsLocked());
}

// The free spin is granted by adding one to the balance and then paying as usual: 2 + 1 - 1 leaves
// 2. The used flag stops the gift from being repeated, so the second spin leaves 2 - 1 = 1.
TEST_F(IngameBoostersTest, TheFirstForcedSpinIsFreeAndLaterOnesCostOneSpinEach) {
    CompleteLevels(0);  // a forced spin asks for neither the unlock nor a balance
    SetBalances(0, 2, 0);
    const int usedBefore = progress().GetBoostersUsedCount();
    WriteSave();

    play->onSpinButton(true);
    EXPECT_EQ(progress().GetSpinCount(), 2) << "one given, one taken";
    EXPECT_TRUE(progress().GetFreeSuperSpinUsed());
    EXPECT_EQ(gs().spinsused, 1);
    EXPECT_EQ(progress().GetBoostersUsedCount(), usedBefore + 1);
    EXPECT_TRUE(gs().spinning);
    EXPECT_TRUE(gs().halted);
    EXPECT_EQ(gs().previousInGameBoosterUsedFrame, gs().frameCounter);
    EXPECT_FALSE(saveExists());
    EXPECT_TRUE(log.Contains("SPINNNN! From Gameover:True"));

    // The board ends the spin once the rotation has slowed down.
    ASSERT_TRUE(game.StepUntil([this] { return !gs().spinning; }, 2000));
    // The spin halts the board, and the halt has to end together with it or play could not go on.
    EXPECT_FALSE(gs().halted);
    play->onSpinButton(true);
    EXPECT_EQ(progress().GetSpinCount(), 1);
    EXPECT_EQ(gs().spinsused, 2);
    EXPECT_EQ(count("BoosterUsedSpin"), 2);
    EXPECT_EQ(count("InGameSpinUsed"), 0) << "only the button's spin counts as an in-game spin";
}

TEST_F(IngameBoostersTest, AnUnforcedSpinIsRefusedWhileTheBoardIsBusyAndOtherwiseWhirlsTheBoard) {
    CompleteLevels(5);
    SetBalances(0, 3, 0);
    WriteSave();
    struct Blocker {
        const char* name;
        std::function<void()> apply;
        std::function<void()> undo;
    };
    const engine::Vec3 shooter = gs().newbubbles->Group.Get()->transform()->position();
    // Each blocker comes with its own undo, so that one reason at a time stands in the way; the
    // shot is undone by letting it fly until it has landed.
    const std::vector<Blocker> blockers = {
        {"a shot in flight", [&] { play->addBulletBubble(shooter.x, shooter.y, 0, 0.44f, 1, true); },
         [&] { ASSERT_TRUE(game.StepUntil([this] { return play->countBulletBubbles() == 0; }, 300)); }},
        {"halted", [&] { gs().halted = true; }, [&] { gs().halted = false; }},
        {"game over", [&] { gs().gameOver = true; }, [&] { gs().gameOver = false; }},
    };
    for (const Blocker& blocker : blockers) {
        SCOPED_TRACE(blocker.name);
        blocker.apply();
        play->onSpinButton(false);
        EXPECT_EQ(progress().GetSpinCount(), 3);
        EXPECT_EQ(gs().spinsused, 0);
        EXPECT_FALSE(gs().spinning);
        // A refused spin must not cost the player the saved game, so the file is still there.
        EXPECT_TRUE(saveExists());
        EXPECT_EQ(whirl(), nullptr);
        blocker.undo();
    }
    EXPECT_EQ(count("BoosterUsedSpin"), 0);

    gs().gameOver = false;
    // A slow turn in the positive direction: the spin keeps its sign and sets the speed to 20, and
    // does not add to it, which would give 23.
    spin()->rotationSpeed = 3;
    play->onSpinButton(false);
    EXPECT_EQ(progress().GetSpinCount(), 2);
    EXPECT_FALSE(progress().GetFreeSuperSpinUsed()) << "the free spin belongs to the continue";
    EXPECT_FLOAT_EQ(spin()->rotationSpeed, 20) << "on in the way the board already turns";
    EXPECT_EQ(count("BoosterUsedSpin"), 1);
    EXPECT_EQ(count("InGameSpinUsed"), 1);
    EXPECT_TRUE(log.Contains("SPINNNN! From Gameover:False"));

    engine::GameObject* shown = whirl();
    ASSERT_NE(shown, nullptr);
    // The handle tells whether the object still exists; the plain pointer must not be used once
    // the whirl has been destroyed.
    const GameObjectHandle held = shown->handle();
    auto* sprite = shown->GetComponent<engine::SpriteRenderer>();
    EXPECT_NEAR(sprite->bounds().size.x, 16, 1e-3f);
    EXPECT_NEAR(sprite->color().a, 0.7f, 1e-4f);
    const float startAngle = shown->transform()->localEulerZ();
    game.StepSeconds(1);
    EXPECT_LT(sprite->color().a, 0.7f);
    EXPECT_NE(shown->transform()->localEulerZ(), startAngle);
    // Brings the total to 2.1 seconds, by which time the whirl has faded out and been removed.
    game.StepSeconds(1.1);
    EXPECT_FALSE(held) << "gone once it has faded";
}

TEST_F(IngameBoostersTest, AStillBoardSpinsClockwiseAndTheWhirlTurnsSixHundredDegreesWithIt) {
    CompleteLevels(5);
    SetBalances(0, 1, 0);
    // With no direction to continue, the spin falls back to the negative one, which is clockwise.
    spin()->rotationSpeed = 0;
    play->onSpinButton(false);
    EXPECT_FLOAT_EQ(spin()->rotationSpeed, -20);
    engine::GameObject* shown = whirl();
    ASSERT_NE(shown, nullptr);
    float turned = 0;
    float last = shown->transform()->localEulerZ();
    const GameObjectHandle held = shown->handle();
    for (int frame = 0; held && frame < 300; ++frame) {
        const float now = shown->transform()->localEulerZ();
        float step = now - last;
        // The angle wraps at a full turn, so a jump of more than half a turn is brought back to
        // the short way round: from 10 to 350 reads as 340 and becomes -20.
        if (step > 180) step -= 360;
        if (step < -180) step += 360;
        turned += step;
        last = now;
        game.Step();
    }
    EXPECT_FALSE(held);
    // The steps are summed because the whirl turns more than once: 600 degrees are one full turn
    // and 240 more, which the final angle alone would not show.
    EXPECT_NEAR(turned, -600, 1);
}

TEST_F(IngameBoostersTest, RefusalsShowTheirMessageOrTheShopAndCostNothing) {
    struct Case {
        const char* name;
        int completed;
        int lasers, spins, meteors;
        std::function<void()> prepare;
        // A plain function pointer, so the handlers below take the board as a parameter and
        // capture nothing.
        void (*press)(PlayManager&);
        std::string message;  // "-": none
        std::string logLine;  // "": none expected
        std::string shopGroup;  // the one group of the shop it opens; "": no shop
    };
    auto laser = [](PlayManager& p) { p.onLaserButton(); };
    auto spin = [](PlayManager& p) { p.onSpinButton(false); };
    auto meteor = [](PlayManager& p) { p.onMeteorButton(); };
    const auto none = [] {};
    // The scene's canvases, with the popup the shop opens in.
    ui->InitializeCanvas(true);
    game.Step();
    // The locked rows stand one level below the unlock and own one of each booster, so the lock is
    // what refuses them. The rows with a zero balance have everything unlocked, and there the spin
    // and the laser lead to the shop, while the meteor reports that it is disabled.
    const std::vector<Case> cases = {
        {"spin locked", 4, 1, 1, 1, none, spin, "Super Spin unlocks after level 5!", "", ""},
        {"laser locked", 3, 1, 1, 1, none, laser, "Laser unlocks after level 4!", "", ""},
        {"meteor locked", 45, 1, 1, 1, none, meteor, "Meteor unlocks after level 46!", "", ""},
        {"laser already on", 46, 1, 1, 1, [this] { gs().laserMode = true; }, laser,
         "Laser is on!\nOnce activated, it stays on\nuntil you lose a level.", "", ""},
        {"no spins", 46, 1, 0, 1, none, spin, "-", "", "Super Spin"},
        {"no lasers", 46, 0, 1, 1, none, laser, "-", "", "Laser"},
        {"no meteors, switch off", 46, 1, 1, 0, none, meteor, "This feature has been disabled", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompleteLevels(c.completed);
        SetBalances(c.lasers, c.spins, c.meteors);
        gs().laserMode = false;
        // With no value for this key the meteor counts as switched off, which the last case relies
        // on.
        remoteConfig.values.erase("enable_meteor_booster");
        c.prepare();
        // Read after prepare, which may have switched the laser on; a refused press has to keep
        // either state.
        const bool laserWasOn = gs().laserMode;
        const int used = progress().GetBoostersUsedCount();
        const std::size_t queued = gs().newbubbles->table.size();
        const std::size_t events = analytics.events.size();
        WriteSave();
        Mark();

        c.press(*play);
        EXPECT_EQ(overlay(), c.message);
        if (!c.logLine.empty()) {
            EXPECT_TRUE(log.Contains(c.logLine));
        }
        UIPopupScript* popup = UIPopupScript::Instance();
        // Stays null when there is no popup or it is closed, which is what a case without a shop
        // expects.
        const auto shown = popup != nullptr && popup->IsPopupOpen() ? popup->GetCurrentPopupDetails() : nullptr;
        if (c.shopGroup.empty()) {
            EXPECT_TRUE(shown == nullptr || shown->title != "Shop");
        } else {
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->title, "Shop");
            ASSERT_TRUE(shown->shopItemGroups.has_value());
            ASSERT_EQ(shown->shopItemGroups->size(), 1u);
            EXPECT_EQ(shown->shopItemGroups->front().title, c.shopGroup);
        }
        EXPECT_EQ(progress().GetLaserCount(), c.lasers);
        EXPECT_EQ(progress().GetSpinCount(), c.spins);
        EXPECT_EQ(progress().GetMeteorCount(), c.meteors);
        EXPECT_EQ(progress().GetBoostersUsedCount(), used);
        EXPECT_EQ(gs().laserMode, laserWasOn);
        EXPECT_FALSE(gs().spinning);
        EXPECT_EQ(gs().newbubbles->table.size(), queued);
        EXPECT_TRUE(saveExists());
        // Opening the shop is its only event.
        EXPECT_EQ(analytics.events.size(), events + (c.shopGroup.empty() ? 0 : 1));
        // An open shop would be taken for the result of the next case, so it is closed and given a
        // second to go.
        if (shown != nullptr) {
            popup->ClosePopup();
            game.StepSeconds(1);
        }
    }
}

// The laser is owned and unlocked here, so without the running period this press would be paid;
// instead the balance stays at 2.
TEST_F(IngameBoostersTest, TheInfiniteLaserAnswersTheLaserButtonWithItsTimeLeft) {
    CompleteLevels(4);
    SetBalances(2, 0, 0);
    TurnInfiniteLaserOn();
    play->onLaserButton();
    EXPECT_EQ(overlay(), "Unlimited Laser is on\nfor another " +
                             Helper::GetFormattedTimeRemaining(progress().GetInfiniteLaserSecondsRemaining(0),
                                                               "Finished", false) +
                             "!");
    EXPECT_EQ(progress().GetLaserCount(), 2);
    EXPECT_EQ(gs().lasersused, 0);
}

TEST_F(IngameBoostersTest, TheLaserIsPaidOnceAndThenOnlyRemindsThatItIsOn) {
    CompleteLevels(4);
    SetBalances(2, 0, 0);
    const int used = progress().GetBoostersUsedCount();
    WriteSave();
    // Lets some frames pass, so that the recorded frame is compared with a counter that has moved
    // on since the set-up.
    game.Step(3);
    play->onLaserButton();
    EXPECT_TRUE(gs().laserMode);
    EXPECT_TRUE(play->IsLaserModeOn());
    EXPECT_EQ(progress().GetLaserCount(), 1);
    EXPECT_EQ(gs().lasersused, 1);
    EXPECT_EQ(progress().GetBoostersUsedCount(), used + 1);
    EXPECT_EQ(gs().previousInGameBoosterUsedFrame, gs().frameCounter);
    EXPECT_FALSE(saveExists());
    EXPECT_EQ(count("BoosterUsedLaser"), 1);

    // The second press finds laserMode on and returns with the reminder: the balance stays at 1
    // and no second event is sent.
    play->onLaserButton();
    EXPECT_EQ(overlay(), "Laser is on!\nOnce activated, it stays on\nuntil you lose a level.");
    EXPECT_EQ(progress().GetLaserCount(), 1);
    EXPECT_EQ(gs().lasersused, 1);
    EXPECT_EQ(count("BoosterUsedLaser"), 1);
}

TEST_F(IngameBoostersTest, LoadingUnloadingAndReloadingAMeteorCostsNothingUntilItsShotLands) {
    CompleteLevels(46);
    SetBalances(0, 0, 2);
    const int used = progress().GetBoostersUsedCount();
    const std::vector<int> queue = queueKinds();
    WriteSave();

    play->onMeteorButton();
    ASSERT_TRUE(play->IsMeteorActive());
    EXPECT_EQ(queueKinds().size(), queue.size() + 1);
    // The save goes as soon as the meteor is loaded, although nothing has been paid yet.
    EXPECT_FALSE(saveExists());
    EXPECT_TRUE(log.Contains("Meteor!"));
    EXPECT_EQ(gs().previousInGameBoosterUsedFrame, gs().frameCounter);

    // A busy board keeps the meteor loaded.
    gs().halted = true;
    play->onMeteorButton();
    EXPECT_TRUE(play->IsMeteorActive());
    gs().halted = false;

    engine::SpriteRenderer* dimmer = AddDimmer();
    // The same button unloads a loaded meteor once the board is free; it also starts the dimmer's
    // fade, which ends by switching the object off.
    play->onMeteorButton();
    EXPECT_FALSE(play->IsMeteorActive());
    EXPECT_EQ(queueKinds(), queue) << "the queue is as it was";
    game.StepSeconds(0.3);
    EXPECT_NEAR(dimmer->color().a, 0, 1e-4f);
    EXPECT_FALSE(dimmer->gameObject()->activeSelf());

    play->onMeteorButton();
    ASSERT_TRUE(play->IsMeteorActive());
    // Two loads and one unload have left the balance at 2 and sent no event.
    EXPECT_EQ(progress().GetMeteorCount(), 2);
    EXPECT_EQ(gs().meteorsused, 0);
    EXPECT_EQ(progress().GetBoostersUsedCount(), used);
    EXPECT_EQ(count("BoosterUsedMeteor"), 0);

    // The unloading has faded the dimmer and switched it off, so it is restored to show that the
    // shot clears it too.
    dimmer->gameObject()->SetActive(true);
    dimmer->SetColor(engine::Color::Black().WithAlpha(0.5f));
    ShootUp(PlayManager::Meteor);
    EXPECT_FALSE(play->IsMeteorActive()) << "the shot used the front of the queue";
    // The landing is what pays: 2 - 1 = 1, counted once although the meteor was loaded twice.
    EXPECT_EQ(progress().GetMeteorCount(), 1);
    EXPECT_EQ(gs().meteorsused, 1);
    EXPECT_EQ(progress().GetBoostersUsedCount(), used + 1);
    EXPECT_EQ(count("BoosterUsedMeteor"), 1);
    game.StepSeconds(0.3);
    EXPECT_FALSE(dimmer->gameObject()->activeSelf());
}

TEST_F(IngameBoostersTest, AMeteorIsNotLoadedWhileTheBoardIsBusy) {
    CompleteLevels(46);
    SetBalances(0, 0, 1);
    const std::vector<int> queue = queueKinds();
    const std::vector<std::pair<const char*, std::function<void(bool)>>> blockers = {
        {"halted", [this](bool on) { gs().halted = on; }},
        {"game over", [this](bool on) { gs().gameOver = on; }},
    };
    for (const auto& [name, set] : blockers) {
        SCOPED_TRACE(name);
        set(true);
        play->onMeteorButton();
        EXPECT_FALSE(play->IsMeteorActive());
        EXPECT_EQ(queueKinds(), queue);
        set(false);
    }
    // The shot in flight comes last because it is not undone; it would block the cases above for
    // the wrong reason.
    const engine::Vec3 shooter = gs().newbubbles->Group.Get()->transform()->position();
    play->addBulletBubble(shooter.x, shooter.y, 0, 0.44f, 1, true);
    play->onMeteorButton();
    EXPECT_FALSE(play->IsMeteorActive()) << "a shot in flight";
}

TEST_F(IngameBoostersTest, AnOrdinaryShotLandingCostsNoMeteor) {
    CompleteLevels(46);
    SetBalances(0, 0, 1);
    // Fires the kind at the front of the queue, an ordinary bubble, so a landing by itself is
    // shown to charge nothing even with a meteor owned and unlocked.
    ShootUp(gs().newbubbles->table.front().Get()->GetComponent<bubbleComponent>()->num);
    EXPECT_EQ(progress().GetMeteorCount(), 1);
    EXPECT_EQ(gs().meteorsused, 0);
    EXPECT_EQ(count("BoosterUsedMeteor"), 0);
}

}  // namespace
