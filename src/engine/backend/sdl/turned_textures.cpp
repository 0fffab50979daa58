#include "engine/backend/sdl/turned_textures.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
TurnedTextures::Turned TurnedTextures::Get(SDL_Texture* source, int width, int height, int degrees,
                                           SDL_RendererFlip flip) {
    const auto key = std::make_tuple(source, width, height, degrees, static_cast<int>(flip));
    if (const Turned* found = copies_.Find(key)) return *found;
    return copies_.Keep(key, Make(source, width, height, degrees, flip));
}

TurnedTextures::Turned TurnedTextures::Make(SDL_Texture* source, int width, int height, int degrees,
                                            SDL_RendererFlip flip) {
    // Room for the turned corners, which reach at most half the diagonal from the centre.
    const int margin = (static_cast<int>(std::ceil(std::hypot(width, height))) - std::min(width, height)) / 2 + 2;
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
    SDL_RenderClear(renderer_);
    // Copied as it is, alpha and all: the blend happens when the copy is drawn.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    const SDL_FRect placed{static_cast<float>(margin), static_cast<float>(margin), static_cast<float>(width),
                           static_cast<float>(height)};
    SDL_RenderCopyExF(renderer_, source, nullptr, &placed, degrees, nullptr, flip);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);

    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer_, drawBlend);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return {texture, turnedWidth, turnedHeight, margin};
}

}  // namespace engine::sdl
