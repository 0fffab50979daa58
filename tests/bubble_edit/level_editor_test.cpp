/*
 * Checks the designers' extras: the settings menu with its switches, the subtitle, the level stats
 * and the message after a win. The fixture starts level 1 with its HUD and keeps the settings
 * script on an object of its own, while preferences and game state set by each test steer the
 * result. Where the build matters, a test asks Helper which mode it runs in and, outside the level
 * editor, checks that the extra is absent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/board_records.h"
#include "board/empty_board.h"
#include "board/game_state.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/io/prefs.h"
#include "events/reward_manager.h"
#include "frame/apps_flyer_object.h"
#include "frame/helper.h"
#include "platform/attribution/attribution.h"
#include "platform/attribution/fake_attribution.h"
#include "play/level_ui_fixture.h"
#include "progress/progress_manager.h"
#include "screens/popup_texts.h"
#include "screens/ui_settings_script.h"
#include "ui/popup_details.h"
#include "ui/ui_overlay_message_script.h"
#include "ui/ui_popup_script.h"

// What the level-editor build switch changes. The same tests run in the
// development build, where none of it may show, and in the level-editor
// build (scripts/test builds both).
namespace {

using popup_testing::ButtonTexts;
using popup_testing::Texts;

// Level 1 being played with its HUD, the settings button's script beside it.
class LevelEditorTest : public level_testing::LevelWithUiTest {
  protected:
    LevelEditorTest() {
        AppsFlyerObject::ResetRunState();
        RewardManager::ResetRunState();
        // The installed pointer refers to a member of this fixture, so the destructor has to
        // uninstall it before the member is gone.
        platform::Attribution::Install(&attribution);
        engine::GameObject::Create("AppsFlyerObject")->AddComponent<AppsFlyerObject>();
        engine::GameObject::Create("RewardManager")->AddComponent<RewardManager>();
        StartLevel(1);
        play->initializeUIElements();
        game.Step();
        engine::GameObject* holder = engine::GameObject::Create("Settings");
        // Keeps the settings script alive when LoadMap changes the scene.
        engine::GameObject::DontDestroyOnLoad(holder);
        script = holder->AddComponent<UISettingsScript>();
    }
    ~LevelEditorTest() override {
        AppsFlyerObject::ResetRunState();
        RewardManager::ResetRunState();
        platform::Attribution::Install(nullptr);
    }

    // Switches to an empty scene under the map's name, which is enough to leave \"Play\". The
    // canvas is then set up again for a scene that is not a level.
    void LoadMap() {
        engine::SceneManager::RegisterScene("Map", [] {});
        engine::SceneManager::LoadScene("Map");
        game.Step();
        ui->InitializeCanvas(false);
        game.Step();
    }

    // Null while no popup has been shown, so callers check it before reading a field.
    std::shared_ptr<PopupDetails> shown() { return UIPopupScript::Instance()->currentPopupDetails; }

    // Gives a text only if the overlay exists, has its script and its container is active in the
    // hierarchy. An overlay that is present but hidden therefore counts as no message.
    std::optional<std::string> overlayMessage() const {
        const engine::GameObject* overlay = ui->uiOverlayMessage.Get();
        const auto* message = overlay != nullptr ? overlay->GetComponent<UIOverlayMessageScript>() : nullptr;
        if (message == nullptr || !message->container->gameObject()->activeInHierarchy()) return std::nullopt;
        return message->text->text();
    }

    UISettingsScript* script = nullptr;
    platform::FakeAttribution attribution;
};

TEST_F(LevelEditorTest, TheDesignersMenuExistsOnlyInLevelEditorBuilds) {
    engine::Prefs::SetInt("bubbleEdit_isSkipPopups", 1);
    script->ShowBubbleEditSettings();
    if (!Helper::GetIsBubbleEditMode()) {
        // The menu may be missing altogether or another popup may be up; both pass as long as the
        // title is a different one.
        EXPECT_NE(shown() != nullptr ? shown()->title : std::nullopt, "Bubble Edit");
        return;
    }
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->title, "Bubble Edit");
    EXPECT_EQ(Texts(shown()->genericSwitchTexts),
              (std::vector<std::string>{"Auto-Laser", "Speed Up", "Skip Popups"}));
    // The switch functions run parallel to the texts: index 2 is \"Skip Popups\", which was preset
    // to 1 above, and index 0 is \"Auto-Laser\", whose toggle must write 1 to its preference.
    EXPECT_TRUE((*shown()->genericSwitchGetFunctions)[2]());
    (*shown()->genericSwitchToggleFunctions)[0]();
    EXPECT_EQ(engine::Prefs::GetInt("bubbleEdit_isAutoLaser"), 1);
    // Only in "Play", and the tiled level only for a designer's own file.
    EXPECT_EQ(ButtonTexts(*shown()), (std::vector<std::string>{"Change User", "Back to Map", "Reload Level File"}));
}

// Has no branch on the build, as the subtitle is computed the same way in both. Without a level
// file identifier the user reads N/A, a tiled level replaces the level number, and on the map the
// level part is dropped.
TEST_F(LevelEditorTest, TheDesignersSubtitleNamesTheUserAndTheLevel) {
    engine::Prefs::SetInt("bubbleEdit_isSkipPopups", 0);
    EXPECT_EQ(UISettingsScript::BubbleEditSubtitle(), "User \"N/A\" - Level 1");
    engine::Prefs::SetInt("bubbleEdit_openTiledLevel", 1);
    EXPECT_EQ(UISettingsScript::BubbleEditSubtitle(), "User \"N/A\" - Tiled Level");
    engine::Prefs::SetInt("bubbleEdit_openTiledLevel", 0);
    engine::Prefs::SetString("bubbleEdit_levelFileIdentifier", "S");
    LoadMap();
    EXPECT_EQ(UISettingsScript::BubbleEditSubtitle(), "User \"S\"");
}

TEST_F(LevelEditorTest, LevelStatsGiveWholeSecondsOfPlayAndTheSpinsUsed) {
    struct Case {
        int frames;
        int spins;
        const char* playTime;
    };
    // Frames are divided by 60 and the remainder is dropped: 60 * 59 + 59 is 3599 frames, so 59
    // seconds. 125 seconds become 2 m 5 s, and from an hour on the seconds are left out. A time of
    // zero seconds reads \"Finished\".
    const Case cases[] = {
        {0, 0, "Finished"},
        {59, 1, "Finished"},  // under one second, truncated
        {60 * 59 + 59, 2, "<smallcaps>59 sec</smallcaps>"},
        {60 * 125, 12, "<smallcaps>2 m 5 s</smallcaps>"},
        {60 * 3600, 0, "<smallcaps>1 h 0 m</smallcaps>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        gs().frameCounter = c.frames;
        gs().spinsused = c.spins;
        const std::optional<std::string> stats = play->GetLevelStatsForBubbleEdit();
        if (!Helper::GetIsBubbleEditMode()) {
            EXPECT_EQ(stats, std::nullopt);
            continue;
        }
        // The time brings its own smallcaps tags, so they are nested inside those of the line,
        // except for \"Finished\", which has none.
        EXPECT_EQ(stats, "<smallcaps>Play Time: " + std::string(c.playTime) + "</smallcaps>\n<smallcaps>Spins Used: " +
                             std::to_string(c.spins) + "</smallcaps>");
    }
}

TEST_F(LevelEditorTest, AWinShowsTheLevelStatsOnlyToDesigners) {
    PrepareEmptyBoard(*play, 1);
    gs().starLimits = 8;
    gs().shots = 2;
    gs().frameCounter = 60 * 125;
    gs().spinsused = 3;
    play->declareVictory();
    if (!Helper::GetIsBubbleEditMode()) {
        EXPECT_EQ(overlayMessage(), std::nullopt);
        return;
    }
    // The overlay's text was built during the win and is compared with a fresh call, so the frame
    // and spin counts must still be those the win was declared with.
    EXPECT_EQ(overlayMessage(), play->GetLevelStatsForBubbleEdit());
    EXPECT_NE(overlayMessage()->find("Spins Used: 3"), std::string::npos);
}

}  // namespace
