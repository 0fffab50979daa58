/*
 * Draws a frame with SDL by repainting only what changed. Draw places the commands in screen
 * pixels, FindDamage compares them with the list kept from the last frame, and DrawDamaged
 * repaints the background and the commands that reach each damaged rectangle. The scheme holds
 * only while Bounds covers each pixel a command can touch; a box that is too small leaves old
 * pixels behind. Screen positions run y-up and SDL's rows run down, so points flip in ToWindow and
 * boxes in ToWindowRect, both relying on the height_ read at the start of Draw.
 */
#include "engine/backend/sdl/sdl_canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_library.h"

namespace engine::sdl {
namespace {

constexpr int kBoundsMargin = 2;
constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

// Clamped before scaling so that a value outside 0..1 cannot wrap in the byte; 0.5 gives 127.5,
// which rounds to 128.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(const Color& color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Where a point of the unit square lands on the quad (corners 0, 1 and 3 span it).
Vec2 OnQuad(const Quad& quad, Vec2 unit) {
    // Corner 2 is not read, so the result fits the quad only when it is a parallelogram; unit
    // (0.5, 0.5) then lands on its centre.
    const Vec2 origin = quad.corners[0];
    const Vec2 across{quad.corners[1].x - origin.x, quad.corners[1].y - origin.y};
    const Vec2 up{quad.corners[3].x - origin.x, quad.corners[3].y - origin.y};
    return {origin.x + across.x * unit.x + up.x * unit.y, origin.y + across.y * unit.x + up.y * unit.y};
}

// Triangles carry their colour in the vertices; a tint left on a shared
// texture by a copy must not multiply in again.
void ClearModulation(SDL_Texture* texture) {
    if (texture == nullptr) return;
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

// A failed query counts as not software, which leaves the turned copies in DrawRectangle unused.
bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// A y-up screen box grown to the whole pixels a filtered edge can touch.
struct Box {
    // Starts inside out, so the first point sets all four sides, and a box that got no point still
    // has left > right, which Bounds tests for.
    float left = 1e30f;
    float bottom = 1e30f;
    float right = -1e30f;
    float top = -1e30f;

    void Add(Vec2 point) {
        left = std::min(left, point.x);
        bottom = std::min(bottom, point.y);
        right = std::max(right, point.x);
        top = std::max(top, point.y);
    }
    void Add(const Quad& quad) {
        for (const Vec2& corner : quad.corners) Add(corner);
    }
};

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{0, 0, 0, 0};
    // Without an overlap the output of SDL_IntersectRect is not relied on; a zero rectangle is
    // returned for Empty to recognise.
    if (SDL_IntersectRect(&a, &b, &both) != SDL_TRUE) return {0, 0, 0, 0};
    return both;
}

bool Empty(const SDL_Rect& rect) {
    return rect.w <= 0 || rect.h <= 0;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer)
    : renderer_(renderer),
      software_(IsSoftware(renderer)),
      sprites_(renderer),
      texts_(renderer),
      turned_(renderer) {}

// The order matters: the output size comes first because placing flips y with it, and last_ is
// replaced only after FindDamage has compared against it and DrawDamaged has read the new list.
// The record is updated even when nothing was drawn.
bool SdlCanvas::Draw(const DrawList& list, bool targetKeepsLastFrame) {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    std::vector<Placed> placed = Place(list);
    FindDamage(list, placed, targetKeepsLastFrame);
    const bool drew = !damage_.empty();
    if (drew) DrawDamaged(list, placed);
    last_ = std::move(placed);
    lastBackground_ = list.background();
    lastWidth_ = width_;
    lastHeight_ = height_;
    texts_.EndFrame();
    turned_.EndFrame();
    return drew;
}

// Gives one entry per command, in list order, because FindDamage pairs the two frames by index.
// World corners are turned into screen corners in the entry's own copy, so a camera move shows up
// as a changed shape.
std::vector<SdlCanvas::Placed> SdlCanvas::Place(const DrawList& list) {
    std::vector<Placed> placed;
    placed.reserve(list.commands().size());
    for (const DrawCommand& command : list.commands()) {
        Placed entry{command, {0, 0, 0, 0}, std::nullopt};
        if (auto* sprite = std::get_if<SpriteDraw>(&entry.command.shape)) {
            // World sprites are skipped without a camera.
            if (!list.camera()) {
                // Kept with empty bounds rather than dropped, so that later commands keep their
                // index.
                placed.push_back(std::move(entry));
                continue;
            }
            for (Vec2& corner : sprite->quad.corners) corner = list.camera()->WorldToScreen(corner);
        }
        entry.bounds = Bounds(entry.command);
        if (command.clip) {
            // The clip gets no margin because it is a hard edge; cutting the bounds with it also
            // removes the margin Bounds added outside it.
            entry.clip = ToWindowRect(*command.clip, 0);
            entry.bounds = Intersection(entry.bounds, *entry.clip);
        }
        // A command wholly outside the window ends with empty bounds and is skipped when drawing.
        entry.bounds = Intersection(entry.bounds, {0, 0, width_, height_});
        placed.push_back(std::move(entry));
    }
    return placed;
}

SDL_Rect SdlCanvas::Bounds(const DrawCommand& command) {
    // A shape faded out entirely draws nothing (a fade overlay at rest): no need to blend it.
    const bool invisible = std::visit([](const auto& shape) { return shape.color.a <= 0; }, command.shape);
    if (invisible) return {0, 0, 0, 0};
    Box box;
    if (const auto* sprite = std::get_if<SpriteDraw>(&command.shape)) {
        box.Add(sprite->quad);
    } else if (const auto* image = std::get_if<ImageDraw>(&command.shape)) {
        box.Add(image->quad);
    } else if (const auto* text = std::get_if<TextDraw>(&command.shape)) {
        // The same text, face and rounded size as in DrawText, so the box is measured from the run
        // that will be drawn.
        const TextTextures::Run run = texts_.Get(text->text, text->face, FontLibrary::PixelSize(text->pixelSize));
        if (run.texture == nullptr) return {0, 0, 0, 0};
        const Vec2 start = text->baselineStart;
        box.Add({start.x, start.y + static_cast<float>(run.ascent)});
        box.Add({start.x + static_cast<float>(run.width),
                 start.y + static_cast<float>(run.ascent - run.height)});
        // The underline sits below the baseline by at most about a fifth of the size.
        if (text->underline) box.Add({start.x, start.y - text->pixelSize});
    }
    // No point was added, so there is nothing to cover.
    if (box.left > box.right) return {0, 0, 0, 0};
    // Filtered edges, turned copies' margins and whole-pixel placement reach a little further.
    return ToWindowRect({box.left, box.bottom, box.right - box.left, box.top - box.bottom}, kBoundsMargin);
}

// Compares by position in the list, not by identity. If A, B, C becomes A, X, B, C, then B meets
// X, C meets B and the last C meets nothing, so X, B and C are all redrawn. This costs pixels but
// stays correct, and a change of drawing order is caught the same way.
void SdlCanvas::FindDamage(const DrawList& list, const std::vector<Placed>& placed, bool targetKeepsLastFrame) {
    damage_ = FrameDamage();
    // On the first frame lastBackground_ holds no value and so equals no colour, which forces a
    // full redraw. A new size does too, since it moves the y flip for everything.
    const bool comparable = targetKeepsLastFrame && lastBackground_ == list.background() &&
                            lastWidth_ == width_ && lastHeight_ == height_;
    if (!comparable) {
        damage_.Add({0, 0, width_, height_});
        return;
    }
    const std::size_t count = std::max(placed.size(), last_.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Placed* now = i < placed.size() ? &placed[i] : nullptr;
        const Placed* before = i < last_.size() ? &last_[i] : nullptr;
        if (now != nullptr && before != nullptr && now->command.shape == before->command.shape &&
            now->command.clip == before->command.clip) {
            continue;
        }
        // What was there must go, and what is there now must come.
        if (now != nullptr) damage_.Add(now->bounds);
        if (before != nullptr) damage_.Add(before->bounds);
    }
}

// Each area is rebuilt from the background up, with the commands in list order. Unchanged commands
// that reach into it must be drawn again too, because the fill has wiped them.
void SdlCanvas::DrawDamaged(const DrawList& list, const std::vector<Placed>& placed) {
    const SDL_Color background = ToSdl(list.background());
    for (const SDL_Rect& area : damage_.rects()) {
        // Also replaces the clip left by the last command of the previous area, which could cut
        // off this fill.
        SDL_RenderSetClipRect(renderer_, &area);
        // The fill must replace the old pixels; blending would let the last frame show through.
        // Alpha is forced to 255 below for the same reason.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
        SDL_RenderFillRect(renderer_, &area);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        for (const Placed& entry : placed) {
            const SDL_Rect reach = Intersection(entry.bounds, area);
            if (Empty(reach)) continue;
            // Clipping to the area keeps a translucent shape that extends past it from being
            // blended a second time onto pixels that were not wiped.
            const SDL_Rect clip = entry.clip ? Intersection(*entry.clip, area) : area;
            SDL_RenderSetClipRect(renderer_, &clip);
            DrawCommandShape(entry.command);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlCanvas::DrawCommandShape(const DrawCommand& command) {
    if (const auto* sprite = std::get_if<SpriteDraw>(&command.shape)) {
        DrawSprite(*sprite);
    } else if (const auto* image = std::get_if<ImageDraw>(&command.shape)) {
        DrawImage(*image);
    } else if (const auto* text = std::get_if<TextDraw>(&command.shape)) {
        DrawText(*text);
    }
}

void SdlCanvas::DrawSprite(const SpriteDraw& sprite) {
    // Place has already turned these corners into screen pixels.
    const Quad& screen = sprite.quad;
    if (SpriteLibrary::Get(sprite.sprite).missing) {
        DrawQuad(screen, Color::Magenta().WithAlpha(sprite.color.a), nullptr, false, false, false);
        return;
    }
    // Edge lengths give the size before turning: an edge from (0, 0) to (30, 40) asks for a width
    // of 50, whatever its angle.
    SDL_Texture* texture = sprites_.Get(sprite.sprite, Distance(screen.corners[0], screen.corners[1]),
                                        Distance(screen.corners[0], screen.corners[3]), false);
    if (texture != nullptr) DrawQuad(screen, sprite.color, texture, sprite.flipX, sprite.flipY, true);
}

void SdlCanvas::DrawImage(const ImageDraw& image) {
    SDL_Texture* texture = nullptr;
    Color color = image.color;
    // An image without a sprite name is a plain coloured shape, so its texture stays null.
    if (!image.sprite.empty()) {
        if (SpriteLibrary::Get(image.sprite).missing) {
            color = Color::Magenta().WithAlpha(image.color.a);
        } else {
            texture = sprites_.Get(image.sprite, Distance(image.quad.corners[0], image.quad.corners[1]),
                                   Distance(image.quad.corners[0], image.quad.corners[3]), image.greyscale);
            // Must stop here, since a null texture further on means a solid fill and would paint a
            // coloured block.
            if (texture == nullptr) return;
        }
    }
    if (image.radialFill) {
        DrawFan(image.quad, RadialFillFan(*image.radialFill), color, texture);
    } else {
        DrawQuad(image.quad, color, texture, false, false, true);
    }
}

void SdlCanvas::DrawText(const TextDraw& text) {
    const int pixelSize = FontLibrary::PixelSize(text.pixelSize);
    const TextTextures::Run run = texts_.Get(text.text, text.face, pixelSize);
    if (run.texture == nullptr) return;
    const float left = text.baselineStart.x;
    // In y-up pixels the ascent is added: a baseline at 100 with ascent 12 and height 16 puts the
    // top at 112 and the bottom at 96.
    const float top = text.baselineStart.y + static_cast<float>(run.ascent);
    const auto width = static_cast<float>(run.width);
    const auto height = static_cast<float>(run.height);
    DrawQuad(Quad::FromRect({left, top - height, width, height}), text.color, run.texture, false, false, false);
    if (text.underline) {
        const float thickness = std::max(1.0f, std::round(static_cast<float>(pixelSize) / 14.0f));
        // At size 28 the line is 2 thick and starts 3 below the baseline, so it reaches 5 down,
        // well inside the full size that Bounds allows for.
        const float below = std::max(1.0f, std::round(static_cast<float>(pixelSize) / 10.0f));
        DrawQuad(Quad::FromRect({left, text.baselineStart.y - below - thickness, width, thickness}),
                 text.color, nullptr, false, false, false);
    }
}

void SdlCanvas::DrawQuad(const Quad& screenQuad, const Color& color, SDL_Texture* texture, bool flipX,
                         bool flipY, bool cacheable) {
    // What comes back false is a sheared quad or an untextured one that is turned; both are drawn
    // as two triangles sharing the diagonal from corner 0 to corner 2.
    if (DrawRectangle(screenQuad, color, texture, flipX, flipY, cacheable)) return;
    ClearModulation(texture);
    // Texture rows run downwards, screen y upwards: the bottom corners take v = 1.
    static constexpr float kU[4] = {0, 1, 1, 0};
    static constexpr float kV[4] = {1, 1, 0, 0};
    const SDL_Color tint = ToSdl(color);
    SDL_Vertex vertices[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const float u = flipX ? 1 - kU[i] : kU[i];
        const float v = flipY ? 1 - kV[i] : kV[i];
        vertices[i] = {ToWindow(screenQuad.corners[i]), tint, {u, v}};
    }
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, vertices, 4, kIndices, 6);
}

// True means the quad is dealt with, even if nothing was visible; false sends DrawQuad on to
// triangles. All the geometry here is in window pixels, with y running down.
bool SdlCanvas::DrawRectangle(const Quad& screenQuad, const Color& color, SDL_Texture* texture, bool flipX,
                              bool flipY, bool cacheable) {
    // Rectangles, turned or not, go through the renderer's copy, which filters
    // smoothly even in the software renderer; only sheared quads need triangles.
    const SDL_FPoint origin = ToWindow(screenQuad.corners[0]);
    const SDL_FPoint across = ToWindow(screenQuad.corners[1]);
    const SDL_FPoint opposite = ToWindow(screenQuad.corners[2]);
    const SDL_FPoint up = ToWindow(screenQuad.corners[3]);
    const Vec2 alongU{across.x - origin.x, across.y - origin.y};
    const Vec2 alongV{up.x - origin.x, up.y - origin.y};
    const float width = alongU.Length();
    const float height = alongV.Length();
    if (width < 1e-3f || height < 1e-3f) return true;  // nothing to see
    const Vec2 farCorner{origin.x + alongU.x + alongV.x, origin.y + alongU.y + alongV.y};
    // The tolerance grows with the quad. At 100 by 50 it is 0.15: the far corner may be 0.15
    // pixels off, and the dot product may reach 15 out of 5000, about 0.17 degrees from square.
    const float tolerance = 1e-3f * (width + height);
    if (std::abs(Vec2::Dot(alongU, alongV)) > tolerance * std::max(width, height) ||
        Vec2::Distance(farCorner, Vec2{opposite.x, opposite.y}) > tolerance) {
        return false;
    }

    // With y down a positive angle turns clockwise, the direction SDL_RenderCopyExF expects.
    const float radians = std::atan2(alongU.y, alongU.x);
    const double degrees = static_cast<double>(radians) * kDegreesPerRadian;
    const float centreX = (origin.x + opposite.x) / 2;
    const float centreY = (origin.y + opposite.y) / 2;
    // The unturned rectangle around the quad's centre, because the copy turns about the centre of
    // its target.
    const SDL_FRect target{centreX - width / 2, centreY - height / 2, width, height};
    const SDL_Color tint = ToSdl(color);
    if (texture == nullptr && std::abs(degrees) < 1e-3) {
        SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRectF(renderer_, &target);
        return true;
    }
    // A solid rectangle that is turned has no texture to copy, so it goes to triangles.
    if (texture == nullptr) return false;
    // Turned by the angle of the u edge, the texture's up points at (sin, -cos)
    // in window rows; a v edge the other way is a mirror image.
    const bool mirrored = alongV.x * std::sin(radians) - alongV.y * std::cos(radians) < 0;
    int flip = SDL_FLIP_NONE;
    if (flipX) flip |= SDL_FLIP_HORIZONTAL;
    // A requested vertical flip on a quad that is already mirrored cancels out, hence the
    // comparison rather than an or.
    if (flipY != mirrored) flip |= SDL_FLIP_VERTICAL;

    if (software_ && cacheable) {
        // The software renderer scales and turns on every copy; a sprite drawn
        // as it was last frame reuses that work and is only blended.
        // Whole pixels as the renderer takes them from a float rectangle.
        const int wholeWidth = static_cast<int>(target.w);
        const int wholeHeight = static_cast<int>(target.h);
        // Brought into 0..359 so that equal turns ask for the same copy: -90 leaves -90 after the
        // first remainder, then becomes 270.
        const int wholeDegrees = ((static_cast<int>(std::lround(degrees)) % 360) + 360) % 360;
        int textureWidth = 0;
        int textureHeight = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
        const bool asItIs = wholeDegrees == 0 && flip == SDL_FLIP_NONE && textureWidth == wholeWidth &&
                            textureHeight == wholeHeight;
        // Whole pixels nearest the corner, as a GPU's pixel centres would take them.
        const float left = std::round(target.x);
        const float top = std::round(target.y);
        // Stands for the texture itself, with no margin and all of it visible; it is kept when the
        // size already matches and there is no turn or flip.
        TurnedTextures::Turned turned{texture, wholeWidth, wholeHeight, 0, false, {0, 0, wholeWidth, wholeHeight}};
        if (!asItIs && wholeWidth > 0 && wholeHeight > 0)
            turned = turned_.Get(texture, wholeWidth, wholeHeight, wholeDegrees, static_cast<SDL_RendererFlip>(flip));
        // A side under one whole pixel, or no turned copy, falls through to the direct copy below.
        if (turned.texture != nullptr && wholeWidth > 0 && wholeHeight > 0) {
            const SDL_Rect& part = turned.visible;
            // Only the visible part is copied, so the position shifts by what the margin leaves
            // over: with a margin of 10 and a part starting at 4, it begins 6 pixels before left.
            const SDL_FRect placed{left - static_cast<float>(turned.margin - part.x),
                                   top - static_cast<float>(turned.margin - part.y), static_cast<float>(part.w),
                                   static_cast<float>(part.h)};
            // An opaque sprite drawn opaque replaces what is under it: no blending needed.
            const bool replaces = wholeDegrees == 0 && tint.a == 255 && sprites_.IsOpaque(texture);
            if (replaces) SDL_SetTextureBlendMode(turned.texture, SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(turned.texture, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(turned.texture, tint.a);
            if (part.w > 0 && part.h > 0) SDL_RenderCopyF(renderer_, turned.texture, &part, &placed);
            // Put back because the texture is used again, and a later translucent draw of it needs
            // blending.
            if (replaces) SDL_SetTextureBlendMode(turned.texture, SDL_BLENDMODE_BLEND);
            return true;
        }
    }
    // These settings stay on the texture after the copy, so each copy sets its own and the
    // triangle paths clear them first.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyExF(renderer_, texture, nullptr, &target, degrees, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    return true;
}

// The fan's points lie in the unit square, y-up, and serve as both position and texture
// coordinate; v is 1 - y because texture rows run down.
void SdlCanvas::DrawFan(const Quad& screenQuad, const std::vector<Vec2>& fan, const Color& color,
                        SDL_Texture* texture) {
    if (fan.size() < 3) return;
    ClearModulation(texture);
    const SDL_Color tint = ToSdl(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(fan.size());
    for (const Vec2& unit : fan)
        vertices.push_back({ToWindow(OnQuad(screenQuad, unit)), tint, {unit.x, 1 - unit.y}});
    std::vector<int> indices;
    // Every triangle shares point 0: five points give (0,1,2), (0,2,3) and (0,3,4), nine indices.
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

SDL_FPoint SdlCanvas::ToWindow(Vec2 screen) const {
    return {screen.x, static_cast<float>(height_) - screen.y};
}

// Rounds outwards so that partly covered pixels count. In a window 100 high, y 10.5 with height 20
// spans 10.5 to 30.5, so top is 100 - 31 = 69 and bottom 100 - 10 = 90, before any margin.
SDL_Rect SdlCanvas::ToWindowRect(const ScreenRect& rect, int margin) const {
    const int left = static_cast<int>(std::floor(rect.x)) - margin;
    const int right = static_cast<int>(std::ceil(rect.x + rect.width)) + margin;
    const int top = height_ - static_cast<int>(std::ceil(rect.y + rect.height)) - margin;
    const int bottom = height_ - static_cast<int>(std::floor(rect.y)) + margin;
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace engine::sdl
