#include "engine/backend/sdl/sdl_canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_library.h"

namespace engine::sdl {
namespace {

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

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer) : renderer_(renderer), sprites_(renderer), texts_(renderer) {}

void SdlCanvas::Draw(const DrawList& list) {
    int width = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height_);
    clip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Color background = ToSdl(list.background());
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
    SDL_RenderClear(renderer_);

    for (const DrawCommand& command : list.commands()) {
        ApplyClip(command.clip);
        if (const auto* sprite = std::get_if<SpriteDraw>(&command.shape)) {
            if (list.camera()) DrawSprite(*sprite, *list.camera());
        } else if (const auto* image = std::get_if<ImageDraw>(&command.shape)) {
            DrawImage(*image);
        } else if (const auto* text = std::get_if<TextDraw>(&command.shape)) {
            DrawText(*text);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.EndFrame();
}

void SdlCanvas::DrawSprite(const SpriteDraw& sprite, const CameraView& camera) {
    Quad screen;
    for (std::size_t i = 0; i < 4; ++i) screen.corners[i] = camera.WorldToScreen(sprite.quad.corners[i]);
    if (SpriteLibrary::Get(sprite.sprite).missing) {
        DrawQuad(screen, Color::Magenta().WithAlpha(sprite.color.a), nullptr, false, false);
        return;
    }
    SDL_Texture* texture = sprites_.Get(sprite.sprite, Distance(screen.corners[0], screen.corners[1]),
                                        Distance(screen.corners[0], screen.corners[3]), false);
    if (texture != nullptr) DrawQuad(screen, sprite.color, texture, sprite.flipX, sprite.flipY);
}

void SdlCanvas::DrawImage(const ImageDraw& image) {
    SDL_Texture* texture = nullptr;
    Color color = image.color;
    if (!image.sprite.empty()) {
        if (SpriteLibrary::Get(image.sprite).missing) {
            color = Color::Magenta().WithAlpha(image.color.a);
        } else {
            texture = sprites_.Get(image.sprite, Distance(image.quad.corners[0], image.quad.corners[1]),
                                   Distance(image.quad.corners[0], image.quad.corners[3]), image.greyscale);
            if (texture == nullptr) return;
        }
    }
    if (image.radialFill) {
        DrawFan(image.quad, RadialFillFan(*image.radialFill), color, texture);
    } else {
        DrawQuad(image.quad, color, texture, false, false);
    }
}

void SdlCanvas::DrawText(const TextDraw& text) {
    const int pixelSize = FontLibrary::PixelSize(text.pixelSize);
    const TextTextures::Run run = texts_.Get(text.text, text.face, pixelSize);
    if (run.texture == nullptr) return;
    const float left = text.baselineStart.x;
    const float top = text.baselineStart.y + static_cast<float>(run.ascent);
    const auto width = static_cast<float>(run.width);
    const auto height = static_cast<float>(run.height);
    DrawQuad(Quad::FromRect({left, top - height, width, height}), text.color, run.texture, false, false);
    if (text.underline) {
        const float thickness = std::max(1.0f, std::round(static_cast<float>(pixelSize) / 14.0f));
        const float below = std::max(1.0f, std::round(static_cast<float>(pixelSize) / 10.0f));
        DrawQuad(Quad::FromRect({left, text.baselineStart.y - below - thickness, width, thickness}),
                 text.color, nullptr, false, false);
    }
}

void SdlCanvas::DrawQuad(const Quad& screenQuad, const Color& color, SDL_Texture* texture, bool flipX,
                         bool flipY) {
    if (DrawRectangle(screenQuad, color, texture, flipX, flipY)) return;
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

bool SdlCanvas::DrawRectangle(const Quad& screenQuad, const Color& color, SDL_Texture* texture, bool flipX,
                              bool flipY) {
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
    const float tolerance = 1e-3f * (width + height);
    if (std::abs(Vec2::Dot(alongU, alongV)) > tolerance * std::max(width, height) ||
        Vec2::Distance(farCorner, Vec2{opposite.x, opposite.y}) > tolerance) {
        return false;
    }

    const float radians = std::atan2(alongU.y, alongU.x);
    const double degrees = static_cast<double>(radians) * 180.0 / 3.14159265358979323846;
    const SDL_FRect target{(origin.x + opposite.x - width) / 2, (origin.y + opposite.y - height) / 2, width,
                           height};
    const SDL_Color tint = ToSdl(color);
    if (texture == nullptr && std::abs(degrees) < 1e-3) {
        SDL_SetRenderDrawColor(renderer_, tint.r, tint.g, tint.b, tint.a);
        SDL_RenderFillRectF(renderer_, &target);
        return true;
    }
    if (texture == nullptr) return false;
    // Turned by the angle of the u edge, the texture's up points at (sin, -cos)
    // in window rows; a v edge the other way is a mirror image.
    const bool mirrored = alongV.x * std::sin(radians) - alongV.y * std::cos(radians) < 0;
    int flip = SDL_FLIP_NONE;
    if (flipX) flip |= SDL_FLIP_HORIZONTAL;
    if (flipY != mirrored) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyExF(renderer_, texture, nullptr, &target, degrees, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    return true;
}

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
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlCanvas::ApplyClip(const std::optional<ScreenRect>& clip) {
    if (clip == clip_) return;
    clip_ = clip;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const int left = static_cast<int>(std::floor(clip->x));
    const int right = static_cast<int>(std::ceil(clip->x + clip->width));
    const int top = height_ - static_cast<int>(std::ceil(clip->y + clip->height));
    const int bottom = height_ - static_cast<int>(std::floor(clip->y));
    const SDL_Rect rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    SDL_RenderSetClipRect(renderer_, &rect);
}

SDL_FPoint SdlCanvas::ToWindow(Vec2 screen) const {
    return {screen.x, static_cast<float>(height_) - screen.y};
}

}  // namespace engine::sdl
