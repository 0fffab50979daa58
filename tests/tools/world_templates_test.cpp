/*
 * Checks the shipped worlds and their pictures against the map generator, the validator and the
 * ambience heights. Most tests start from MapPlan::Plan, from which both the templates and the SVG
 * pictures are derived, so text and pictures can be compared with the assets exactly. The join
 * test goes further and rasterises neighbouring pictures to compare pixels. The validator test
 * works on templates and pictures held in memory, breaks one thing at a time and looks for the
 * matching message.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/io/resources.h"
#include "levelgen/tool_files.h"
#include "map/map_ambience.h"
#include "map/world_template.h"
#include "mapgen/map_plan.h"
#include "mapgen/world_picture.h"
#include "mapgen/world_text.h"
#include "mapgen/world_validator.h"

namespace {

// Sprite names may contain a folder: "worlds/none" becomes sprites/worlds/none.svg under the
// assets.
std::filesystem::path PictureFile(const std::string& sprite) {
    return engine::Resources::AssetsFolder() / "sprites" / (sprite + ".svg");
}

std::string ShippedWorlds() {
    const auto text = engine::Resources::LoadText(WorldTemplates::kResourceName);
    EXPECT_TRUE(text.has_value()) << "no worlds.json in the assets";
    return text.value_or("");
}

// The validator asks for pictures by sprite name through a callback. Here it reads the asset
// files; the validator test below answers from memory instead.
std::vector<std::string> ValidateShipped(const std::string& text) {
    return ValidateWorlds(text, [](const std::string& sprite) { return ToolFiles::Read(PictureFile(sprite)); });
}

TEST(ShippedWorldsTest, PassEveryRule) {
    const auto problems = ValidateShipped(ShippedWorlds());
    std::string listed;
    for (std::size_t k = 0; k < problems.size() && k < 20; ++k) listed += problems[k] + "\n";
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems, first ones:\n" << listed;
}

// Nobody edits the shipped files without the generator, or the other way round.
TEST(ShippedWorldsTest, AreExactlyWhatTheGeneratorWrites) {
    const auto plan = MapPlan::Plan();
    EXPECT_TRUE(WorldText::Write(MapPlan::Templates(plan)) == ShippedWorlds())
        << "assets/worlds.json differs from the generator's output; run mapgen";
    for (std::size_t w = 0; w < plan.size(); ++w) {
        // The file is found by the world's number, while Draw takes the whole plan and the index
        // of the world in it.
        const auto shipped = ToolFiles::Read(PictureFile(MapPlan::PictureName(plan[w].number)));
        ASSERT_TRUE(shipped.has_value()) << "world " << w + 1 << " has no picture";
        EXPECT_TRUE(*shipped == WorldPicture::Draw(plan, w)) << "world " << w + 1 << " picture differs; run mapgen";
    }
}

// A picture as the game's rasteriser draws it, in RGBA bytes.
struct Raster {
    int width = 0;
    int height = 0;
    // Rows follow each other without padding, so pixel x of row y starts at byte (y * width + x) *
    // 4.
    std::vector<std::uint8_t> rgba;
};

// Any failure gives an empty raster, whose height of 0 then fails the caller's size checks.
Raster Rasterise(const std::string& svg) {
    // The stream reads straight from the string's memory, so svg must stay alive until the stream
    // is closed. IMG_LoadSVG_RW does not close it, hence the close below on success and failure
    // alike.
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* drawn = stream != nullptr ? IMG_LoadSVG_RW(stream) : nullptr;
    if (stream != nullptr) SDL_RWclose(stream);
    if (drawn == nullptr) return {};
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, so the comparison can
    // address channels by offset.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (converted == nullptr) return {};
    Raster raster{converted->w, converted->h, {}};
    for (int y = 0; y < converted->h; ++y) {
        // A surface row can be longer than its pixels, so rows are found by pitch and only width *
        // 4 bytes of each are copied.
        const auto* row = static_cast<const std::uint8_t*>(converted->pixels) + y * converted->pitch;
        raster.rgba.insert(raster.rgba.end(), row, row + converted->w * 4);
    }
    SDL_FreeSurface(converted);
    return raster;
}

// Where two worlds meet, the lower picture's top rows (kPictureOverlap above
// its world) and the upper picture's bottom rows show the same stretch of
// map, and the game lays one over the other: any difference between them is
// a cut a player sees along the join.
TEST(ShippedWorldsTest, NeighbouringPicturesDrawTheSameWhereTheyMeet) {
    const auto plan = MapPlan::Plan();
    // The overlap is given in map units; the strip is the same height in whole pixel rows.
    const int strip = static_cast<int>(std::lround(WorldTemplates::kPictureOverlap * WorldPicture::kPixelsPerUnit));
    // The joins between levels 11 and 12 and between 44 and 45 (cut in the
    // past), one into space and one between two sky looks.
    for (const std::size_t lower : {std::size_t{0}, std::size_t{3}, std::size_t{2}, std::size_t{20}}) {
        // The indices count from 0: index 0 joins worlds 1 and 2, which with 11 levels to a world
        // is levels 11 and 12, and index 3 joins worlds 4 and 5, levels 44 and 45.
        SCOPED_TRACE("worlds " + std::to_string(lower + 1) + " and " + std::to_string(lower + 2));
        const Raster below = Rasterise(WorldPicture::Draw(plan, lower));
        const Raster above = Rasterise(WorldPicture::Draw(plan, lower + 1));
        // These three checks keep the offsets below inside both rasters; the equal widths let one
        // x serve for both.
        ASSERT_GT(below.height, strip);
        ASSERT_GT(above.height, strip);
        ASSERT_EQ(below.width, above.width);
        int differing = 0;
        for (int row = 0; row < strip; ++row) {
            const std::size_t a = static_cast<std::size_t>(row) * below.width * 4;
            // Row 0 of the lower picture meets the first of the upper picture's last strip rows.
            // With a height of 1000 and a strip of 100, row 0 pairs with row 900 and row 99 with
            // row 999.
            const std::size_t b = static_cast<std::size_t>(above.height - strip + row) * above.width * 4;
            for (int x = 0; x < below.width * 4; x += 4) {
                int worst = 0;
                // A pixel is judged by its worst channel, so a change in one colour alone is not
                // averaged away. The bytes are promoted to int before the subtraction, so a
                // negative difference does not wrap.
                for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(below.rgba[a + x + c] - above.rgba[b + x + c]));
                if (worst > 12) ++differing;
            }
        }
        // Edges may be smoothed a shade differently; a cut is hundreds of pixels.
        EXPECT_LE(differing, strip * 4) << differing << " of " << strip * below.width << " pixels differ";
    }
}

TEST(ShippedWorldsTest, LooksFollowTheAmbienceHeights) {
    std::map<std::string, int> looks;
    for (const MapPlan::PlannedWorld& world : MapPlan::Plan()) {
        // A world is judged by the height of its middle. One whose middle meets none of the three
        // conditions below may have any look.
        const float middle = world.bottom + world.height / 2;
        const std::string family = MapPlan::FamilyName(world.family);
        ++looks[family];
        if (middle < MapAmbience::kSpaceBegins) {
            EXPECT_EQ(family, "meadow") << world.number;
        }
        if (middle > MapAmbience::kSpaceFull && middle < MapAmbience::kSpaceEnds) {
            EXPECT_EQ(family, "space") << world.number;
        }
        if (middle > MapAmbience::kSkyFull) {
            EXPECT_NE(family, "space") << world.number;
        }
    }
    // Six families mean at least four besides meadow and space.
    EXPECT_GE(looks.size(), 6u) << "the sky worlds come in several looks";
}

// Each broken file names its fault.
TEST(WorldValidatorTest, NamesEachFault) {
    const auto plan = MapPlan::Plan();
    const std::vector<WorldTemplate> sound = MapPlan::Templates(plan);
    std::map<std::string, std::string> drawn;
    // All pictures are drawn here from the plan, so the result does not depend on the files in the
    // assets.
    for (std::size_t w = 0; w < plan.size(); ++w) drawn[MapPlan::PictureName(plan[w].number)] = WorldPicture::Draw(plan, w);
    const PictureReader pictures = [&](const std::string& sprite) -> std::optional<std::string> {
        const auto found = drawn.find(sprite);
        // A name the plan does not know counts as a missing picture, which is what the
        // "worlds/none" case needs.
        if (found == drawn.end()) return std::nullopt;
        return found->second;
    };
    // The unbroken worlds must pass first; otherwise a message found below might not come from the
    // change under test.
    ASSERT_TRUE(ValidateWorlds(WorldText::Write(sound), pictures).empty());

    struct Case {
        const char* what;
        std::function<void(std::vector<WorldTemplate>&)> breakIt;
        // Only the start of the message, so details that follow, such as the expected height of a
        // picture, need not be spelled out.
        const char* expected;
    };
    // Indices count from 0 and messages from 1: w[3] is world 4, and children 2 and 3 are levels 3
    // and 4. Swapping the heights of those two puts level 4 below level 3, so level 4 is the one
    // named.
    const std::vector<Case> cases = {
        {"a world missing", [](auto& w) { w.pop_back(); }, "there are 157 worlds, not 158"},
        {"a level missing", [](auto& w) { w[3].children->pop_back(); }, "world 4 has 10 level positions, not 11"},
        {"levels out of order", [](auto& w) { std::swap((*w[0].children)[2].y, (*w[0].children)[3].y); },
         "world 1 level 4 does not rise above the level before"},
        {"a level at the edge", [](auto& w) { (*w[5].children)[0].x = 7.0f; }, "world 6 level 1 reaches out of the view"},
        {"a level above its world", [](auto& w) { (*w[7].children)[10].y = w[7].height; },
         "world 8 level 11 reaches out of its world"},
        {"two levels on each other",
         [](auto& w) {
             auto& levels = *w[9].children;
             levels[5].x = levels[4].x;
             // One unit higher still counts as rising, so the levels stay in order and the overlap
             // is what is wrong.
             levels[5].y = levels[4].y + 1;
         },
         "world 10 level 6 overlaps the level before"},
        {"a world too low", [](auto& w) { w[11].height = 20; }, "world 12 is too low for the scroll range"},
        {"a picture missing", [](auto& w) { w[12].picture = "worlds/none"; }, "world 13 picture worlds/none is missing"},
        {"a picture of another size", [](auto& w) { w[13].picture = w[14].picture; }, "world 14 picture is not 1536 x"},
        {"a misnamed level", [](auto& w) { (*w[15].children)[0].name = "LevelPlaceholder7"; },
         "world 16 child 1 should be LevelPlaceholder1"},
    };
    for (const Case& c : cases) {
        // Each case breaks a fresh copy, so no change carries over to the next.
        std::vector<WorldTemplate> broken = sound;
        c.breakIt(broken);
        const auto problems = ValidateWorlds(WorldText::Write(broken), pictures);
        bool found = false;
        // One change may break several rules, so the expected message only has to be among the
        // problems, not the sole one.
        for (const auto& problem : problems) found = found || problem.rfind(c.expected, 0) == 0;
        EXPECT_TRUE(found) << c.what << ": no \"" << c.expected << "\" among " << problems.size() << " problems";
    }
    // When worlds is not a list there is nothing further to check, so exactly one problem is
    // reported.
    EXPECT_EQ(ValidateWorlds("{\"worlds\": 3}", pictures).size(), 1u);
}

}  // namespace
