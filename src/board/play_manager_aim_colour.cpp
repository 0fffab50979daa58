/*
 * Turns a bubble colour number into an opaque float colour, using one of two fixed palettes.
 */
#include <array>

#include "board/play_manager.h"
#include "progress/progress_manager.h"

namespace {

// Colours 1-6 as 8-bit channels: for light backgrounds (also the colour-blind
// set) and for dark ones.
constexpr std::array<std::array<int, 3>, 6> kLightColours{
    {{86, 180, 233}, {240, 228, 66}, {204, 121, 167}, {0, 158, 115}, {0, 114, 178}, {213, 94, 0}}};
constexpr std::array<std::array<int, 3>, 6> kDarkColours{
    {{130, 203, 227}, {247, 230, 171}, {212, 11, 51}, {144, 198, 39}, {133, 107, 155}, {250, 129, 37}}};

}  // namespace

engine::Color PlayManager::GetBubbleRGB(int num) const {
    // Other numbers give plain red, which also keeps the table index below in range.
    if (num < Bubble1 || num > Bubble6) return {1, 0, 0, 1};
    const ProgressManager* progress = ProgressManager::Instance();
    // Colour-blind mode wins even on a dark background; with no progress manager, the background
    // alone decides.
    const bool light = (progress != nullptr && progress->GetColorBlind()) || GetIsLightBackground();
    // Colour 3 reads index 2: the dark set's {212, 11, 51} becomes about {0.83, 0.04, 0.2}.
    const auto& rgb = (light ? kLightColours : kDarkColours)[static_cast<std::size_t>(num - 1)];
    return {static_cast<float>(rgb[0]) / 255, static_cast<float>(rgb[1]) / 255,
            static_cast<float>(rgb[2]) / 255, 1};
}
