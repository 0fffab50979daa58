/*
 * Prepares a level from the camera to the first aim line, either fresh or resumed from a save. A
 * new game state is created first, and the attempt to load a save decides whether the start values
 * are taken now or kept from before. Templates are registered next, then the level is read and the
 * grid, queue and aim line are built from it. The order matters, because later steps read what
 * earlier ones put into the shared state. If no level is found, the setup stops and the player is
 * sent back to the map.
 */
#include <string>

#include "board/aim_templates.h"
#include "board/aimline_component.h"
#include "board/board_records.h"
#include "board/bubble_component.h"
#include "board/bubble_templates.h"
#include "board/game_state.h"
#include "board/in_game_save_records.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/templates.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "events/timed_challenge_manager.h"
#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "frame/game_manager.h"
#include "frame/sound_manager.h"
#include "frame/special_fx_manager.h"
#include "progress/progress_manager.h"
#include "ui/ui_manager.h"

namespace {

constexpr float kTallScreenAspect = 0.75f;
constexpr float kPlayAreaHalfWidth = 7.68f;
constexpr float kPlayAreaHalfHeight = 10.24f;
constexpr float kMusicFadeSeconds = 5;
constexpr engine::Vec3 kShooterPosition{0, -9.216f, 0};
constexpr std::string_view kSceneAfterFailedSetUp = "Map";

ProgressManager& Progress() {
    return *ProgressManager::Instance();
}

// The transition that opened the play scene is still uncovering it, and a
// change of scene asked for meanwhile is dropped: go once it has ended.
engine::Routine ReturnToMapOnceUncovered() {
    co_await engine::WaitUntil(
        [] { return GameManager::instance == nullptr || !GameManager::instance->sceneTransitionInProgress; });
    if (GameManager::instance != nullptr) GameManager::instance->GoToScene(kSceneAfterFailedSetUp);
}

// Accepts a null object or one without a sprite, so callers can pass lookups straight in.
void SetSpriteColour(engine::GameObject* object, engine::Color colour) {
    if (object == nullptr) return;
    if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) sprite->SetColor(colour);
}

// A resumed level logs only that it continued, so one level is not counted as started twice.
void SendStartEvents(const PlayManager& play, bool resuming) {
    const auto parameters = play.getLevelEventParameters();
    if (resuming) {
        FirebaseHelper::Log("LevelContinued", parameters);
        return;
    }
    FirebaseHelper::Log("LevelStarted", parameters);
    if (PlayManager::isChampionsLeague())
        FirebaseHelper::Log("ChampionsLeagueLevelStarted", play.getChampionsLeagueLevelEventParameters());
}

}  // namespace

void PlayManager::initializeScene() {
    DebugConsole::Log("PlayManager script is initializing a scene here");
    initializeRandomStuff();
    // The interface is built only on success; after a failure there is no level for it to show.
    if (!initializeGameElements()) return;
    initializeUIElements();
}

void PlayManager::initializeRandomStuff() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    const float aspect = camera->aspect();
    // On narrow screens the height grows so that the full width stays visible: an aspect of 0.5
    // gives 7.68 / 0.5 = 15.36. At 0.75 both branches give 10.24, so the view does not jump at the
    // limit.
    camera->SetOrthographicSize(aspect < kTallScreenAspect ? kPlayAreaHalfWidth / aspect
                                                           : kPlayAreaHalfHeight);
}

void PlayManager::RefreshPlaySpeedupFactor() {
    // The remote value is an increment on normal speed, so 0.25 gives a factor of 1.25 and 0
    // leaves the speed alone.
    playSpeedFactor = 1 + FirebaseHelper::GetPlaySpeedupFactorIncrement();
}

bool PlayManager::initializeGameElements() {
    RefreshPlaySpeedupFactor();
    // Replaces the whole state, so nothing of a previous board carries over. It must exist before
    // the save is looked for, since the result is read from it.
    GS = std::make_unique<gameState>();
    previousBlinkFrame = 0;

    AttemptToLoadSaveGameFile();
    const bool resuming = GS->shouldLoadInSaveGame;
    if (resuming) InfuseSimpleSaveGameVariables();
    const bool special = isDailyPuzzle() || isChampionsLeague();

    // The three switches are stored once here, so the level can keep to its starting values even
    // if an event ends during play.
    GS->seasonalStickersEnabledOnStartup = SeasonalStickersEnabled();
    GS->butterfliesEnabledOnStartup = ButterfliesEnabled();
    GS->treasureQuestEnabledOnStartup = TreasureQuestEnabled();
    // The switches are on only while the event manager has a current record.
    const TimedChallengeManager* events = TimedChallengeManager::instance;
    if (GS->seasonalStickersEnabledOnStartup) {
        if (const auto* record = events->GetCurrentSeasonalEventProgress())
            GS->seasonalStickerTypeOnStartup = record->type;
    }
    if (GS->butterfliesEnabledOnStartup) {
        if (const auto* record = events->GetCurrentButterflyEventProgress())
            GS->butterflyTypeOnStartup = record->type;
    }

    // The count is noted before the progress is reset. A resumed game skips both steps, otherwise
    // the count from the real start would be replaced by a later one.
    if (!resuming && GS->treasureQuestEnabledOnStartup) {
        if (const auto* quest = events->GetCurrentTreasureQuestProgress()) {
            GS->treasureQuestAtBeginningOfLevel = quest->progressCount;
            GS->treasureQuestAtBeginningOfLevelLastValidDateString = quest->endDate;
        }
        Progress().ResetTreasureQuestProgress();
    }

    if (isDailyPuzzle()) {
        DebugConsole::Log("PlayManager active level: Daily Puzzle");
    } else if (isChampionsLeague()) {
        DebugConsole::Log("PlayManager active level: Champions League");
    } else {
        DebugConsole::Log("PlayManager active level: " + std::to_string(Progress().GetActiveLevel()));
    }
    if (GameManager::instance != nullptr) GameManager::instance->passingVariables.dailyPuzzleNewStars = 0;

    // Has to be settled before UpdateHighestLevelStarted runs below. With level 11 as the highest
    // started and 12 active this is true; after the update it would be false.
    if (!resuming)
        GS->isFirstAttemptOfLevel =
            special || Progress().GetHighestLevelStarted() < Progress().GetActiveLevel();

    if (!resuming && !special) {
        // Remembered before the reset on the next line, which would otherwise lose the value the
        // level began with.
        GS->starPowerAtBeginningOfLevel = Progress().GetCurrentStarPowerLevel();
        Progress().ResetStarPowerLevel();
    }

    if (SoundManager* sound = SoundManager::instance) {
        sound->FadeOutMusic(kMusicFadeSeconds);
        sound->FadeOutSource(sound->mapSpaceSource, kMusicFadeSeconds);
        sound->FadeOutSource(sound->mapBirdSource, kMusicFadeSeconds);
    }

    // A resumed game keeps its frame count, because stored frame numbers are compared with it.
    if (!resuming) GS->frameCounter = 0;

    GS->effectGroup = engine::GameObject::Create("effectGroup")->handle();
    GS->delayedEffects.clear();
    // Registration comes before the sheets are fetched and before createAimline instantiates its
    // templates.
    BubbleTemplates::RegisterAll();
    AimTemplates::RegisterAll();
    GS->bubbleSheets = BubbleTemplates::LightSheets();
    GS->spaceBubbleSheets = BubbleTemplates::SpaceSheets();

    if (!special) Progress().UpdateHighestLevelStarted(Progress().GetActiveLevel());

    readLevels();
    if (!GS->currentLevel) {
        // Nothing can be built without a level: back to the map, and never
        // offer this save again.
        DebugConsole::LogError("PlayManager could not find the level to play; returning to the map");
        removeSerializedGameState();
        if (GameManager::instance != nullptr) GameManager::instance->openSpecialLevel.clear();
        if (UIManager::instance != nullptr)
            UIManager::instance->ShowOverlayMessage("This level could not be opened.");
        StartRoutine(ReturnToMapOnceUncovered());
        // Tells initializeScene to leave out the interface. The routine started above carries on
        // by itself.
        return false;
    }

    createGrid();
    createBackground();
    createNewBubbles();
    // Comes after createNewBubbles, because the aim line takes its colour from the front of the
    // queue.
    createAimline();
    initializeBulletBubbles();
    initializeCloudEffects();
    if (!resuming) GS->laserMode = false;
    initLaser();
    // Taken once the grid and queue stand, so the snapshot holds the untouched start of the level.
    // A resumed board is already part-way through and is not written here.
    if (!resuming) serializeGameState(snapShotFileName);
    if (SpecialFXManager* effects = SpecialFXManager::instance) effects->ShowCompliment(0, 0, true);
    GS->oldStarsAtBeginningOfLevel = special ? 0 : Progress().GetStarCount(Progress().GetActiveLevel());
    SendStartEvents(*this, resuming);
    return true;
}

// Creates the line and its arrow head at the shooter, tinted like the next bubble, or white if the
// queue has none. Everything starts with zero alpha, so nothing shows until other code raises it.
void PlayManager::createAimline() {
    GS->isLongAimlineEnabled =
        !Progress().IsLongAimlineDisabled() && FirebaseHelper::IsLongAimlineSupportEnabled();
    engine::GameObject* aimline = engine::Templates::Instantiate(AimTemplates::aimline, kShooterPosition);
    aimline->AddComponent<aimlineComponent>();
    GS->aimline = aimline->handle();
    engine::GameObject* arrowHead = engine::Templates::Instantiate(AimTemplates::arrowHead, kShooterPosition);
    GS->arrowHead = arrowHead->handle();

    engine::Color colour = engine::Color::White();
    if (GS->newbubbles && !GS->newbubbles->table.empty()) {
        if (engine::GameObject* front = GS->newbubbles->table.front().Get()) {
            if (const auto* bubble = front->GetComponent<bubbleComponent>())
                colour = GetBubbleRGB(bubble->num);
        }
    }
    SetSpriteColour(aimline, colour.WithAlpha(0));
    SetSpriteColour(arrowHead, colour.WithAlpha(0));
    // The first child is made transparent too but stays white, without the bubble's tint.
    if (aimline->transform()->childCount() > 0)
        SetSpriteColour(aimline->transform()->GetChild(0)->gameObject(), engine::Color::White().WithAlpha(0));
}

void PlayManager::initializeBulletBubbles() {
    // emplace discards an earlier set, so the level starts with no shots in flight.
    GS->bulletbubbles.emplace();
    GS->bulletbubbles->Group = engine::GameObject::Create("bulletBubbleGroup")->handle();
    GS->bulletbubbles->Counter = 0;
}

void PlayManager::initializeCloudEffects() {
    GS->cloudEffect.emplace();
    GS->cloudEffect->Counter = 0;
}

// Counts only on a level not yet completed: with 9 as the highest completed, level 10 qualifies
// and a replay of 9 does not. A true result also means the event manager exists, which
// initializeGameElements relies on when it uses the pointer without another check.
bool PlayManager::TreasureQuestEnabled() const {
    const TimedChallengeManager* events = TimedChallengeManager::instance;
    if (events == nullptr || !events->IsEnabled() || isDailyPuzzle() || isChampionsLeague()) return false;
    const auto* quest = events->GetCurrentTreasureQuestProgress();
    return quest != nullptr && !quest->isClaimed &&
           Progress().GetHighestCompletedLevel() < Progress().GetActiveLevel();
}
