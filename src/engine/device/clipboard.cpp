#include "engine/device/clipboard.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string& LocalText() {
    static std::string text;
    return text;
}

bool SystemClipboardAvailable() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

bool Clipboard::SetText(std::string_view text) {
    LocalText() = std::string(text);
    if (!SystemClipboardAvailable()) return true;
    if (SDL_SetClipboardText(LocalText().c_str()) != 0) {
        Log::Warning(std::string("Clipboard: could not set the text: ") + SDL_GetError());
        return false;
    }
    return true;
}

std::string Clipboard::GetText() {
    if (!SystemClipboardAvailable()) return LocalText();
    char* text = SDL_GetClipboardText();
    std::string result = text != nullptr ? text : "";
    SDL_free(text);
    return result;
}

void Clipboard::Reset() {
    LocalText().clear();
}

}  // namespace engine
