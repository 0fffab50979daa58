/*
 * Turns the sources kept by SpriteLibrary into SDL textures and caches them for one renderer. A
 * request is first rounded to a raster size, which forms the cache key with the name and the grey
 * flag; only a new key is decoded, converted to RGBA32, greyed if asked, checked for transparency
 * and uploaded. The cache owns the textures until it is destroyed, so callers must not free them.
 */
#include "engine/backend/sdl/sprite_textures.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/sprite_library.h"

namespace engine::sdl {
namespace {

// Neighbouring steps differ by a factor of 2^(1/8), about 1.09, so below the size cap a raster is
// less than a tenth larger than needed, apart from rounding.
constexpr float kStepsPerOctave = 8;

// Works in place and needs four bytes a pixel. The weights add up to 1, so white stays white, and
// alpha is left alone.
void MakeGrey(SDL_Surface* surface) {
    SDL_LockSurface(surface);
    for (int row = 0; row < surface->h; ++row) {
        // Rows are stepped by pitch, as SDL may pad them beyond width times four bytes.
        auto* pixel = static_cast<Uint8*>(surface->pixels) + row * surface->pitch;
        for (int column = 0; column < surface->w; ++column, pixel += 4) {
            // RGBA32 keeps red, green, blue, alpha in byte order.
            const auto grey = static_cast<Uint8>(std::lround(0.299f * static_cast<float>(pixel[0]) +
                                                             0.587f * static_cast<float>(pixel[1]) +
                                                             0.114f * static_cast<float>(pixel[2])));
            pixel[0] = pixel[1] = pixel[2] = grey;
        }
    }
    SDL_UnlockSurface(surface);
}

// Stops at the first pixel that is not fully opaque, so only a solid sprite pays for the full
// scan.
bool IsOpaqueSurface(SDL_Surface* surface) {
    SDL_LockSurface(surface);
    bool opaque = true;
    for (int row = 0; row < surface->h && opaque; ++row) {
        const auto* pixel = static_cast<const Uint8*>(surface->pixels) + row * surface->pitch;
        for (int column = 0; column < surface->w; ++column, pixel += 4) {
            // RGBA32: alpha is the fourth byte.
            if (pixel[3] != 255) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

}  // namespace

SpriteTextures::~SpriteTextures() {
    // Destroying an SDL renderer frees its textures too, so this cache must go before its renderer
    // does. Failed rasters are stored as null and skipped.
    for (auto& [key, texture] : textures_) {
        if (texture != nullptr) SDL_DestroyTexture(texture);
    }
}

std::pair<int, int> SpriteTextures::RasterSize(float naturalWidth, float naturalHeight, float screenWidth,
                                               float screenHeight) {
    // The side needing the larger scale decides. A 64x32 sprite shown at 100x50 needs 1.5625,
    // which is 5.15 steps; rounded up to 6 that is 2^(6/8), about 1.68, giving 108x54. The lower
    // bounds avoid a division by zero and keep the logarithm finite for a size of zero.
    const float needed = std::max(
        {screenWidth / std::max(naturalWidth, 1.0f), screenHeight / std::max(naturalHeight, 1.0f), 1e-3f});
    float scale = std::exp2(std::ceil(std::log2(needed) * kStepsPerOctave) / kStepsPerOctave);
    const float largest = std::max(naturalWidth, naturalHeight);
    // The cap scales both sides alike, so the proportions hold, but the raster may then be smaller
    // than the size asked.
    if (largest * scale > kLargestSide) scale = kLargestSide / largest;
    return {std::max(1, static_cast<int>(std::lround(naturalWidth * scale))),
            std::max(1, static_cast<int>(std::lround(naturalHeight * scale)))};
}

SDL_Texture* SpriteTextures::Get(const std::string& name, float screenWidth, float screenHeight,
                                 bool greyscale) {
    const SpriteInfo& info = SpriteLibrary::Get(name);
    if (info.missing) return nullptr;
    const auto [width, height] = RasterSize(info.pixelWidth, info.pixelHeight, screenWidth, screenHeight);
    const auto key = std::make_tuple(name, width, height, greyscale);
    if (auto found = textures_.find(key); found != textures_.end()) return found->second;
    SDL_Texture* texture = Rasterise(name, width, height, greyscale);
    // A failed raster is remembered too, so it is reported once, not every frame.
    textures_.emplace(key, texture);
    return texture;
}

SDL_Texture* SpriteTextures::Rasterise(const std::string& name, int width, int height, bool greyscale) {
    const std::string& source = SpriteLibrary::Source(name);
    // The stream reads the library's own string, which must stay unchanged until decoding is done.
    SDL_RWops* stream = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
    // A picture keeps its own pixels; the renderer scales it when drawing.
    SDL_Surface* raster = stream == nullptr                       ? nullptr
                          : SpriteLibrary::Get(name).picture ? IMG_Load_RW(stream, 0)
                                                             : IMG_LoadSizedSVG_RW(stream, width, height);
    if (stream != nullptr) SDL_RWclose(stream);
    // Decoders return various pixel formats; the two pixel loops above rely on this one.
    SDL_Surface* rgba =
        raster != nullptr ? SDL_ConvertSurfaceFormat(raster, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (raster != nullptr) SDL_FreeSurface(raster);
    if (rgba == nullptr) {
        Log::Error(
            fmt::format("Cannot rasterise sprite \"{}\" at {}x{}: {}", name, width, height, SDL_GetError()));
        return nullptr;
    }
    if (greyscale) MakeGrey(rgba);
    // Checked while the pixels are still in a surface, as a texture made this way cannot be read
    // back.
    const bool opaque = IsOpaqueSurface(rgba);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, rgba);
    SDL_FreeSurface(rgba);
    // Remembering the bare pointer works because textures are destroyed only with the whole cache,
    // so no address is reused in between.
    if (texture != nullptr && opaque) opaque_.insert(texture);
    if (texture == nullptr) {
        Log::Error(fmt::format("Cannot upload sprite \"{}\": {}", name, SDL_GetError()));
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Linear filtering smooths the remaining scaling from the raster step to the size drawn.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace engine::sdl
