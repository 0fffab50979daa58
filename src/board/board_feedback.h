#pragma once

#include <string_view>

// Sounds and haptics of the board's shots, pops and outcome, by clip name.
// Each does nothing while its manager is absent (tests, tools).
class BoardFeedback {
  public:
    BoardFeedback() = delete;

    // On the effects source.
    static void Play(std::string_view clip, float volumeScale = 1);
    // On the long-effects source.
    static void PlayLong(std::string_view clip);
    // On the long-effects source, at most once per interval of real time.
    static void PlayThrottled(std::string_view clip, float volumeScale, float intervalSeconds);
    static void Haptic(int type);
    static void PopHaptic();
};
