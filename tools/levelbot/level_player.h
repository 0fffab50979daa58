// Plays one level to its end: at each rest it tries candidate aims on forked
// copies of the board (each copy fires and steps frames until the board rests
// again or the level ends), then fires the aim it likes best on the real board.
#pragma once

#include <cstdint>
#include <filesystem>

struct PlayerStyle {
    // Aims tried at each rest, drawn from the fan of candidate aims; the whole
    // fan when it is at least the fan's size.
    int lookAhead = 0;
    // Standard deviation of the error on the aim fired, in degrees.
    double aimErrorDegrees = 0;
    std::uint64_t seed = 0;

    // The best the bot can do: every aim tried, fired exactly.
    static PlayerStyle Best();
    // A casual player: a few aims considered, fired a little off.
    static PlayerStyle Noisy(std::uint64_t seed);
};

struct PlayOptions {
    int framesPerSecond = 60;
    std::filesystem::path assetsFolder;
    // Where the level's run keeps its files (progress, saves).
    std::filesystem::path dataFolder;
    int maxShots = 250;
};

struct LevelOutcome {
    bool opened = false;
    bool won = false;
    int shots = 0;
    int stars = 0;
};

LevelOutcome PlayLevel(int level, const PlayerStyle& style, const PlayOptions& options);

// The fan of candidate aims, in radians from the shooter, left wall to right wall.
int AimCount();
float AimAngle(int index);
