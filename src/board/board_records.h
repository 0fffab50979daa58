#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/play_manager.h"
#include "engine/core/vector.h"

// The small plain records of the board.

// The shooter queue: its container, the queued bubbles (front first) and its length.
struct PlayManager::newBubbleClass {
    GameObjectHandle Group;
    std::vector<GameObjectHandle> table;
    int Count = 0;
};

// Shots in flight, keyed by the counter value handed out when each was fired.
struct PlayManager::bulletbubblesClass {
    GameObjectHandle Group;
    std::map<int, GameObjectHandle> table;
    int Counter = 0;
};

// One filed board effect: the cell and bubble it acts on, its points, what
// replaces the bubble and an optional action.
struct PlayManager::delayedEffectClass {
    int i = 0;
    int j = 0;
    GameObjectHandle Object;
    int points = 0;
    bool replaceWithIce = false;
    bool replaceWithRainbow = false;
    // A kind, or 0 for none.
    int replaceWithBomb = 0;
    bool useReplaceWithBombZoomAnimation = false;
    bool skipSeasonalStampCollection = false;
    bool peelOnly = false;
    // A colour, or 0 for none.
    int replaceWithNormalBubble = 0;
    std::function<void()> action;
    bool skipFlash = false;
};

struct PlayManager::laserClass {
    GameObjectHandle graphic;
    GameObjectHandle frame;
    GameObjectHandle glow;
    std::map<int, GameObjectHandle> beams;
    GameObjectHandle ball;
    std::optional<int> startframe;
    int lastlength = 0;
};

struct PlayManager::aimLineClass {
    GameObjectHandle graphic;
    std::map<int, GameObjectHandle> beams;
    GameObjectHandle ball;
    std::optional<int> startframe;
    int lastlength = 0;
};

// One bubble gathered into a falling block.
struct PlayManager::gatherclass {
    float x = 0;
    float y = 0;
    int num = 0;
    GameObjectHandle graphicObject;
};

// The result of the group search: cells (i, j) in visiting order and the
// visited flags by slot.
struct PlayManager::sameColourBFSReturnType {
    std::vector<engine::Vec2> queue;
    std::vector<bool> visited;
};

// Cloud trail puffs by key.
struct PlayManager::CloudEffect {
    int Counter = 0;
    std::map<int, GameObjectHandle> table;
};

// Position and scale of one star around the centre object.
struct PlayManager::starConfiguration {
    float x = 0;
    float y = 0;
    float scale = 0;
};

// The tutorial popup of one bubble kind and the level that introduces it.
struct PlayManager::BubbleTutorialDefinition {
    BN numCode = Empty;
    int levelNum = 0;
    std::string name;
    std::string description;
    std::string sprite;
};

struct PlayManager::UIState {};
