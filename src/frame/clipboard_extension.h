#pragma once

#include <string_view>

class ClipboardExtension {
  public:
    ClipboardExtension() = delete;

    // Puts the text on the system clipboard.
    static void CopyToClipboard(std::string_view str);
};
