/*
 * Lists the screens to audit as visits, each with a function that brings a fresh run to a scene
 * and the looks to take there. Nothing runs while the list is built: the lambdas act later, on the
 * run they are handed, and find popups and managers at that moment. Most visits write a made-up
 * player's save, launch the game and go to a scene through the menu. Looks must be taken in order,
 * since each starts from what the one before it left open.
 */
#include "audit/audited_screens.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/io/json.h"
#include "engine/ui/button.h"
#include "frame/game_manager.h"
#include "game_testing/game_run.h"
#include "progress/progress_data.h"
#include "progress/progress_manager.h"
#include "screens/prompt_popups.h"
#include "screens/ui_settings_script.h"
#include "services/consent_manager.h"
#include "services/consent_view_templates.h"
#include "ui/ui_gallery_pages.h"
#include "ui/ui_gallery_scene.h"
#include "ui/ui_gallery_script.h"
#include "ui/ui_manager.h"
#include "ui/ui_popup_script.h"

namespace screen_audit {
namespace {

// Upper limit for each wait on a scene, so that a scene that never arrives cannot hang the run.
constexpr int kFramesToSettle = 1200;
// 2026-12-29 12:00 UTC: a seasonal event and the weekly challenge run.
constexpr long long kEventDay = 1798545600;
// Long texts a player meets: an 18-digit player number, an unlimited laser
// with most of an hour left.
constexpr std::int64_t kLongPlayerNumber = 918273645546372819;
constexpr int kLongLaserSeconds = 43 * 60 + 53;

// The defaults describe a new player at the test clock's start time. Visits set fields by name,
// and C++ wants those names in the order declared here.
struct Player {
    int completed = 0;
    long long now = engine::testing::HeadlessGame::kStartUnixSeconds;
    int lasers = 0;
    int spins = 0;
    bool unlimitedLaser = false;
};

// Turns the few numbers of a Player into a full save file. With completed = 4 it records levels 1
// to 4 and makes level 5 both the highest started and the active one; with 0 the level list stays
// empty. The clock is set to the same time that the laser's timestamps are counted from.
void WritePlayer(game_testing::GameRun& run, const Player& player) {
    run.clock().SetUnixSeconds(player.now);
    progress_records::ProgressData data;
    data.progressId = kLongPlayerNumber;
    // The second value runs 2, 3, 1 and repeats, so the saved levels show a mix.
    for (int level = 1; level <= player.completed; ++level)
        data.levels.emplace_back("Level" + std::to_string(level), level % 3 + 1, 1000 + level);
    data.highestLevelStarted = player.completed + 1;
    data.activeLevel = player.completed + 1;
    data.laserCount = player.lasers;
    data.spinCount = player.spins;
    data.freeSuperSpinUsed = player.spins > 0;
    if (player.unlimitedLaser) {
        // The laser started a minute before now, so it is already running at launch. The casts
        // fit, as kEventDay is below the int limit of 2147483647.
        data.infiniteLaserFromTimestamp = static_cast<int>(player.now - 60);
        data.infiniteLaserUntilTimestamp = static_cast<int>(player.now + kLongLaserSeconds);
    }
    run.dataFolder().WriteRaw("data.json", engine::ToJsonText(data));
}

void Settle(game_testing::GameRun& run, double seconds = 2.5) {
    run.StepSeconds(seconds);
}

bool GoTo(game_testing::GameRun& run, const char* scene) {
    GameManager::instance->GoToScene(scene);
    return run.StepUntil(
        [scene] {
            // Both are needed: the new scene can be active while the transition is still in
            // progress.
            return engine::SceneManager::ActiveSceneName() == scene && !GameManager::instance->sceneTransitionInProgress;
        },
        kFramesToSettle);
}

void ToMenu(game_testing::GameRun& run, const Player& player) {
    // The save has to be on disk before Launch, so that the game starts with this player.
    WritePlayer(run, player);
    run.Launch();
    run.StepUntilScene("Menu", kFramesToSettle);
    Settle(run);
}

void ToScene(game_testing::GameRun& run, const Player& player, const char* scene) {
    ToMenu(run, player);
    GoTo(run, scene);
    Settle(run, 4);
}

// The button is passed as a pointer to member, so one helper can click any button of the popup
// that is open at the time. Without a popup or that button, it does nothing.
void ClickPopupButton(engine::Button* UIPopupScript::*button) {
    UIPopupScript* popup = UIPopupScript::Instance();
    if (popup != nullptr && popup->*button != nullptr) (popup->*button)->Click();
}

UISettingsScript* Settings() {
    return engine::GameObject::FindObjectOfType<UISettingsScript>();
}

// Makes a look from an action that needs no run, then steps the game so that popups and animations
// come to rest before the look is taken.
Look Step(std::string name, std::function<void()> action, double seconds = 2.5) {
    return {std::move(name), [action = std::move(action), seconds](game_testing::GameRun& run) {
                action();
                Settle(run, seconds);
            }};
}

Look AsOpened() {
    return {"as opened", [](game_testing::GameRun&) {}};
}

// Starts with the screen as it opens and adds the given looks after it. The player is captured by
// value, because the caller's temporary is gone when the visit is opened.
Visit Map(const std::string& name, const Player& player, std::vector<Look> more = {}) {
    std::vector<Look> looks{AsOpened()};
    for (Look& look : more) looks.push_back(std::move(look));
    return {name, [player](game_testing::GameRun& run) { ToScene(run, player, "Map"); }, std::move(looks)};
}

Visit Gallery() {
    // The gallery opens on its first page; "Next" turns to each of the others.
    const std::vector<UIGalleryPage> pages = UIGalleryPages::All();
    std::vector<Look> looks;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // A look turns one page on from wherever the gallery stands, so page i is reached after i
        // turns; leaving one out would shift all that follow.
        looks.push_back(Step("page " + pages[i].name, [i] {
            auto* gallery = engine::GameObject::FindObjectOfType<UIGalleryScript>();
            if (gallery != nullptr && i > 0) gallery->ShowNext();
            // The page is audited as the game shows it: the gallery's own Next
            // button and page label are a developer's controls laid over it
            // (in landscape a page's popup reaches down to them).
            for (const char* control : {"NextButton", "PageLabel"}) {
                if (engine::GameObject* shown = engine::GameObject::Find(control)) shown->SetActive(false);
            }
        }, 1.5));
    }
    return {"gallery",
            [](game_testing::GameRun& run) {
                // This visit does not call Launch, so it asks for the progress manager itself and
                // registers the gallery scene before loading it.
                ProgressManager::Instance();
                RegisterUIGalleryScene();
                engine::SceneManager::LoadScene(kUIGallerySceneName);
                run.Step(2);
            },
            std::move(looks)};
}

}  // namespace

std::vector<Visit> AuditedScreens() {
    std::vector<Visit> visits;
    // No save is written here, so the game starts as it does for someone who has never played.
    visits.push_back({"first start",
                      [](game_testing::GameRun& run) {
                          run.Launch();
                          Settle(run, 4);
                      },
                      {AsOpened()}});
    visits.push_back({"menu",
                      [](game_testing::GameRun& run) { ToMenu(run, Player{.completed = 4}); },
                      {AsOpened(), Step("continue level", [] { PromptPopups::ShowLoadInGameSavePopup(); }),
                       Step("information sharing", [] {
                           if (ConsentManager* consent = ConsentManager::Instance())
                               consent->ShowConsentSettings(ConsentViewTemplates::kConsentView);
                       })}});
    visits.push_back(Map("map of a new player", Player{.completed = 0}));
    // The level in a visit's name is one more than completed: 9 completed levels put the player on
    // level 10.
    visits.push_back(Map("map at level 10", Player{.completed = 9, .lasers = 3, .spins = 2}));
    visits.push_back(Map("map at level 11", Player{.completed = 10, .lasers = 3, .spins = 2}));
    visits.push_back(Map("map at level 43", Player{.completed = 42, .lasers = 12, .spins = 5}));
    visits.push_back(Map(
        "map at level 39 in the events", Player{.completed = 38, .now = kEventDay, .lasers = 3, .spins = 1},
        {Step("settings", [] { if (auto* s = Settings()) s->ShowSettings(); }),
         Step("technical information", [] { if (auto* s = Settings()) s->ShowSettingsTechnicalInformation(); }),
         Step("learn", [] { if (auto* s = Settings()) s->ShowLearnPopup(); }),
         Step("aim types", [] { if (auto* s = Settings()) s->ShowAimTypesPopup(); }),
         Step("about", [] { if (auto* s = Settings()) s->ShowSettingsAbout(); })}));
    // Long values in every counter at once: a four-digit level, 9999 lasers and spins, and a
    // running laser timer.
    visits.push_back(Map("map at level 1737 with unlimited laser",
                         Player{.completed = 1736, .now = kEventDay, .lasers = 9999, .spins = 9999, .unlimitedLaser = true},
                         {Step("level start", [] {
                              if (UIManager::instance != nullptr)
                                  UIManager::instance->ShowLevelStartPopup(1737, false, nullptr);
                          }),
                          Step("booster locked", [] {
                              if (UIManager::instance != nullptr) UIManager::instance->ShowLevelStartPopup(3, false, nullptr);
                          })}));
    visits.push_back(Map("map at the last level", Player{.completed = 5000, .lasers = 2, .spins = 2}));
    visits.push_back({"level 5",
                      [](game_testing::GameRun& run) {
                          ToScene(run, Player{.completed = 4, .lasers = 2, .spins = 0}, "Play");
                      },
                      {AsOpened(),
                       Step("game over", [] {
                           if (UIManager::instance != nullptr) UIManager::instance->SetGameOver([] {}, true, false, false);
                       }, 3),
                       Step("give up", [] { ClickPopupButton(&UIPopupScript::closeButton); }),
                       Step("quit level", [] {
                           if (UIManager::instance != nullptr) UIManager::instance->ShowQuitLevelPopup();
                       }),
                       Step("quit level confirmed", [] { ClickPopupButton(&UIPopupScript::actionButton); })}});
    visits.push_back(Gallery());
    return visits;
}

}  // namespace screen_audit
