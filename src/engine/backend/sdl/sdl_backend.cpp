/*
 * Runs an SDL window and renderer behind the Backend interface. PollEvents turns SDL's queue into
 * engine events, with pointer positions in output pixels. Present draws into a kept frame texture
 * where the renderer allows it and copies that to the window; SaveRegion reads the same texture
 * back, so it needs an earlier Present. Create starts the video subsystem, and the destructor
 * releases it along with the window and renderer. The members paused_, exposed_ and finger_ carry
 * what one event said over to later events and frames.
 */
#include "engine/backend/sdl/sdl_backend.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cmath>
#include <string>
#include <utility>

#include "engine/backend/sdl/sdl_window_renderer.h"
#include "engine/backend/sdl/window_icon.h"
#include "engine/backend/sdl/window_points.h"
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

SystemEvent TextInput(TextInputEvent::Kind kind, std::string text = {}) {
    SystemEvent event;
    event.kind = SystemEvent::Kind::TextInput;
    event.textInput = {kind, std::move(text)};
    return event;
}

// The keys that edit text; typed characters arrive as text input instead.
std::optional<TextInputEvent::Kind> EditingKey(SDL_Keycode key) {
    // The main and keypad Enter keys all count as Return, so text fields need not tell them apart.
    switch (key) {
        case SDLK_BACKSPACE:
            return TextInputEvent::Kind::Backspace;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER:
            return TextInputEvent::Kind::Return;
        default:
            return std::nullopt;
    }
}

bool Inside(const PixelRect& region, int width, int height) {
    // Written so that no sum can overflow.
    return region.width > 0 && region.height > 0 && region.x >= 0 && region.y >= 0 &&
           region.width <= width - region.x && region.height <= height - region.y;
}

}  // namespace

// Returns null after a failure. On success the backend owns the window and renderer and destroys
// them itself.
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
    const auto opened = sdl::OpenWindowRenderer(
        {options.title, options.width, options.height, options.offscreen, options.renderer});
    if (!opened) {
        // No backend exists yet whose destructor would do this, so the subsystems started above
        // are released here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    if (!options.icon.empty()) sdl::SetWindowIcon(opened->window, options.icon);
    // Makes filled shapes and lines honour their alpha; textures carry a blend mode of their own.
    SDL_SetRenderDrawBlendMode(opened->renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<SdlBackend>(
        new SdlBackend(opened->window, opened->renderer, options.offscreen, opened->software));
}

SdlBackend::SdlBackend(SDL_Window* window, SDL_Renderer* renderer, bool offscreen, bool software)
    : window_(window),
      renderer_(renderer),
      offscreen_(offscreen),
      software_(software),
      canvas_(std::make_unique<sdl::SdlCanvas>(renderer)) {}

// The order matters: textures go before the renderer that made them, the renderer before its
// window, and the video subsystem last.
SdlBackend::~SdlBackend() {
    canvas_.reset();  // its textures belong to the renderer
    if (frame_ != nullptr) SDL_DestroyTexture(frame_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Empties SDL's queue in order. Going to the background can be reported both by the application
// events and by the window events, so paused_ lets only the first of them through: a background
// notice followed by a hidden window gives one Pause, and a Resume comes only after a Pause.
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
                events.push_back(MouseAt(
                    event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                    event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                events.push_back(MouseAt(PointerEvent::Kind::Move, event.motion.x, event.motion.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                OnFingerEvent(event.tfinger, events);
                break;
            case SDL_TEXTINPUT:
                // The text is copied into a string because its buffer lies inside event, which the
                // next poll overwrites.
                events.push_back(TextInput(TextInputEvent::Kind::Text, event.text.text));
                break;
            case SDL_KEYDOWN:
                // Held keys repeat, so a held backspace keeps deleting.
                if (const auto key = EditingKey(event.key.keysym.sym)) events.push_back(TextInput(*key));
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
            // The size is asked of the renderer because the event's own numbers are in window
            // points, which differ from pixels on high-density displays.
            resized.width = ScreenWidth();
            resized.height = ScreenHeight();
            events.push_back(resized);
            break;
        }
        case SDL_WINDOWEVENT_EXPOSED:
            // The window's pixels may be gone, so the next Present must show the frame even if
            // nothing in it changed.
            exposed_ = true;
            break;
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

// SDL gives mouse positions in window points, while the engine expects output pixels. Both sizes
// are read afresh for each event, so the scale stays right after a resize or a move to another
// display.
SystemEvent SdlBackend::MouseAt(PointerEvent::Kind kind, int x, int y) const {
    sdl::WindowScale scale;
    SDL_GetWindowSize(window_, &scale.pointsWide, &scale.pointsHigh);
    SDL_GetRendererOutputSize(renderer_, &scale.pixelsWide, &scale.pixelsHigh);
    const sdl::PixelPoint pixel = sdl::PointsToPixels(static_cast<float>(x), static_cast<float>(y), scale);
    return PointerAt(kind, pixel.x, pixel.y);
}

void SdlBackend::OnFingerEvent(const SDL_TouchFingerEvent& event, std::vector<SystemEvent>& events) {
    // Only the first finger down is the pointer; others are ignored until it lifts.
    if (event.type == SDL_FINGERDOWN && finger_) return;
    // An empty finger_ differs from any id, so moves and lifts are also dropped while no finger is
    // tracked.
    if (event.type != SDL_FINGERDOWN && finger_ != event.fingerId) return;
    // SDL gives finger positions as fractions of the window: 0.25 across a screen 1200 pixels wide
    // is 300.
    const float x = event.x * static_cast<float>(ScreenWidth());
    const float y = event.y * static_cast<float>(ScreenHeight());
    if (event.type == SDL_FINGERDOWN) {
        finger_ = event.fingerId;
        events.push_back(PointerAt(PointerEvent::Kind::Down, x, y));
    } else if (event.type == SDL_FINGERUP) {
        // The next finger to go down becomes the pointer. One that was already resting on the
        // screen is not taken over, since its Down was ignored.
        finger_.reset();
        events.push_back(PointerAt(PointerEvent::Kind::Up, x, y));
    } else {
        events.push_back(PointerAt(PointerEvent::Kind::Move, x, y));
    }
}

// Returns the texture frames are drawn into, made anew when the frame area's size changes. Null
// means the canvas has to draw straight to the window, either because the renderer has no render
// targets or because creation failed.
SDL_Texture* SdlBackend::FrameTexture() {
    if (!SDL_RenderTargetSupported(renderer_)) return nullptr;
    const int width = FrameArea().width;
    const int height = FrameArea().height;
    if (frame_ != nullptr) {
        int frameWidth = 0;
        int frameHeight = 0;
        SDL_QueryTexture(frame_, nullptr, nullptr, &frameWidth, &frameHeight);
        if (frameWidth == width && frameHeight == height) return frame_;
        SDL_DestroyTexture(frame_);
    }
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (frame_ == nullptr) {
        // A failed creation leaves frame_ null, so each later call tries again; the flag keeps the
        // warning from repeating every frame.
        if (!frameTextureFailed_) {
            Log::Warning(
                fmt::format("Frames go straight to the window and cannot be captured: {}", SDL_GetError()));
        }
        frameTextureFailed_ = true;
        return nullptr;
    }
    // Copying to the window then replaces the pixels there, whatever alpha the drawing left in the
    // frame.
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    return frame_;
}

// With a frame texture, the canvas draws into it and the result is then copied to the window.
// Without one, the canvas draws to the window itself and only the final SDL_RenderPresent remains.
void SdlBackend::Present(const DrawList& list) {
    SDL_Texture* kept = frame_;
    SDL_Texture* frame = FrameTexture();
    SDL_SetRenderTarget(renderer_, frame);
    // Only a frame texture keeps its pixels: a window's own buffer is undefined after presenting.
    const bool drew = canvas_->Draw(list, frame != nullptr && frame == kept);
    // The copy below must land in the window, and a texture cannot be copied while it is the
    // target.
    if (frame != nullptr) SDL_SetRenderTarget(renderer_, nullptr);
    // An unchanged frame is not shown again unless the window lost its pixels.
    if (!drew && !exposed_) return;
    exposed_ = false;
    if (frame != nullptr) {
        // Black bars beside (or above and below) a frame narrower than the window.
        const PixelRect area = FrameArea();
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        // The area counts y up from the bottom, SDL down from the top: on a screen 1080 high, an
        // area at y = 100 and 800 high starts at row 180.
        const SDL_Rect place{area.x, ScreenHeight() - area.y - area.height, area.width, area.height};
        SDL_RenderCopy(renderer_, frame, nullptr, &place);
    }
    SDL_RenderPresent(renderer_);
}

// Asks the renderer's output, not the window, so the answer is in pixels and follows a resize at
// once.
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
    // A display that cannot be found or queried counts as one that does not say its rate.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

// The region is measured within the kept frame, not the screen, so black bars are not part of it.
// Each failure is logged and gives false.
bool SdlBackend::SaveRegion(const PixelRect& region, const std::filesystem::path& file) {
    const std::string name = file.string();
    if (frame_ == nullptr) {
        Log::Error("No capture written to " + name + ": no frame has been kept");
        return false;
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(frame_, nullptr, nullptr, &width, &height);
    // Checked against the texture's real size, because the frame area may have been changed since
    // the last Present.
    if (!Inside(region, width, height)) {
        Log::Error(
            fmt::format("No capture written to {}: the region ({}, {}, {}x{}) is not inside the {}x{} frame",
                        name, region.x, region.y, region.width, region.height, width, height));
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, region.width, region.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        Log::Error(fmt::format("Cannot capture the frame: {}", SDL_GetError()));
        return false;
    }
    // SDL counts rows from the top.
    const SDL_Rect rows{region.x, height - region.y - region.height, region.width, region.height};
    // SDL reads from the current target, so the frame is made the target for the read and the
    // window is restored afterwards.
    SDL_SetRenderTarget(renderer_, frame_);
    const bool read =
        SDL_RenderReadPixels(renderer_, &rows, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    // A failed read skips the writing, so no file is made from an unfilled surface, and the
    // message below reports the read's error.
    const bool saved = read && IMG_SavePNG(surface, name.c_str()) == 0;
    if (!saved) Log::Error(fmt::format("Cannot write capture {}: {}", name, SDL_GetError()));
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
