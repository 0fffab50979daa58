#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/backend/sdl/frame_damage.h"
#include "engine/backend/sdl/sprite_textures.h"
#include "engine/backend/sdl/text_textures.h"
#include "engine/backend/sdl/turned_textures.h"
#include "engine/render/draw_list.h"

namespace engine::sdl {

// Draws a sorted DrawList with one SDL renderer. Every shape is drawn as
// textured triangles or as a renderer copy, so turned, mirrored and radially
// filled quads all take one of two paths. Presenting is the caller's.
//
// When the target still holds the frame this canvas drew last, only the parts
// where the two lists differ are drawn again: a command that is the same at
// the same place in both lists draws the same pixels. An unchanged list draws
// nothing at all.
class SdlCanvas {
  public:
    explicit SdlCanvas(SDL_Renderer* renderer);

    // Draws the frame; false when nothing needed drawing. targetKeepsLastFrame
    // says the target holds the pixels of this canvas's last Draw.
    bool Draw(const DrawList& list, bool targetKeepsLastFrame = false);

    // Window pixels the last Draw drew (all of it on a full frame).
    const FrameDamage& lastDamage() const { return damage_; }

  private:
    // A command as it lands on the screen: sprites carry screen corners.
    struct Placed {
        DrawCommand command;
        // Window pixels it can touch (inside its clip); empty when none.
        SDL_Rect bounds{0, 0, 0, 0};
        std::optional<SDL_Rect> clip;
    };

    std::vector<Placed> Place(const DrawList& list);
    SDL_Rect Bounds(const DrawCommand& command);
    void FindDamage(const DrawList& list, const std::vector<Placed>& placed, bool targetKeepsLastFrame);
    void DrawDamaged(const DrawList& list, const std::vector<Placed>& placed);
    void DrawCommandShape(const DrawCommand& command);

    void DrawSprite(const SpriteDraw& sprite);
    void DrawImage(const ImageDraw& image);
    void DrawText(const TextDraw& text);
    // Corners in y-up screen pixels; uv per corner in texture space. Sprite
    // rasters (cacheable) may go through turned copies on the software renderer.
    void DrawQuad(const Quad& screenQuad, const Color& color, SDL_Texture* texture, bool flipX, bool flipY,
                  bool cacheable);
    // The quad when it is a rectangle; false when it is not (sheared).
    bool DrawRectangle(const Quad& screenQuad, const Color& color, SDL_Texture* texture, bool flipX, bool flipY,
                       bool cacheable);
    void DrawFan(const Quad& screenQuad, const std::vector<Vec2>& fan, const Color& color,
                 SDL_Texture* texture);
    SDL_FPoint ToWindow(Vec2 screen) const;
    // Window pixels of a y-up screen rectangle, grown by margin pixels each side.
    SDL_Rect ToWindowRect(const ScreenRect& rect, int margin) const;

    SDL_Renderer* renderer_;
    bool software_;
    SpriteTextures sprites_;
    TextTextures texts_;
    TurnedTextures turned_;
    int width_ = 0;
    int height_ = 0;
    // What the last frame drew, to compare the next one with.
    std::vector<Placed> last_;
    std::optional<Color> lastBackground_;
    int lastWidth_ = 0;
    int lastHeight_ = 0;
    FrameDamage damage_;
};

}  // namespace engine::sdl
