#include "engine/backend/sdl/sdl_window_renderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "engine/core/log.h"

namespace engine::sdl {
namespace {

// glGetString and GL_RENDERER, declared here so no GL header is needed.
using GlGetString = const unsigned char* (*)(unsigned int);
constexpr unsigned int kGlRenderer = 0x1F01;

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

bool IsOpenGl(const SDL_RendererInfo& info) {
    const std::string_view name = info.name != nullptr ? info.name : "";
    return name.starts_with("opengl");
}

// What the current GL context draws with, or empty when it cannot say.
std::string GlRendererName() {
    auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) return {};
    const unsigned char* name = getString(kGlRenderer);
    return name != nullptr ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

SDL_Window* CreateWindow(const WindowRequest& request) {
    // A high-DPI screen gives the window more pixels than points; the game
    // draws at the pixels, so its vector sprites stay sharp there.
    const Uint32 flags = (request.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE) | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window = SDL_CreateWindow(request.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          request.width, request.height, flags);
    if (window == nullptr) {
        Log::Error(
            fmt::format("Cannot open a {}x{} window: {}", request.width, request.height, SDL_GetError()));
    }
    return window;
}

// The accelerated renderer, with the reason to turn it down when it should be.
struct Accelerated {
    SDL_Renderer* renderer = nullptr;
    std::string description;
    std::string softwareReason;
};

Accelerated TryAccelerated(SDL_Window* window) {
    Accelerated result;
    result.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (result.renderer == nullptr) {
        result.softwareReason = fmt::format("no accelerated renderer ({})", SDL_GetError());
        return result;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(result.renderer, &info);
    result.description = info.name != nullptr ? info.name : "accelerated";
    if (IsOpenGl(info)) {
        const std::string gl = GlRendererName();
        if (!gl.empty()) result.description += " on " + gl;
        if (IsSoftwareRasteriser(gl)) result.softwareReason = fmt::format("{} is a software rasteriser", gl);
    }
    return result;
}

// Without a GPU device the accelerated renderer can only be a software
// rasteriser, and merely trying it loads a large GL library that stays in
// memory: skip it. Where the system has no such devices to look at, try it.
bool MachineHasGpu() {
#ifdef __linux__
    std::error_code error;
    if (std::filesystem::exists("/dev/nvidia0", error)) return true;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("renderD") || name.starts_with("card")) return true;
    }
    return false;
#else
    return true;
#endif
}

}  // namespace

bool IsSoftwareRasteriser(const std::string& glRenderer) {
    static constexpr std::array<std::string_view, 6> kSoftware{"llvmpipe", "softpipe", "swrast",
                                                               "software rasterizer", "swiftshader",
                                                               "lavapipe"};
    const std::string lowered = Lowered(glRenderer);
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&](std::string_view name) { return lowered.find(name) != std::string::npos; });
}

std::optional<WindowRenderer> OpenWindowRenderer(const WindowRequest& request) {
    SDL_Window* window = CreateWindow(request);
    if (window == nullptr) return std::nullopt;
    // Offscreen frames are drawn in software unless accelerated is asked for by name.
    const bool mayAccelerate = request.renderer == RendererChoice::Accelerated ||
                               (!request.offscreen && request.renderer == RendererChoice::Automatic);
    std::string reason = request.offscreen ? "offscreen frames" : "asked for";
    if (mayAccelerate && request.renderer == RendererChoice::Automatic && !MachineHasGpu()) {
        reason = "no GPU device on this machine";
    } else if (mayAccelerate) {
        Accelerated accelerated = TryAccelerated(window);
        const bool keep = accelerated.renderer != nullptr &&
                          (accelerated.softwareReason.empty() || request.renderer == RendererChoice::Accelerated);
        if (keep) {
            Log::Info("Renderer: " + accelerated.description);
            return WindowRenderer{window, accelerated.renderer, false};
        }
        reason = accelerated.softwareReason;
        if (accelerated.renderer != nullptr) SDL_DestroyRenderer(accelerated.renderer);
        // A window made for GL keeps the GL library (and its threads) loaded: start afresh.
        SDL_DestroyWindow(window);
        window = CreateWindow(request);
        if (window == nullptr) return std::nullopt;
    }
    // The window's pixels go to the screen as they are (shared memory on X11):
    // SDL must not present them through a GL texture, which is the very cost avoided here.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        Log::Error(fmt::format("Cannot create a renderer: {}", SDL_GetError()));
        SDL_DestroyWindow(window);
        return std::nullopt;
    }
    Log::Info("Renderer: software (" + reason + ")");
    return WindowRenderer{window, renderer, true};
}

}  // namespace engine::sdl
