#pragma once

#include <optional>
#include <vector>

namespace engine {

// The seven kinds of haptic feedback, numbered as the game passes them.
enum class HapticKind {
    SelectionChange = 0,
    LightImpact = 1,
    MediumImpact = 2,
    HeavyImpact = 3,
    Success = 4,
    Warning = 5,
    Failure = 6,
};

// None for numbers outside 0..6.
std::optional<HapticKind> HapticKindFromInt(int number);
const char* HapticKindName(HapticKind kind);

// The device's haptic facility. A desktop has no motor: a pulse that plays is
// recorded and logged at debug level, so tests and the console can see it.
class Haptics {
  public:
    // Whether this device supports haptics (true on the desktop; tests and
    // platform builds without haptics set it false).
    static bool IsSupported();
    static void SetSupported(bool supported);

    // The facility's on/off switch. Requests while off reach the facility
    // and play nothing.
    static bool IsEnabled();
    static void SetEnabled(bool enabled);

    // Plays one pulse when supported and enabled.
    static void Trigger(HapticKind kind);
    // The same for a kind given as a number; an unknown number is logged and
    // ignored.
    static void Trigger(int kind);

    // Pulses that played, oldest first.
    static const std::vector<HapticKind>& Played();
    static void ClearPlayed();

    // Supported, enabled, nothing played.
    static void Reset();
};

}  // namespace engine
