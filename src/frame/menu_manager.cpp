/*
 * Sets the menu scene up in one pass of initializeScene, from the music to the closing prompt. The
 * two choices are kept apart from the building: ChoosePrompt and BackgroundFor decide from the
 * values they are given, and initializeScene acts on the answers. Awake and OnDestroy maintain the
 * static instance through which the play button reaches StartMapScene.
 */
#include "frame/menu_manager.h"

#include <optional>

#include "board/play_manager.h"
#include "engine/audio/audio_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "frame/firebase_helper.h"
#include "frame/game_manager.h"
#include "frame/helper.h"
#include "frame/root_component_instance.h"
#include "frame/scene_names.h"
#include "frame/season_information.h"
#include "frame/sound_manager.h"
#include "frame/timed_challenge_type_string_enum.h"
#include "screens/prompt_popups.h"
#include "ui/ui_manager.h"

namespace {

constexpr int kLowStorageBelowMB = 200;
constexpr float kMenuCanvasPlaneDistance = 70;

void BuildMenuCanvas(const std::string& prefab) {
    engine::GameObject* created = engine::Templates::Instantiate(prefab);
    if (created == nullptr) return;
    engine::Camera* camera = engine::Camera::main();
    // The camera is set only on a canvas of the created object itself; the layer and plane
    // distance go to whichever canvas the child search returns.
    if (auto* own = created->GetComponent<engine::Canvas>()) own->SetWorldCamera(camera);
    if (auto* first = created->GetComponentInChildren<engine::Canvas>(true)) {
        first->SetSortingLayerName("UIDefault");
        first->SetPlaneDistance(kMenuCanvasPlaneDistance);
    }
}

}  // namespace

void MenuManager::ResetRunState() {
    instance = nullptr;
}

void MenuManager::Awake() {
    ClaimRootComponentInstance(instance, this, "MenuManager");
}

void MenuManager::OnDestroy() {
    // A second instance that was refused in Awake must not clear the pointer to the one in charge.
    if (instance == this) instance = nullptr;
}

void MenuManager::initializeScene() {
    FirebaseHelper::Log("MenuScreenOpen");
    // The mark for music already started is kept on the SoundManager, so it lasts as long as that
    // object; without one the music is skipped.
    if (SoundManager* sound = SoundManager::instance; sound != nullptr && !sound->musicAlreadyPlayed) {
        sound->musicAlreadyPlayed = true;
        sound->PlayMusic(engine::AudioClips::Get(musicClip));
    }
    BuildMenuCanvas(menuCanvasPrefab);
    const std::optional<SeasonInformation> season = Helper::GetSeasonInformation(Helper::getLocalTime());
    // The pointer into the local optional is needed only during the call; the name returned is one
    // of this object's own strings.
    engine::Templates::Instantiate(BackgroundFor(season ? &*season : nullptr));
    // Done before the prompt is chosen, since a prompt is shown as a popup.
    if (UIManager::instance != nullptr) UIManager::instance->InitializeCanvas(false);

    // Without a PlayManager there is no save to offer.
    const auto validInGameSaveFileExists = [] {
        return PlayManager::instance != nullptr && PlayManager::instance->validInGameSaveFileExists();
    };
    switch (ChoosePrompt(Helper::GetStorageSpaceMB(), validInGameSaveFileExists)) {
        case Prompt::LowStorage:
            PromptPopups::ShowLowStorageSpacePopup();
            break;
        case Prompt::ResumeLevel:
            PromptPopups::ShowLoadInGameSavePopup();
            break;
        case Prompt::None:
            break;
    }
}

void MenuManager::StartMapScene() {
    if (GameManager::instance != nullptr) GameManager::instance->GoToScene(SceneNames::kMap);
}

MenuManager::Prompt MenuManager::ChoosePrompt(int storageSpaceMB,
                                              const std::function<bool()>& validInGameSaveFileExists) {
    // A negative figure means the free storage is not known: no warning then.
    if (storageSpaceMB >= 0 && storageSpaceMB < kLowStorageBelowMB) return Prompt::LowStorage;
    // With 150 MB free the warning has already won and this is not reached; with 500, or with an
    // unknown -1, the save decides.
    if (validInGameSaveFileExists()) return Prompt::ResumeLevel;
    return Prompt::None;
}

const std::string& MenuManager::BackgroundFor(const SeasonInformation* season) const {
    if (season == nullptr) return normalBackground;
    using Type = TimedChallengeTypeStringEnum;
    const Type* type = season->type;
    // Types are compared by address, not by text, so season->type has to point at the static
    // member itself. A null type or an event without a case here falls through to the normal
    // background.
    if (type == &Type::SeasonalEvent_Xmas) return xmasBackground;
    if (type == &Type::SeasonalEvent_Easter) return easterBackground;
    if (type == &Type::SeasonalEvent_Halloween) return halloweenBackground;
    if (type == &Type::SeasonalEvent_SummerSolstice) return summerSolsticeBackground;
    if (type == &Type::SeasonalEvent_Thanksgiving) return thanksgivingBackground;
    if (type == &Type::SeasonalEvent_StPatricksDay) return stPatricksDayBackground;
    if (type == &Type::SeasonalEvent_ValentinesDay) return valentinesDayBackground;
    return normalBackground;
}
