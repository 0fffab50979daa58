#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/backend.h"
#include "engine/backend/renderer_choice.h"
#include "engine/backend/sdl/sdl_canvas.h"

namespace engine {

// A window drawn with SDL, or, offscreen, a window that no display shows,
// drawn by the software renderer; offscreen frames can be saved as PNG with
// no display server running. Each frame is drawn into a texture that is then
// shown, so the last frame stays readable after presenting (a window's own
// buffer is undefined then) and any region of it can be saved.
class SdlBackend final : public Backend {
  public:
    struct Options {
        int width = 540;
        int height = 960;
        bool offscreen = false;
        // Offscreen windows draw in software unless accelerated is asked for.
        RendererChoice renderer = RendererChoice::Automatic;
        std::string title = "Pomberly";
        // An SVG file the window shows as its icon; none when empty.
        std::filesystem::path icon;
    };

    // None (logged) when SDL cannot make the window or its renderer.
    static std::unique_ptr<SdlBackend> Create(const Options& options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    std::vector<SystemEvent> PollEvents() override;
    void Present(const DrawList& list) override;

    int ScreenWidth() const override;
    int ScreenHeight() const override;
    int RefreshRate() const override;
    bool RunsInRealTime() const override { return !offscreen_; }
    bool SaveRegion(const PixelRect& region, const std::filesystem::path& file) override;
    // SDL's software renderer draws the frames (rather than an accelerated one).
    bool drawsInSoftware() const { return software_; }

  private:
    SdlBackend(SDL_Window* window, SDL_Renderer* renderer, bool offscreen, bool software);
    void OnWindowEvent(const SDL_WindowEvent& event, std::vector<SystemEvent>& events);
    // A mouse position arrives in window points; the game works in drawable pixels.
    SystemEvent MouseAt(PointerEvent::Kind kind, int x, int y) const;
    void OnFingerEvent(const SDL_TouchFingerEvent& event, std::vector<SystemEvent>& events);
    // The texture this frame is drawn into, matching the frame area; null
    // when the renderer cannot draw into textures (frames then go straight to
    // the window and cannot be captured).
    SDL_Texture* FrameTexture();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool offscreen_;
    bool software_;
    std::unique_ptr<sdl::SdlCanvas> canvas_;
    // The last frame drawn, or null before the first.
    SDL_Texture* frame_ = nullptr;
    bool frameTextureFailed_ = false;
    // The window must be shown again even if the frame did not change.
    bool exposed_ = true;
    bool paused_ = false;
    // The finger that acts as the primary pointer while it is down.
    std::optional<SDL_FingerID> finger_;
};

}  // namespace engine
