// Turning the one pointer into shots: the touch step, firing, and the pointer
// functions the aim line and the laser sight share.

#include <cmath>

#include "board/aim_pieces.h"
#include "board/board_feedback.h"
#include "board/board_records.h"
#include "board/bubble_component.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/app/input.h"
#include "engine/core/game_object.h"
#include "engine/device/display.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "ui/ui_manager.h"

namespace {

constexpr float kTopStrip = 0.95f;
constexpr float kNarrowScreenAspect = 0.556875f;
constexpr float kBottomStripNarrow = 0.9f;
constexpr float kBottomStripWide = 0.95f;
constexpr float kMinGroupScale = 0.95f;
constexpr float kMinBorderDistance = 0.02f;
constexpr int kReleaseCarryFrames = 2;
constexpr float kMinShooterDistance = 0.74f;
constexpr int kQuickLaserTapFrames = 5;
constexpr int kLastLaserHintLevel = 44;
constexpr int kLaserShotSoundFrames = 65;
// Equals kLongestStep, so at 60 frames per second and play speed 1 a shot needs one step per
// frame.
constexpr float kShotSpeed = 0.22f * 2;
constexpr float kSpreadDivisor = 0.02f;
constexpr float kInvalidPointer = 999999;

bool PointerScreenValid(engine::Vec3 screen) {
    // The margin lies far outside the display, so only absurd coordinates fail here; ordinary
    // positions off the board are caught by insideBorders.
    return !(screen.x < -kInvalidPointer || screen.y < -kInvalidPointer ||
             screen.x >= static_cast<float>(engine::Display::Width()) + kInvalidPointer ||
             screen.y >= static_cast<float>(engine::Display::Height()) + kInvalidPointer);
}

}  // namespace

bool PlayManager::mousePositionError() const {
    const engine::Vec3 screen = engine::Input::pointerPosition();
    if (!PointerScreenValid(screen)) return true;
    const engine::Vec3 world = getMousePosition();
    return !insideBorders(world.x, world.y);
}

bool PlayManager::UpDownGestureArea(engine::Vec3 pos) const {
    const engine::Camera* camera = engine::Camera::main();
    const float s = camera != nullptr ? camera->orthographicSize() : 10.24f;
    const float aspect = camera != nullptr ? camera->aspect() : 0.75f;
    const float k = aspect < kNarrowScreenAspect ? kBottomStripNarrow : kBottomStripWide;
    // The minimum is negative when either strip is entered. With a half height of 10.24 and a wide
    // screen that means y above 9.728 or below -9.728; on a narrow screen the lower limit is
    // -9.216.
    return std::min(kTopStrip * s - pos.y, pos.y + k * s) < 0;
}

bool PlayManager::mouseUsable() const {
    const UIManager* ui = UIManager::instance;
    const bool uiMode = ui != nullptr && ui->IsUIModeOn();
    return !uiMode && !GS->mouseStartedFromUI;
}

void PlayManager::trackTouch() {
    if (engine::Input::GetPointerDown()) {
        const UIManager* ui = UIManager::instance;
        // Decided on the press and kept until the next one, so a drag that began on the UI or in
        // an edge strip cannot fire after leaving it.
        GS->mouseStartedFromUI = (ui != nullptr && ui->IsMouseOverUI(engine::Input::pointerPosition())) ||
                                 UpDownGestureArea(getMousePosition());
    }
    if (engine::Input::GetPointerUp()) {
        const engine::Vec3 pos = getMousePosition();
        // A release with no earlier position recorded is taken as motionless.
        if (!GS->prev) GS->prev = pos;
        const engine::Vec3 prev = *GS->prev;
        const engine::Vec3 shooter = aim_pieces::Shooter(*GS);
        // When this has a value, the pointer must be on that side of the shooter for the shot to
        // count.
        const std::optional<bool> above = aim_pieces::Above(*GS);
        // The release is carried on for two nominal frames and must still be inside the borders.
        // At 60 frames per second, moving from x 3.7 to 4.0 tests 4.6, so a flick off the board
        // cancels the shot.
        const float m = static_cast<float>(scaledFrameCount(kReleaseCarryFrames));
        engine::GameObject* group = GS->gridGroup.Get();
        // All conditions must hold together; the count of shots in flight allows only one at a
        // time from the pointer.
        const bool fire = mouseUsable() && group != nullptr && group->transform()->localScale().x > kMinGroupScale &&
                          !GS->gameOver && !GS->halted && countBulletBubbles() == 0 &&
                          (!above || *above == (pos.y > shooter.y)) &&
                          dist2border(pos.x, pos.y, pos.z) > kMinBorderDistance && !mousePositionError() &&
                          insideBorders(pos.x + (pos.x - prev.x) * m, pos.y + (pos.y - prev.y) * m) &&
                          dist(pos.x, pos.y, shooter.x, shooter.y) > kMinShooterDistance;
        // Cleared before the early return, so a refused release leaves no old position for the
        // next touch.
        GS->prev.reset();
        if (!fire) return;
        if (!GS->laserMode || GS->laserteaching) {
            shoot();
            return;
        }
        // A press held longer than this was aimed with the laser, so it fires without the hint.
        if (GS->laser.startframe && GS->frameCounter - *GS->laser.startframe > scaledFrameCount(kQuickLaserTapFrames)) {
            shoot();
            return;
        }
        // A quick tap in laser mode still fires; the hint after it is limited to early levels.
        shoot();
        if (GS->gameLevel && *GS->gameLevel <= kLastLaserHintLevel) {
            if (UIManager* ui = UIManager::instance)
                ui->ShowNotification("Press and hold to aim with the laser beam!", {0.5f, 0.9f, 0}, 5, "laser");
        }
        // Set even when no hint was shown, so later releases take the plain branch above while the
        // flag stays set.
        GS->laserteaching = true;
    } else if (engine::Input::GetPointer()) {
        // Not reached on the release frame, so prev still holds an earlier position there.
        GS->prev = getMousePosition();
    }
}

void PlayManager::shoot() {
    bubbleComponent* front = aim_pieces::Front(*GS);
    if (front == nullptr) return;
    removeSerializedGameState();
    BoardFeedback::PlayLong(front->num == Meteor ? "meteorShootClip" : "bubbleShootClip");
    if (GS->laserMode) {
        if (GS->laser.startframe && GS->frameCounter - *GS->laser.startframe > scaledFrameCount(kLaserShotSoundFrames))
            BoardFeedback::PlayLong("lasershootClip");
        GS->lasershot = true;
    }
    GS->shots += 1;

    engine::Vec2 a;
    if (GS->laserMode) {
        // The laser aims with the smoothed pointer, other shots with its raw position.
        a = smartTouch2();
    } else {
        const engine::Vec3 p = getMousePosition();
        a = {p.x, p.y};
    }
    const engine::Vec3 s = aim_pieces::Shooter(*GS);
    const std::optional<bool> above = aim_pieces::Above(*GS);
    // Without a fixed side, a pointer above the shooter is aimed at and one below is aimed away
    // from. Shooter (0, -5) and pointer (1, -7) give the direction (-1, 2), up and to the left.
    const bool towards = above ? *above : s.y < a.y;
    const float dx = towards ? a.x - s.x : s.x - a.x;
    const float dy = towards ? a.y - s.y : s.y - a.y;
    // Only the angle is kept, so the pointer's distance does not affect the speed.
    const float theta = std::atan2(dy, dx);
    addBulletBubble(s.x, s.y, kShotSpeed * std::cos(theta), kShotSpeed * std::sin(theta), front->num, true);

    // The front bubble is only hidden here, which lets moveAndBounce show it again if the shot is
    // discarded.
    if (auto* sprite = front->gameObject()->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
}

engine::Vec2 PlayManager::smartTouch2() const {
    const int f = GS->frameCounter;
    // Without a record for the current frame there is nothing to smooth, so the raw pointer is
    // used.
    if (!GS->previoustouch || !GS->previoustouch->contains(f)) {
        const engine::Vec3 p = getMousePosition();
        return {p.x, p.y};
    }
    const std::map<int, engine::Vec2>& table = *GS->previoustouch;
    // On the release frame the recent window grows from ages 0-2 to 0-3, and the older one starts
    // at age 5 instead of 4.
    const int u = engine::Input::GetPointerUp() ? 1 : 0;
    const int recentFar = 2 + u;
    const int olderNear = 4 + u;
    constexpr int kOlderFar = 10;
    // The spread of the older positions decides the blend. A pointer held still gives 0 and the
    // older mean alone, so a slip of the finger on lifting is ignored; deviations of 0.01 on both
    // axes give 1, an even mix; faster motion favours the recent mean.
    const float w = (stdev(table, olderNear, kOlderFar, "X") + stdev(table, olderNear, kOlderFar, "Y")) / kSpreadDivisor;
    return {(w * mean(table, 0, recentFar, "X") + mean(table, olderNear, kOlderFar, "X")) / (w + 1),
            (w * mean(table, 0, recentFar, "Y") + mean(table, olderNear, kOlderFar, "Y")) / (w + 1)};
}

namespace {

float HistoryComponent(const std::map<int, engine::Vec2>& table, int frame, std::string_view element) {
    const auto it = table.find(frame);
    // A frame without a record reads as 0 and still counts in the divisor of the mean.
    if (it == table.end()) return 0;
    return element == "X" ? it->second.x : it->second.y;
}

}  // namespace

float PlayManager::mean(const std::map<int, engine::Vec2>& table, int nearest, int farthest,
                        std::string_view element) const {
    float sum = 0;
    // Both ends are ages in frames and are included: 0 to 2 covers three frames and divides by 3.
    for (int k = nearest; k <= farthest; ++k) sum += HistoryComponent(table, GS->frameCounter - k, element);
    return sum / static_cast<float>(farthest - nearest + 1);
}

float PlayManager::stdev(const std::map<int, engine::Vec2>& table, int nearest, int farthest,
                         std::string_view element) const {
    const float m = mean(table, nearest, farthest, element);
    float sum = 0;
    for (int k = nearest; k <= farthest; ++k) {
        const float d = HistoryComponent(table, GS->frameCounter - k, element) - m;
        sum += d * d;
    }
    // Divides by the full number of frames in the window, as mean does.
    return std::sqrt(sum / static_cast<float>(farthest - nearest + 1));
}
