/*
 * Passes the given text straight on to the engine's clipboard.
 */
#include "frame/clipboard_extension.h"

#include "engine/device/clipboard.h"

void ClipboardExtension::CopyToClipboard(std::string_view str) {
    engine::Clipboard::SetText(str);
}
