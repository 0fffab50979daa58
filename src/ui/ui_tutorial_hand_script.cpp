/*
 * Places a hand over a point, pops it in, then loops a press motion with two rings until it is
 * told to hide. PointFinger starts the pop-in, whose completion calls StartFingerMotion;
 * HideFinger ends both and destroys the object. All tweens carry the game object's address as
 * their id, so a single Kill stops whichever stage is running.
 */
#include "ui/ui_tutorial_hand_script.h"

#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/rect_transform.h"

namespace {

const void* IdOf(const engine::GameObject* object) {
    return static_cast<const void*>(object);
}

}  // namespace

// Each test below lies within one quarter of the screen, so at most one of them adds its turn.
// (0.1, 0.1) gives 90, (0.9, 0.1) gives 180, (0.9, 0.9) gives 270, and (0.1, 0.9) or any point
// away from the edges gives 0.
float UITutorialHandScript::AutoRotation(float x, float y) {
    if (!(y > 0.8f || y < 0.2f || x < 0.2f || x > 0.8f)) return 0;
    float turn = 0;
    if ((x < 0.2f && y > 0.5f) || (y > 0.8f && x < 0.5f)) turn += 0;
    if ((x < 0.2f && y < 0.5f) || (y < 0.2f && x < 0.5f)) turn += 90;
    if ((x > 0.8f && y > 0.5f) || (y > 0.8f && x > 0.5f)) turn += 270;
    if ((x > 0.8f && y < 0.5f) || (y < 0.2f && x > 0.5f)) turn += 180;
    return turn;
}

void UITutorialHandScript::PointFinger(engine::Vec3 viewportPosition, engine::Transform* parent,
                                       bool autoRotateFinger) {
    const float x = viewportPosition.x;
    const float y = viewportPosition.y;
    if (autoRotateFinger) transform()->SetLocalEulerZ(transform()->localEulerZ() + AutoRotation(x, y));
    const auto* parentRect = parent != nullptr ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    const engine::Vec2 size = parentRect != nullptr ? parentRect->rect().size() : engine::Vec2{};
    gameObject()->SetActive(true);
    // Viewport 0.5 is the parent's middle: in a parent 1000 wide, x = 0.8 gives 300. Without a
    // parent rect the size is zero and the hand sits at the origin.
    transform()->SetLocalPosition({(x - 0.5f) * size.x, (y - 0.5f) * size.y, 0});
    ring->gameObject()->SetActive(false);
    ring2->gameObject()->SetActive(false);
    // Read before the scale is zeroed, as it is the size the pop-in grows back to.
    const engine::Vec3 scale = transform()->localScale();
    transform()->SetLocalScale({0, 0, 1});
    // The callback holds a handle instead of this, so it can tell when the component has gone
    // before the tween ends.
    const engine::Handle<UITutorialHandScript> self = engine::HandleOf(this);
    engine::TweenScale(transform(), scale, 1.5f)
        .SetEase(engine::Ease::OutElastic)
        .SetId(IdOf(gameObject()))
        .OnComplete([self] {
            if (UITutorialHandScript* shown = self.Get()) shown->StartFingerMotion();
        });
}

void UITutorialHandScript::StartFingerMotion() {
    engine::TweenManager& tweens = engine::TweenManager::Instance();
    const engine::TweenId id(IdOf(gameObject()));
    // Press, first ring and second ring each loop in 2 seconds (1 + 1, 0.9 + 1.1, 0.9 + 0.4 + 0.4
    // + 0.3). Changing one duration alone makes them drift apart.
    engine::Sequence press = tweens.CreateSequence();
    press.Append(engine::TweenScale(hand, 0.75f, 1))
        .Join(engine::TweenLocalMove(hand, {0, 0, 0}, 1))
        .Append(engine::TweenScale(hand, 1.0f, 1))
        .Join(engine::TweenLocalMove(hand, {50, -50, 0}, 1));
    press.SetLoops(-1).SetId(id);

    ring->gameObject()->SetActive(true);
    ring2->gameObject()->SetActive(true);
    ring->transform()->SetLocalScale({0, 0, 1});
    ring2->transform()->SetLocalScale({0, 0, 1});
    engine::Sequence first = tweens.CreateSequence();
    // Each loop leaves the ring at full scale and clear, so it is reset before the next.
    first.AppendCallback([r = ring] {
             r->transform()->SetLocalScale({0, 0, 1});
             r->SetAlpha(1);
         })
        .AppendInterval(0.9f)
        .Append(engine::TweenScale(ring->transform(), 1.0f, 1.1f))
        .Join(engine::TweenFade(ring, 0, 1.1f));
    first.SetLoops(-1).SetId(id);

    engine::Sequence second = tweens.CreateSequence();
    second.AppendInterval(0.9f)
        .Append(engine::TweenScale(ring2->transform(), 1.0f, 0.4f))
        .Append(engine::TweenScale(ring2->transform(), 0.0f, 0.4f))
        .AppendInterval(0.3f);
    second.SetLoops(-1).SetId(id);
}

void UITutorialHandScript::HideFinger() {
    if (hiding_) return;
    hiding_ = true;
    // Must come before the shrink tween, which uses the same id and would be killed too. It also
    // keeps an unfinished pop-in from fighting over the scale.
    engine::TweenManager::Instance().Kill(engine::TweenId(IdOf(gameObject())));
    engine::GameObject* object = gameObject();
    engine::TweenScale(transform(), 0.0f, 0.75f)
        .SetEase(engine::Ease::OutExpo)
        .SetId(IdOf(object))
        .OnComplete([object] { engine::Object::Destroy(object); });
}

// Also covers the hide tween, whose callback holds the object as a plain pointer.
void UITutorialHandScript::OnDestroy() {
    engine::TweenManager::Instance().Kill(engine::TweenId(IdOf(gameObject())));
}
