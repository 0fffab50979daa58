/*
 * Passes haptic requests through two switches in one static state and records, in order, those
 * that get through. The int overload of Trigger checks the number and hands over to the enum
 * overload, so both obey the same switches. The record grows until ClearPlayed or Reset empties
 * it.
 */
#include "engine/device/haptics.h"

#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

struct HapticsState {
    bool supported = true;
    bool enabled = true;
    std::vector<HapticKind> played;
};

HapticsState& State() {
    static HapticsState state;
    return state;
}

}  // namespace

std::optional<HapticKind> HapticKindFromInt(int number) {
    // Failure has the highest value and so bounds the range: 6 converts, while 7 and -1 give none.
    // A kind added after it needs this bound moved.
    if (number < 0 || number > static_cast<int>(HapticKind::Failure)) return std::nullopt;
    return static_cast<HapticKind>(number);
}

const char* HapticKindName(HapticKind kind) {
    switch (kind) {
        case HapticKind::SelectionChange:
            return "SelectionChange";
        case HapticKind::LightImpact:
            return "LightImpact";
        case HapticKind::MediumImpact:
            return "MediumImpact";
        case HapticKind::HeavyImpact:
            return "HeavyImpact";
        case HapticKind::Success:
            return "Success";
        case HapticKind::Warning:
            return "Warning";
        case HapticKind::Failure:
            return "Failure";
    }
    return "Unknown";
}

bool Haptics::IsSupported() {
    return State().supported;
}
void Haptics::SetSupported(bool supported) {
    State().supported = supported;
}
bool Haptics::IsEnabled() {
    return State().enabled;
}
void Haptics::SetEnabled(bool enabled) {
    State().enabled = enabled;
}

void Haptics::Trigger(HapticKind kind) {
    HapticsState& state = State();
    if (!state.supported || !state.enabled) return;
    state.played.push_back(kind);
    Log::Debug(std::string("Haptic feedback: ") + HapticKindName(kind));
}

void Haptics::Trigger(int kind) {
    std::optional<HapticKind> known = HapticKindFromInt(kind);
    // An unknown number is logged even while haptics are off, because the switches are tested only
    // in the other overload.
    if (!known) {
        Log::Warning("Haptic feedback: unknown kind " + std::to_string(kind));
        return;
    }
    Trigger(*known);
}

const std::vector<HapticKind>& Haptics::Played() {
    // This refers to the live record, so later pulses and clears show through it.
    return State().played;
}
void Haptics::ClearPlayed() {
    State().played.clear();
}
void Haptics::Reset() {
    State() = HapticsState();
}

}  // namespace engine
