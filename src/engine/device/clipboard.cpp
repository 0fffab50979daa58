/*
 * Keeps an in-process copy of the last text set; reads return it whenever the system clipboard
 * yields no text.
 */
#include "engine/device/clipboard.h"

#include "engine/backend/system_clipboard.h"

namespace engine {
namespace {

std::string& LocalText() {
    static std::string text;
    return text;
}

}  // namespace

bool Clipboard::SetText(std::string_view text) {
    // Stored first, so the copy exists even when the system refuses.
    LocalText() = std::string(text);
    if (!SystemClipboardAvailable()) return true;
    return SetSystemClipboardText(LocalText());
}

std::string Clipboard::GetText() { return GetSystemClipboardText().value_or(LocalText()); }

void Clipboard::Reset() { LocalText().clear(); }

}  // namespace engine
