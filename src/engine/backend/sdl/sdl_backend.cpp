#include "engine/backend/sdl/sdl_backend.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

SystemEvent PointerAt(PointerEvent::Kind kind, float x, float y) {
    SystemEvent event;
    event.kind = SystemEvent::Kind::Pointer;
    event.pointer = {kind, x, y};
    return event;
}

SystemEvent Simple(SystemEvent::Kind kind) {
    SystemEvent event;
    event.kind = kind;
    return event;
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const Options& options) {
    // Offscreen must win over whatever the environment asks for, so a
    // screenshot never needs a display.
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Software drawing straight into the window's pixels: no GL library is loaded.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(fmt::format("Cannot start video: {}", SDL_GetError()));
        return nullptr;
    }
    const Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (window == nullptr) {
        Log::Error(
            fmt::format("Cannot open a {}x{} window: {}", options.width, options.height, SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Renderer* renderer = nullptr;
    if (!options.offscreen)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The software renderer draws the same everywhere, which screenshots rely on.
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        Log::Error(fmt::format("Cannot create a renderer: {}", SDL_GetError()));
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<SdlBackend>(new SdlBackend(window, renderer, options.offscreen));
}

SdlBackend::SdlBackend(SDL_Window* window, SDL_Renderer* renderer, bool offscreen)
    : window_(window),
      renderer_(renderer),
      offscreen_(offscreen),
      canvas_(std::make_unique<sdl::SdlCanvas>(renderer)) {}

SdlBackend::~SdlBackend() {
    canvas_.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::vector<SystemEvent> SdlBackend::PollEvents() {
    std::vector<SystemEvent> events;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                events.push_back(Simple(SystemEvent::Kind::Quit));
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                if (!paused_) events.push_back(Simple(SystemEvent::Kind::Pause));
                paused_ = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                if (paused_) events.push_back(Simple(SystemEvent::Kind::Resume));
                paused_ = false;
                break;
            case SDL_WINDOWEVENT:
                OnWindowEvent(event.window, events);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches arrive as finger events; their mouse copies would count twice.
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                events.push_back(PointerAt(
                    event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                    static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                events.push_back(PointerAt(PointerEvent::Kind::Move, static_cast<float>(event.motion.x),
                                           static_cast<float>(event.motion.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                OnFingerEvent(event.tfinger, events);
                break;
            default:
                break;
        }
    }
    return events;
}

void SdlBackend::OnWindowEvent(const SDL_WindowEvent& event, std::vector<SystemEvent>& events) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            SystemEvent resized = Simple(SystemEvent::Kind::Resized);
            resized.width = ScreenWidth();
            resized.height = ScreenHeight();
            events.push_back(resized);
            break;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            if (!paused_) events.push_back(Simple(SystemEvent::Kind::Pause));
            paused_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            if (paused_) events.push_back(Simple(SystemEvent::Kind::Resume));
            paused_ = false;
            break;
        default:
            break;
    }
}

void SdlBackend::OnFingerEvent(const SDL_TouchFingerEvent& event, std::vector<SystemEvent>& events) {
    // Only the first finger down is the pointer; others are ignored until it lifts.
    if (event.type == SDL_FINGERDOWN && finger_) return;
    if (event.type != SDL_FINGERDOWN && finger_ != event.fingerId) return;
    const float x = event.x * static_cast<float>(ScreenWidth());
    const float y = event.y * static_cast<float>(ScreenHeight());
    if (event.type == SDL_FINGERDOWN) {
        finger_ = event.fingerId;
        events.push_back(PointerAt(PointerEvent::Kind::Down, x, y));
    } else if (event.type == SDL_FINGERUP) {
        finger_.reset();
        events.push_back(PointerAt(PointerEvent::Kind::Up, x, y));
    } else {
        events.push_back(PointerAt(PointerEvent::Kind::Move, x, y));
    }
}

void SdlBackend::Present(const DrawList& list) {
    canvas_->Draw(list);
    SDL_RenderPresent(renderer_);
}

int SdlBackend::ScreenWidth() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return width;
}

int SdlBackend::ScreenHeight() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return height;
}

int SdlBackend::RefreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

bool SdlBackend::SaveScreenshot(const std::filesystem::path& file) {
    // Only the software renderer keeps the frame after presenting it.
    if (!offscreen_) {
        Log::Error("Screenshots are taken offscreen only; " + file.string() + " not written");
        return false;
    }
    const int width = ScreenWidth();
    const int height = ScreenHeight();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Error(fmt::format("Cannot capture the frame: {}", SDL_GetError()));
        return false;
    }
    bool saved = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                      surface->pitch) == 0 &&
                 IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!saved) Log::Error(fmt::format("Cannot write screenshot {}: {}", file.string(), SDL_GetError()));
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
