// The laser sight: its screen frame and shooter ring, and the beam that
// traces the shot's exact path through any number of reflections.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "board/aim_pieces.h"
#include "board/aim_templates.h"
#include "board/aimline_component.h"
#include "board/board_records.h"
#include "board/bubble_component.h"
#include "board/game_state.h"
#include "board/play_manager.h"
#include "engine/app/input.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "frame/helper.h"

namespace {

using aim_pieces::Above;
using aim_pieces::Front;
using aim_pieces::Make;
using aim_pieces::Shooter;
using aim_pieces::SpriteOf;

constexpr float kPlayWidth = 15.36f;
constexpr float kRingWidth = 1.6f;
constexpr float kFrameRate = 0.97f;
constexpr float kRingReadyAlpha = 0.3f;
constexpr float kRingColourRate = 0.05f;
constexpr float kRingBusy = 0.92f;
constexpr float kRingOff = 0.94f;
constexpr float kBeamFade = 0.95f;
constexpr float kMinBorderDistance = 0.04f;
constexpr float kMostSteps = 100;
constexpr int kGrowth = 2;
constexpr int kRetract = 5;
constexpr float kBeamAlpha = 0.8f;
constexpr float kRadToDeg = 180 / std::numbers::pi_v<float>;

engine::GameObject* WithSprite(const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->AddComponent<engine::SpriteRenderer>();
    return object;
}

float OwnAlpha(engine::GameObject* object) {
    const engine::SpriteRenderer* sprite = SpriteOf(object);
    return sprite != nullptr ? sprite->color().a : 0;
}

// The frame spans the view as it is now: a window resized mid-level reshapes it.
void FitToView(engine::GameObject* frame) {
    const engine::Camera* camera = engine::Camera::main();
    const float aspect = camera != nullptr ? camera->aspect() : 0.75f;
    const engine::SpriteRenderer* sprite = SpriteOf(frame);
    if (sprite == nullptr || aspect <= 0) return;
    const engine::Vec3 size = sprite->localBounds().size;
    // The scale is the wanted size over the sprite's size: 15.36 wide and 15.36 / aspect high,
    // which is 20.48 at the fallback aspect of 0.75.
    if (size.x > 0 && size.y > 0) frame->transform()->SetLocalScale({kPlayWidth / size.x, kPlayWidth / aspect / size.y, 1});
}

}  // namespace

void PlayManager::createLaserSight() {
    laserClass& laser = GS->laser;
    engine::GameObject* frame =
        Make(Helper::DoesDeviceHaveIphoneXTypeDisplay() ? AimTemplates::laserFrameRounded : AimTemplates::laserFrame);
    FitToView(frame);
    setAlphaAll(frame, 0);
    laser.frame = frame->handle();

    engine::GameObject* ring = Make(AimTemplates::laserRing);
    scaleToPix(ring, kRingWidth);
    ring->transform()->SetPosition(Shooter(*GS));
    setAlphaAll(ring, 0);
    laser.glow = ring->handle();
    laser.graphic = WithSprite("LaserGraphic")->handle();
}

void PlayManager::handleLaser() {
    laserClass& laser = GS->laser;
    const engine::Vec3 pos = getMousePosition();
    const std::optional<bool> above = Above(*GS);
    const engine::Vec3 s = Shooter(*GS);
    const bool shown = mouseUsable() && engine::Input::GetPointer() && !GS->halted && !GS->gameOver &&
                       GS->laserMode && above && *above == (pos.y > s.y) &&
                       dist2border(pos.x, pos.y, pos.z) > kMinBorderDistance;
    if (shown) {
        // Marks when this showing began and is reset on hiding, so that traceLaser grows the beam
        // anew. On the first frame the difference is 0, so no beam is drawn and the ball sits at
        // the shooter.
        if (!laser.startframe) laser.startframe = GS->frameCounter;
        if (!laser.graphic) laser.graphic = WithSprite("LaserGraphic")->handle();
        setAlphaAll(laser.graphic.Get(), 1);
        // Has to come before traceLaser, which switches the beams off again and enables those the
        // new path uses. The graphic must exist by then as well, since addBeam makes it the
        // parent.
        enableAll(laser.graphic.Get(), true);
        traceLaser();
    } else {
        if (engine::GameObject* graphic = laser.graphic.Get())
            setAlphaAllMax(graphic, getAlpha(graphic) * std::pow(kBeamFade, fpsFactor()));
        laser.startframe.reset();
    }

    // Raising the rate to fpsFactor makes the fade independent of the frame rate: one frame at
    // factor 2 gives 0.97 * 0.97 = 0.9409, the same as two at factor 1.
    const float k = std::pow(kFrameRate, fpsFactor());
    if (engine::GameObject* frame = laser.frame.Get()) {
        FitToView(frame);
        // The frame marks a level being played with the laser; a won level fades it out.
        const float a = OwnAlpha(frame);
        // Moves the alpha towards 1 or 0 by the share 1 - k: from 0 at factor 1 it goes to 0.03,
        // then 0.0591.
        setAlphaAll(frame, GS->laserMode && !GS->gameVictory ? 1 - k + a * k : a * k);
    }
    if (engine::GameObject* ring = laser.glow.Get()) {
        const float g = OwnAlpha(ring);
        if (GS->laserMode && !GS->halted && countBulletBubbles() == 0 && !GS->gameOver) {
            setAlphaAll(ring, (1 - k) * kRingReadyAlpha + g * k);
            if (const bubbleComponent* front = Front(*GS)) {
                const engine::Color target = GetBubbleRGB(front->num);
                if (engine::SpriteRenderer* sprite = SpriteOf(ring)) {
                    // Read after setAlphaAll so that now.a carries the alpha just set. A channel
                    // closes a twentieth of its gap per call: from 0 towards 1 it goes to 0.05,
                    // then 0.0975.
                    const engine::Color now = sprite->color();
                    sprite->SetColor({now.r + (target.r - now.r) * kRingColourRate,
                                      now.g + (target.g - now.g) * kRingColourRate,
                                      now.b + (target.b - now.b) * kRingColourRate, now.a});
                }
            }
        } else if (GS->laserMode) {
            setAlphaAll(ring, g * std::pow(kRingBusy, fpsFactor()));
        } else {
            setAlphaAll(ring, g * std::pow(kRingOff, fpsFactor()));
        }
    }
}

void PlayManager::addBeam(float x, float y, float x2, float y2, int bounces, engine::Color color, float coreAlpha) {
    laserClass& laser = GS->laser;
    engine::GameObject* beam = laser.beams[bounces].Get();
    if (beam == nullptr) {
        beam = Make(AimTemplates::laserBeam);
        laser.beams[bounces] = beam->handle();
    }
    enableAll(beam, true);
    engine::Transform* t = beam->transform();
    // Stretches the beam along its own x axis. A distance of 1 gives 1.02 / 0.02 * 0.1 = 5.1, and
    // the added 0.02 keeps a zero-length segment at scale 0.1.
    t->SetLocalScale({(dist(x, y, x2, y2) + 0.02f) / 0.02f * 0.1f, 1, 1});
    t->SetPosition({x, y, 0});
    t->SetLocalEulerZ(std::atan2(y2 - y, x2 - x) * kRadToDeg);
    if (engine::SpriteRenderer* sprite = SpriteOf(beam)) sprite->SetColor(color);
    setAlphaAll(beam, kBeamAlpha);
    // Set after setAlphaAll, so coreAlpha is what the children end up with.
    setAlphaChildren(beam, coreAlpha);
    beam->transform()->SetParent(laser.graphic.Get()->transform(), true);
}

void PlayManager::traceLaser() {
    laserClass& laser = GS->laser;
    const engine::Vec2 a = smartTouch2();
    const bubbleComponent* front = Front(*GS);
    const engine::Color c = front != nullptr ? GetBubbleRGB(front->num) : GS->previousBeamColor;
    GS->previousBeamColor = c;
    // The strongest channel becomes the alpha of the children: (0.2, 0.6, 0.4) gives 0.6, so a
    // dark colour gets a fainter core.
    const float V = std::max({c.r, c.g, c.b});
    const engine::Vec3 s = Shooter(*GS);
    const bool towards = Above(*GS).value_or(false);
    // Unless Above is true the aim is reversed and runs from the touch through the shooter, like a
    // slingshot.
    const float theta = towards ? std::atan2(a.y - s.y, a.x - s.x) : std::atan2(s.y - a.y, s.x - a.x);
    const float step = 0.44f * fpsFactorPlay();
    float dx = step * std::cos(theta);
    float dy = step * std::sin(theta);
    // The lowest of three limits wins: total reach, time since the beam appeared, and two steps
    // more than last time. The reach does not depend on the frame rate: 100 steps of 0.44 and, at
    // factor 2, 50 steps of 0.88 both make 44 units.
    int n = std::min({static_cast<int>(kMostSteps / fpsFactorPlay()),
                      kGrowth * (GS->frameCounter - laser.startframe.value_or(GS->frameCounter)),
                      laser.lastlength + kGrowth});
    // The new path may have fewer segments than the last one, so the old beams are hidden first.
    for (auto& [number, beam] : laser.beams) {
        if (engine::GameObject* b = beam.Get()) enableAll(b, false);
    }

    engine::Vec2 e{s.x, s.y};
    if (n >= 1) {
        float hx = s.x;
        float hy = s.y;
        float px = s.x;
        float py = s.y;
        int b = 1;
        bool contactSeen = false;
        // Needs no end condition: i rises, n never does, and i >= n breaks out.
        for (int i = 1;; ++i) {
            px += dx;
            py += dy;
            if (px < GS->borderLeft || px > GS->borderRight) {
                const float wall = px < GS->borderLeft ? GS->borderLeft : GS->borderRight;
                // The step overshot the wall, so t is a negative share of it: wall 7, px 7.2 and
                // dx 0.4 give -0.5, half a step back. The segment ends at that point, the next
                // starts there, and px is mirrored to 6.8. dx may flip only after t has been used.
                const float t = (wall - px) / dx;
                addBeam(hx, hy, px + t * dx, py + t * dy, b, c, V);
                hx = px + t * dx;
                hy = py + t * dy;
                px = 2 * wall - px;
                dx = -dx;
                b += 1;
            }
            if (py > GS->borderUp || py < GS->borderDown) {
                const float wall = py > GS->borderUp ? GS->borderUp : GS->borderDown;
                const float t = (wall - py) / dy;
                addBeam(hx, hy, px + t * dx, py + t * dy, b, c, V);
                hx = px + t * dx;
                hy = py + t * dy;
                py = 2 * wall - py;
                dy = -dy;
                b += 1;
            }
            if (i >= n) {
                addBeam(hx, hy, px, py, b, c, V);
                laser.lastlength = i;
                e = {px, py};
                break;
            }
            if (!contactSeen && hitsGrid(px, py)) {
                // A contact near the last length ends the beam there. A much nearer one makes it
                // shrink over several frames: with lastlength 40, contact at step 20 and the other
                // limits higher, n is 42 - 5 = 37, then 34, 31 and so on to 22, after which the
                // contact counts as near. contactSeen keeps the cut to one per trace.
                if (i >= laser.lastlength - 2) {
                    e = binarySearch(px - dx, py - dy, px, py);
                    addBeam(hx, hy, e.x, e.y, b, c, V);
                    laser.lastlength = i;
                    break;
                }
                n -= kRetract;
                contactSeen = true;
            }
        }
    }
    if (!laser.ball) laser.ball = Make(AimTemplates::laserBall)->handle();
    engine::GameObject* ball = laser.ball.Get();
    ball->transform()->SetPosition({e.x, e.y, 0});
    if (engine::SpriteRenderer* sprite = SpriteOf(ball)) sprite->SetColor(c);
    setAlphaChildren(ball, V);
    // As a child of the graphic, the ball fades with the beams when the sight is hidden.
    ball->transform()->SetParent(laser.graphic.Get()->transform(), true);
}
