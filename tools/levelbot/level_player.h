// Plays one level to its end: at each rest it tries candidate aims on forked
// copies of the board (each copy fires and steps frames until the board rests
// again or the level ends), then fires the aim it likes best on the real board.
#pragma once

#include <cstdint>
#include <filesystem>

struct PlayerStyle {
    enum class Search {
        // Every aim of the fan.
        Whole,
        // Every sixth aim of the fan, then finer steps about the best of them.
        CoarseToFine,
        // `lookAhead` aims drawn at random from the fan.
        Drawn,
    };
    Search search = Search::Whole;
    int lookAhead = 0;
    // Standard deviation of the error on the aim fired, in degrees.
    double aimErrorDegrees = 0;
    std::uint64_t seed = 0;

    // The best the bot can do, fired exactly: a coarse-to-fine search, and
    // where that loses, the whole fan at every shot.
    static PlayerStyle Best();
    static PlayerStyle Thorough();
    // A casual player: a few aims considered, fired a little off.
    static PlayerStyle Noisy(std::uint64_t seed);
};

struct PlayOptions {
    int framesPerSecond = 60;
    std::filesystem::path assetsFolder;
    // Where the level's run keeps its files (progress, saves).
    std::filesystem::path dataFolder;
    int maxShots = 150;
    // Tells each shot fired and what its trial came to, on standard error.
    bool trace = false;
};

struct LevelOutcome {
    bool opened = false;
    bool won = false;
    int shots = 0;
    int stars = 0;
    // The work it took: aims tried, and the frames those trials ran.
    int trials = 0;
    long long trialFrames = 0;
};

class LevelSession;

// Plays on the session's board, from where it stands, to the end.
LevelOutcome PlayLevel(LevelSession& session, const PlayerStyle& style, const PlayOptions& options);
// Sets the level up, then plays it.
LevelOutcome PlayLevel(int level, const PlayerStyle& style, const PlayOptions& options);
// The best player's proof: the quick search, and where it loses, the
// thorough one, each on a forked copy of the session's board, which stays
// as it was for other players.
LevelOutcome ProveLevel(LevelSession& session, const PlayOptions& options);
LevelOutcome ProveLevel(int level, const PlayOptions& options);

// The fan of candidate aims, in radians from the shooter, left wall to right wall.
int AimCount();
float AimAngle(int index);
