/*
 * Plays the win display on a fixed timeline. Start wires the buttons, hides the panels and has
 * Prepare create the miniature and the dimmer, both inactive. SetParams must come after that: it
 * activates these parts, sets the texts and count targets, and starts one tween sequence whose
 * last step tries the screenshot. Update counts the scores up independently of the sequence. The
 * two created objects are held by handles and looked up again when needed.
 */
#include "screens/ui_victory_script.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/device/display.h"
#include "engine/device/screen_capture.h"
#include "engine/device/share.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/sprite_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "events/reward_manager.h"
#include "events/timed_challenge_manager.h"
#include "frame/firebase_helper.h"
#include "frame/game_manager.h"
#include "frame/helper.h"
#include "frame/scene_names.h"
#include "frame/scene_transition_manager.h"
#include "frame/timed_challenge_type_string_enum.h"
#include "progress/progress_manager.h"
#include "screens/victory_level_window_script.h"

namespace {

constexpr engine::Vec3 kWindowPosition{0, 2.048f, 0};
constexpr float kDimmerAlpha = 0.25f;
constexpr float kIntroSeconds = 2;
constexpr float kContentSeconds = 0.5f;
// Later than the end of the content panel's tween at 2 + 0.5 = 2.5 s, so the capture shows the
// panels at rest.
constexpr float kScreenshotAtSeconds = 3;
// The part of the remaining gap that is left after a step with fpsFactor 1: such a step closes 4 %
// of it.
constexpr float kCountRate = 0.96f;
constexpr float kFlashSeconds = 0.5f;
constexpr float kTiltSeconds = 0.25f;
constexpr float kTiltDegrees = 1;
constexpr float kButtonsSeconds = 0.75f;
constexpr float kCloseX = 1800;
constexpr float kCloseSeconds = 0.5f;
constexpr float kScreenshotShade = 0.6f;
const char* const kTweenId = SceneTransitionManager::kDestroyOnSceneChangeId;

int RoundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

void Bind(engine::GameObject* object, std::function<void()> action) {
    auto* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
    if (button != nullptr) button->onClick().AddListener(std::move(action));
}

void SetAlpha(engine::Image* image, float alpha) {
    if (image != nullptr) image->SetColor(image->color().WithAlpha(alpha));
}

// The captured file as a sprite the screenshot image can draw; a new name
// per capture, so no earlier picture is drawn from a stale texture.
std::string RegisterCapture(const std::filesystem::path& file) {
    // Static, so the count runs on across screens: the first capture is victoryScreenshot1, the
    // next victoryScreenshot2. A number is used up even if registering fails.
    static int captures = 0;
    std::string name = "victoryScreenshot" + std::to_string(++captures);
    return engine::SpriteLibrary::RegisterPicture(name, file) ? name : std::string();
}

// The miniature sits on the level's own background, not the template's.
void ShowLevelBackgroundIn(engine::GameObject& window) {
    const PlayManager* play = PlayManager::instance;
    const engine::GameObject* level = play != nullptr ? play->GetLevelBackground() : nullptr;
    const auto* levelSprite = level != nullptr ? level->GetComponent<engine::SpriteRenderer>() : nullptr;
    auto* script = window.GetComponent<VictoryLevelWindowScript>();
    // If either side is missing, the window keeps the background its template gave it.
    if (levelSprite != nullptr && script != nullptr) script->ShowBackground(levelSprite->sprite());
}

}  // namespace

void UIVictoryScript::Start() {
    Bind(continueButton, [this] { ContinueButtonClick(); });
    Bind(shareButton, [this] { ShareButtonClick(); });
    Bind(closeButton, [this] { CloseButtonClick(); });
    Show(screenshotPanel, false);
    Show(contentPanel, false);
    Show(bannerPanel, false);
    Prepare();
}

// Leaves both objects at the start values of their tweens, scale 0 for the miniature and alpha 0
// for the dimmer, so that SetParams only has to activate and animate them.
void UIVictoryScript::Prepare() {
    PlayManager* play = PlayManager::instance;
    engine::GameObject* window = engine::Templates::Instantiate(victoryLevelWindowPrefab, kWindowPosition);
    if (window != nullptr) {
        window->transform()->SetLocalScale({0, 0, 0});
        auto* script = window->GetComponent<VictoryLevelWindowScript>();
        if (play != nullptr && script != nullptr && script->bubbleContainer != nullptr) {
            // The second value of the snapshot's result is the radius to fit. The snapshot comes
            // before the loop below so that renderers it puts under the container get the sorting
            // layer too.
            const float radius = play->GetLatestGridSnapshot(script->bubbleContainer->gameObject()).second;
            script->FitAround(radius);
        }
        // Over what is left of the won board, under the screen.
        for (engine::SpriteRenderer* sprite : window->GetComponentsInChildren<engine::SpriteRenderer>(true))
            sprite->SetSortingLayerName(VictoryLevelWindowScript::kSortingLayer);
        window->SetActive(false);
    }
    levelWindow = engine::HandleOf(window);

    engine::GameObject* dimmer = engine::Templates::Instantiate(levelBackgroundDimmerPrefab);
    if (dimmer != nullptr) {
        if (auto* sprite = dimmer->GetComponent<engine::SpriteRenderer>()) {
            sprite->SetColor({0, 0, 0, 0});
            sprite->SetSortingLayerName(VictoryLevelWindowScript::kSortingLayer);
        }
        dimmer->SetActive(false);
    }
    levelBackgroundDimmer = engine::HandleOf(dimmer);
}

// Besides returning the text it sets giftBoosterSymbol and giftBoosterMultiplier when there is a
// completion reward. For level 12, 3 stars, a reward quantity of 2 and events disabled, the line
// is the star tag, 3, the gift tag and 2.
std::string UIVictoryScript::BuildRewardsLine(int level, int starReward) {
    std::string line = level <= 0 ? "<sprite name=star-purple>" : "<sprite name=star>";
    line += " " + std::to_string(starReward);

    const GameManager* root = GameManager::instance;
    if (root != nullptr && root->passingVariables.levelCompletionReward &&
        root->passingVariables.levelCompletionReward->quantity > 0) {
        const RewardItem& reward = *root->passingVariables.levelCompletionReward;
        if (const RewardManager* rewards = RewardManager::instance)
            giftBoosterSymbol = rewards->GetRewardSprite(reward.itemType()).value_or("");
        giftBoosterMultiplier = reward.quantity;
        line += "  <sprite name=gift-levelCompletion> " + std::to_string(reward.quantity);
    }

    const TimedChallengeManager* events = TimedChallengeManager::instance;
    if (events == nullptr || !events->IsEnabled()) return line;
    const PlayManager* play = PlayManager::instance;
    // Reads one optional field of the game state through a member pointer. A missing manager,
    // state or value gives nullptr, which the loop over kinds skips.
    const auto startupType = [play](const std::optional<std::string> PlayManager::gameState::*field) {
        const bool known = play != nullptr && play->GS != nullptr && (play->GS.get()->*field).has_value();
        return known ? TimedChallengeTypeStringEnum::FromStringValue(*(play->GS.get()->*field)) : nullptr;
    };
    using Type = TimedChallengeTypeStringEnum;
    const Type* kinds[] = {&Type::WeeklyChallenge_ThreeStarChallenge, &Type::WeeklyChallenge_LevelChallenge,
                           &Type::TreasureQuest, startupType(&PlayManager::gameState::seasonalStickerTypeOnStartup),
                           startupType(&PlayManager::gameState::butterflyTypeOnStartup)};
    for (const Type* kind : kinds) {
        if (kind == nullptr) continue;
        const int count = events->GetItemsToAnimate(*kind);
        const TimedChallengeDefinition* definition = events->GetTimedChallengeDefinition(*kind);
        // An event is listed only with new items to show, a definition to take the symbol from and
        // progress on record.
        if (count <= 0 || definition == nullptr ||
            ProgressManager::Instance()->GetCurrentTimedChallengeProgress(*kind) == nullptr)
            continue;
        line += "  " + definition->symbolString + " " + std::to_string(count);
    }
    return line;
}

// With 5200 points against an old best of 4800, hiScoreTarget is 5200 and hiScoreOld 4800, so the
// best row shows 4800 until the count passes it and then climbs to 5200. With 3000 points the row
// stays at 4800.
void UIVictoryScript::SetParams(int level, int newScore, int newHiScore, int starReward) {
    if (levelPassedText != nullptr) levelPassedText->SetText(level <= 0 ? "Daily Puzzle" : "Level " + std::to_string(level));
    scoreTarget = newScore;
    hiScoreTarget = std::max(newScore, newHiScore);
    hiScoreOld = newHiScore;
    Show(hiScorePanel, level > 0);
    if (rewardsText != nullptr) rewardsText->SetText(BuildRewardsLine(level, starReward));

    engine::GameObject* banner = bannerPanel;
    engine::GameObject* content = contentPanel;
    for (engine::GameObject* panel : {banner, content}) {
        if (panel == nullptr) continue;
        panel->SetActive(true);
        panel->transform()->SetLocalScale({0, 0, 1});
    }
    engine::GameObject* window = levelWindow.Get();
    if (window != nullptr) {
        window->SetActive(true);
        ShowLevelBackgroundIn(*window);
    }
    engine::GameObject* dimmer = levelBackgroundDimmer.Get();
    if (dimmer != nullptr) dimmer->SetActive(true);

    // Insert places tweens at absolute times, so they can overlap: window, dimmer and banner run
    // from 0 to 2 s, the content panel from 2 to 2.5 s, and the screenshot callback fires at 3 s.
    engine::Sequence sequence = engine::TweenManager::Instance().CreateSequence();
    if (window != nullptr) {
        engine::Transform* turn = window->transform();
        sequence.Insert(0, engine::TweenScale(turn, 1, kIntroSeconds).SetEase(engine::Ease::OutExpo));
        // One whole turn, ending where it began.
        sequence.Insert(0, engine::TweenLocalRotate(turn, -360, kIntroSeconds)
                               .SetRelative()
                               .SetEase(engine::Ease::OutExpo));
    }
    auto* shade = dimmer != nullptr ? dimmer->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (shade != nullptr) sequence.Insert(0, engine::TweenFade(shade, kDimmerAlpha, kIntroSeconds));
    if (banner != nullptr)
        sequence.Insert(0, engine::TweenScale(banner->transform(), 1, kIntroSeconds).SetEase(engine::Ease::OutExpo));
    if (content != nullptr)
        sequence.Insert(kIntroSeconds, engine::TweenScale(content->transform(), 1, kContentSeconds)
                                           .SetEase(engine::Ease::OutExpo));
    // The screen may be gone when the callback fires, so the callback holds a handle and looks the
    // script up then, instead of keeping a raw this.
    engine::Handle<UIVictoryScript> self = engine::HandleOf(this);
    sequence.InsertCallback(kScreenshotAtSeconds, [self] {
        if (UIVictoryScript* screen = self.Get()) screen->TryToTakeScreenshot();
    });
    sequence.SetId(kTweenId);
}

void UIVictoryScript::Update() {
    // Compared after rounding, because the values approach their targets by ever smaller steps.
    // Before SetParams they are all 0, so nothing is written.
    if (RoundHalfEven(score) == scoreTarget && RoundHalfEven(hiScore) == hiScoreTarget) return;
    // The power makes the speed independent of the frame rate. Towards 1000, two frames of factor
    // 1 give 40 and then 78.4; one frame of factor 2 has c = 1 - 0.9216 = 0.0784 and also gives
    // 78.4.
    const float c = 1 - std::pow(kCountRate, PlayManager::fpsFactor());
    score += (static_cast<float>(scoreTarget) - score) * c;
    hiScore += (static_cast<float>(hiScoreTarget) - hiScore) * c;
    if (scoreText != nullptr) scoreText->SetText(Helper::GetFormattedScoreString(RoundHalfEven(score)));
    if (hiScoreText != nullptr)
        hiScoreText->SetText(
            Helper::GetFormattedScoreString(RoundHalfEven(std::max(hiScore, static_cast<float>(hiScoreOld)))));
}

// Sizes scale with the width, measured against a width of 1536; the height only shifts the square
// by half the screen. For 1536 x 2048 the side is 1350, x is 93, which centres it, and y is 1024 +
// 1024 - 1400 = 648. Each scaled term is cut to whole pixels on its own.
engine::ScreenRect UIVictoryScript::ScreenshotSquare(int W, int H) {
    const auto truncated = [](float value) { return static_cast<float>(static_cast<int>(value)); };
    const float w = static_cast<float>(W);
    const float side = truncated(w * 1350 / 1536);
    const float x = truncated(w * 186 * 0.5f / 1536);
    const float y = truncated(w * 0.6666667f) + static_cast<float>(H / 2) - truncated(w * 1400 / 1536);
    return {x, y, side, side};
}

void UIVictoryScript::TryToTakeScreenshot() {
    const PlayManager* play = PlayManager::instance;
    if (isContinueButtonClicked || play == nullptr || play->GS == nullptr ||
        play->GetNumberOfCurrentVictoryStars() != 3 ||
        ProgressManager::Instance()->GetActiveLevel() < kScreenshotFromLevel)
        return;
    const std::filesystem::path file = engine::ScreenCapture::CacheFolder() / kScreenshotFileName;
    // Captured before ShowScreenshot activates its panel, so the panel is not in the picture. The
    // file has to be complete on return, as it is read straight back.
    if (!engine::ScreenCapture::CaptureRegion(ScreenshotSquare(engine::Display::Width(), engine::Display::Height()),
                                              file)) {
        engine::Log::Error("Victory screenshot failed: the screen could not be captured to " + file.string());
        return;
    }
    const std::string picture = RegisterCapture(file);
    if (picture.empty()) {
        engine::Log::Error("Victory screenshot failed: " + file.string() + " cannot be read back");
        return;
    }
    if (screenshotImage != nullptr) screenshotImage->SetSprite(picture);
    FirebaseHelper::Log("ShareButtonShown");
    ShowScreenshot();
}

// Appended steps run one after another: the white flash fades in 0.5 s, the panel tilts by 1
// degree in 0.25 s, and then the two buttons grow. They start at scale 0, so they do not show
// before 0.75 s.
void UIVictoryScript::ShowScreenshot() {
    if (screenshotFlash != nullptr) screenshotFlash->SetColor(engine::Color::White());
    SetAlpha(backgroundDimmer, kScreenshotShade);
    Show(screenshotPanel, true);
    for (engine::GameObject* button : {shareButton, closeButton})
        if (button != nullptr) button->transform()->SetLocalScale({0, 0, 1});
    engine::Sequence sequence = engine::TweenManager::Instance().CreateSequence();
    if (screenshotFlash != nullptr) sequence.Append(engine::TweenFade(screenshotFlash, 0, kFlashSeconds));
    if (screenshotPanel != nullptr)
        sequence.Append(engine::TweenLocalRotate(screenshotPanel->transform(), kTiltDegrees, kTiltSeconds)
                            .SetRelative()
                            .SetEase(engine::Ease::Linear));
    engine::GameObject* share = shareButton;
    engine::GameObject* close = closeButton;
    sequence.AppendCallback([share, close] {
        for (engine::GameObject* button : {share, close}) {
            if (button == nullptr) continue;
            // Started apart from the sequence, so it needs the id itself.
            engine::TweenScale(button->transform(), 1, kButtonsSeconds).SetEase(engine::Ease::OutBack).SetId(kTweenId);
        }
    });
    sequence.SetId(kTweenId);
}

void UIVictoryScript::ContinueButtonClick() {
    // Stops a screenshot still due: the sequence may reach its callback before the scene is gone.
    isContinueButtonClicked = true;
    if (const PlayManager* play = PlayManager::instance; play != nullptr && play->GS != nullptr)
        FirebaseHelper::Log("LevelCompleted", play->getLevelEventParameters());
    OpenMapScene();
}

void UIVictoryScript::ShareButtonClick() {
    FirebaseHelper::Log("ShareButtonClicked");
    // Captures nothing of the screen, so the answer may arrive after it has closed. A result other
    // than Shared is logged as not completed, with its name telling which.
    engine::Share::ShareFile(kScreenshotFileName, [](engine::ShareResult result, const std::string& target) {
        const std::string name = engine::ShareResultName(result);
        engine::Log::Info("Share result: " + name + ", selected app: " + target);
        FirebaseHelper::Log(result == engine::ShareResult::Shared ? "ShareCompleted" : "ShareNotCompleted",
                            {FirebaseHelper::FirebaseParameter("shareResult", std::string_view(name)),
                             FirebaseHelper::FirebaseParameter("shareTarget", std::string_view(target))});
    });
}

void UIVictoryScript::CloseButtonClick() {
    if (screenshotPanel == nullptr) return;
    auto* rect = screenshotPanel->GetComponent<engine::RectTransform>();
    engine::GameObject* panel = screenshotPanel;
    engine::Image* shade = backgroundDimmer;
    // Holds copies of the pointers, since it normally runs when the slide ends, after this
    // function has returned. Without a RectTransform there is nothing to slide and it runs at
    // once.
    const auto finish = [panel, shade] {
        panel->SetActive(false);
        SetAlpha(shade, 0);
    };
    if (rect == nullptr) {
        finish();
        return;
    }
    engine::TweenAnchorPosX(rect, kCloseX, kCloseSeconds).SetEase(engine::Ease::InBack).SetId(kTweenId).OnComplete(finish);
}

void UIVictoryScript::OpenMapScene() {
    if (GameManager* root = GameManager::instance) root->GoToScene(SceneNames::kMap);
}
