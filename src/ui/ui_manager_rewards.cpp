/*
 * Animates a batch of reward items with one tween sequence per item, and spreads a counter's
 * temporary decreases over a short time. AnimateRewards raises the input blocker, creates the
 * items inactive and gives each sequence a later start than the one before. Within a sequence
 * Appear shows the item, the item flies to the target or jumps to a random spot, and Burst ends
 * it. The item with the last index lowers the blocker and calls OnComplete. The callbacks run long
 * after AnimateRewards has returned, so they hold handles and check them before use.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/audio_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/templates.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frame/helper.h"
#include "frame/sound_manager.h"
#include "frame/vibration_manager.h"
#include "ui/ui_display_counter_script.h"
#include "ui/ui_manager.h"

namespace {

// The pop runs first; the flight and the shrink then start together and last equally long, so an
// item lands 0.75 s after its wait ends. Changing the flight or shrink time alone makes the item
// reach its final size before or after it lands.
constexpr float kPopSeconds = 0.25f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kPoppedScale = 3;
// The spread is drawn once for the whole batch and the jitter once per item, so the items stay
// clustered: on each axis an item starts at most 4 + 1.5 = 5.5 units from the origin.
constexpr float kSpread = 4;
constexpr float kJitter = 1.5f;
constexpr float kItemLifetime = 5;
constexpr float kPunchSeconds = 0.25f;
constexpr float kJumpWidth = 400;
constexpr float kJumpPower = 600;

float Draw() {
    return engine::Random::Range(-1.0f, 1.0f);
}

// The control point of the flight's curve: a quarter of the distance to the
// side of the line whose x stays nearer the origin's.
engine::Vec3 ControlPoint(engine::Vec3 origin, engine::Vec3 target) {
    const engine::Vec3 d = target - origin;
    const float length = d.Length();
    const engine::Vec3 middle = origin + d * 0.5f;
    // Origin on the target: no side to bow to, and no division by zero.
    if (length <= 0) return middle;
    // The two candidates lie at right angles to the line, one on each side of its middle. From (0,
    // 0) to (60, 80) the length is 100 and the middle (30, 40), which gives c1 = (50, 25) and c2 =
    // (10, 55); c2 wins because its x is nearer to 0. On a tie, as with a vertical or horizontal
    // line, c1 is used.
    const engine::Vec3 c1 = middle + engine::Vec3{d.y, -d.x, 0} / length * (0.25f * length);
    const engine::Vec3 c2 = middle + engine::Vec3{-d.y, d.x, 0} / length * (0.25f * length);
    return std::abs(c1.x - origin.x) > std::abs(c2.x - origin.x) ? c2 : c1;
}

// The item shows itself: the flying animation or none, and the appear sound.
void Appear(const engine::Handle<engine::GameObject>& item, bool useFlyingAnimation, const std::string& sound) {
    engine::GameObject* object = item.Get();
    // The item can be destroyed during its wait, so the handle is resolved only now.
    if (object == nullptr) return;
    object->SetActive(true);
    if (auto* animator = object->GetComponent<engine::Animator>()) {
        animator->SetEnabled(useFlyingAnimation);
        if (useFlyingAnimation) animator->SetTrigger("Flying");
    }
    if (SoundManager::instance != nullptr) {
        SoundManager::instance->PlaySingleOncePerTimeInterval(engine::AudioClips::Get(sound), 0.75f, 0.05f);
    }
}

// The image gives way to its burst, and the item goes 5 s later.
void Burst(const engine::Handle<engine::GameObject>& item) {
    engine::GameObject* object = item.Get();
    if (object == nullptr) return;
    // Only the image component is switched off. The burst is a child of the item, so deactivating
    // the whole item would hide the burst too.
    if (auto* image = object->GetComponent<engine::Image>()) image->SetEnabled(false);
    if (engine::Transform* burst = object->transform()->FindChild("Burst")) {
        burst->gameObject()->SetActive(true);
        burst->SetLocalScale({0.4f, 0.4f, 1});
        engine::TweenScale(burst, 1.4f, 0.35f).SetEase(engine::Ease::OutQuad);
        if (auto* image = burst->gameObject()->GetComponent<engine::Image>()) {
            engine::TweenFade(image, 0, 0.35f).SetEase(engine::Ease::InQuad);
        }
    }
    // The delayed call keeps the handle instead of the pointer, because the item may already be
    // gone when the delay ends.
    Helper::PerformWithDelay(kItemLifetime, [item] {
        if (engine::GameObject* gone = item.Get()) engine::Object::Destroy(gone);
    });
}

}  // namespace

// With fewer than one item or no origin it returns before raising the blocker, and neither
// callback runs. OnItemHit gets the item's index as it lands. OnComplete runs after the last
// index, once the target's punch has ended if there is a target. A given appearPosition is a world
// position used exactly, without spread or jitter.
void UIManager::AnimateRewards(int numItems, const std::string& itemSprite, engine::RectTransform* itemOrigin,
                               engine::RectTransform* itemTarget, std::function<void(int)> OnItemHit,
                               std::function<void()> OnComplete, float initialWait,
                               std::optional<std::string> appearSound, std::optional<engine::Vec3> appearPosition,
                               bool useFlyingAnimation) {
    if (numItems < 1 || itemOrigin == nullptr) return;
    SetBlocker(true, true);
    const std::string sound = appearSound.value_or(rewardsAppearSound);
    // The gap between items shrinks as the batch grows, but the whole run still gets longer. One
    // item gives 0.3 s; 16 items give 0.3 / 2 = 0.15 s, so the last of them starts 15 * 0.15 =
    // 2.25 s after the first.
    const float step = 0.3f / std::pow(static_cast<float>(numItems), 0.25f);
    itemOrigin->SyncAncestry();
    const float r1 = Draw();
    const float r2 = Draw();
    const engine::Vec3 base = itemOrigin->transform()->position() + engine::Vec3{r1 * kSpread, r2 * kSpread, 0};

    // With a target, the items become its siblings, so their local positions and the target's
    // share one space. Without one, they are children of the origin.
    engine::Transform* parent = itemTarget != nullptr ? itemTarget->transform()->parent() : itemOrigin->transform();
    engine::Vec3 control;
    engine::Vec3 targetLocal;
    if (itemTarget != nullptr) {
        itemTarget->SyncAncestry();
        // The origin is brought into the parent's space because the target's position is local to
        // that parent; mixing spaces would bend the curve wrongly. The control point comes from
        // the plain origin, so the whole batch shares it and the paths differ just in their start.
        const engine::Vec3 origin = parent->InverseTransformPoint(itemOrigin->transform()->position());
        targetLocal = itemTarget->transform()->localPosition();
        control = ControlPoint(origin, targetLocal);
    }

    const engine::Handle<UIManager> self = engine::HandleOf(this);
    const engine::Handle<engine::Transform> target =
        itemTarget != nullptr ? engine::HandleOf(itemTarget->transform()) : engine::Handle<engine::Transform>{};
    // The item callbacks share one copy of each function through these pointers, which keep them
    // alive until the last sequence lets go.
    const auto hit = std::make_shared<std::function<void(int)>>(std::move(OnItemHit));
    const auto done = std::make_shared<std::function<void()>>(std::move(OnComplete));
    const int last = numItems - 1;
    engine::TweenManager& tweens = engine::TweenManager::Instance();

    for (int i = 0; i < numItems; ++i) {
        engine::GameObject* item = engine::Templates::Instantiate(animateRewardsItemPrefab, parent);
        if (item == nullptr) return;
        if (auto* image = item->GetComponent<engine::Image>()) image->SetSprite(itemSprite);
        // Stays inactive until Appear runs, so nothing shows during the wait.
        item->SetActive(false);
        engine::Vec3 start = appearPosition.value_or(base);
        if (!appearPosition) {
            const float r3 = Draw();
            const float r4 = Draw();
            start = start + engine::Vec3{r3 * kJitter, r4 * kJitter, 0};
        }
        // The start is set in world space and read back as a local position, since the path and
        // the jump below work in the parent's space.
        item->transform()->SetPosition(start);
        const engine::Vec3 p0 = item->transform()->localPosition();
        const float wait = step * static_cast<float>(i) + initialWait;
        const engine::Handle<engine::GameObject> handle = item->handle();
        engine::Transform* moved = item->transform();

        engine::Sequence sequence = tweens.CreateSequence();
        sequence.AppendInterval(wait)
            .AppendCallback([handle, useFlyingAnimation, sound] { Appear(handle, useFlyingAnimation, sound); })
            .Append(engine::TweenScale(moved, kPoppedScale, kPopSeconds).SetEase(engine::Ease::OutBack));
        if (itemTarget != nullptr) {
            std::vector<engine::Vec3> path;
            // Starts at k = 1 because the item already stands at p0; k = 10 gives t = 1, the
            // target itself.
            for (int k = 1; k <= 10; ++k) {
                path.push_back(Helper::EvaluateBezier(static_cast<float>(k) * 0.1f, p0, control, targetLocal));
            }
            // The shrink is inserted at the time the flight starts, so both run side by side;
            // appending it would delay it until after the landing.
            sequence.Append(engine::TweenLocalPath(moved, std::move(path), kFlightSeconds).SetEase(engine::Ease::InQuad))
                .Insert(wait + kPopSeconds, engine::TweenScale(moved, 1.0f, kShrinkSeconds).SetEase(engine::Ease::InQuad));
        } else {
            // The landing x is picked afresh between -400 and 400 in the origin's space, while y
            // and z stay those of the start.
            const engine::Vec3 landing{Draw() * kJumpWidth, p0.y, p0.z};
            sequence.Append(engine::TweenLocalJump(moved, landing, kJumpPower, 1, kFlightSeconds)
                                .SetEase(engine::Ease::Linear))
                .Insert(wait + kPopSeconds, engine::TweenScale(moved, 1.0f, kShrinkSeconds).SetEase(engine::Ease::Linear));
        }
        sequence.SetLink(engine::HandleOf(static_cast<engine::Object*>(item)));
        sequence.OnComplete([self, handle, target, hit, done, i, last] {
            Burst(handle);
            if (UIManager* manager = self.Get()) manager->PlayLong(manager->itemCollectSound);
            // Both callbacks are optional, and calling an empty std::function throws, hence the
            // test here and in finish.
            if (*hit) (*hit)(i);
            if (VibrationManager::instance != nullptr) VibrationManager::instance->TriggerFeedback(0, 0);
            // Reached for all items but acts just for the last index. The blocker is lowered
            // before OnComplete is called, so a blocker raised inside that callback stays up.
            const auto finish = [self, done, i, last] {
                if (i != last) return;
                if (UIManager* manager = self.Get()) manager->SetBlocker(false, true);
                if (*done) (*done)();
            };
            engine::Transform* aim = target.Get();
            // With no target, or one destroyed during the flight, there is nothing to punch, so
            // the item finishes at once. Otherwise the batch would never complete.
            if (aim == nullptr) {
                finish();
                return;
            }
            // A punch cut short by the next arrival counts as finished.
            engine::TweenManager::Instance().CompleteTarget(aim);
            engine::TweenPunchScale(aim, {0.1f, 0.1f, 0.1f}, kPunchSeconds, 1, 1).OnComplete(finish);
        });
    }
}

void UIManager::AnimateCounter(engine::GameObject* counterParent, int count) {
    if (counterParent == nullptr || count < 1) return;
    auto* counter = counterParent->GetComponentInChildren<UIDisplayCounterScript>();
    if (counter == nullptr) return;
    // The total time grows with the logarithm of the count and is held between 0.5 and 3 s. A
    // count of 1 or 2 gets 0.5 s, 100 gets about 2.3 s in steps of 0.023 s, and from 404 on it
    // stays at 3 s. The count must be at least 1 for both the logarithm and the division.
    const float total = std::clamp(std::log(static_cast<float>(count)) * 0.5f, 0.5f, 3.0f);
    const float step = total / static_cast<float>(count);
    for (int i = 0; i < count; ++i) counter->IncreaseTemporarily(-1, step * static_cast<float>(i));
}
