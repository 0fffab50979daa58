#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/json.h"
#include "engine/io/result.h"

// One child of a world template: a level position (its name contains
// "LevelPlaceholder") or a decoration, at a local position in world units
// from the world's bottom centre.
struct WorldTemplateChild {
    std::optional<std::string> name;
    float x = 0;
    float y = 0;
};
POMBERLY_JSON_RECORD(WorldTemplateChild, name, x, y)

// One world of the map as it ships: a picture 15.36 units wide and `height`
// units tall, and its children, the level positions first and in level order.
struct WorldTemplate {
    std::optional<std::string> name;
    // The picture's look (sky, transition, space, ...), for the tools and logs.
    std::optional<std::string> family;
    float height = 0;
    // The sprite that draws the whole world.
    std::optional<std::string> picture;
    std::optional<std::vector<WorldTemplateChild>> children;

    // The children whose name contains "LevelPlaceholder", in child order.
    std::vector<WorldTemplateChild> LevelPlaceholders() const;
};
POMBERLY_JSON_RECORD(WorldTemplate, name, family, height, picture, children)

// The file of every world template, in world order.
struct WorldTemplateSet {
    std::optional<std::vector<WorldTemplate>> worlds;
};
POMBERLY_JSON_RECORD(WorldTemplateSet, worlds)

namespace WorldTemplates {

// The text resource the game reads: "worlds.json" in the assets folder.
inline constexpr std::string_view kResourceName = "worlds";
// Every world is this wide: the camera's view across.
inline constexpr float kWorldWidth = 15.36f;
// A world's picture reaches this far above the world's top and draws there
// the start of the world above, so the lower world, drawn last, covers the
// upper picture's bottom edge (a picture rasterised to whole pixels can leave
// its last row part transparent) with the same artwork.
inline constexpr float kPictureOverlap = 0.1f;
inline constexpr std::string_view kLevelPlaceholderName = "LevelPlaceholder";
// What a template may hold, far beyond the shipped ones (158 worlds about 30
// units tall): every world's height and position stacked stays an exact
// float and fits an int where the map sorts by it.
inline constexpr std::size_t kMaxWorlds = 2000;
inline constexpr float kMaxWorldHeight = 1000;

// Refuses a file with more than kMaxWorlds worlds; a height outside
// 0..kMaxWorldHeight or a child beyond the world's width or height is
// brought into range and logged.
engine::Result<std::vector<WorldTemplate>> Read(std::string_view text);
// The shipped templates; none (logged) when the file is missing or broken.
std::vector<WorldTemplate> LoadBuiltIn();

}  // namespace WorldTemplates
