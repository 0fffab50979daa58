/*
 * Reads display, camera and disk values from the engine on each call and turns them into settings
 * the game can use, and looks up hard levels in a constant list.
 */
#include <algorithm>
#include <limits>

#include "engine/device/disk.h"
#include "engine/device/display.h"
#include "engine/render/camera.h"
#include "frame/debug_console.h"
#include "frame/firebase_helper.h"
#include "frame/helper.h"
#include "frame/level_constants.h"

int Helper::GetDeviceTargetFrameRate() {
    const int rate = engine::Display::RefreshRate();
    // Multiples of 60 all run at 60, so 120 and 240 both give 60. Of the other rates, 144 is
    // halved to 72 and 90 stays 90.
    if (rate % 60 == 0) return 60;
    if (rate >= 120) return rate >> 1;
    return rate;
}

float Helper::GetSafeMarginHeightInPixels() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        DebugConsole::LogError("GetSafeMarginHeightInPixels: no main camera");
        return 0;
    }
    // Falls in a straight line as the aspect ratio grows: about 0.463 gives the full 150 and
    // 0.5625 gives 0. Wider screens come out negative, which the clamp turns into 0.
    const float margin = (camera->aspect() - 0.5625f) * 150.0f / -0.099537045f;
    return std::clamp(margin, 0.0f, 150.0f);
}

bool Helper::DoesDeviceHaveIphoneXTypeDisplay() {
    DebugConsole::Log("Screen width x height: " + std::to_string(engine::Display::Width()) + " x " +
                      std::to_string(engine::Display::Height()));
    DebugConsole::Log("Safe area: " + engine::ToString(engine::Display::SafeArea()));
    DebugConsole::Log("Did not detect an iPhone X style display");
    return false;
}

int Helper::GetStorageSpaceMB() {
    const std::int64_t megabytes = engine::Disk::DataFolderFreeMegabytes();
    // The cap is applied while the value is still 64-bit, since narrowing first could turn a huge
    // count into a wrong or negative one.
    return static_cast<int>(std::min<std::int64_t>(megabytes, std::numeric_limits<int>::max()));
}

bool Helper::IsHardLevel(int levelNumberOneIndex) {
    // The switch follows the remote value also in debug mode.
    if (!FirebaseHelper::ShowHardLevelsVisualization()) return false;
    const auto& hardLevels = LevelConstants::hardLevelsOneIndexed;
    // The binary search relies on the list being in ascending order; an entry out of place could
    // be missed.
    return std::binary_search(hardLevels.begin(), hardLevels.end(), levelNumberOneIndex);
}

std::string Helper::GetBubbleEditUrlS(bool /*isTiledLevel*/) {
    return {};
}

std::string Helper::GetBubbleEditUrlT(bool /*isTiledLevel*/) {
    return {};
}

std::string Helper::GetBubbleEditUrlKR(bool /*isTiledLevel*/) {
    return {};
}
