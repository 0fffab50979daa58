/*
 * Passes text to and from SDL's clipboard, and declines when video is not running.
 */
#include <SDL.h>

#include "engine/backend/system_clipboard.h"
#include "engine/core/log.h"

namespace engine {
// SDL's clipboard lives in its video subsystem; headless runs have none.
bool SystemClipboardAvailable() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

bool SetSystemClipboardText(std::string_view text) {
    if (!SystemClipboardAvailable()) return false;
    // A view need not end in a null character, which SDL's C string needs.
    const std::string copy(text);
    if (SDL_SetClipboardText(copy.c_str()) != 0) {
        Log::Warning(std::string("Clipboard: could not set the text: ") + SDL_GetError());
        return false;
    }
    return true;
}

std::optional<std::string> GetSystemClipboardText() {
    if (!SystemClipboardAvailable()) return std::nullopt;
    char* text = SDL_GetClipboardText();
    // Null becomes empty text; nullopt is kept for the case without video.
    std::string result = text != nullptr ? text : "";
    SDL_free(text);
    return result;
}

}  // namespace engine
