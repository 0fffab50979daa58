#pragma once

#include <SDL.h>

#include <vector>

#include "engine/backend/sdl/sprite_textures.h"
#include "engine/backend/sdl/text_textures.h"
#include "engine/render/draw_list.h"

namespace engine::sdl {

// Draws a sorted DrawList with one SDL renderer. Every shape is drawn as
// textured triangles, so turned, mirrored and radially filled quads all take
// the same path. Presenting is the caller's.
class SdlCanvas {
  public:
    explicit SdlCanvas(SDL_Renderer* renderer);

    void Draw(const DrawList& list);

  private:
    void DrawSprite(const SpriteDraw& sprite, const CameraView& camera);
    void DrawImage(const ImageDraw& image);
    void DrawText(const TextDraw& text);
    // Corners in y-up screen pixels; uv per corner in texture space.
    void DrawQuad(const Quad& screenQuad, const Color& color, SDL_Texture* texture, bool flipX, bool flipY);
    // The quad when it is a rectangle; false when it is not (sheared).
    bool DrawRectangle(const Quad& screenQuad, const Color& color, SDL_Texture* texture, bool flipX,
                       bool flipY);
    void DrawFan(const Quad& screenQuad, const std::vector<Vec2>& fan, const Color& color,
                 SDL_Texture* texture);
    void ApplyClip(const std::optional<ScreenRect>& clip);
    SDL_FPoint ToWindow(Vec2 screen) const;

    SDL_Renderer* renderer_;
    SpriteTextures sprites_;
    TextTextures texts_;
    int height_ = 0;
    std::optional<ScreenRect> clip_;
};

}  // namespace engine::sdl
