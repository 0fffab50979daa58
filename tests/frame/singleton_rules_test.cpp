/*
 * Adds each listed manager twice and checks that the static instance pointer stays with the first.
 * The two tests differ in what becomes of the second: a stand-alone manager requests the
 * destruction of its own object, while one from the root object is reported in the log and its
 * object stays. Both run a table of cases through a single game, each case holding one function
 * that adds the component and one that reads the pointer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "game_testing/game_run.h"
#include "engine/testing/log_capture.h"
#include "frame/debug_console.h"
#include "frame/game_manager.h"
#include "frame/menu_manager.h"
#include "frame/sound_manager.h"
#include "frame/sprite_atlas_binder.h"
#include "frame/vibration_manager.h"
#include "map/map_manager.h"
#include "services/consent_manager.h"
#include "services/iap_manager.h"

namespace {

class SingletonRulesTest : public ::testing::Test {
  protected:
    game_testing::GameRun game;
    engine::testing::LogCapture log;
};

// Returns the base type so that each instantiation fits the one signature that Case stores.
template <class T>
engine::Component* AddTo(engine::GameObject* object) {
    return object->AddComponent<T>();
}

struct Case {
    const char* className;
    std::function<engine::Component*(engine::GameObject*)> add;
    std::function<const engine::Component*()> instance;
};

// A stand-alone persistent manager keeps its first instance across scenes;
// a second one destroys its own object and does nothing further.
TEST_F(SingletonRulesTest, SecondStandAloneManagerDestroysItsOwnObject) {
    const std::vector<Case> cases = {
        {"DebugConsole", AddTo<DebugConsole>, [] { return DebugConsole::instance; }},
        {"SpriteAtlasBinder", AddTo<SpriteAtlasBinder>, [] { return SpriteAtlasBinder::instance; }},
        {"SoundManager", AddTo<SoundManager>, [] { return SoundManager::instance; }},
        {"VibrationManager", AddTo<VibrationManager>, [] { return VibrationManager::instance; }},
        {"IAPManager", AddTo<IAPManager>, [] { return IAPManager::instance; }},
        {"ConsentManager", AddTo<ConsentManager>, [] { return ConsentManager::instance; }},
        {"GameManager", AddTo<GameManager>, [] { return GameManager::instance; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        // The suffixes keep the two objects apart, so the search after the step asks for the
        // second one alone.
        engine::GameObject* firstObject = engine::GameObject::Create(std::string(c.className) + "1");
        const engine::Component* first = c.add(firstObject);
        engine::GameObject* secondObject = engine::GameObject::Create(std::string(c.className) + "2");
        c.add(secondObject);
        EXPECT_EQ(c.instance(), first);
        EXPECT_TRUE(firstObject->persistent());
        // The request is visible at once, but the object itself goes with the next frame, hence
        // the step before the search by name.
        EXPECT_TRUE(secondObject->destroyRequested());
        game.Step();
        EXPECT_EQ(c.instance(), first);
        EXPECT_EQ(engine::GameObject::Find(std::string(c.className) + "2"), nullptr);
    }
}

// The managers on the root object keep their first instance and report a second.
TEST_F(SingletonRulesTest, SecondRootObjectManagerIsReportedAndIgnored) {
    const std::vector<Case> cases = {
        {"MenuManager", AddTo<MenuManager>, [] { return MenuManager::instance; }},
        {"MapManager", AddTo<MapManager>, [] { return MapManager::instance; }},
        {"PlayManager", AddTo<PlayManager>, [] { return PlayManager::instance; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        const engine::Component* first = c.add(engine::GameObject::Create("First"));
        engine::GameObject* second = engine::GameObject::Create("Second");
        c.add(second);
        EXPECT_EQ(c.instance(), first);
        EXPECT_FALSE(second->destroyRequested());
        // The class name is part of the message, so a report left in the log by an earlier case
        // cannot satisfy a later one.
        EXPECT_TRUE(log.Contains(std::string("Two instances of ") + c.className + " found!"));
    }
}

}  // namespace
