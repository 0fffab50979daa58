/*
 * Starts an aim arrow with no press recorded, stretched tenfold along x.
 */
#include "board/aimline_component.h"

#include "engine/core/transform.h"

void PlayManager::aimlineComponent::Awake() {
    above.reset();
    startFrame.reset();
    transform()->SetLocalScale({10, 1, 1});
}
