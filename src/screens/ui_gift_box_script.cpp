/*
 * Runs the screen on which a wrapped gift is opened and claimed. Setup makes cells and icons,
 * hides what comes later and readies the claim; Update waits for a press and calls OpenBox, which
 * raises the animator's flag and plays the effects. The tossing is a step of its own: ThrowGifts
 * sends the icons into their cells, then leads to ShowClaim, which starts the letters. Icons and
 * cells are paired by index in rewardItems and gridTargets. Tweens go through Own, so that one
 * kill by id stops them together.
 */
#include "screens/ui_gift_box_script.h"

#include <memory>
#include <optional>

#include "engine/app/input.h"
#include "engine/audio/audio_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/utf8.h"
#include "events/reward_manager.h"
#include "frame/helper.h"
#include "frame/sound_manager.h"
#include "frame/vibration_manager.h"

namespace {

constexpr double kTapGuardSeconds = 0.75;
constexpr double kAutomaticOpenSeconds = 1.25;
constexpr float kAutomaticClaimSeconds = 4;
constexpr float kBoxAppearDelay = 0.3f;
constexpr float kMaskSize = 5000;
constexpr float kThrowSeconds = 0.55f;
constexpr float kThrowHeight = 600;
constexpr float kThrowStagger = 0.1f;
// Has to match the legs of SwayForEver: 0.75 + 1.5 + 0.75 = 3 s.
constexpr float kBobLoopSeconds = 3;
constexpr int kSuccessFeedback = 4;
// How many cells one row holds on the narrowest screen (9:16); a longer row
// shrinks.
constexpr float kCellsInFullRow = 4;

void PlayEffect(const std::string& clip) {
    if (SoundManager::instance != nullptr)
        SoundManager::instance->PlaySingle(engine::AudioClips::Get(clip), 1.0f);
}

void DestroyChildren(engine::Transform* parent) {
    if (parent == nullptr) return;
    for (engine::Transform* child : parent->children()) engine::Object::Destroy(child->gameObject());
}

// Code points shown as something: spaces and other blanks are left out.
std::vector<int> VisibleCharacters(const std::string& text) {
    std::vector<int> visible;
    std::size_t pos = 0;
    int index = 0;
    while (pos < text.size()) {
        const char32_t c = engine::DecodeUtf8(text, pos);
        // Line breaks take no index, while blanks take one but are left out: the letters a, blank,
        // b, line break, c give 0, 2 and 3.
        if (c == '\n') continue;
        if (c != ' ' && c != '\t' && c != 0x00A0) visible.push_back(index);
        ++index;
    }
    return visible;
}

// One value swinging out to +amplitude, over to -amplitude and back to 0 in
// a 3-s loop, for ever, starting at a random point of the loop.
engine::Sequence SwayForEver(const std::function<engine::Tween(float to, float seconds)>& leg,
                             float amplitude) {
    // leg makes the tween for one stretch, so the same swing serves both a move and a rotation.
    // With an amplitude of 10 it goes to 10, -10 and 0; the middle stretch is twice as long and
    // takes twice the time. Ending at 0 lets the loops join without a jump.
    engine::Sequence sway = engine::TweenManager::Instance().CreateSequence();
    sway.Append(leg(amplitude, 0.75f).SetEase(engine::Ease::OutSine))
        .Append(leg(-amplitude, 1.5f).SetEase(engine::Ease::InOutSine))
        .Append(leg(0, 0.75f).SetEase(engine::Ease::InSine))
        .SetLoops(-1);
    sway.Goto(engine::Random::Range(0.0f, kBobLoopSeconds));
    return sway;
}

}  // namespace

// Marks the tween with the game object as its id, for the kills in OnDestroy and in the claim, and
// links it to that object. The tween comes back by value, so calls such as OnComplete can follow.
template <class T>
std::decay_t<T> UIGiftBoxScript::Own(T&& tween) const {
    tween.SetId(engine::TweenId(static_cast<const void*>(gameObject())));
    tween.SetLink(engine::HandleOf(static_cast<engine::Object*>(gameObject())));
    return tween;
}

// Real time, so the tap guard in Update runs on even when game time is slowed or paused.
void UIGiftBoxScript::Awake() {
    openingTime = engine::Time::realtimeSinceStartupAsDouble();
}

void UIGiftBoxScript::OnDestroy() {
    engine::TweenManager::Instance().Kill(engine::TweenId(static_cast<const void*>(gameObject())));
}

void UIGiftBoxScript::Setup(const RewardItemGroup& reward, std::function<void()> OnClaim,
                            const RewardStringEnum& rewardItemType) {
    const RewardManager* rewards = RewardManager::instance;
    const std::vector<std::shared_ptr<RewardItem>> items =
        reward.rewardItems ? *reward.rewardItems : std::vector<std::shared_ptr<RewardItem>>{};

    DestroyChildren(rewardItemParent);
    DestroyChildren(gridItemParent);
    // Both lists get a slot per item first, so index i means the same item in both. A slot whose
    // copy could not be made stays null, and ThrowGifts passes over it.
    gridTargets.assign(items.size(), nullptr);
    rewardItems.assign(items.size(), nullptr);
    for (std::size_t i = 0; i < items.size(); ++i) {
        gridTargets[i] = engine::Templates::Instantiate(gridItemSample, gridItemParent);
        if (gridTargets[i] != nullptr) gridTargets[i]->SetActive(true);
    }
    // A long row shrinks to stay on screen.
    if (gridItemParent != nullptr) {
        const float cells = static_cast<float>(items.size());
        // Six items give 4 / 6, about 0.67; up to four keep their full size.
        const float fit = cells > kCellsInFullRow ? kCellsInFullRow / cells : 1.0f;
        gridItemParent->SetLocalScale({fit, fit, 1});
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        engine::GameObject* icon = engine::Templates::Instantiate(rewardItemSample, rewardItemParent);
        rewardItems[i] = icon;
        if (icon == nullptr) continue;
        const RewardItem& item = *items[i];
        if (auto* image = icon->GetComponentInChildren<engine::Image>(true);
            image != nullptr && rewards != nullptr) {
            image->SetSprite(rewards->GetRewardSprite(item.itemType()).value_or(""));
        }
        if (auto* text = icon->GetComponentInChildren<engine::Text>(true);
            text != nullptr && rewards != nullptr) {
            text->SetText(rewards->GetRewardQuantityString(item.itemType(), item.quantity).value_or(""));
        }
        icon->SetActive(true);
    }
    if (rewards != nullptr) {
        giftTopImage->SetSprite(rewards->GetWrappedRewardTopSprite(&rewardItemType).value_or(""));
        giftBottomImage->SetSprite(rewards->GetWrappedRewardBottomSprite(&rewardItemType).value_or(""));
    }
    // Compared by address, not by value: the LevelCompletionReward object itself brings up the
    // title, a copy of it would not.
    const bool bonus = &rewardItemType == &RewardStringEnum::LevelCompletionReward;
    titlePanel->SetActive(bonus);
    if (bonus) titleText->SetText("3-Star Bonus!");

    const engine::Handle<engine::GameObject> screen = engine::HandleOf(gameObject());
    // Shared by the button and the bot's timer. The active check lets the first call through and
    // turns later ones away, since a claim ends by switching the object off. OnClaim runs before
    // that, with the screen still active.
    const auto claim = std::make_shared<std::function<void()>>([screen, OnClaim = std::move(OnClaim)] {
        engine::GameObject* object = screen.Get();
        // One claim per screen, however the claim comes.
        if (object == nullptr || !object->activeSelf()) return;
        if (OnClaim) OnClaim();
        // The screen stays, inactive, until the next one replaces it: its
        // endless sways and letter punches stop now.
        engine::TweenManager::Instance().Kill(engine::TweenId(static_cast<const void*>(object)));
        object->SetActive(false);
    });
    claimButton->GetComponent<engine::Button>()->onClick().AddListener([claim] { (*claim)(); });

    // Out of reach of taps until the contents have landed.
    claimButton->SetActive(false);
    claimButton->transform()->SetLocalScale({0, 0, 1});
    titlePanel->transform()->SetLocalScale({1, 1, 1});
    congratulationsPanel->SetActive(false);
    congratulationsPanel->transform()->SetLocalScale({0, 0, 1});

    auto* maskRect = mask->GetComponent<engine::RectTransform>();
    auto* clip = mask->GetComponent<engine::RectMask>();
    clip->SetEnabled(true);
    // The mask opens from a point and is switched off once it has reached its full size, so the
    // contents are not clipped after that.
    maskRect->SetSizeDelta({0, 0});
    const engine::Handle<engine::RectMask> clipHandle = engine::HandleOf(clip);
    Own(engine::TweenSizeDelta(maskRect, {kMaskSize, kMaskSize}, 0.75f).SetEase(engine::Ease::InQuad))
        .OnComplete([clipHandle] {
            if (engine::RectMask* done = clipHandle.Get()) done->SetEnabled(false);
        });

    // Read before the scale is set to 0, as it is the size the tween grows back to.
    const engine::Vec3 raysScale = rays->transform()->localScale();
    rays->transform()->SetLocalScale({0, 0, 1});
    Own(engine::TweenScale(rays->transform(), raysScale, 0.2f).SetEase(engine::Ease::Linear));

    engine::GameObject* box = giftAnimator->gameObject();
    box->SetActive(false);
    const engine::Handle<engine::GameObject> boxHandle = engine::HandleOf(box);
    Own(engine::TweenManager::Instance().DelayedCall(kBoxAppearDelay, [boxHandle] {
        if (engine::GameObject* shown = boxHandle.Get()) shown->SetActive(true);
    }));

    tapToOpenText->SetColor(tapToOpenText->color().WithAlpha(0));
    Own(engine::TweenFade(tapToOpenText, 1, 1));

    PlayEffect(showGiftScreenClip);

    // The bot claims through the same function as the button but does not wait for ShowClaim;
    // whichever claim comes second does nothing.
    if (Helper::IsRewardTestingAutomaticBotOn()) {
        Own(engine::TweenManager::Instance().DelayedCall(kAutomaticClaimSeconds, [claim] { (*claim)(); }));
    }
}

// The animator's flag is what remembers the opening; Update relies on it to call OpenBox just
// once.
bool UIGiftBoxScript::IsOpenRequested() const {
    return giftAnimator != nullptr && giftAnimator->GetBool("isOpenRequested");
}

// hasPressed stays set, so a press at 0.3 s is not lost: the box opens on the first frame past
// 0.75 s. The bot needs no press but waits 1.25 s.
void UIGiftBoxScript::Update() {
    if (engine::Input::GetPointerDown()) hasPressed = true;
    const double open = engine::Time::realtimeSinceStartupAsDouble() - openingTime;
    const bool requested = (open > kTapGuardSeconds && hasPressed) ||
                           (Helper::IsRewardTestingAutomaticBotOn() && open > kAutomaticOpenSeconds);
    if (requested && !IsOpenRequested()) OpenBox();
}

void UIGiftBoxScript::OpenBox() {
    giftAnimator->SetBool("isOpenRequested", true);
    // The fade-in takes 1 s and the box can open after 0.75 s; left running, it would fight the
    // fade-out below.
    engine::TweenManager::Instance().KillTarget(tapToOpenText);
    Own(engine::TweenFade(tapToOpenText, 0, 0.2f));
    Own(engine::TweenScale(titlePanel->transform(), 0.0f, 0.2f).SetEase(engine::Ease::InBack));
    if (VibrationManager::instance != nullptr) VibrationManager::instance->TriggerFeedback(kSuccessFeedback);
    const engine::Handle<UIGiftBoxScript> self = engine::HandleOf(this);
    Own(engine::TweenManager::Instance().DelayedCall(0.2f, [self] {
        UIGiftBoxScript* screen = self.Get();
        if (screen == nullptr) return;
        PlayEffect(screen->openGiftBoxClip);
        if (screen->ps != nullptr) screen->ps->Play();
    }));
}

void UIGiftBoxScript::ThrowGifts() {
    engine::TweenManager& tweens = engine::TweenManager::Instance();
    const float endScale = rewardItems.size() == 1 ? 1.5f : 1.0f;
    const engine::Handle<UIGiftBoxScript> self = engine::HandleOf(this);
    // The claim comes once the last toss made lands; skipped items throw nothing.
    std::optional<engine::Sequence> lastToss;
    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        engine::GameObject* icon = rewardItems[i];
        engine::GameObject* cell = gridTargets[i];
        if (icon == nullptr || cell == nullptr || cell->transform()->childCount() == 0) continue;
        engine::Transform* anchor = cell->transform()->GetChild(0);
        // The world position is kept, so the toss starts where the icon lies and ends at the
        // anchor's origin. The sways move the anchor and the toss moves the icon, so they do not
        // write to the same transform.
        icon->transform()->SetParent(anchor, true);

        Own(SwayForEver(
            [anchor](float to, float seconds) { return engine::TweenLocalMoveY(anchor, to, seconds); }, 10));
        Own(SwayForEver(
            [anchor](float to, float seconds) { return engine::TweenLocalRotate(anchor, to, seconds); },
            2.5f));

        engine::Transform* moved = icon->transform();
        moved->SetLocalScale({0.5f, 0.5f, 1});
        const float start = static_cast<float>(i) * kThrowStagger;
        engine::Sequence toss = tweens.CreateSequence();
        // The height overshoots to 1.15 of the end scale and settles back, while the width grows
        // evenly. The item at index 2 starts at 0.2 s and lands at 0.75 s; as flights are equally
        // long, the last toss made is the last to land.
        toss.Insert(start, engine::TweenLocalJump(moved, {0, 0, 0}, kThrowHeight, 1, kThrowSeconds)
                               .SetEase(engine::Ease::Linear))
            .Insert(start, engine::TweenScaleX(moved, endScale, kThrowSeconds).SetEase(engine::Ease::Linear))
            .Insert(start, engine::TweenScaleY(moved, 1.15f * endScale, kThrowSeconds * 0.5f)
                               .SetEase(engine::Ease::Linear))
            .Insert(start + 0.25f,
                    engine::TweenScaleY(moved, endScale, kThrowSeconds * 0.5f).SetEase(engine::Ease::Linear));
        lastToss = Own(toss);
    }
    // With no toss there is no completion to wait for, so the claim has to be shown from here or
    // the button would stay hidden.
    if (!lastToss) {
        ShowClaim();
        return;
    }
    lastToss->OnComplete([self] {
        if (UIGiftBoxScript* screen = self.Get()) screen->ShowClaim();
    });
}

void UIGiftBoxScript::ShowClaim() {
    claimButton->SetActive(true);
    congratulationsPanel->SetActive(true);
    Own(engine::TweenScale(claimButton->transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack));
    const engine::Handle<UIGiftBoxScript> self = engine::HandleOf(this);
    Own(engine::TweenScale(congratulationsPanel->transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack))
        .OnComplete([self] {
            if (UIGiftBoxScript* screen = self.Get()) screen->PunchLetters();
        });
}

void UIGiftBoxScript::PunchLetters() {
    engine::Sequence punch = engine::TweenManager::Instance().CreateSequence();
    for (const int index : VisibleCharacters(congratulationsText->text())) {
        // The letters share the start at 0.05 s, so they punch together, then rest for 2 s before
        // the next round. The loop has no end of its own; Own is what lets the claim stop it.
        punch.Insert(0.05f,
                     engine::TweenPunchCharacterScale(congratulationsText, index, 0.5f, 0.25f, 1, 0.5f));
    }
    punch.AppendInterval(2).SetLoops(-1);
    Own(punch);
}
