#pragma once

#include <string>
#include <string_view>

namespace engine {

// The system clipboard (through SDL's video subsystem when it runs). Without
// a window the text is kept in-process, so copy-then-read still works.
class Clipboard {
  public:
    // False when the system clipboard refused the text (logged).
    static bool SetText(std::string_view text);
    static std::string GetText();
    // Forgets the in-process text.
    static void Reset();
};

}  // namespace engine
