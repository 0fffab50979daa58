/*
 * Builds and feeds the HUD of the play scene: booster buttons, progress bar, level caption,
 * scores, collectible counters and the star power gauge. Most pieces follow one path: CreateUnder
 * places a template in the canvas's safe area, the needed script is looked up, and only then is a
 * handle stored. Later calls go through those handles, so they cope with objects that have since
 * been destroyed. Star power is different in being created on demand by its two animations, one
 * for the play scene and one for the map, which share a single holder.
 */
#include <fmt/format.h>

#include <string>

#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"
#include "frame/date_time.h"
#include "frame/firebase_helper.h"
#include "frame/helper.h"
#include "frame/scene_transition_manager.h"
#include "play/ui_star_power_button_script.h"
#include "progress/progress_manager.h"
#include "ui/ui_builder.h"
#include "ui/ui_canvas_script.h"
#include "ui/ui_collectible_counter_script.h"
#include "ui/ui_display_counter_script.h"
#include "ui/ui_ingame_booster_button_script.h"
#include "ui/ui_ingame_booster_panel_script.h"
#include "ui/ui_level_scores_script.h"
#include "ui/ui_manager.h"
#include "ui/ui_progress_bar_script.h"
#include "ui/ui_star_power_script.h"

namespace {

constexpr const char* kStarPowerAppearClip = "starPowerAppear";
// The level caption is a faint watermark: stronger over light backgrounds.
// The caption reads on every band: dark ink over the light skies, white over
// the dark ones, both a little see-through.
constexpr float kCaptionAlpha = 0.7f;

// The counter takes its own copy of GetCount before the item's functions are moved into the button
// script. Swapping the two blocks would leave the counter copying a moved-from function. An empty
// GetCount shows as 0.
void BindBoosterButton(engine::GameObject* buttonObject, UIIngameBoosterPanelItem item) {
    if (auto* counter = buttonObject->GetComponent<UIDisplayCounterScript>()) {
        counter->SetCounter([getCount = item.GetCount] { return std::to_string(getCount ? getCount() : 0); });
    }
    if (auto* script = buttonObject->GetComponent<UIIngameBoosterButtonScript>()) {
        script->Setup(std::move(item.OnClick), std::move(item.GetCount), std::move(item.IsLocked),
                      std::move(item.IsActivated), std::move(item.IsInfinityMode),
                      std::move(item.GetInfinityModeSecondsRemaining));
    }
}

// A missing button is logged and answered with the zero vector, so a caller cannot tell that
// result from a real position at the origin.
engine::Vec3 BoosterButtonPosition(const engine::Handle<engine::GameObject>& handle, const char* which) {
    const engine::GameObject* object = handle.Get();
    const auto* script = object != nullptr ? object->GetComponent<UIIngameBoosterButtonScript>() : nullptr;
    if (script == nullptr) {
        engine::Log::Error(std::string("No ") + which + " button on the play HUD");
        return {};
    }
    return script->GetPosition();
}

// May return null; both animations check for it and still play without a gauge.
UIStarPowerButtonScript* GaugeOf(engine::GameObject* container) {
    return container->GetComponentInChildren<UIStarPowerButtonScript>(true);
}

}  // namespace

// Falls back to the canvas's own transform when there is no UICanvasScript or its safe area is
// gone, so null comes back only for a null canvas.
engine::Transform* UIManager::SafeAreaOf(const engine::Canvas* canvas) {
    if (canvas == nullptr) return nullptr;
    const auto* script = canvas->GetComponent<UICanvasScript>();
    if (const engine::RectTransform* area = script != nullptr ? script->safeArea.Get() : nullptr)
        return area->transform();
    return canvas->transform();
}

// A missing canvas and a failed instantiation both end as null, which is why callers need just one
// check on the result.
engine::GameObject* UIManager::CreateUnder(const std::string& prefab, const engine::Canvas* canvas) {
    engine::Transform* parent = SafeAreaOf(canvas);
    if (parent == nullptr) return nullptr;
    return engine::Templates::Instantiate(prefab, parent);
}

// Laser and spin buttons are bound whenever the panel exists, while the meteor button depends on a
// remote switch and on what the player owns. The panel script is expected to have all three button
// objects assigned, since they are used without a check.
void UIManager::InitializeIngameBoosterPanel(UIIngameBoosterPanelItem laserButton, UIIngameBoosterPanelItem spinButton,
                                             UIIngameBoosterPanelItem meteorButton) {
    engine::GameObject* panelObject = CreateUnder(uiIngameBoosterPanelPrefab, uiCanvas.Get());
    const auto* panel = panelObject != nullptr ? panelObject->GetComponent<UIIngameBoosterPanelScript>() : nullptr;
    if (panel == nullptr) return;
    uiIngameBoosterPanel = engine::HandleOf(panelObject);
    uiLaserButton = engine::HandleOf(panel->laserButton);
    BindBoosterButton(panel->laserButton, std::move(laserButton));
    uiSpinButton = engine::HandleOf(panel->spinButton);
    BindBoosterButton(panel->spinButton, std::move(spinButton));

    const int meteorsOwned = ProgressManager::Instance()->GetMeteorCount();
    // Both conditions must hold to hide the button: with the feature off, a player who owns 2
    // meteors still sees it, and with the feature on it shows even at 0. When hidden, the handle
    // is not set here, so the meteor position has no new button to refer to.
    if (!FirebaseHelper::IsMeteorBoosterEnabled() && meteorsOwned <= 0) {
        panel->meteorButton->SetActive(false);
        return;
    }
    uiMeteorButton = engine::HandleOf(panel->meteorButton);
    BindBoosterButton(panel->meteorButton, std::move(meteorButton));
}

// The bar gets a getter instead of a value and reads 0 while no PlayManager exists. The caller
// receives the script, or null if the bar could not be built.
UIProgressBarScript* UIManager::InitializeProgressBar(float starBorder1, float starBorder2, float starBorder3) {
    engine::GameObject* bar = CreateUnder(uiProgressBarPrefab, uiCanvas.Get());
    auto* script = bar != nullptr ? bar->GetComponent<UIProgressBarScript>() : nullptr;
    if (script == nullptr) return nullptr;
    uiProgressBar = engine::HandleOf(bar);
    script->SetProgress([] { return PlayManager::instance != nullptr ? PlayManager::instance->getProgress() : 0.0f; });
    script->SetStarBorders(starBorder1, starBorder2, starBorder3);
    ProgressManager* progress = ProgressManager::Instance();
    // A daily puzzle starts from 0 old stars, because the active level's star count belongs to the
    // normal level sequence.
    script->SetOldStars(PlayManager::isDailyPuzzle() ? 0 : progress->GetStarCount(progress->GetActiveLevel()));
    return script;
}

// Uses the player's local date, with padding to a fixed width: month 3 and day 7 become 03 and 07.
std::string UIManager::GetDateString() const {
    const DateTime now = Helper::getLocalTime();
    return fmt::format("{:04}/{:02}/{:02}", now.Year(), now.Month(), now.Day());
}

// The caption lives on the background canvas, not the main one. Champions League is tested first
// and gets an empty text, a daily puzzle shows the date, and other play shows the level, so level
// 12 reads "- 12 -".
void UIManager::InitializeLevelNumber() {
    engine::GameObject* caption = CreateUnder(uiLevelNumberPrefab, uiCanvasBackground.Get());
    auto* text = caption != nullptr ? caption->GetComponentInChildren<engine::Text>(true) : nullptr;
    if (text == nullptr) return;
    uiLevelNumber = engine::HandleOf(caption);
    if (PlayManager::isChampionsLeague()) {
        text->SetText("");
    } else if (PlayManager::isDailyPuzzle()) {
        text->SetText("- " + GetDateString() + " -");
    } else {
        text->SetText("- " + std::to_string(ProgressManager::Instance()->GetActiveLevel()) + " -");
    }
    // Without a PlayManager the background counts as dark and the caption turns white, so the
    // manager should exist before this runs if the color is to match.
    const bool light = PlayManager::instance != nullptr && PlayManager::instance->GetIsLightBackground();
    text->SetColor((light ? UIBuilder::kInk : engine::Color::White()).WithAlpha(kCaptionAlpha));
}

// Both texts are blanked so that the template's own content does not show before SetLevelScores
// supplies numbers.
void UIManager::InitializeLevelScores() {
    engine::GameObject* line = CreateUnder(uiLevelScoresPrefab, uiCanvasBackground.Get());
    auto* script = line != nullptr ? line->GetComponent<UILevelScoresScript>() : nullptr;
    if (script == nullptr) return;
    uiLevelScores = engine::HandleOf(line);
    if (script->scoreText != nullptr) script->scoreText->SetText("");
    if (script->bestText != nullptr) script->bestText->SetText("");
}

// Does nothing when the line was never built or has been destroyed, so scores can be reported
// without checking first.
void UIManager::SetLevelScores(std::int64_t score, std::int64_t best) {
    const engine::GameObject* line = uiLevelScores.Get();
    if (auto* script = line != nullptr ? line->GetComponent<UILevelScoresScript>() : nullptr)
        script->SetScores(score, best);
}

void UIManager::InitializeCollectibleCounter(const std::vector<UICollectibleItemCounter>& items) {
    engine::GameObject* panelObject = CreateUnder(uiCollectibleItemCounterPrefab, uiCanvas.Get());
    auto* panel = panelObject != nullptr ? panelObject->GetComponent<UICollectibleCounterScript>() : nullptr;
    if (panel == nullptr) return;
    uiCollectibleItemCounter = engine::HandleOf(panelObject);
    panel->Setup(items);
}

// The error is logged only when the whole panel is missing. For an item type the panel does not
// hold, the answer is whatever its GetCounter returns.
engine::GameObject* UIManager::GetCollectibleItemCounter(const std::string& itemType) const {
    const engine::GameObject* panelObject = uiCollectibleItemCounter.Get();
    const auto* panel = panelObject != nullptr ? panelObject->GetComponent<UICollectibleCounterScript>() : nullptr;
    if (panel == nullptr) {
        engine::Log::Error("No collectible item counter for \"" + itemType + "\"");
        return nullptr;
    }
    return panel->GetCounter(itemType);
}

// This and the two position getters below depend on handles set by InitializeIngameBoosterPanel;
// before that, they log an error and give the zero vector.
engine::Vec3 UIManager::GetSpinButtonPosition() const {
    return BoosterButtonPosition(uiSpinButton, "Super Spin");
}

engine::Vec3 UIManager::GetLaserButtonPosition() const {
    return BoosterButtonPosition(uiLaserButton, "laser");
}

engine::Vec3 UIManager::GetMeteorButtonPosition() const {
    return BoosterButtonPosition(uiMeteorButton, "meteor");
}

// Returns the living holder or builds one. The handle is stored only after both the script and its
// container are confirmed, which is what lets the two animations read the container without
// checking again. A destroyed holder is rebuilt on the next call.
engine::GameObject* UIManager::StarPowerHolder() {
    if (engine::GameObject* holder = uiStarPower.Get()) return holder;
    engine::GameObject* holder = CreateUnder(uiStarPowerPrefab, uiCanvas.Get());
    const auto* script = holder != nullptr ? holder->GetComponent<UIStarPowerScript>() : nullptr;
    if (script == nullptr || script->container == nullptr) return nullptr;
    holder->transform()->SetAsFirstSibling();
    uiStarPower = engine::HandleOf(holder);
    return holder;
}

void UIManager::ShowStarPowerPlaySceneAnimation(engine::Vec3 position, int numItems, float totalDuration) {
    // Must be read before StarPowerHolder, which fills the handle; asked afterwards, it would be
    // false even on the first use.
    const bool firstUse = !uiStarPower;
    engine::GameObject* holder = StarPowerHolder();
    if (holder == nullptr) return;
    engine::GameObject* container = holder->GetComponent<UIStarPowerScript>()->container;
    engine::Transform* place = container->transform();
    if (firstUse) {
        // The position is a world position and is applied only when the holder is new; later calls
        // keep the old place. Setting it can leave a depth offset relative to the parent, so the
        // local z is then reset to 0.
        place->SetPosition(position);
        const engine::Vec3 local = place->localPosition();
        place->SetLocalPosition({local.x, local.y, 0});
    }
    // Scaled to nothing before the container is activated, so it does not appear at full size for
    // a moment ahead of the grow tween.
    place->SetLocalScale({0, 0, 0});
    if (UIStarPowerButtonScript* gauge = GaugeOf(container)) gauge->Setup(numItems, false);
    container->SetActive(true);

    engine::TweenManager& tweens = engine::TweenManager::Instance();
    // An animation still running from an earlier call would compete for the scale, and its
    // completion could hide the container in the middle of the new one.
    tweens.KillTarget(place);
    engine::Sequence sequence = tweens.CreateSequence();
    const engine::Handle<engine::GameObject> shown = engine::HandleOf(container);
    // With a totalDuration of 3, the gauge grows from 0 to 1.25, rests, shrinks from 2.5 to 3 and
    // is then deactivated. A totalDuration of at least 1.75 keeps the two scale tweens from
    // overlapping.
    sequence.InsertCallback(0, [this] { PlaySingle(kStarPowerAppearClip, 1); })
        .Insert(0, engine::TweenScale(place, 1, 1.25f).SetEase(engine::Ease::OutCubic))
        .Insert(totalDuration - 0.5f, engine::TweenScale(place, 0, 0.5f).SetEase(engine::Ease::OutExpo))
        .OnComplete([shown] {
            if (engine::GameObject* object = shown.Get()) object->SetActive(false);
        });
    // The target is what allows KillTarget above to find this sequence on the next call, and the
    // link ties it to the container.
    sequence.SetId(SceneTransitionManager::kDestroyOnSceneChangeId).SetTarget(place).SetLink(engine::HandleOf(static_cast<engine::Object*>(container)));
}

// Runs as a chain: grow for half a second, move the gauge from numItems to numItems plus
// increment, shrink for half a second, then call OnComplete. The container is left active at scale
// 0 instead of being hidden.
void UIManager::ShowStarPowerMapSceneAnimation(engine::Vec3 position, int numItems, int increment,
                                               std::function<void()> OnComplete) {
    const bool firstUse = !uiStarPower;
    engine::GameObject* holder = StarPowerHolder();
    if (holder == nullptr) return;
    engine::GameObject* container = holder->GetComponent<UIStarPowerScript>()->container;
    engine::Transform* place = container->transform();
    // Here the position is local to the parent, whereas the play scene version takes a world
    // position. It too counts only when the holder is new.
    if (firstUse) place->SetLocalPosition(position);
    place->SetLocalScale({0, 0, 0});
    UIStarPowerButtonScript* gauge = GaugeOf(container);
    if (gauge != nullptr) gauge->Setup(numItems, false);
    container->SetActive(true);

    engine::TweenManager& tweens = engine::TweenManager::Instance();
    tweens.KillTarget(place);
    // The gauge is used again only after the grow tween, so it is held by a handle that can report
    // its loss, not by a raw pointer.
    const engine::Handle<UIStarPowerButtonScript> gaugeHandle = engine::HandleOf(gauge);
    const engine::Handle<engine::Object> link = engine::HandleOf(static_cast<engine::Object*>(container));
    // Starting at 3 items with an increment of 2, the gauge is set up at 3 and animated to 5.
    const int target = numItems + increment;
    // Each step is tied to the container's life, so a scene change mid-way stops the chain.
    const auto shrinkAndFinish = [place, link, OnComplete] {
        // The captured place pointer belongs to the container, so it may be touched only while the
        // link is alive. If the container is gone, OnComplete is not called, and callers should
        // not rely on it for work that must always happen.
        if (!link) return;
        engine::TweenScale(place, 0, 0.5f)
            .SetEase(engine::Ease::InBack)
            .SetTarget(place)
            .SetLink(link)
            .OnComplete([OnComplete] {
                if (OnComplete) OnComplete();
            });
    };
    engine::TweenScale(place, 1, 0.5f)
        .SetEase(engine::Ease::OutBack)
        .SetTarget(place)
        .SetLink(link)
        .OnComplete([gaugeHandle, target, shrinkAndFinish] {
            UIStarPowerButtonScript* shownGauge = gaugeHandle.Get();
            // Without a gauge the counting step is skipped, but the chain still shrinks and
            // reports completion.
            if (shownGauge == nullptr) {
                shrinkAndFinish();
                return;
            }
            // The shrink step is passed on as the callback, so the chain goes forward from here
            // only when the gauge invokes it.
            shownGauge->AnimateVisualizationToValue(target, shrinkAndFinish);
        });
}
