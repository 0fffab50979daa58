/*
 * Eases scale and spin towards their targets by a fixed share each frame.
 */
#include "frame/rotate_slide_in_script.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

void RotateSlideInScript::Awake() {
    RT = engine::HandleOf(GetComponent<engine::RectTransform>());
    transform()->SetLocalScale({scale, scale, scale});
}

void RotateSlideInScript::Update() {
    time += engine::Time::deltaTime();
    // A fortieth of the way to the target each frame.
    speed = speed * 0.975f + targetSpeed * 0.025f;
    // The first frame takes 0.3 to 0.2925 + 0.025 = 0.3175; the steps shrink as the target nears.
    scale = scale * 0.975f + targetScale * 0.025f;
    transform()->SetLocalScale({scale, scale, scale});
    transform()->SetLocalEulerZ(transform()->localEulerZ() + speed);
}
