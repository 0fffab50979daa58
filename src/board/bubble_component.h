#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/play_manager.h"
#include "engine/core/component.h"
#include "engine/tween/tween.h"

// The state of every bubble object: on the board, in the queue, in flight or
// flying off as an effect.
class bubbleComponent : public engine::Component {
  public:
    // Kind (PlayManager::BN).
    int num = 0;
    int i = 0;
    int j = 0;
    // Already filed to pop or fall; searches and other effects skip it.
    bool willDie = false;
    // A colour bubble inside a frozen shell (ice, green ice, gold).
    bool isFrozen = false;
    // Inner colour 1-6 of a layered kind.
    std::optional<int> innernum;
    bool spreadIce = false;
    bool spreadGhostIce = false;
    // Strength or state of a layered kind.
    int phase = 0;
    // Layer objects by layer slot.
    std::vector<GameObjectHandle> icegraphics;
    GameObjectHandle glowEffect;
    GameObjectHandle butterfly;
    // Killed whenever the bubble is removed.
    engine::Tween tween;
    // World units per nominal frame.
    float xv = 0;
    float yv = 0;
    int bounces = 0;
    bool canBounce = false;
    int attempts = 0;
    float originalScale = 0;
    // Degrees per nominal frame.
    float rotationSpeed = 0;
    bool shrinking = false;
    // "block" for a falling block's object.
    std::optional<std::string> style;
    bool willBeReplaced = false;
    bool hasSeasonalStamp = false;
    bool hasButterfly = false;
    bool canMatchUnder = false;
    int lastHitFrame = 0;
    int lastHitShot = 0;
};
