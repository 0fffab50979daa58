/*
 * Exercises the settings, pause, learn, aim and reset-code popups by asking the settings script
 * for their PopupDetails, or letting it show them, and calling the stored callbacks as taps would.
 * The fixtures build a play scene with its HUD first, and LoadMap() switches to the map scene for
 * the menus that differ there. Switch texts, getters and toggles are parallel lists, so a position
 * found in one is used in the others. Stored choices are checked by reading the progress file
 * back, not just by asking the menu. Many services behind the menus are process-wide, so the
 * fixture destructors put them back for the next test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/bubble_tutorial_table.h"
#include "build_settings.h"
#include "engine/core/game_object.h"
#include "engine/device/haptics.h"
#include "engine/device/url.h"
#include "engine/io/resources.h"
#include "engine/io/storage.h"
#include "engine/testing/log_capture.h"
#include "frame/scene_transition_manager.h"
#include "frame/vibration_manager.h"
#include "map/map_manager.h"
#include "map/world_template.h"
#include "platform/attribution/fake_attribution.h"
#include "play/level_ui_fixture.h"
#include "progress/progress_manager.h"
#include "screens/popup_texts.h"
#include "screens/ui_settings_script.h"
#include "ui/popup_details.h"
#include "ui/ui_popup_script.h"

namespace {

using progress_records::ProgressData;

using popup_testing::ButtonTexts;
using popup_testing::Texts;

// Flattens the groups into one list in display order. In the learn popup the price field of an
// item carries its name, which is why it is read here. An item without a price adds an empty
// string, so the list stays as long as the items, and details without groups give an empty list.
std::vector<std::string> LearnLabels(const PopupDetails& details) {
    std::vector<std::string> labels;
    if (details.shopItemGroups) {
        for (const auto& group : *details.shopItemGroups) {
            for (const auto& item : group.items) labels.push_back(item.price.value_or(""));
        }
    }
    return labels;
}

// The result also indexes genericSwitchGetFunctions and genericSwitchToggleFunctions, which run in
// the same order as the texts. Positions shift when a switch is hidden, so tests look them up by
// text. A missing text gives -1, which callers must rule out before indexing.
int SwitchIndex(const PopupDetails& details, const std::string& text) {
    const auto texts = Texts(details.genericSwitchTexts);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i] == text) return static_cast<int>(i);
    }
    return -1;
}

// One world of that many levels.
void AddWorld(MapManager& map, int levels) {
    WorldTemplate world;
    // The child list is optional and has to exist before levels can be pushed into it.
    world.children.emplace();
    for (int k = 0; k < levels; ++k) world.children->push_back({"LevelPlaceholder" + std::to_string(k + 1), 0, 0});
    // Replaces the whole list of worlds, so the level count is exactly the number passed in,
    // whatever was there before.
    map.worldPrefabs = {world};
}

// The settings button's script in the play scene of a level set up with its
// HUD; the map scene is loaded when a test asks for it.
class SettingsMenusTest : public level_testing::LevelWithUiTest {
  protected:
    SettingsMenusTest() {
        platform::Attribution::Install(&attribution);
        engine::Haptics::Reset();
        engine::GameObject* vibration = engine::GameObject::Create("Vibration");
        // LoadMap() changes the scene in the middle of a test, and this object has to live through
        // it.
        engine::GameObject::DontDestroyOnLoad(vibration);
        vibration->AddComponent<VibrationManager>();
        StartLevel(1);
        play->initializeUIElements();
        game.Step();
        engine::GameObject* holder = engine::GameObject::Create("Settings");
        // Tests go on using the script pointer after LoadMap(), so its holder must not go away
        // with the play scene.
        engine::GameObject::DontDestroyOnLoad(holder);
        script = holder->AddComponent<UISettingsScript>();
    }
    // Undoes the process-wide settings. The attribution fake is a member of this fixture, so its
    // pointer has to be withdrawn here, before the members are destroyed. The URL opener may still
    // hold references to locals of a finished test body, and the reset drops it.
    ~SettingsMenusTest() override {
        platform::Attribution::Install(nullptr);
        engine::Haptics::Reset();
        engine::Url::Reset();
        VibrationManager::ResetRunState();
    }

    void LoadMap() {
        // The map scene is registered with an empty builder. What a test needs from it comes from
        // the canvas set up below and from objects kept across the load.
        engine::SceneManager::RegisterScene("Map", [] {});
        engine::SceneManager::LoadScene("Map");
        // A frame runs between the load request and the canvas set-up, so that the canvas is built
        // for the new scene and not for the one being left.
        game.Step();
        ui->InitializeCanvas(false);
        game.Step();
    }

    // Hands out the shared pointer itself, so a test can keep a popup's details after another
    // popup has replaced them and can compare two popups by identity.
    std::shared_ptr<PopupDetails> shown() { return UIPopupScript::Instance()->currentPopupDetails; }

    UISettingsScript* script = nullptr;
    platform::FakeAttribution attribution;
};

// Runs the pause menu first and the settings menu second over the same player. Each pass flips a
// choice once, so the second pass flips it back, and both directions are covered through different
// menus.
TEST_F(SettingsMenusTest, EachSwitchFlipsItsStoredChoiceAndTheFileKeepsIt) {
    struct Case {
        const char* text;
        // Translates the saved data into the switch position. Sounds and haptics are saved as
        // "muted", so their switch is on when the flag is false. Color blindness is saved as it is
        // shown.
        std::function<bool(const ProgressData&)> stored;
    };
    const std::vector<Case> cases = {
        {"Sounds", [](const ProgressData& data) { return !data.isMuted; }},
        {"Haptics", [](const ProgressData& data) { return !data.isHapticsMuted; }},
        {"Color Blind", [](const ProgressData& data) { return data.isColorBlind; }},
    };
    for (const bool inPause : {true, false}) {
        const auto details = inPause ? script->PauseDetails() : script->SettingsDetails();
        EXPECT_EQ(Texts(details->genericSwitchTexts),
                  (std::vector<std::string>{"Sounds", "Haptics", "Color Blind"}));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.text) + (inPause ? " in the pause menu" : " in the settings menu"));
            const int i = SwitchIndex(*details, c.text);
            ASSERT_GE(i, 0);
            // Read afresh in each round, because the pause pass leaves the choice reversed for the
            // settings pass.
            const bool before = (*details->genericSwitchGetFunctions)[i]();
            (*details->genericSwitchToggleFunctions)[i]();
            EXPECT_EQ((*details->genericSwitchGetFunctions)[i](), !before);
            // Goes to the file and not to the progress held in memory, so a toggle that forgot to
            // save would fail here.
            const auto onDisk = progress().ReadProgressFromFile();
            ASSERT_TRUE(onDisk.has_value());
            EXPECT_EQ(c.stored(*onDisk), !before);
        }
    }
}

// The switch starts in the on position, so the first toggle turns haptics off and must stay
// silent, while the second turns them on and answers with exactly one heavy pulse.
TEST_F(SettingsMenusTest, HapticsPulseOnlyWhenTurnedOnAndHideWithoutAMotor) {
    const auto details = script->SettingsDetails();
    const int haptics = SwitchIndex(*details, "Haptics");
    ASSERT_GE(haptics, 0);
    // Pulses from the set-up or from earlier steps would otherwise be counted with those of the
    // toggles.
    engine::Haptics::ClearPlayed();
    (*details->genericSwitchToggleFunctions)[haptics]();  // off
    EXPECT_TRUE(engine::Haptics::Played().empty());
    (*details->genericSwitchToggleFunctions)[haptics]();  // on
    EXPECT_EQ(engine::Haptics::Played(), std::vector<engine::HapticKind>{engine::HapticKind::HeavyImpact});

    // Support is looked at when the details are built, so a new set is requested after the change
    // instead of reusing the one above.
    engine::Haptics::SetSupported(false);
    EXPECT_EQ(Texts(script->PauseDetails()->genericSwitchTexts),
              (std::vector<std::string>{"Sounds", "Color Blind"}));
}

// The pause half has to come before LoadMap(), while the play scene is still the current one.
TEST_F(SettingsMenusTest, MenusOfferTheirButtonsByScene) {
    const auto pause = script->PauseDetails();
    EXPECT_EQ(pause->title, "Pause");
    std::vector<std::string> pauseButtons = {"Learn", "Shop"};
    // This entry depends on a feature flag. When present it goes in front, giving Aim Options,
    // Learn, Shop.
    if (FirebaseHelper::IsLongAimlineSupportEnabled())
        pauseButtons.insert(pauseButtons.begin(), "Aim Options");
    EXPECT_EQ(ButtonTexts(*pause), pauseButtons);
    ASSERT_NE(pause->actionChoiceButtons, nullptr);
    EXPECT_TRUE(pause->actionChoiceButtons->positiveActionSymbol.has_value());
    EXPECT_TRUE(pause->actionChoiceButtons->negativeActionSymbol.has_value());

    LoadMap();
    const auto settings = script->SettingsDetails();
    EXPECT_EQ(settings->title, "Settings");
    // The pause menu has a pair of choice buttons with symbols. The settings menu has none, and
    // that shows as a null pointer, not as an empty pair.
    EXPECT_EQ(settings->actionChoiceButtons, nullptr);
    EXPECT_EQ(ButtonTexts(*settings),
              (std::vector<std::string>{"Learn", "Shop", "Leaderboard", "Information", "Follow Us"}));
    // The last entry is "Follow Us", which leads out of the app.
    EXPECT_TRUE(settings->genericButtonGroupItems->back().isExternalLink);

    EXPECT_EQ(
        ButtonTexts(*script->SettingsAboutDetails()),
        (std::vector<std::string>{"Terms of Service", "Privacy Notice",
                                  "Information Sharing / \n Do Not Sell My Info", "Technical Information"}));
}

TEST_F(SettingsMenusTest, TheUiManagerOpensTheSettingsMenuOfTheScenesButton) {
    LoadMap();
    // No settings button in this scene yet: nothing opens.
    ui->ShowSettings();
    EXPECT_EQ(shown(), nullptr);
    ui->InitializeSettingsButton();
    // The new button is given a frame before the manager is asked for it.
    game.Step();
    ASSERT_NE(ui->uiSettingsButton.Get(), nullptr);
    ui->ShowSettings();
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->title, "Settings");
    // The popup opened through the manager must match what the script builds directly in the same
    // scene, so the button list does not have to be repeated here.
    EXPECT_EQ(ButtonTexts(*shown()), ButtonTexts(*script->SettingsDetails()));
}

// Replaces the opener with one that records addresses, so nothing leaves the process. The links
// come from three menus: the external entries of the about page, "Follow Us", and the first button
// of the learn popup.
TEST_F(SettingsMenusTest, LinksOpenOnlyHttpsPages) {
    std::vector<std::string> opened;
    engine::Url::SetOpener([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    LoadMap();
    const auto about = script->SettingsAboutDetails();
    for (const auto& item : *about->genericButtonGroupItems) {
        // Entries not marked as external are left alone, since this test is about pages that open
        // outside the app.
        if (item.isExternalLink) item.OnClick();
    }
    script->SettingsDetails()->genericButtonGroupItems->back().OnClick();
    (*script->LearnDetails()->genericButtonGroupItems)[0].OnClick();
    // Two of the four come from the about page, one from "Follow Us" and one from the learn popup.
    // The exact count keeps the loop after it from passing on an empty list.
    ASSERT_EQ(opened.size(), 4u);
    for (const std::string& address : opened) EXPECT_TRUE(address.starts_with("https://")) << address;
}

// Both options rest on the single flag isLongAimlineDisabled, which is why they exclude each
// other. Choosing position 0, "Traditional", sets it, so getter 0 answers true and getter 1 false.
// Choosing position 1, "Extended", clears it, and that is confirmed from the file.
TEST_F(SettingsMenusTest, AimOptionsAreAChoiceOfOneThatIsStored) {
    const auto details = script->AimTypesDetails();
    EXPECT_TRUE(details->genericSwitchHideOffIndicators);
    EXPECT_EQ(Texts(details->genericSwitchTexts), (std::vector<std::string>{"Traditional", "Extended"}));
    (*details->genericSwitchToggleFunctions)[0]();
    EXPECT_TRUE(progress().IsLongAimlineDisabled());
    EXPECT_TRUE((*details->genericSwitchGetFunctions)[0]());
    EXPECT_FALSE((*details->genericSwitchGetFunctions)[1]());
    (*details->genericSwitchToggleFunctions)[1]();
    EXPECT_FALSE(progress().ReadProgressFromFile()->isLongAimlineDisabled);
}

// The badge has three symbol slots. Up to three items fill them from the front and the rest stay
// unset. With five items the first two are dropped, giving s3, s4 and s5, and the text "..." tells
// that there are more. Exactly three items need no such text.
TEST_F(SettingsMenusTest, LearnBadgeShowsUpToThreeSymbolsAndTheLastThreeOfMore) {
    // Numbers the symbols from 1, so the expected values show directly which items were kept.
    const auto items = [](int n) {
        std::vector<UIShopItem> list(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) list[static_cast<std::size_t>(i)].symbol = "s" + std::to_string(i + 1);
        return list;
    };
    struct Case {
        int n;
        std::vector<std::optional<std::string>> symbols;
        std::optional<std::string> text;
    };
    const std::vector<Case> cases = {
        {0, {std::nullopt, std::nullopt, std::nullopt}, std::nullopt},
        {2, {"s1", "s2", std::nullopt}, std::nullopt},
        {3, {"s1", "s2", "s3"}, std::nullopt},
        {5, {"s3", "s4", "s5"}, "..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // A new button for each case, so symbols of the previous case cannot remain in slots that
        // should be unset.
        UIGenericButtonGroupItem learn;
        UISettingsScript::SetLearnBadge(learn, items(c.n));
        EXPECT_EQ((std::vector<std::optional<std::string>>{
                      learn.notificationSymbol1, learn.notificationSymbol2, learn.notificationSymbol3}),
                  c.symbols);
        EXPECT_EQ(learn.notificationText, c.text);
    }
}

// Checks the fixed parts of a text whose other parts vary with the device. The start, the player
// id line, the attribution id line and the end are matched separately, and the device name is left
// open. A server time that was never fetched is shown as second zero of Unix time.
TEST_F(SettingsMenusTest, TechnicalTextNamesTheDeviceAndShowsTheEpochForANeverCheckedServer) {
    // Set before the text is built, because the AID line has to show this id.
    attribution.deviceId = "1650000000000-4242";
    const std::string text = UISettingsScript::TechnicalInfoText();
    EXPECT_TRUE(text.starts_with("Version: " + std::string(BuildSettings::kVersion) + "\nDevice: ")) << text;
    EXPECT_NE(text.find("\nPID: " + std::to_string(progress().GetProgressId()) + "\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\nAID: 1650000000000-4242\nFID: N/A\n"), std::string::npos) << text;
    // The clock counts as right until a check has said otherwise.
    EXPECT_TRUE(text.ends_with("\nLast Server: 1970-01-01 00:00:00 (1)")) << text;
}

// With the levels a code can name and a way to change scene.
class ResetCodeTest : public SettingsMenusTest {
  protected:
    // The base constructor has already set up the level, so these managers join a running play
    // scene. They are kept across scene loads like the other helpers.
    ResetCodeTest() {
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        engine::GameObject::DontDestroyOnLoad(managers);
        // Forty levels leave room for level 12, which the tests below use as the target of a
        // reset.
        AddWorld(*managers->AddComponent<MapManager>(), 40);
        root.transitionManager = managers->AddComponent<SceneTransitionManager>();
    }
    // Runs before the base destructor and clears the map manager's static state, so the next test
    // does not start with these worlds.
    ~ResetCodeTest() override { MapManager::ResetRunState(); }

    // Works out the code that lets the current player reset to a level. With invented values,
    // level 12, multiplier 7, player id 5 and modulus 100 give 420 % 100 = 20. The player id is
    // part of the product, so a code is tied to one player and stops fitting once that id changes.
    std::int64_t CodeFor(int level) {
        // The level is widened first, so the multiplications from left to right are done in 64
        // bits at least before the remainder is taken.
        return std::int64_t{level} * BuildSettings::kResetCodeMultiplier * progress().GetProgressId() %
               BuildSettings::kResetCodeModulus;
    }
};

// Spaces and tabs around the number are dropped and one leading sign is accepted. Anything else
// beside the digits, a space between digits or an empty text gives no code. The twenty-digit
// number is beyond the 64-bit maximum of about 9.2 * 10^18 and is refused, not wrapped or cut to
// the limit.
TEST_F(ResetCodeTest, TypedTextParsesOnlyAsOneSignedNumber) {
    struct Case {
        const char* typed;
        std::optional<std::int64_t> code;
    };
    const std::vector<Case> cases = {
        {"123", 123},
        {"  42\t", 42},
        {"+7", 7},
        {"-5", -5},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"++1", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(UISettingsScript::ParseResetCode(c.typed), c.code);
    }
}

TEST_F(ResetCodeTest, CodesThatDoNotFitThisPlayerChangeNothing) {
    // One more than a fitting code: a well-formed number that passes parsing and has to be stopped
    // by the check against the player.
    const std::int64_t otherPlayers = CodeFor(12) + 1;
    const auto before = progress().ReadProgressFromFile();
    // The inputs fail at different stages. The empty text, the letters and the overlong number do
    // not parse, while "0", "-3" and the last one do parse and must be refused afterwards with the
    // same message.
    for (const std::string& typed : std::vector<std::string>{"", "abc", "0", "-3", "99999999999999999999",
                                                             std::to_string(otherPlayers)}) {
        SCOPED_TRACE(typed);
        script->HandleResetCode(typed);
        EXPECT_EQ(shown()->title, "Error");
        EXPECT_EQ(shown()->messageSmallPrint, "Invalid code. No changes were made.");
    }
    EXPECT_EQ(progress().ReadProgressFromFile(), before);
}

TEST_F(ResetCodeTest, AValidCodeResetsAfterConfirmingDeletesTheSaveAndGoesToTheMenu) {
    engine::testing::LogCapture log;
    const std::int64_t code = CodeFor(12);
    const std::int64_t oldId = progress().GetProgressId();
    // Puts a saved game in place, so that its absence later proves it was deleted.
    ASSERT_TRUE(engine::Storage::WriteText(play->inGameSaveFileName, "{}").ok());

    // The spaces around the code check that the whole path tolerates them, not just the parser.
    script->HandleResetCode(" " + std::to_string(code) + " ");
    EXPECT_EQ(shown()->title, "Please Confirm");
    EXPECT_NE(shown()->messageSmallPrint->find("reset to Level 12.\n\n"), std::string::npos);
    // The code must not end up in the log, even when it is accepted.
    EXPECT_FALSE(log.Contains(std::to_string(code)));

    // Until this point only a question is on screen. The negative button of the dialog is the one
    // that carries out the reset.
    shown()->negativeActionButtonOnClick();
    EXPECT_EQ(progress().GetHighestCompletedLevel(), 12);
    // The reset hands out a new player id, and that makes the code usable once.
    EXPECT_NE(progress().GetProgressId(), oldId);
    EXPECT_FALSE(engine::Storage::Exists(play->inGameSaveFileName));
    EXPECT_EQ(root.sceneToOpen, "Menu");

    // The new progress id no longer fits the code.
    script->HandleResetCode(std::to_string(code));
    EXPECT_EQ(shown()->title, "Error");
}

// This code does not depend on the player id and leads to level 0, meaning no completed levels. It
// still goes through the same confirmation.
TEST_F(ResetCodeTest, TheUniversalCodeResetsToTheStart) {
    script->HandleResetCode(std::to_string(BuildSettings::kResetUniversalCode));
    EXPECT_NE(shown()->messageSmallPrint->find("reset to Level 0."), std::string::npos);
    shown()->negativeActionButtonOnClick();
    EXPECT_EQ(progress().GetHighestCompletedLevel(), 0);
}

TEST_F(ResetCodeTest, DebugCodesWorkOnlyInDevelopmentBuildsAndChangeNoProgress) {
    engine::testing::LogCapture log;
    const auto before = progress().ReadProgressFromFile();
    script->HandleResetCode(std::to_string(BuildSettings::kDebugCodeTestException));
    // Compares two booleans, so the log line must appear in a development build and must be absent
    // in any other.
    EXPECT_EQ(log.Contains("Forced Test Exception made by KR"), BuildSettings::kDevelopmentBuild);
    script->HandleResetCode(std::to_string(BuildSettings::kDebugCodeTimeCheck));
    // A development build goes to the menu on this code. Other builds answer as they do to a wrong
    // code.
    if (BuildSettings::kDevelopmentBuild) {
        EXPECT_EQ(root.sceneToOpen, "Menu");
    } else {
        EXPECT_EQ(shown()->title, "Error");
    }
    EXPECT_EQ(progress().ReadProgressFromFile(), before);
}

// With the shipped tutorial table and levels up to 40 published.
class LearnPopupTest : public SettingsMenusTest {
  protected:
    LearnPopupTest() {
        // Done before loading, so the tutorial table is read from the default assets folder and
        // not from one set by an earlier test.
        engine::Resources::ResetAssetsFolder();
        // If loading fails, the play manager gets an empty table and the set-up goes on. The first
        // test below loads the table again and reports the failure by itself.
        play->bubbleTutorialDefinitions =
            BubbleTutorialTable::LoadBuiltIn().value_or(decltype(play->bubbleTutorialDefinitions){});
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        engine::GameObject::DontDestroyOnLoad(managers);
        AddWorld(*managers->AddComponent<MapManager>(), 40);
        // Has to follow AddWorld(), since the published count is worked out from the worlds
        // present. The next line confirms that it arrived at 40.
        progress().CheckAndUpdateMaxPublishedWorlds();
        EXPECT_EQ(MapManager::instance->GetTotalNumOfLevelsCurrentlyPublished(), 40);
    }
    ~LearnPopupTest() override { MapManager::ResetRunState(); }
};

TEST_F(LearnPopupTest, TheShippedTutorialTableHoldsTheKindsTheMapListNames) {
    const auto table = BubbleTutorialTable::LoadBuiltIn();
    ASSERT_TRUE(table.has_value());
    for (const int kind :
         {PlayManager::Bomb, PlayManager::FlashBomb, PlayManager::ColorBomb, PlayManager::Gold}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(
            std::any_of(table->begin(), table->end(), [kind](const auto& e) { return e.numCode == kind; }));
    }
}

// The list is checked in two parts: the boosters in front in a fixed order, then the bubbles that
// the published levels introduce.
TEST_F(LearnPopupTest, OutsideThePlaySceneEveryBoosterAndPublishedBubbleIsListedInOrder) {
    LoadMap();
    const auto labels = LearnLabels(*script->LearnDetails());
    std::vector<std::string> boosters = {
        "Laser",      "Super Spin", "Meteor",         "Unlimited Laser",      "Bomb",
        "Flash Bomb", "Color Bomb", "Unlimited Bomb", "Unlimited Flash Bomb", "Unlimited Color Bomb"};
    // The meteor only while switched on remotely or owned.
    if (!FirebaseHelper::IsMeteorBoosterEnabled()) std::erase(boosters, "Meteor");
    // Guards the iterator arithmetic that follows, which would run past the end on a shorter list.
    ASSERT_GE(labels.size(), boosters.size());
    EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + static_cast<long>(boosters.size())),
              boosters);
    const std::vector<std::string> bubbles(labels.begin() + static_cast<long>(boosters.size()), labels.end());
    EXPECT_EQ(bubbles, (std::vector<std::string>{"Rock", "Ice"}));
}

// Opens several explanations from one learn popup, each with just a "Continue" button as the way
// back.
TEST_F(LearnPopupTest, EachExplanationReturnsToTheSameLearnPopup) {
    LoadMap();
    script->ShowLearnPopup();
    const auto learn = shown();
    ASSERT_TRUE(learn->shopItemGroups.has_value());
    // Refers into the details held by learn, so it stays valid while explanation popups take their
    // place on screen.
    const auto& items = (*learn->shopItemGroups)[0].items;
    // The positions jump back and forth to show that coming back does not depend on the order of
    // the taps.
    for (std::size_t i : {std::size_t{0}, std::size_t{4}, std::size_t{1}}) {
        items[i].OnClickEvent();
        EXPECT_EQ(shown()->title, items[i].price);
        EXPECT_EQ(shown()->actionButtonText, "Continue");
        EXPECT_FALSE(shown()->isCloseButtonVisible);
        shown()->actionButtonOnClick();
        // Compares pointers: the very same details return, not a newly built list with equal
        // content.
        EXPECT_EQ(shown(), learn);
    }
}

TEST_F(LearnPopupTest, APlaySceneListsOnlyWhatTheLevelHas) {
    // A fresh player at level 1 has no boosters unlocked and no running event.
    const auto items = script->GetPlaySceneSpecialItems();
    const auto details = script->LearnDetails();
    for (const auto& item : items) EXPECT_NE(item.price, "Unlimited Laser");
    // With nothing to list, the groups are left unset instead of being an empty list.
    EXPECT_EQ(details->shopItemGroups.has_value(), !items.empty());
    EXPECT_EQ(ButtonTexts(*details), std::vector<std::string>{"Support"});
}

}  // namespace
