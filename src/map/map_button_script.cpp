/*
 * Draws one map button from its level number and the player's progress, and turns a tap into a
 * level start. SetupButton writes the number, the stars and the open or locked look; Start and
 * Update compare the shown text with the progress to pick highlight, glow, tutorial hand and event
 * markers. For fresh stars, InitializeNewStars restores the earlier look and announces the count
 * to the cloud barrier, then HighlightNewStars flies them in through AnimateStar, which reports
 * landings to that barrier. Parts are reached through handles tested at use, so a missing part is
 * skipped.
 */
#include "map/map_button_script.h"

#include <cmath>

#include "board/play_manager.h"
#include "engine/app/input.h"
#include "engine/audio/audio_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/render/camera.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/timed_challenge_manager.h"
#include "frame/game_manager.h"
#include "frame/helper.h"
#include "frame/scene_names.h"
#include "frame/scene_transition_manager.h"
#include "frame/sound_manager.h"
#include "frame/vibration_manager.h"
#include "map/cloud_barrier_script.h"
#include "map/map_manager.h"
#include "progress/progress_manager.h"
#include "ui/ui_manager.h"

namespace {

constexpr int kHapticSelection = 0;
constexpr int kHapticHeavy = 3;
constexpr float kStarRise = 50;
constexpr float kStarStartScale = 3;
constexpr float kGlowTurnSeconds = 10;
constexpr float kNewLevelSeconds = 0.5f;
constexpr float kFirstStarDelay = 0.25f;
// The first star leaves at 0.25 s and flies for 0.5 s, so 0.75 s is its landing; change one of
// these and clips and landings drift apart.
constexpr float kFirstClipDelay = 0.75f;
constexpr float kStarInterval = 0.5f;
constexpr float kStarDuration = 0.5f;

// Long numbers get a smaller size so they stay on the button.
float NumberSize(const std::string& number) {
    // Counted in digits: 42 gets 84, 105 gets 70 and 1200 gets 56.
    if (number.size() <= 2) return 84;
    return number.size() == 3 ? 70 : 56;
}

void SetNumber(engine::Text* text, const std::string& number) {
    if (text == nullptr) return;
    text->SetText(number);
    text->SetFontSize(NumberSize(number));
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void PlayLong(const std::string& clip) {
    if (SoundManager::instance != nullptr && !clip.empty()) {
        SoundManager::instance->PlaySingleLong(engine::AudioClips::Get(clip));
    }
}

void Haptic(int kind) {
    if (VibrationManager::instance != nullptr) VibrationManager::instance->TriggerFeedback(kind);
}

CloudBarrierScript* Barrier() {
    return MapManager::instance != nullptr ? MapManager::instance->GetCloudBarrierScript() : nullptr;
}

// Without a progress manager the answer is 0, as for a player who has finished nothing, so level 1
// counts as the next one.
int HighestCompletedLevel() {
    const ProgressManager* progress = ProgressManager::Instance();
    return progress != nullptr ? progress->GetHighestCompletedLevel() : 0;
}

}  // namespace

void MapButtonScript::Awake() {
    // The template's own text: pool buttons read it at their first start.
    if (engine::Text* text = levelText.Get(); text != nullptr && text->text().empty()) text->SetText("0");
    if (engine::Button* b = button.Get()) {
        // The listener keeps a handle instead of this, so a click that arrives after the button is
        // gone finds null and does nothing.
        const engine::Handle<MapButtonScript> self = engine::HandleOf(this);
        b->onClick().AddListener([self] {
            if (MapButtonScript* script = self.Get()) script->levelButtonClick();
        });
    }
}

std::string MapButtonScript::ShownNumber() const {
    const engine::Text* text = levelText.Get();
    return text != nullptr ? text->text() : std::string();
}

engine::GameObject* MapButtonScript::OnStar(int position) const {
    return (position == 1 ? star1On : position == 2 ? star2On : star3On).Get();
}

engine::GameObject* MapButtonScript::OffStar(int position) const {
    return (position == 1 ? star1Off : position == 2 ? star2Off : star3Off).Get();
}

void MapButtonScript::ShowStars(const std::array<bool, 3>& on, const std::array<bool, 3>& off) {
    for (int k = 0; k < 3; ++k) {
        if (engine::GameObject* star = OnStar(k + 1)) star->SetActive(on[static_cast<std::size_t>(k)]);
        if (engine::GameObject* slot = OffStar(k + 1)) slot->SetActive(off[static_cast<std::size_t>(k)]);
    }
}

// The number goes in first because the locked look copies it back from levelText. With 0 stars
// neither filled stars nor empty slots show; InitializeNewStars brings up the slots when stars are
// about to arrive. A button can be set up again for another level, so the open and the locked
// branch each undo what the other switched.
void MapButtonScript::SetupButton(int levelNum, bool isActivated, int stars) {
    level = levelNum;
    const std::string number = std::to_string(levelNum);
    SetNumber(levelText.Get(), number);
    if (engine::GameObject* locked = deactivatedVersion.Get()) SetNumber(locked->GetComponentInChildren<engine::Text>(true), number);
    switch (stars) {
        case 1: ShowStars({true, false, false}, {false, true, true}); break;
        case 2: ShowStars({true, true, false}, {false, false, true}); break;
        case 3: ShowStars({true, true, true}, {false, false, false}); break;
        default: ShowStars({false, false, false}, {false, false, false}); break;
    }
    if (engine::Button* b = button.Get()) b->SetEnabled(isActivated);
    if (engine::Animator* a = animator.Get()) a->SetEnabled(isActivated);
    if (!isActivated) {
        InitializeAsDeactivated();
        return;
    }
    // A lent pool button may have shown a locked level before.
    isDeactivated = false;
    Show(deactivatedVersion, false);
    if (engine::Text* text = levelText.Get()) text->SetEnabled(true);
    const bool hard = Helper::IsHardLevel(levelNum);
    Show(hardLevelSymbol, hard);
    if (engine::Image* face = image.Get()) {
        face->SetEnabled(true);
        face->SetSprite(hard ? hardLevelButtonSprite : normalButtonSprite);
    }
}

// The text is disabled, not cleared, so ShownNumber still answers for a locked button.
void MapButtonScript::InitializeAsDeactivated() {
    if (engine::GameObject* locked = deactivatedVersion.Get()) {
        locked->SetActive(true);
        SetNumber(locked->GetComponentInChildren<engine::Text>(true), ShownNumber());
    }
    if (engine::Text* text = levelText.Get()) text->SetEnabled(false);
    if (engine::Image* face = image.Get()) face->SetEnabled(false);
    isDeactivated = true;
    Show(hardLevelSymbol, false);
}

// Compares the text shown at this moment; a later SetupButton does not repeat it. With highest
// completed 7, button 8 gets the highlight. The glow marks an active level below the highest
// completed one: active 3 lights button 3, active 7 lights none.
void MapButtonScript::Start() {
    const std::string shown = ShownNumber();
    const int highest = HighestCompletedLevel();
    if (shown == "1" && highest == 0 && UIManager::instance != nullptr) {
        engine::Camera* camera = engine::Camera::main();
        const engine::Vec3 at = camera != nullptr ? camera->WorldToViewportPoint(transform()->position()) : engine::Vec3{};
        UIManager::instance->PlaceTutorialHand(at, transform(), false);
        if (engine::GameObject* hand = UIManager::instance->GetTutorialHand()) hand->transform()->SetLocalPosition({});
    }
    if (shown == std::to_string(highest + 1)) {
        if (engine::Animator* a = animator.Get()) a->SetTrigger(kHighlightTrigger);
        isHighestLevel = true;
    } else {
        // Update leaves the markers alone on buttons that are not the next level, so they are
        // hidden once here.
        Show(seasonalEventStamp, false);
        Show(butterflyEventSymbol, false);
    }
    const ProgressManager* progress = ProgressManager::Instance();
    const int active = progress != nullptr ? progress->GetActiveLevel() : 0;
    engine::GameObject* halo = glow.Get();
    if (halo == nullptr) return;
    if (active < highest && shown == std::to_string(active)) {
        halo->SetActive(true);
        // One turn takes 10 s at linear speed, so the loops join without a jerk. The loop count of
        // -1 has no end of its own, hence the id by which a scene change can stop it.
        engine::TweenLocalRotate(halo->transform(), -360, kGlowTurnSeconds)
            .SetRelative()
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1)
            .SetId(SceneTransitionManager::kDestroyOnSceneChangeId);
    } else {
        halo->SetActive(false);
    }
}

void MapButtonScript::Update() {
    if (isHighestLevel) {
        // Half a second of frames: at a target of 60 the markers refresh every 30 frames, starting
        // with the first update. The floor of 1 keeps the modulo from dividing by zero at a rate
        // of 0 or 1.
        const int half = std::max(1, Helper::GetDeviceTargetFrameRate() / 2);
        if (frame % half == 0) UpdateEventMarkers();
    }
    ++frame;
}

void MapButtonScript::UpdateEventMarkers() {
    const TimedChallengeManager* events = TimedChallengeManager::instance;
    const bool enabled = events != nullptr && events->IsEnabled();
    // A marker shows the small symbol of its running event while that event is unclaimed.
    const auto mark = [&](engine::GameObject* marker, TimedChallengeManager::TimedChallengeProgress* (TimedChallengeManager::*current)() const) {
        if (marker == nullptr) return;
        // events may be null, but it is followed only when enabled is true or a record was found,
        // and both imply that it is set.
        const TimedChallengeManager::TimedChallengeProgress* record = enabled ? (events->*current)() : nullptr;
        const TimedChallengeTypeStringEnum* type = record != nullptr ? record->GetStringEnumType() : nullptr;
        const bool shown = record != nullptr && !record->isClaimed && !isDeactivated && type != nullptr;
        marker->SetActive(shown);
        if (!shown) return;
        const std::optional<std::string> symbol = events->GetTimedChallengeSymbolSmall(*type);
        engine::Transform* child = marker->transform()->childCount() > 0 ? marker->transform()->GetChild(0) : nullptr;
        if (auto* picture = child != nullptr ? child->gameObject()->GetComponent<engine::Image>() : nullptr) {
            picture->SetSprite(symbol.value_or(""));
        }
    };
    mark(seasonalEventStamp.Get(), &TimedChallengeManager::GetCurrentSeasonalEventProgress);
    mark(butterflyEventSymbol.Get(), &TimedChallengeManager::GetCurrentButterflyEventProgress);
}

// Undoes the locked look on the spot; OnComplete follows 0.5 s later. The delayed call captures
// the callback alone, so it does not touch a button that may be gone by then.
void MapButtonScript::HighlightNewLevel(std::function<void()> OnComplete) {
    isDeactivated = false;
    Show(deactivatedVersion, false);
    if (engine::Text* text = levelText.Get()) text->SetEnabled(true);
    if (engine::Image* face = image.Get()) face->SetEnabled(true);
    if (!ps.empty()) engine::Templates::Instantiate(ps, transform()->position());
    Show(hardLevelSymbol, Helper::IsHardLevel(level));
    Haptic(kHapticHeavy);
    PlayLong(newLevelOpening);
    Helper::PerformWithDelay(kNewLevelSeconds, [OnComplete] {
        if (OnComplete) OnComplete();
    });
    if (ShownNumber() == "2" && HighestCompletedLevel() == 1 && UIManager::instance != nullptr) {
        engine::Camera* camera = engine::Camera::main();
        const engine::Vec3 at = camera != nullptr ? camera->WorldToViewportPoint(transform()->position()) : engine::Vec3{};
        UIManager::instance->PlaceTutorialHand(at, transform(), true);
        if (engine::GameObject* hand = UIManager::instance->GetTutorialHand()) hand->transform()->SetLocalPosition({});
    }
}

// Must run before HighlightNewStars: it buffers the new stars at the barrier, and a landing in
// AnimateStar then hits that counter once. With 1 old star, star 1 shows filled and slots 2 and 3
// empty; with 3 old stars the look stays.
void MapButtonScript::InitializeNewStars(int oldStars, int newStars) {
    if (CloudBarrierScript* barrier = Barrier()) barrier->AddToCounterValueBuffer(newStars);
    switch (oldStars) {
        case 0: ShowStars({false, false, false}, {true, true, true}); break;
        case 1: ShowStars({true, false, false}, {false, true, true}); break;
        case 2: ShowStars({true, true, false}, {false, false, true}); break;
        default: break;
    }
}

// For 1 old and 2 new stars, star 2 flies from 0.25 to 0.75 s and star 3 from 0.75 to 1.25 s, with
// a clip at each landing, and OnComplete runs at 1.75 s. No new stars, or a total above 3,
// completes at once, so the caller's chain still goes on.
void MapButtonScript::HighlightNewStars(int oldStars, int newStars, std::function<void()> OnComplete) {
    if (oldStars > 2 || newStars <= 0 || oldStars + newStars > 3) {
        if (OnComplete) OnComplete();
        return;
    }
    const engine::Handle<MapButtonScript> self = engine::HandleOf(this);
    for (int n = 1; n <= newStars; ++n) {
        const int position = oldStars + n;
        const float step = kStarInterval * static_cast<float>(n - 1);
        AnimateStar(position, kFirstStarDelay + step, kStarDuration, nullptr);
        Helper::PerformWithDelay(kFirstClipDelay + step, [self, position] {
            // With oldStars of 0 or more, the check at the top keeps position within 1 to 3 and
            // this index inside starClips.
            if (MapButtonScript* script = self.Get()) PlayLong(script->starClips[static_cast<std::size_t>(position - 1)]);
        });
    }
    Helper::PerformWithDelay(kFirstClipDelay + kStarInterval * static_cast<float>(newStars), [OnComplete] {
        if (OnComplete) OnComplete();
    });
}

// Drops a star from 50 units above its place, at three times its size and fading in. The goal is
// read from the star itself, so it must be at rest when this is called; a second call before the
// landing would take a passing pose as the goal.
void MapButtonScript::AnimateStar(int starIndex, float delay, float duration, std::function<void()> OnComplete) {
    const int position = starIndex == 1 || starIndex == 2 ? starIndex : 3;
    engine::GameObject* star = OnStar(position);
    if (engine::GameObject* slot = OffStar(position)) slot->SetActive(true);
    if (star == nullptr) {
        if (OnComplete) OnComplete();
        return;
    }
    star->SetActive(true);
    engine::Transform* t = star->transform();
    const engine::Vec3 end = t->localPosition();
    const engine::Vec3 scale = t->localScale();
    engine::Image* picture = star->GetComponent<engine::Image>();
    if (picture != nullptr) picture->SetColor(engine::Color{1, 1, 1, 0});
    t->SetLocalPosition({end.x, end.y + kStarRise, end.z});
    t->SetLocalScale(scale * kStarStartScale);

    engine::Sequence sequence = engine::TweenManager::Instance().CreateSequence();
    // The holder goes to the end of its siblings at take-off, not before, so among several stars
    // the latest to leave comes last.
    sequence.InsertCallback(delay, [t] {
        if (engine::Transform* holder = t->parent()) holder->SetAsLastSibling();
    });
    sequence.Insert(delay, engine::TweenScale(t, scale, duration).SetEase(engine::Ease::InBack));
    sequence.Insert(delay, engine::TweenLocalMoveY(t, end.y, duration).SetEase(engine::Ease::InExpo));
    if (picture != nullptr) sequence.Insert(delay, engine::TweenFade(picture, 1, duration).SetEase(engine::Ease::Linear));
    sequence.InsertCallback(delay + duration, [OnComplete] {
        if (CloudBarrierScript* barrier = Barrier()) barrier->HitCounterWithOneStar();
        Haptic(kHapticSelection);
        if (OnComplete) OnComplete();
    });
    // The callback and tweens hold bare pointers to the star's parts; the link ties the sequence
    // to the star's lifetime.
    sequence.SetLink(engine::HandleOf(static_cast<engine::Object*>(star)));
}

void MapButtonScript::onPointerDown() { buttonDownCache = engine::Input::pointerPosition().xy(); }

void MapButtonScript::onPointerUp() { (void)engine::Input::pointerPosition(); }

// Runs from the listener set in Awake and measures from the position stored in onPointerDown. Each
// axis is tested alone: 60 across and 90 down still counts as a tap, while 120 down is ignored as
// a drag.
void MapButtonScript::levelButtonClick() {
    const engine::Vec2 now = engine::Input::pointerPosition().xy();
    if (std::abs(now.x - buttonDownCache.x) >= kTapSlop || std::abs(now.y - buttonDownCache.y) >= kTapSlop) return;
    if (level <= 0) {
        engine::Log::Error("Level number not set for this button!");
        return;
    }
    // With a pregame booster enabled, levels from 4 up open the start popup and the active level
    // is not set here; levels 1 to 3 go straight to play.
    if (PlayManager::instance != nullptr && PlayManager::instance->IsAnyPregameBoosterEnabled() && level > 3) {
        if (UIManager::instance != nullptr) {
            UIManager::instance->RemoveTutorialHand();
            UIManager::instance->ShowLevelStartPopup(level, false, nullptr);
        }
        return;
    }
    if (ProgressManager* progress = ProgressManager::Instance()) progress->SetActiveLevel(level);
    if (GameManager::instance != nullptr) GameManager::instance->GoToScene(SceneNames::kPlay);
}
