/*
 * Holds the table of play backgrounds, registers a builder for each and picks one by level.
 * ForLevel only returns a template name; the object itself is made by the builder that RegisterAll
 * filed under that name, so registration has to come before a template is used. Both draw on the
 * same constants, which keeps each name that ForLevel can return among those registered.
 */
#include "board/level_backgrounds.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace {

using Background = LevelBackgrounds::Background;

// The backgrounds named here are those a rule in ForLevel returns directly or those the band table
// reuses.
constexpr Background kDailyPuzzle{"playBackgroundDailyPuzzle", "bg_daily_puzzle", false};
constexpr Background kChampionsLeague{"playBackgroundChampionsLeague", "bg_champions_league", false};
constexpr Background kEarth{"playBackgroundEarth", "bg_earth", true};
constexpr Background kSky{"playBackgroundSky", "bg_sky", true};
constexpr Background kSpace{"playBackgroundSpace", "bg_space", false};
constexpr Background kBeach{"playBackgroundBeach", "bg_beach", true};
constexpr Background kOcean{"playBackgroundOcean", "bg_ocean", true};
constexpr Background kDarkerSky{"playBackgroundDarkerSky", "bg_darker_sky", true};
constexpr Background kSunset{"playBackgroundSunset", "bg_sunset", true};

// Bands from the highest first level down; a level takes the first band it
// reaches.
struct Band {
    int firstLevel;
    Background background;
};
// The order is part of the logic, because the search stops at the first band whose firstLevel is
// not above the level. Level 250 passes over 320 and stops at 232, the beach; a band placed out of
// order would hide the ones after it.
constexpr std::array<Band, 20> kBands{{
    {1728, {"playBackgroundBubbleWrap", "bg_bubble_wrap", false}},
    {1640, {"playBackgroundMagicChain", "bg_magic_chain", false}},
    {1552, {"playBackgroundBlackHole", "bg_black_hole", false}},
    {1464, {"playBackgroundEyeBall", "bg_eye_ball", false}},
    {1376, {"playBackgroundHoneyComb", "bg_honey_comb", false}},
    {1288, {"playBackgroundPaintBubble", "bg_paint_bubble", false}},
    {1200, {"playBackgroundTNT", "bg_tnt", false}},
    {1112, {"playBackgroundFlashBomb", "bg_flash_bomb", false}},
    {1024, {"playBackgroundChain", "bg_chain", false}},
    {936, {"playBackgroundWood", "bg_wood", false}},
    {848, {"playBackgroundRainbowIce", "bg_rainbow_ice", false}},
    {760, {"playBackgroundSurprise", "bg_surprise", false}},
    {672, {"playBackgroundLockIce", "bg_lock_ice", false}},
    {584, {"playBackgroundIceBomb", "bg_ice_bomb", false}},
    {496, {kSunset}},
    {419, {kDarkerSky}},
    {320, {kOcean}},
    {232, {kBeach}},
    {166, {kSky}},
    {23, {kSpace}},
}};

// Levels up to 11 get the earth and 12 to 22 the sky; the lowest band starts right after, at 23.
constexpr int kLastEarthLevel = 11;
constexpr int kLastEarlySkyLevel = 22;

// Band backgrounds that also serve an earlier rule are listed once.
constexpr std::array<Background, 23> MakeAll() {
    // Only the three backgrounds that are in no band are set by hand; sky and space come in
    // through their bands. That makes 3 + 20 = 23, so a new band means raising both array sizes.
    std::array<Background, 23> all{kDailyPuzzle, kChampionsLeague, kEarth};
    std::size_t n = 3;
    for (const Band& band : kBands) all[n++] = band.background;
    return all;
}
constexpr std::array<Background, 23> kAll = MakeAll();

// The scale is worked out from the camera at the moment the builder runs and is not updated here
// afterwards.
engine::GameObject* BuildBackground(const Background& background) {
    engine::GameObject* object = engine::GameObject::Create(std::string(background.templateName));
    auto* sprite = object->AddComponent<engine::SpriteRenderer>(std::string(background.sprite));
    sprite->SetSortingOrder(LevelBackgrounds::kSortingOrder);
    // Cover the whole view whatever the screen's shape.
    if (const engine::Camera* camera = engine::Camera::main()) {
        // orthographicSize is half the view's height, hence the doubling; aspect is width over
        // height.
        const engine::Vec3 size = sprite->localBounds().size;
        const float viewHeight = 2 * camera->orthographicSize();
        const float viewWidth = viewHeight * camera->aspect();
        // A sprite without extent would cause a division by zero, so it keeps its scale.
        if (size.x > 0 && size.y > 0) {
            // The larger ratio covers both directions, and the excess hangs over the edge. A 10 x
            // 10 sprite in a view 10 wide and 20 high has ratios 1 and 2; scale 2 makes it 20 x
            // 20.
            const float scale = std::max(viewWidth / size.x, viewHeight / size.y);
            object->transform()->SetLocalScale({scale, scale, 1});
        }
    }
    return object;
}

}  // namespace

std::span<const Background> LevelBackgrounds::All() {
    return kAll;
}

void LevelBackgrounds::RegisterAll() {
    for (const Background& background : kAll) {
        // Makes repeated calls harmless: a name already registered keeps its builder.
        if (engine::Templates::Has(background.templateName)) continue;
        // The builder captures its own copy of the record, whose string views point at literals
        // and so stay valid however late it runs.
        engine::Templates::Register(std::string(background.templateName),
                                    [background] { return BuildBackground(background); });
    }
}

// The order of the tests decides overlaps. A forced light background does not affect level 10,
// which stays on the earth, but turns level 700 into the sky. The returned view points at a
// literal and does not expire.
std::string_view LevelBackgrounds::ForLevel(bool dailyPuzzle, bool championsLeague, std::optional<int> level,
                                            bool forcedLightBackground) {
    if (dailyPuzzle) return kDailyPuzzle.templateName;
    if (championsLeague) return kChampionsLeague.templateName;
    if (level && *level <= kLastEarthLevel) return kEarth.templateName;
    if (level && *level <= kLastEarlySkyLevel) return kSky.templateName;
    if (forcedLightBackground) return kSky.templateName;
    // Has to stand before the loop, which dereferences level.
    if (!level) return kSpace.templateName;
    for (const Band& band : kBands) {
        if (*level >= band.firstLevel) return band.background.templateName;
    }
    return kSpace.templateName;
}
