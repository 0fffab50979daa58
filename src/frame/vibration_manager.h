#pragma once

#include <cstdint>

#include "engine/core/component.h"

// The game's one entry to haptic feedback: single pulses of seven kinds, now
// or after a delay, and the rapid pops of a chain reaction turned into a
// short, rate-limited stream of light ticks. Nothing plays until its first
// frame has found the device's haptics supported. A persistent singleton: a
// second instance destroys its own object.
class VibrationManager : public engine::Component {
  public:
    static VibrationManager* instance;

    static constexpr float POP_EFFECT_TIMEOUT_SEC = 1.0f / 30.0f;
    static constexpr std::int32_t POP_EFFECT_QUEUE_MAX_LENGTH = 3;

    bool isSupported = false;
    std::int32_t popEffectQueue = 0;
    // Real time since start-up when the last pop tick played.
    float lastPopEffectTime = 0;

    bool IsSupported() const;
    // True switches the device's haptics off, false on; stores nothing.
    void SetMute(bool newValue);
    // A pulse of kind type (0 to 6), after delay seconds of game time when positive.
    void TriggerFeedback(int type, float delay = 0);
    // Queues a pop tick unless three are already waiting.
    void PopEffect();

    // Start-of-run state: no haptics player.
    static void ResetRunState();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
