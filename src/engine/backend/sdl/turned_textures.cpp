/*
 * Makes and caches sprite copies that are already scaled, turned and flipped. The first request
 * for a key only leaves a marker, the second draws the copy into a target texture, and later ones
 * reuse it while it is kept. Drawing borrows the renderer in the middle of a frame, so its target,
 * clip, draw colour and blend mode are saved first and put back afterwards.
 */
#include "engine/backend/sdl/turned_textures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::sdl {
TurnedTextures::Turned TurnedTextures::Get(SDL_Texture* source, int width, int height, int degrees,
                                           SDL_RendererFlip flip) {
    const auto key = std::make_tuple(source, width, height, degrees, static_cast<int>(flip));
    const Turned* found = copies_.Find(key);
    if (found == nullptr) return copies_.Keep(key, Turned{nullptr, 0, 0, 0, true});
    // A copy that could not be made is also kept with seenOnce false, so it returns here without a
    // texture and is not tried again while it is kept.
    if (!found->seenOnce) return *found;
    return copies_.Keep(key, Make(source, width, height, degrees, flip));
}

namespace {

// The smallest rectangle holding every pixel of the render target that is not
// fully transparent: only it needs blending when the copy is drawn.
SDL_Rect VisiblePart(SDL_Renderer* renderer, int width, int height) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Reads whatever target is current, so the copy must still be the target. If the read fails,
    // the whole copy counts as visible: more to blend, but the same picture.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0)
        return {0, 0, width, height};
    // The bounds start inside out, so the first visible pixel sets all four, and right stays -1
    // when there is none.
    int left = width;
    int right = -1;
    int top = height;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        const Uint32* row = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            // ARGB8888 holds alpha in the top eight bits.
            if ((row[x] >> 24) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {0, 0, 0, 0};
    // Both edges are inclusive, hence the + 1: columns 3 to 7 are 5 wide.
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

TurnedTextures::Turned TurnedTextures::Make(SDL_Texture* source, int width, int height, int degrees,
                                            SDL_RendererFlip flip) {
    // Room for the turned corners, which reach at most half the diagonal from the centre.
    const int margin = (static_cast<int>(std::ceil(std::hypot(width, height))) - std::min(width, height)) / 2 + 2;
    // A 30x40 sprite has a diagonal of 50, so the margin is (50 - 30) / 2 + 2 = 12 and the copy is
    // 54x64, enough for any angle.
    const int turnedWidth = width + 2 * margin;
    const int turnedHeight = height + 2 * margin;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                             turnedWidth, turnedHeight);
    if (texture == nullptr) return {};
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    SDL_BlendMode drawBlend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer_, &drawBlend);

    SDL_SetRenderTarget(renderer_, texture);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    // A new target texture has undefined contents, so it is cleared to full transparency first.
    SDL_RenderClear(renderer_);
    // Copied as it is, alpha and all: the blend happens when the copy is drawn.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    // Clears any tint or fade left from an earlier draw, which would otherwise be baked into the
    // copy. These are not put back, so callers set their own before drawing the source.
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    const SDL_FRect placed{static_cast<float>(margin), static_cast<float>(margin), static_cast<float>(width),
                           static_cast<float>(height)};
    // With no centre given, SDL turns about the middle of the placed rectangle, so the same margin
    // serves all sides.
    SDL_RenderCopyExF(renderer_, source, nullptr, &placed, degrees, nullptr, flip);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    const SDL_Rect visible = VisiblePart(renderer_, turnedWidth, turnedHeight);

    // The target goes back before the clip, because SDL applies a clip to the current target.
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer_, drawBlend);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return {texture, turnedWidth, turnedHeight, margin, false, visible};
}

}  // namespace engine::sdl
