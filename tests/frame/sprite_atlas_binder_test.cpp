/*
 * Checks how a sprite atlas variant is picked from the screen width, the platform and the atlases
 * that exist. The static choice is tested alone, with a lambda over a set of names as its
 * existence check. A live component then goes through a whole request, from the plain name to the
 * callback that receives the atlas.
 */
#include "frame/sprite_atlas_binder.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/device/display.h"
#include "game_testing/game_run.h"
#include "engine/testing/log_capture.h"

namespace {

TEST(SpriteAtlasChoiceTest, SmallerScreensGetTheSmallerVariantsThatExist) {
    struct Case {
        const char* name;
        int width;
        bool isIOS;
        std::set<std::string> atlases;
        std::optional<std::string> chosen;
    };
    const std::set<std::string> all = {"ui", "ui@halfRes", "ui@fourthRes"};
    // At width 640 iOS goes from half straight to full, skipping an existing fourth; elsewhere 640
    // tries fourth, then half, then full. Width 1024 takes half and 2048 takes full.
    const std::vector<Case> cases = {
        {"iOS phone, half exists", 640, true, all, "ui@halfRes"},
        {"iOS phone, only full", 640, true, {"ui", "ui@fourthRes"}, "ui"},
        {"other phone, fourth exists", 640, false, all, "ui@fourthRes"},
        {"other phone, only half", 640, false, {"ui", "ui@halfRes"}, "ui@halfRes"},
        {"other phone, only full", 640, false, {"ui"}, "ui"},
        {"tablet", 1024, false, all, "ui@halfRes"},
        {"large tablet", 2048, false, all, "ui"},
        {"no atlas at all", 640, false, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto exists = [&](const std::string& name) { return c.atlases.contains(name); };
        EXPECT_EQ(SpriteAtlasBinder::ChooseAtlasName("ui", c.width, c.isIOS, exists), c.chosen);
    }
}

TEST(SpriteAtlasBinderTest, AnswersARequestWithTheAtlasForThisScreen) {
    game_testing::GameRun game;
    engine::testing::LogCapture log;
    auto* binder = engine::GameObject::Create("SpriteAtlasBinder")->AddComponent<SpriteAtlasBinder>();
    binder->SpriteAtlases = {{"ui", {"a", "b"}}, {"ui@fourthRes", {"a", "b"}}};
    // At 540 wide the fourth variant wins over the plain one, although the request and its log
    // line carry the plain name.
    engine::Display::SetSize(540, 960);

    const SpriteAtlas* answered = nullptr;
    binder->RequestAtlas("ui", [&](const SpriteAtlas* atlas) { answered = atlas; });
    ASSERT_NE(answered, nullptr);
    EXPECT_EQ(answered->name, "ui@fourthRes");
    EXPECT_TRUE(log.Contains("Requesting atlas: ui"));

    bool replied = false;
    // No registered atlas matches this name, yet the callback must still run, with null. The flag
    // tells that answer apart from no answer.
    binder->RequestAtlas("board", [&](const SpriteAtlas* atlas) {
        replied = true;
        EXPECT_EQ(atlas, nullptr);
    });
    EXPECT_TRUE(replied);
}

}  // namespace
