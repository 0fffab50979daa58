/*
 * Holds the sprite names as compile-time constants, with arrays for pictures that come in numbered
 * variants. The names double as template names: BubbleTemplates registers them, apart from the
 * colour-blind set, under the sprite's own name and fills its tables by kind from the same
 * constants. A new constant must also be added to the list in All(), which is written out by hand.
 * The views refer to string literals, so they stay valid for the whole run and may be stored or
 * captured.
 */
#pragma once

#include <array>
#include <span>
#include <string_view>

// Every sprite the board draws, by name (files assets/sprites/<name>.svg).
// The code names sprites only through these constants, so All() is the whole
// set the art must provide.
class BoardSprites {
  public:
    BoardSprites() = delete;

    // Colours 1-6 (index colour - 1): the light set, the space set and the
    // colour-blind set with a symbol on each.
    static constexpr std::array<std::string_view, 6> lightColours{
        "bubble_light_1", "bubble_light_2", "bubble_light_3",
        "bubble_light_4", "bubble_light_5", "bubble_light_6"};
    // Runs parallel to the light set: index 0 is colour 1 in both, and BubbleTemplates registers
    // the two in one loop over six indexes.
    static constexpr std::array<std::string_view, 6> spaceColours{
        "bubble_space_1", "bubble_space_2", "bubble_space_3",
        "bubble_space_4", "bubble_space_5", "bubble_space_6"};
    // BubbleTemplates compares names against this array to leave them out of registration, so a
    // colour-blind picture kept outside it would get a template.
    static constexpr std::array<std::string_view, 6> colorBlindColours{
        "bubble_colorblind_1", "bubble_colorblind_2", "bubble_colorblind_3",
        "bubble_colorblind_4", "bubble_colorblind_5", "bubble_colorblind_6"};

    // From here to rainbowIce, each name also has a place in the tables by kind, the same one in
    // the light and the space set.
    static constexpr std::string_view rock = "bubble_rock";
    static constexpr std::string_view skull = "bubble_skull";
    static constexpr std::string_view zombie = "bubble_zombie";
    static constexpr std::string_view honey = "bubble_honey";
    static constexpr std::string_view exclamation = "bubble_exclamation";
    static constexpr std::string_view bomb = "bubble_bomb";
    static constexpr std::string_view iceBomb = "bubble_ice_bomb";
    static constexpr std::string_view rainbowBomb = "bubble_rainbow_bomb";
    static constexpr std::string_view flashBomb = "bubble_flash_bomb";
    static constexpr std::string_view colorBomb = "bubble_color_bomb";
    static constexpr std::string_view paint = "bubble_paint";
    static constexpr std::string_view meteor = "bubble_meteor";
    static constexpr std::string_view rainbowIce = "bubble_rainbow_ice";

    // From here to lockLocked, only iceShell, goldShell and cloud stand in the tables by kind; the
    // others just have a template under their own name.
    static constexpr std::string_view iceShell = "bubble_ice";
    static constexpr std::string_view goldShell = "bubble_gold";
    static constexpr std::string_view greenIceShell = "bubble_green_ice";
    static constexpr std::string_view doubleIce = "bubble_double_ice";
    static constexpr std::string_view cloud = "bubble_cloud";
    static constexpr std::string_view lockUnlocked = "bubble_lock_unlocked";
    static constexpr std::string_view lockLocked = "bubble_lock_locked";
    // The names count from 1 but the array from 0: wood[0] is "bubble_wood_1" and wood[3] is
    // "bubble_wood_4". The same holds for tnt, chain and blackHole.
    static constexpr std::array<std::string_view, 4> wood{"bubble_wood_1", "bubble_wood_2", "bubble_wood_3",
                                                          "bubble_wood_4"};
    static constexpr std::array<std::string_view, 2> tnt{"bubble_tnt_1", "bubble_tnt_2"};
    static constexpr std::array<std::string_view, 3> chain{"bubble_chain_1", "bubble_chain_2", "bubble_chain_3"};
    static constexpr std::string_view magicChain = "bubble_magic_chain";
    static constexpr std::string_view birdHouseClosed = "bubble_bird_house_closed";
    static constexpr std::string_view birdHouseOpen = "bubble_bird_house_open";
    static constexpr std::string_view honeyCombOff = "bubble_honeycomb_off";
    static constexpr std::string_view honeyCombOn = "bubble_honeycomb_on";
    static constexpr std::string_view bubbleWrapOff = "bubble_wrap_off";
    static constexpr std::string_view bubbleWrapOn = "bubble_wrap_on";
    static constexpr std::array<std::string_view, 3> blackHole{"bubble_black_hole_1", "bubble_black_hole_2",
                                                               "bubble_black_hole_3"};
    static constexpr std::string_view eyeOpen = "bubble_eye_open";
    static constexpr std::string_view eyeClosed = "bubble_eye_closed";

    static constexpr std::string_view seasonalStamp = "bubble_seasonal_stamp";
    // The template of this name has no sprite on its root, so code that wants the picture must
    // look on the child.
    static constexpr std::string_view butterfly = "bubble_butterfly";

    static constexpr std::string_view glassBox = "board_glass_box";
    static constexpr std::string_view goldGlassBox = "board_glass_box_gold";
    static constexpr std::string_view star = "board_star";
    static constexpr std::string_view mediumStar = "board_star_medium";
    static constexpr std::string_view collectedStar = "board_star_collected";
    static constexpr std::string_view collectedMediumStar = "board_star_collected_medium";
    static constexpr std::string_view pinkStar = "board_star_pink";
    static constexpr std::string_view mediumPinkStar = "board_star_pink_medium";
    static constexpr std::string_view warningSignLight = "board_warning_light";
    static constexpr std::string_view warningSignSpace = "board_warning_space";
    static constexpr std::string_view cloudPuff = "board_cloud_puff";
    static constexpr std::string_view starGlowBall = "board_star_glow_ball";
    // This and spinWhirl are also the pictures of the BoardEffectTemplates objects, which are
    // registered under other names and set their own sorting order.
    static constexpr std::string_view winningStar = "board_winning_star";
    static constexpr std::string_view spinWhirl = "board_spin_whirl";

    // Every name above, each once.
    static std::span<const std::string_view> All();
};
