#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vector.h"
#include "engine/io/json.h"
#include "engine/render/color.h"
#include "platform/analytics/analytics_parameter.h"
#include "play/booster_definer.h"
#include "ui/ui_ingame_booster_panel_item.h"

namespace engine {
class GameObject;
}
class bubbleComponent;

// Every board object a record, table or tween refers to is held weakly: a
// destroyed object reads as empty instead of dangling.
using GameObjectHandle = engine::Handle<engine::GameObject>;

// The play controller, a component of the persistent root object. It owns the
// live state of the level being played (GS) and runs the level frame while
// the play scene is active. Its methods are split over files by topic:
// play_manager_geometry.cpp, play_manager_time_base.cpp,
// play_manager_frame.cpp, play_manager_rotation.cpp,
// play_manager_cell_writes.cpp, play_manager_board_counts.cpp,
// play_manager_bubble_builder.cpp, play_manager_middle_object.cpp,
// play_manager_decorations.cpp, play_manager_sprite_utilities.cpp,
// play_manager_effects.cpp, play_manager_cloud_trails.cpp; the special
// bubbles', boosters' and outcome's methods live in src/play.
class PlayManager : public engine::Component {
  public:
    // Bubble kinds, as stored in level layouts, saves and tutorials.
    enum BN : std::int32_t {
        Empty = 0,
        Bubble1 = 1,
        Bubble2 = 2,
        Bubble3 = 3,
        Bubble4 = 4,
        Bubble5 = 5,
        Bubble6 = 6,
        Rock = 7,
        Ice = 8,
        Skull = 9,
        JewelColour = 10,
        RandomBubble = 12,
        Origin = 13,
        Zombie = 14,
        Bomb = 15,
        GreenIce = 16,
        DoubleIce = 17,
        RainbowIce = 18,
        Cloud = 19,
        Honey = 20,
        IceBomb = 21,
        ExclamationBubble = 22,
        LockIce = 23,
        RainbowBomb = 24,
        WoodStrength1 = 25,
        WoodStrength2 = 26,
        WoodStrength3 = 27,
        WoodStrength4 = 28,
        TNT = 29,
        ChainStrength1 = 30,
        ChainStrength2 = 31,
        ChainStrength3 = 32,
        FlashBomb = 33,
        PaintBubble = 34,
        ColorBomb = 35,
        MagicChain = 36,
        BirdHouse = 37,
        HoneyComb = 38,
        BubbleWrap = 39,
        BlackHole = 40,
        EyeBall = 41,
        Meteor = 42,
        Gold = 43,
    };
    // Arrays indexed by kind have one entry per value up to the highest.
    static constexpr int kKindCount = 44;
    // A cell's six neighbours as (di, dj), in the order every search,
    // spread and blast visits them.
    static constexpr std::array<std::pair<int, int>, 6> kNeighbourOffsets{
        {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {1, -1}, {-1, 1}}};

    // One level of the catalogue; each field is a key of the same name.
    struct mylevel {
        std::int32_t level = 0;
        int numLayers = 0;
        int numColors = 0;
        float skullProbability = 0;
        float iceProbability = 0;
        float rockProbability = 0;
        float zombieProbability = 0;
        float spreadingIceProbability = 0;
        float holeProbability = 0;
        int numPunishmentBubbles = 0;
        std::optional<std::vector<int>> startingNewBubbles;
        float friction = 0;
        bool lowFriction = false;
        int punishmentUpperLimit = 0;
        bool infinite = false;
        std::optional<std::string> name;
        std::optional<std::vector<int>> layout;
    };

    // The catalogue: its levels in catalogue order.
    struct myworld {
        std::optional<std::vector<mylevel>> levels;
    };

    // Records and components of the board, each in a header of its own
    // (game_state.h, board_records.h and the *_component.h headers).
    struct gameState;
    struct newBubbleClass;
    struct bulletbubblesClass;
    struct delayedEffectClass;
    struct laserClass;
    struct aimLineClass;
    struct gatherclass;
    struct sameColourBFSReturnType;
    struct CloudEffect;
    struct starConfiguration;
    struct BubbleTutorialDefinition;
    struct UIState;
    // The in-game save record (in_game_save_records.h).
    struct serializeableGameState;
    class aimlineComponent;
    class gridGroupComponent;
    class starComponent;
    class middleObjectComponent;

    PlayManager();
    ~PlayManager() override;

    // -1 on the daily puzzle and -2 in the champions league while the play
    // scene is active; else the progress store's active level.
    static int GetDPActiveLevel();

    // ---- Fields -------------------------------------------------------------

    static inline PlayManager* instance = nullptr;
    GameObjectHandle levelBackground;
    // Colour-blind sprites of colours 1-6 (index colour - 1).
    std::array<std::string, 6> colorBlindBubbles;
    bool screenshotMode = false;
    std::optional<std::string> loadedLevels;
    std::optional<std::string> preprocessedLevels;
    bool forcedLightBackground = false;
    static constexpr int inGameSaveCompatibilityVersion = 1;
    float playSpeedFactor = 1;
    float butterflySizeFactor = 0.2f;
    std::unique_ptr<gameState> GS;
    std::vector<BubbleTutorialDefinition> bubbleTutorialDefinitions;
    std::string inGameSaveFileName = "inGameSaved.json";
    std::string snapShotFileName = "snapShot.json";
    std::unique_ptr<UIState> UIS;
    int previousBlinkFrame = 0;
    // Bomb, Flash Bomb and Color Bomb, made when the controller is created.
    std::vector<BoosterDefiner> pregameBoosterDefinitions;

    // Told the name of each step of the level frame as it starts (diagnostics
    // and tests); empty in play.
    std::function<void(std::string_view step)> levelFrameStepObserver;

    // Start-of-run state: no instance.
    static void ResetRunState();

    // ---- Board geometry -----------------------------------------------------

    static int gridName(int i, int j);
    static engine::Vec3 hex2euc(float x, float y);
    static engine::Vec3 euc2hex(float x, float y);
    engine::Vec3 grid2global(int i, int j) const;
    engine::Vec2 findClosestGridCoordinates(float x, float y) const;
    engine::Vec3 closestEmptyIJ(float x, float y) const;
    static float dist(float x1, float y1, float x2, float y2);
    static float dist(engine::Vec3 a, engine::Vec3 b);
    static float dist2(float x1, float y1, float x2, float y2);
    static float getDirection(float x1, float y1, float x2, float y2);
    static float angleDist(float a1, float a2);
    static bool insideBorders(float x, float y);
    static constexpr bool IsColour(int kind) { return kind >= Bubble1 && kind <= Bubble6; }
    static float dist2border(float x, float y, float z);
    static float dist2borderNoUp(float x, float y);
    float wallCap() const;
    static void quickParent(engine::GameObject* child, engine::GameObject* parent);
    // The contact rule of shots, traces and special-bubble contacts.
    bool hitsGrid(float x, float y) const;
    // The bubbles within contact reach of a point, in the 3 x 3 cell order
    // around its closest cell; null where a cell is empty or out of reach.
    std::array<engine::GameObject*, 9> contactCells(float x, float y) const;
    engine::Vec3 getMousePosition() const;

    // ---- Time base and level queries ----------------------------------------

    static float fpsFactor();
    float fpsFactorPlay() const;
    static int scaledFrameCount(int n);
    static int scaledFrameCount(float n);
    static float scaledFrameCountToTime(float n);
    float GetLastDelayedEffectPerformTimeSeconds() const;
    static std::int32_t GetTimeStamp();
    int GetStarPowerAtBeginningOfLevel() const;
    std::int64_t GetChampionsLeagueScore() const;
    bool TooEarlyToShowAdOnBackButton() const;
    static bool isDailyPuzzle();
    static bool isChampionsLeague();
    void levelQuitFreezeAndStop();
    // Whether the level uses the light bubble set.
    bool GetIsLightBackground() const;

    // ---- The frame ----------------------------------------------------------

    void updateRandomStuff();
    void updateGameElements();
    // The level frame's occasional eye blink.
    void handleEyeBlink();

    // ---- Grid rotation and cell writes --------------------------------------

    void handleGridRotation();
    void capGridRotationSpeed();
    // The placed object; none when the cell or the kind is refused.
    engine::GameObject* setGrid(int i, int j, int num, engine::GameObject* reusable = nullptr,
                                std::optional<int> forcedinnernum = std::nullopt,
                                std::optional<int> forcedphase = std::nullopt,
                                std::optional<bool> forcedseasonalstamp = std::nullopt,
                                engine::GameObject* dumbParent = nullptr,
                                std::optional<bool> forcedButterfly = std::nullopt,
                                engine::GameObject* recycledButterflySource = nullptr);
    void emptyGridLocation(int i, int j, bool reuse);

    // ---- Board counts -------------------------------------------------------

    int randomOccurringColour() const;
    // The bubbles in the board's cells (the centre included), in slot order.
    std::vector<bubbleComponent*> boardBubbles() const;
    void countBubblesPerColour();
    int countTotalBubbles() const;

    // ---- Bubble visuals -----------------------------------------------------

    engine::GameObject* getNewBubbleObject(int num, std::optional<int> forcedinnernum = std::nullopt,
                                           std::optional<int> forcedphase = std::nullopt,
                                           std::optional<bool> forcedseasonalstamp = std::nullopt,
                                           std::optional<bool> forcedButterfly = std::nullopt,
                                           bool useRecycledButterfly = false);
    engine::GameObject* pngBubble(int num, std::optional<int> forcedinnernum = std::nullopt,
                                  std::optional<int> forcedphase = std::nullopt,
                                  std::optional<bool> hasSeasonalStamp = std::nullopt,
                                  std::optional<bool> hasButterfly = std::nullopt);
    engine::GameObject* getMiddleObject();
    void AddSeasonalStampGraphic(engine::GameObject* bubble);
    void AddButterflyGraphic(engine::GameObject* bubble);
    std::string GetBubbleSprite(int num) const;
    void UpdateAllColorBlindSprites();
    static void scaleToPix(engine::GameObject* ob, float pix);
    static void setAlphaChildren(engine::GameObject* ob, float alpha);
    static void setAlphaAll(engine::GameObject* ob, float alpha);
    static void setAlphaAllMax(engine::GameObject* ob, float alpha);
    static float getAlpha(engine::GameObject* ob);
    static void multiplyAlpha(engine::GameObject* ob, float mul);
    static void enableAll(engine::GameObject* ob, bool enabled);
    void TryToDim();

    // ---- Flying effects and cloud trails ------------------------------------

    engine::GameObject* throwEffect(float x, float y, int num, std::optional<float> xv = std::nullopt,
                                    std::optional<float> yv = std::nullopt,
                                    engine::GameObject* reusable = nullptr);
    void updateEffects();
    engine::GameObject* getNewGlowEffect();
    void handleGlowEffect(engine::GameObject* bubble, float gx, float gy);
    static engine::Vec3 fadeTo(engine::Vec3 from, engine::Vec3 to, float speed);
    static engine::Color fadeTo(engine::Color from, engine::Color to, float speed);
    static float fadeTo(float from, float to, float speed);
    engine::GameObject* getNewCloudObject();
    void throwCloudEffect(float x, float y);
    void handleCloudEffects();
    // Removes one object from a table of objects, killing its bubble's tween.
    static void decimate(std::map<int, GameObjectHandle>& table, int key);

    // ---- Steps of the level frame that the shots, queue, aim line, laser,
    //      scheduler, game-over detection, stars, tutorial hand and in-game
    //      save bring; the frame calls each in its place.

    void handleStars();
    void trackTouch();
    void animateNewBubbles();
    void updateAimline();
    void updateBulletBubbles();
    // The number of buckets the queue held when the pass began.
    int handleDelayedEffects(bool flush);
    void handleGameOverDetection();
    void handleLaser();
    void handleTutorialHand();
    // Points the UI's tutorial hand, on its canvas and auto-rotated, at a
    // world point; nothing without a UI or a camera.
    static void placeTutorialHandAt(engine::Vec3 world);
    void handleWinningStarEffect();
    // One row of a star layout (play_manager_star_display.cpp).
    static std::array<starConfiguration, 3> getStarConfigurationRow(
        const std::array<std::array<starConfiguration, 3>, 3>& table, int rowIndex);
    void handleInGameSave();
    void addBulletBubble(float x, float y, float xv, float yv, int num, bool canBounce);
    // The rest condition of the in-game save.
    bool CanSerialize() const;

    // ---- Touch and firing (play_manager_touch.cpp) --------------------------

    void shoot();
    bool mousePositionError() const;
    bool UpDownGestureArea(engine::Vec3 pos) const;
    bool mouseUsable() const;
    // The smoothed aim point of the laser sight.
    engine::Vec2 smartTouch2() const;
    // Statistics of the x ("X") or y (any other text) components of
    // table[frameCounter - k] for k from nearest to farthest.
    float mean(const std::map<int, engine::Vec2>& table, int nearest, int farthest, std::string_view element) const;
    float stdev(const std::map<int, engine::Vec2>& table, int nearest, int farthest, std::string_view element) const;

    // ---- Shots in flight (play_manager_shots.cpp) ---------------------------

    // Moves one shot by share of its frame's travel, mirroring at the walls.
    void moveAndBounce(int key, float share = 1);
    int countBulletBubbles() const;

    // ---- Landing of a shot (play_manager_landing.cpp) -----------------------

    void stickToGrid(int key);
    bool checkJewelVictory(engine::GameObject* shot) const;
    bool hitsJewel(engine::GameObject* shot) const;
    bool isDeadly(float x, float y) const;
    bool isDangerous(float x, float y) const;
    void reTry(engine::GameObject* shot);
    // Degrees per nominal frame; positive turns anticlockwise.
    float momentum(float xv, float yv, float x, float y) const;
    float gridInertia() const;

    // ---- Matching (play_manager_matching.cpp) -------------------------------

    sameColourBFSReturnType sameColourBFS(int I, int J, bool allcolours) const;
    void remove3Groups(int i, int j, int points);

    // ---- Delayed effects (play_manager_delayed_effects.cpp,
    //      play_manager_pop_actions.cpp) -------------------------------------

    void delayEffect(int fc, const delayedEffectClass& record);
    void PerformDelayedEffect(float effectStartTimeSeconds, std::function<void()> Effect);
    void ReplaceWithBombWithDelay(float effectStartTimeSeconds, engine::GameObject* item, int bombCode,
                                  bool zoomAnimation);
    // Runs one due record; sets offBoard when it popped a bubble no longer
    // on the board.
    void runDelayedEffect(const delayedEffectClass& record, bool& offBoard);

    // ---- Hanging bubbles and falling blocks (play_manager_falling.cpp) ------

    void detectHangers();
    void dropHangers(std::optional<int> points = std::nullopt);
    engine::GameObject* throwBlockEffect(const std::vector<gatherclass>& gather, int points);
    // World units per nominal frame that the turning grid gives a world point.
    engine::Vec2 getSpeedVector(float x, float y) const;

    // ---- Game over (play_manager_game_over.cpp) -----------------------------

    void throwGameOver();
    // The play-on of the game-over popup: the loss is cleared and a Super
    // Spin knocks the rim off the same board.
    void playOnAfterGameOver();
    void DoTheWhiteFlash();

    // ---- Aim line (play_manager_aim_line.cpp) -------------------------------

    void UpdateArrow();
    void handleLongAimline();
    void traceLongAimline();
    void addBeamAimline(float x, float y, float x2, float y2, int bounces, engine::Color color);
    static int longAimlineLength(int frameDiff);
    static int longAimlineLengthDelta(int frameDiff);
    engine::Vec2 binarySearch(float x, float y, float x2, float y2) const;

    // ---- Laser sight (play_manager_laser.cpp) -------------------------------

    // The laser frame, the ring on the shooter and the beam's parent.
    void createLaserSight();
    void traceLaser();
    void addBeam(float x, float y, float x2, float y2, int bounces, engine::Color color, float coreAlpha);

    // ---- Level catalogue (play_manager_catalogue.cpp) -----------------------

    // Reads the catalogue into GS->world and chooses GS->currentLevel; leaves
    // it empty when the level is missing or the catalogue does not parse.
    void readLevels();
    static std::string preprocessLevelText(std::string_view text);
    // The first level of GS->world with that name; null when none.
    const mylevel* findLevelWithName(std::string_view name) const;
    // The last map level the catalogue holds (the highest level numbered in
    // order); 0 when the catalogue cannot be read. The map offers none past it.
    int GetLastCatalogueLevel();
    // The levels of loadedLevels; -1, with a red overlay message, when there
    // are none to parse or they do not parse.
    int CountLoadedLevels() const;
    void SaveLoadedLevels(std::string text);
    const BubbleTutorialDefinition* GetBubbleTutorialDefinitionByNumCode(int kind) const;
    const std::vector<BubbleTutorialDefinition>& GetBubbleTutorialDefinitions() const;

    // ---- Level set-up (play_manager_setup.cpp, play_manager_board_setup.cpp,
    //      play_manager_background.cpp) --------------------------------------

    void initializeScene();
    void initializeRandomStuff();
    void RefreshPlaySpeedupFactor();
    // False when the level could not be set up; the map is then requested.
    bool initializeGameElements();
    void createGrid();
    void fillGridFromCurrentLevel();
    void createBackground();
    engine::GameObject* GetLevelBackground() const;
    void SetForcedLightBackground();
    void createAimline();
    void initializeBulletBubbles();
    void initializeCloudEffects();
    // The template of the level's background.
    std::string_view GetLevelBackgroundTemplate() const;
    // The random kind of a cell; Empty for a hole.
    int randomCellKind() const;
    // Whether the treasure quest counts this level's clears.
    bool TreasureQuestEnabled() const;

    // ---- Seeding of the board at set-up (play_manager_spawners.cpp) ---------

    // Each bubble of a kind above 0 other than the jewel ring (with
    // onlyDestroyableSpots: only colours, rainbow ice and bubbles with an
    // inner colour) becomes the blocker with probability p.
    void SpawnBlockers(int blocker, float p, bool onlyDestroyableSpots);
    void SpawnSeasonalStickers();
    void SpawnButterflies();
    // Star power's bombs after the effects already filed
    // (src/play/play_manager_star_power_bombs.cpp).
    void SpawnStarPowerBombs(int N);

    // ---- Aim colour and laser sight (play_manager_aim_colour.cpp,
    //      play_manager_laser_setup.cpp) ----------------------------------------

    // The aiming colour of a bubble kind.
    engine::Color GetBubbleRGB(int num) const;
    // The laser sight's level start: laser mode from the persistent and the
    // unlimited laser.
    void initLaser();

    // ---- Shooter queue (play_manager_queue.cpp) -----------------------------

    void createNewBubbles();
    // Slot -1 appends; kind -1 draws a colour that occurs on the board.
    void addNewBubble(int i, int forcedcolor);
    void rotateNewBubbles(bool mustPunish, bool doThrowEffect);
    void replaceNewBubble(int i, int newnum);
    // The front queue bubble is a meteor.
    bool IsMeteorActive() const;

    // ---- In-game save and snapshot (play_manager_in_game_save.cpp) ----------

    struct serializeableGridGroup;
    struct serializeableGrid;
    struct serializeableBubble;
    struct serializeableNewBubbleClass;
    std::string GetInGameSaveFilePath() const;
    std::string GetSnapshotFilePath() const;
    // Writes the live state to the data folder file of that name, or to the
    // in-game save when none is given; only a successful in-game save write
    // sets GS->isCurrentlySaved. False when the write failed.
    bool serializeGameState(std::optional<std::string> customFileName = std::nullopt);
    bool WriteInGameSaveToFile(const serializeableGameState& state,
                               std::optional<std::string> customFileName = std::nullopt) const;
    std::optional<serializeableGameState> ReadSaveGameFromFile() const;
    std::optional<serializeableGameState> ReadSnapshotFromFile() const;
    bool validInGameSaveFileExists() const;
    bool validSnapshotFileExists() const;
    bool isCurrentlySaved() const;
    void removeSerializedGameState();
    void AttemptToLoadSaveGameFile();
    void InfuseSimpleSaveGameVariables();
    // The level-start miniature under parent and its outer radius.
    std::pair<engine::GameObject*, float> GetLatestGridSnapshot(engine::GameObject* parent);

    // ---- Special bubbles, boosters and outcome (src/play) -------------------

    // Misses and punishment waves (play_manager_punishment.cpp) and what a
    // miss lets the living obstacles do (play_manager_freezing.cpp).
    void punish();
    void handlePunishment();
    void addRandomBubbles();
    // Radians in [0, 2 pi], tolerance from every used angle when 100 draws find one.
    float getFreeAngle(const std::vector<float>& usedAngles, float tolerance);
    void freezeRandomBubble();
    void freeze(int i, int j);
    void ghostfreeze(int i, int j);
    bool hasSpreadingNeighbours(const bubbleComponent& bubble) const;
    bool isFreezingAllowed(const bubbleComponent& bubble) const;
    // A uniform pick; none from an empty list.
    static bubbleComponent* RandomChoice(const std::vector<bubbleComponent*>& bubbles);
    // A uniform pick that, when it is the cell of the last landing and there
    // are others, moves on by a uniform 1..n-1 places instead; none from an empty list.
    bubbleComponent* RandomChoiceAvoidingPreviousStick(const std::vector<bubbleComponent*>& bubbles) const;
    // N distinct uniform picks (all of them when there are fewer).
    static std::vector<bubbleComponent*> RandomChoiceN(std::vector<bubbleComponent*> bubbles, int N);
    // Butterflies fly from their bubbles to others (play_manager_butterflies.cpp).
    void ShuffleButterflies();
    void blinkRandomEye();
    void disableLaserCheckmark();
    bool SeasonalStickersEnabled() const;
    bool ButterfliesEnabled() const;
    static std::int64_t GetChampionsLeaguePointsPerStageClear();
    // Bombs and the meteor (play_manager_bombs.cpp): the touch handlers set
    // off every touched live bomb of their kind, the blasts file a group.
    bool blowHittingBombs(float x, float y);
    bool blowHittingIceBombs(float x, float y);
    bool blowHittingRainbowBombs(float x, float y);
    bool blowHittingFlashBombs(float x, float y);
    bool blowOneMeteor(float x, float y);
    bool blowHittingPaintBubbles(float x, float y, int num);
    bool blowHittingColorBombs(float x, float y, int num);
    void blowOneBomb(int i, int j);
    void blowOneIceBomb(int i, int j);
    void blowOneRainbowBomb(int i, int j);
    void blowOnePaintBubble(int i, int j, int num);
    void blowOneColorBomb(int i, int j, int num);
    void blowOneFlashBomb(int i, int j);
    // Up to N live board bubbles (not the jewel, none of avoidNums), with
    // angleToleranceDeg > 0 spread that far apart about angleCenter (null:
    // the board) until 100 picks were rejected (play_manager_random_targets.cpp).
    std::vector<engine::GameObject*> GetNRandomBubbles(int N, std::optional<std::vector<int>> avoidNums,
                                                       bool avoidSeasonalStickers, float angleToleranceDeg,
                                                       engine::GameObject* angleCenter = nullptr);
    // Contacts of a landed shot (play_manager_contacts.cpp); each looks only
    // at the bubbles the contact point touches.
    bool blowHittingBlackHoles(float x, float y, engine::GameObject* bubble);
    int hasSurpriseNeighbour(float x, float y) const;
    void blowHittingSurpriseBalls(float x, float y);
    bool hasZombieNeighbour(float x, float y) const;
    bool hasHoneyNeighbour(float x, float y) const;
    bool checkSkullLoss(float x, float y);
    // The distinct kinds above the colours on the board, but the jewel, ascending.
    std::vector<int> GetBubblesInLevel() const;
    // The growing, fading copy of a skull at its world position and angle.
    void throwSkull(float x, float y, float angle);
    void popHittingIce(float x, float y);
    void popHittingRainbow(float x, float y, int num);
    // The touched bubbles of a contact point, in the 3 x 3 cell order.
    std::vector<engine::GameObject*> touchedBubbles(float x, float y) const;
    // Hit reactions of layered kinds (play_manager_hit_reactions.cpp).
    // Ice, green ice, clouds, gold and open lock ice give up their colour.
    void meltShell(engine::GameObject* bubble, float xv, float yv);
    // Whether a touch or a pop beside it melts the bubble's shell.
    static bool melts(const bubbleComponent& b);
    // Rainbow ice becomes a bubble of kind num.
    void takeRainbowColour(engine::GameObject* bubble, int num, float xv, float yv);
    // The hit handler of the bubble's layered kind, if it has one.
    void hitLayer(engine::GameObject* bubble, float xv, float yv);
    void popBlackHole(engine::GameObject* bubble, float xv, float yv);
    void popChain(engine::GameObject* bubble, float xv, float yv);
    void popMagicChain(engine::GameObject* bubble, float xv, float yv);
    void popDoubleIce(engine::GameObject* bubble, float xv, float yv);
    void popWood(engine::GameObject* bubble, float xv, float yv);
    void popHoneyComb(engine::GameObject* bubble, float xv, float yv);
    void popBubbleWrap(engine::GameObject* bubble, float xv, float yv);
    void popEyeBall(engine::GameObject* bubble, float xv, float yv);
    void popBirdHouse(engine::GameObject* bubble, float xv, float yv);
    void popTNT(engine::GameObject* bubble, float xv, float yv);
    void popHoney(engine::GameObject* bubble, float xv, float yv);
    void throwParticles(engine::GameObject* bubble, float x, float y);
    // The stars of the level so far (play_manager_star_rule.cpp).
    int getNumStars(std::optional<int> numBubbles = std::nullopt);
    // The champions league's stage-clear refill (play_manager_champions_league_refill.cpp).
    void refillGrid();
    void refreshChampionsLeagueTitle();
    // In-level boosters (play_manager_ingame_boosters.cpp).
    void onSpinButton(bool forced);
    void onLaserButton();
    void onMeteorButton();
    bool IsLaserModeOn() const;
    void useLaser();
    void useSpin();
    // The board's landing of a meteor shot: the use is paid for here.
    void onMeteorLanded();
    // The bindings of the HUD's laser, Super Spin and meteor buttons.
    UIIngameBoosterPanelItem laserPanelItem();
    UIIngameBoosterPanelItem spinPanelItem();
    UIIngameBoosterPanelItem meteorPanelItem();
    // The play HUD and the level's intro popups (play_manager_hud_setup.cpp).
    void initializeUIElements();
    // The score bar's fill, 0..1.
    float getProgress() const;
    // Outcome (play_manager_victory.cpp, play_manager_star_rule.cpp,
    // play_manager_outcome_queries.cpp).
    void declareVictory();
    void blastAllBubbles(bool skipSeasonalStampCollection);
    // The developer console's wins (play_manager_debug_wins.cpp).
    void WinTheRound1Stars();
    void WinTheRound2Stars();
    void WinTheRound();
    // Empties every cell blastAllBubbles would pop, at once and without effects.
    void deleteAllBubbles();
    void breakGlass();
    // Two seconds after the win: the prompts' decisions and the victory screen.
    void throwVictoryOverlay(int bubblesleft, int newstars, int oldhiscore, int numstars, int oldstars);
    // The new event items of a win, for the map to animate.
    void calculateTimedChallengeRewards(int numStars, int oldStars) const;
    // Fewer shots, more points, in a band per star count.
    int calculateScore() const;
    int GetNumberOfCurrentVictoryStars() const;
    std::int64_t GetChampionsLeagueHighScoreAtBeginningOfLevel() const;
    // The quest progress at level start, or 0 when the quest is off now or a
    // new quest began since.
    int GetTreasureQuestAtBeginningOfLevel() const;
    // What failing or quitting now would lose, as rich text: the daily
    // puzzle's stars and the event items collected in this level; none when
    // nothing is at risk (play_manager_achievements_at_risk.cpp).
    std::optional<std::string> GetCurrentAchievementsAtRiskString() const;
    // The play time and spins of the running level for the level-testing
    // menu; none outside the level-editor build (play_manager_bubble_edit_stats.cpp).
    std::optional<std::string> GetLevelStatsForBubbleEdit() const;
    // Level analytics (play_manager_level_analytics.cpp): the parameters of
    // every level event, in their fixed order, and the league's.
    std::vector<platform::AnalyticsParameter> getLevelEventParameters() const;
    std::vector<platform::AnalyticsParameter> getChampionsLeagueLevelEventParameters() const;
    void sendLevelFailedEvent() const;
    void sendLevelQuitEvent() const;
    void sendLevelRetryEvent() const;
    // Whether the map asks for a review or offers the beta programme after
    // this win (play_manager_review_prompts.cpp).
    bool tryToAskForReview();
    void tryToAskForBetaTest();
    // Pregame boosters (play_manager_pregame_boosters.cpp).
    void InitializeAtAwake();
    const std::vector<BoosterDefiner>& GetPregameBoosterDefinitions() const;
    // The record of that very reference; none when none is.
    BoosterDefiner* GetPregameBoosterDefinition(const PregameBoosterStringEnum& referenceName);
    bool IsAnyPregameBoosterEnabled() const;
    int GetNumberOfActivatedPregameBoosters() const;
    // Turns one random eligible bubble into the bomb after the effects already
    // filed; false when no bubble is eligible.
    bool SpawnPregameBomb(int bombCode);
    // The level set-up's step: the boosters' flags for the level's analytics,
    // then each running unlimited or activated booster's bomb.
    void ExecutePregameBoosters();

  protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    void updateTouchHistory();
    void handleDueDelayedEffects();
    void handleSpinEnd();
    void runLevelFrameStep(std::string_view name, void (PlayManager::*step)());
    engine::GameObject* buildLayeredBubble(int num, std::optional<int> forcedinnernum,
                                           std::optional<int> forcedphase);
    int innerColourFor(int num, std::optional<int> forcedinnernum) const;
};
POMBERLY_JSON_RECORD(PlayManager::mylevel, level, numLayers, numColors, skullProbability, iceProbability,
                     rockProbability, zombieProbability, spreadingIceProbability, holeProbability,
                     numPunishmentBubbles, startingNewBubbles, friction, lowFriction, punishmentUpperLimit,
                     infinite, name, layout)
POMBERLY_JSON_RECORD(PlayManager::myworld, levels)
