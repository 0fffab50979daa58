#include <gtest/gtest.h>

#include <vector>

#include "frame/initial_loader_script.h"
#include "frame/scene_transition_manager.h"

namespace {

// The first scene lets "Menu" activate strictly above 0.8, compared in double
// precision (so a single-precision 0.8 already passes); the transit scene lets
// its target activate from 0.9 on, in single precision.
TEST(SceneActivationThresholdTest, EachLoaderActivatesAtItsOwnMark) {
    struct Case {
        double progress;
        bool firstScene;
    };
    const std::vector<Case> firstSceneCases = {
        {0.0, false}, {0.3, false}, {0.8, false}, {static_cast<double>(0.8f), true}, {0.81, true}, {0.9, true},
    };
    for (const Case& c : firstSceneCases) {
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(InitialLoaderScript::ShouldAllowSceneActivation(c.progress), c.firstScene);
    }

    struct TransitCase {
        float progress;
        bool allowed;
    };
    const std::vector<TransitCase> transitCases = {
        {0.6f, false}, {0.81f, false}, {0.8999999f, false}, {0.9f, true}, {1.0f, true},
    };
    for (const TransitCase& c : transitCases) {
        SCOPED_TRACE(c.progress);
        EXPECT_EQ(SceneTransitionManager::ShouldAllowSceneActivation(c.progress), c.allowed);
    }
}

}  // namespace
