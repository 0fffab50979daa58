/*
 * Checks which prompt the menu chooses, which background it picks for the date, and when its music
 * starts. The prompt choice is a static function tested without a game; the scene tests launch one
 * with played progress. The background is tested twice, once as a choice made for many dates and
 * once as the object found in the loaded scene.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game_testing/game_run.h"
#include "frame/date_time.h"
#include "frame/game_manager.h"
#include "frame/helper.h"
#include "frame/menu_manager.h"
#include "frame/sound_manager.h"

namespace {

using Prompt = MenuManager::Prompt;

TEST(MenuPromptTest, LowStorageWinsOverTheResumeOfASavedLevel) {
    struct Case {
        int storageSpaceMB;
        bool validSave;
        Prompt expected;
    };
    // Low storage means 0 to 199 MB: 200 is enough, and the negative amount stands for unknown.
    const std::vector<Case> cases = {
        {150, true, Prompt::LowStorage},
        {250, true, Prompt::ResumeLevel},
        {-1, false, Prompt::None},
        // Unknown free storage never warns.
        {-1, true, Prompt::ResumeLevel},
        {0, false, Prompt::LowStorage},
        {199, false, Prompt::LowStorage},
        {200, false, Prompt::None},
        {200, true, Prompt::ResumeLevel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.storageSpaceMB) + (c.validSave ? " with a save" : " without a save"));
        int saveChecks = 0;
        // The save check is passed in as a function, which lets the test count how often it is
        // called.
        const Prompt prompt = MenuManager::ChoosePrompt(c.storageSpaceMB, [&] {
            ++saveChecks;
            return c.validSave;
        });
        EXPECT_EQ(prompt, c.expected);
        // The save is only looked at when storage is fine.
        EXPECT_EQ(saveChecks, c.expected == Prompt::LowStorage ? 0 : 1);
    }
}

class MenuSceneTest : public ::testing::Test {
  protected:
    void SetLocalDate(int year, unsigned month, unsigned day) {
        using namespace std::chrono;
        // This sets UTC. At 10:00 the local date is the same in zones from ten hours behind to
        // just under fourteen ahead. The parameter hides the chrono type of the same name, so the
        // type is written in full.
        game.clock().SetUtcNow(sys_days{std::chrono::year{year} / month / day} + hours{10});
    }

    void OpenMenu() {
        game.WritePlayedProgress();
        game.Launch();
        ASSERT_TRUE(game.StepUntilScene("Menu", 30));
    }

    game_testing::GameRun game;
};

TEST_F(MenuSceneTest, BackgroundFollowsTheSeasonOfTheLocalDate) {
    struct Case {
        int year;
        unsigned month;
        unsigned day;
        const char* background;
    };
    const std::vector<Case> cases = {
        {2024, 12, 25, "MenuBackgroundXmas"},
        // Inside New Year, which has no background of its own.
        {2024, 12, 30, "MenuBackgroundNormal"},
        {2025, 4, 10, "MenuBackgroundEaster"},
        {2024, 10, 31, "MenuBackgroundHalloween"},
        {2024, 6, 15, "MenuBackgroundSummerSolstice"},
        {2024, 11, 20, "MenuBackgroundThanksgiving"},
        {2024, 3, 10, "MenuBackgroundStPatricksDay"},
        {2024, 2, 14, "MenuBackgroundValentinesDay"},
        {2024, 5, 10, "MenuBackgroundNormal"},
        {2024, 7, 5, "MenuBackgroundNormal"},
    };
    // The menu is opened once and only the clock moves after that, so the rows test the choice and
    // not what is on screen.
    OpenMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.background + std::string(" on ") + std::to_string(c.month) + "/" + std::to_string(c.day));
        SetLocalDate(c.year, c.month, c.day);
        const std::optional<SeasonInformation> season = Helper::GetSeasonInformation(Helper::getLocalTime());
        // No season is passed as null; otherwise the pointer refers to the local optional, which
        // outlives the call.
        EXPECT_EQ(MenuManager::instance->BackgroundFor(season ? &*season : nullptr), c.background);
    }
}

TEST_F(MenuSceneTest, ChristmasMenuShowsTheChristmasBackground) {
    // The date is set before the launch, because the check is on the background the menu loads
    // with.
    SetLocalDate(2024, 12, 25);
    OpenMenu();
    EXPECT_NE(engine::GameObject::Find("MenuBackgroundXmas"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("MenuBackgroundNormal"), nullptr);
}

TEST_F(MenuSceneTest, MenuMusicStartsOnTheFirstVisitOnly) {
    OpenMenu();
    SoundManager* sound = SoundManager::instance;
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->musicAlreadyPlayed);
    ASSERT_NE(sound->musicSource->clip(), nullptr);
    ASSERT_TRUE(sound->musicSource->isPlaying());

    // A later visit leaves the music source alone.
    sound->musicSource->Stop();
    // The music was stopped by hand, so it would be playing again if this visit started it.
    GameManager::instance->GoToScene("Menu");
    ASSERT_TRUE(game.StepUntil([] { return !GameManager::instance->sceneTransitionInProgress; }, 60));
    EXPECT_FALSE(sound->musicSource->isPlaying());
}

}  // namespace
