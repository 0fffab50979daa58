/*
 * Logs a warning where the pass popup would be opened.
 */
#include "screens/shop_outside_calls.h"

#include "frame/debug_console.h"

void ShopOutsideCalls::ShowBubblePassPopup() {
    DebugConsole::LogWarning("The pass popup is not in this build yet");
}
