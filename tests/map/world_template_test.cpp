/*
 * Feeds hand-written JSON to the world template reader and checks that out-of-range geometry is
 * pulled to the nearest limit, while too many worlds make the whole read fail.
 */
#include "map/world_template.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"

namespace {

// Geometry a crafted or broken asset may hold, read through the game's reader.
TEST(WorldTemplateReadTest, GeometryOutsideItsRangeIsClampedAndAbsurdCountsRefused) {
    engine::Log::SetStderrEnabled(false);
    const auto read = WorldTemplates::Read(
        R"({"worlds":[{"height":1e38,"children":[{"name":"LevelPlaceholder1","x":-1e30,"y":3e38}]},)"
        R"({"height":-5},{"height":30.5,"children":[{"name":"LevelPlaceholder2","x":1.5,"y":12}]}]})");
    ASSERT_TRUE(read.ok()) << read.error();
    const auto& worlds = read.value();
    // The second world has no children at all, and that alone is no reason to refuse the file.
    ASSERT_EQ(worlds.size(), 3u);
    EXPECT_EQ(worlds[0].height, WorldTemplates::kMaxWorldHeight);
    EXPECT_EQ((*worlds[0].children)[0].x, -WorldTemplates::kWorldWidth);
    EXPECT_EQ((*worlds[0].children)[0].y, WorldTemplates::kMaxWorldHeight);
    EXPECT_EQ(worlds[1].height, 0);
    EXPECT_EQ(worlds[2].height, 30.5f) << "a shipped-like world is read as it stands";
    EXPECT_EQ((*worlds[2].children)[0].x, 1.5f);

    std::string many = R"({"worlds":[)";
    // The inclusive bound builds one world more than allowed: with a limit of 3 it would write
    // four empty objects.
    for (std::size_t i = 0; i <= WorldTemplates::kMaxWorlds; ++i) many += std::string(i == 0 ? "" : ",") + "{}";
    EXPECT_FALSE(WorldTemplates::Read(many + "]}").ok());
}

}  // namespace
