#pragma once

#include <optional>
#include <string>

namespace engine {

// How long the game takes from the start of the process to the first frame
// the player can act on. The game marks the moment its first playable screen
// is built; the end of that frame, once shown, is logged and kept.
class StartupTimer {
  public:
    // Milliseconds since the process started (its static initialisation).
    static double MillisecondsSinceStart();

    // The screen named is ready for the player: the frame being run is the
    // first interactive one. Only the first mark of a run counts.
    static void MarkInteractive(const std::string& screen);
    // The application has shown a frame; logs the first interactive one.
    static void FrameShown(long long frame);
    // Milliseconds from start to the first interactive frame shown, once there was one.
    static std::optional<double> interactiveMilliseconds();

    static void Reset();
};

}  // namespace engine
