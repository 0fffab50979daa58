/*
 * Clears the static state held by four device classes, so nothing carries into the next run.
 */
#include "engine/device/device_reset.h"

#include "engine/device/clipboard.h"
#include "engine/device/display.h"
#include "engine/device/haptics.h"
#include "engine/device/url.h"

namespace engine {

void ResetDevices() {
    Display::Reset();
    Haptics::Reset();
    Url::Reset();
    Clipboard::Reset();
}

}  // namespace engine
