#include "engine/backend/sdl/ttf_fonts.h"

#include <fmt/format.h>

#include <map>
#include <set>
#include <utility>

#include "engine/core/log.h"

namespace engine::sdl {
namespace {

struct FontCache {
    bool initialised = false;
    std::map<std::pair<FontFace, int>, TTF_Font*> fonts;
    std::set<FontFace> failedFaces;

    // Fonts live for the whole run and close at exit.
    ~FontCache() {
        for (auto& [key, font] : fonts) TTF_CloseFont(font);
        if (initialised) TTF_Quit();
    }
};

FontCache& Cache() {
    static FontCache cache;
    return cache;
}

bool EnsureInitialised(FontCache& cache) {
    if (cache.initialised) return true;
    if (TTF_Init() != 0) {
        Log::Error(fmt::format("Text is unavailable: {}", TTF_GetError()));
        return false;
    }
    cache.initialised = true;
    return true;
}

}  // namespace

TTF_Font* TtfFonts::Get(FontFace face, int pixelSize) {
    FontCache& cache = Cache();
    const auto key = std::make_pair(face, pixelSize);
    if (auto found = cache.fonts.find(key); found != cache.fonts.end()) return found->second;
    if (cache.failedFaces.contains(face) || !EnsureInitialised(cache)) return nullptr;

    // At the default 72 dpi a point is a pixel, so the size asked is the em size drawn.
    TTF_Font* font = TTF_OpenFont(FontLibrary::Path(face), pixelSize);
    if (font == nullptr) {
        cache.failedFaces.insert(face);
        Log::Error(fmt::format("Cannot open font {}: {}", FontLibrary::Path(face), TTF_GetError()));
        return nullptr;
    }
    cache.fonts.emplace(key, font);
    return font;
}

}  // namespace engine::sdl
