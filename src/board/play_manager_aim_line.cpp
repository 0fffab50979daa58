// The aiming aids while the pointer is held: the short arrow, or the long aim
// line traced through one reflection; and the side flag that fixes the
// firing direction.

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
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_manager.h"
#include "frame/firebase_helper.h"
#include "progress/progress_manager.h"

namespace {

using aim_pieces::Make;
using aim_pieces::Shooter;
using aim_pieces::SpriteOf;

constexpr float kMinShooterDistance = 0.74f;
constexpr float kMinBorderDistance = 0.04f;
constexpr float kRestartScale = 0.01f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kArrowReach = 2;
constexpr float kWallMargin = 0.6f;
// Pieces are a quarter unit long at scale 1 (see kPieceEnd), so an x-scale of 4 covers one world
// unit: an arrow 5 units long gets 20.
constexpr float kScalePerUnit = 4;
constexpr float kColourRateAiming = 0.1f;
constexpr float kFadeOutRate = 0.2f;
constexpr float kArrowStart = 0.7f;
constexpr engine::Vec3 kPieceTip{0.25f, 0.02f, 0};
constexpr engine::Vec3 kPieceEnd{0.25f, 0, 0};
constexpr float kFadeIn = 0.9f;
constexpr float kFadeOut = 0.85f;
constexpr float kTraceStart = 1.5f;
// Divided by fpsFactorPlay() while the step length is multiplied by it, so the longest trace
// covers about 100 * 0.44 = 44 units at any frame rate.
constexpr float kMostSteps = 100;
constexpr float kRunOnSteps = 5;
constexpr int kRetract = 5;
// An x-scale, not a distance: 3.5 is 0.875 world units. It is both the least length of a beam that
// can carry the arrow head and the length cut from that beam.
constexpr float kShortBeam = 3.5f;
constexpr int kBisections = 5;
constexpr float kRadToDeg = 180 / std::numbers::pi_v<float>;

engine::GameObject* GlowOf(engine::GameObject* object) {
    if (object == nullptr || object->transform()->childCount() == 0) return nullptr;
    return object->transform()->GetChild(0)->gameObject();
}

void SetColour(engine::GameObject* object, engine::Color colour) {
    if (engine::SpriteRenderer* sprite = SpriteOf(object)) sprite->SetColor(colour);
}

float Alpha(engine::GameObject* object) {
    const engine::SpriteRenderer* sprite = SpriteOf(object);
    return sprite != nullptr ? sprite->color().a : 0;
}

PlayManager::aimlineComponent* AimState(const PlayManager::gameState& gs) {
    engine::GameObject* aim = gs.aimline.Get();
    return aim != nullptr ? aim->GetComponent<PlayManager::aimlineComponent>() : nullptr;
}

// The aim colour of the front queue bubble, or the last one seen.
engine::Color FrontColour(const PlayManager& play) {
    const bubbleComponent* front = aim_pieces::Front(*play.GS);
    return front != nullptr ? play.GetBubbleRGB(front->num) : play.GS->previousBeamColor;
}

// The direction the shot will fly for a pointer at pos: towards it from a
// press above the shooter, else away from it.
float AimAngle(std::optional<bool> above, engine::Vec3 pos, engine::Vec3 s) {
    // With no press side recorded the shot flies away from the pointer: shooter (0, 0) and pointer
    // (1, -1) give direction (-1, 1), or 135 degrees.
    const bool towards = above.value_or(false);
    const float dx = towards ? pos.x - s.x : s.x - pos.x;
    const float dy = towards ? pos.y - s.y : s.y - pos.y;
    return std::atan2(dy, dx);
}

void Enable(engine::GameObject* object, bool enabled) {
    if (object != nullptr) PlayManager::enableAll(object, enabled);
}

void GlowFollows(engine::GameObject* piece, float alpha) {
    SetColour(GlowOf(piece), {1, 1, 1, alpha});
}

}  // namespace

void PlayManager::UpdateArrow() {
    const ProgressManager* progress = ProgressManager::Instance();
    // A missing ProgressManager counts as "not disabled"; FirebaseHelper must still agree.
    GS->isLongAimlineEnabled = !(progress != nullptr && progress->IsLongAimlineDisabled()) &&
                               FirebaseHelper::IsLongAimlineSupportEnabled();
}

int PlayManager::longAimlineLength(int frameDiff) {
    return frameDiff > 0 ? 2 * frameDiff : 0;
}

// Gives 2 for a frameDiff of 1 or more and 0 otherwise: at 3 it is 6 - 4.
int PlayManager::longAimlineLengthDelta(int frameDiff) {
    return longAimlineLength(frameDiff) - longAimlineLength(frameDiff - 1);
}

// Finds where the segment from a clear point (x, y) to a hitting point (x2, y2) meets the grid.
// Five halvings leave 1/32 of the segment, and the midpoint returned is within 1/64 of it, about
// 0.007 for a step of 0.44. The end points are not tested, so the caller must pass them in this
// order.
engine::Vec2 PlayManager::binarySearch(float x, float y, float x2, float y2) const {
    engine::Vec2 m{(x + x2) / 2, (y + y2) / 2};
    for (int n = 0; n < kBisections; ++n) {
        if (hitsGrid(m.x, m.y)) {
            x2 = m.x;
            y2 = m.y;
        } else {
            x = m.x;
            y = m.y;
        }
        m = {(x + x2) / 2, (y + y2) / 2};
    }
    return m;
}

void PlayManager::updateAimline() {
    const engine::Vec3 pos = getMousePosition();
    const engine::Vec3 s = Shooter(*GS);
    aimlineComponent* state = AimState(*GS);
    engine::GameObject* arrow = GS->aimline.Get();
    if (state == nullptr || arrow == nullptr) return;
    const bool held = engine::Input::GetPointer();
    // The side is fixed on the first held frame and kept until release, so dragging across the
    // shooter's height hides the aid instead of flipping the shot. It must be settled before the
    // long line branch, which reads it.
    if (!held) {
        state->above.reset();
    } else if (!state->above) {
        state->above = pos.y > s.y;
    }
    if (GS->isLongAimlineEnabled) {
        handleLongAimline();
        return;
    }

    const float d = dist(pos.x, pos.y, s.x, s.y);
    const engine::Color c = FrontColour(*this);
    GS->previousBeamColor = c;
    engine::Transform* t = arrow->transform();
    const bool shown = d > kMinShooterDistance && held && mouseUsable() &&
                       (!state->above || *state->above == (pos.y > s.y)) &&
                       dist2border(pos.x, pos.y, pos.z) > kMinBorderDistance && !GS->gameOver && !GS->laserMode;
    if (shown) {
        // An empty startFrame means the arrow was hidden last time, so the growth starts once per
        // showing and not on every frame.
        if (!state->startFrame) {
            state->startFrame = GS->frameCounter;
            const engine::Vec3 scale = t->localScale();
            t->SetLocalScale({kRestartScale, scale.y, scale.z});
            state->superscale1 = 0;
            state->superscale2 = 0;
            // The tween can outlive the component, so its lambdas hold a handle. Once the
            // component is gone the getter reports the end value 1 and the setter does nothing.
            const engine::Handle<aimlineComponent> handle = engine::HandleOf(state);
            engine::TweenManager::Instance()
                .To([handle] { return handle.Get() != nullptr ? handle.Get()->superscale2 : 1.0f; },
                    [handle](float v) {
                        if (aimlineComponent* a = handle.Get()) a->superscale2 = v;
                    },
                    1, kGrowSeconds)
                .SetEase(engine::Ease::OutExpo);
        }
        t->SetLocalEulerZ(AimAngle(state->above, pos, s) * kRadToDeg);
        if (engine::SpriteRenderer* sprite = SpriteOf(arrow))
            sprite->SetColor(fadeTo(sprite->color(), c.WithAlpha(1), kColourRateAiming));
        state->superscale = state->superscale1 + state->superscale2;
        // The arrow reaches 2 units past the pointer but stays 0.6 short of wallCap(): with d = 3
        // and a cap of 4.5 the length is min(5, 3.9) = 3.9.
        const float length = std::min(d + kArrowReach, wallCap() - kWallMargin);
        t->SetLocalScale({length * kScalePerUnit * state->superscale, 1, 1});
    } else {
        state->startFrame.reset();
        t->SetLocalScale(fadeTo(t->localScale(), engine::Vec3{0, 1, 1}, kFadeOutRate));
        if (engine::SpriteRenderer* sprite = SpriteOf(arrow))
            sprite->SetColor(fadeTo(sprite->color(), c.WithAlpha(0), kFadeOutRate));
    }

    // Runs for a hidden arrow too. The angle is read back from the transform, so a fading arrow
    // keeps its last direction. Scale, angle and position must all be set before TransformPoint
    // places the head.
    const float angle = t->localEulerZ() / kRadToDeg;
    const engine::Vec3 axis{std::cos(angle), std::sin(angle), 0};
    t->SetPosition(s + axis * kArrowStart);
    const engine::Color colour = SpriteOf(arrow) != nullptr ? SpriteOf(arrow)->color() : c.WithAlpha(0);
    if (engine::GameObject* head = GS->arrowHead.Get()) {
        head->transform()->SetPosition(t->TransformPoint(kPieceTip));
        head->transform()->SetLocalEulerZ(t->localEulerZ());
        SetColour(head, colour);
        // The glow follows alpha times the mean of the three channels, so opaque pure red glows at
        // 1/3 and white at 1.
        const float A = colour.a * (colour.r + colour.g + colour.b) / 3;
        GlowFollows(head, A);
        GlowFollows(arrow, A);
    }
}

void PlayManager::handleLongAimline() {
    const engine::Vec3 pos = getMousePosition();
    aimLineClass& line = GS->longAimLine;
    // The container's renderer gets no sprite here; its alpha is the master fade that
    // traceLongAimline passes on to the beams.
    if (!line.graphic) {
        engine::GameObject* graphic = engine::GameObject::Create("LongAimLine");
        graphic->AddComponent<engine::SpriteRenderer>();
        line.graphic = graphic->handle();
    }
    engine::GameObject* graphic = line.graphic.Get();
    const aimlineComponent* state = AimState(*GS);
    const engine::Vec3 s = Shooter(*GS);
    // traceLongAimline uses AimState without a null check, so it may run only when this test has
    // passed.
    const bool shown = mouseUsable() && engine::Input::GetPointer() && !GS->halted && !GS->gameOver &&
                       !GS->laserMode && state != nullptr && state->above && *state->above == (pos.y > s.y) &&
                       dist2border(pos.x, pos.y, pos.z) > kMinBorderDistance;
    if (shown) {
        if (!line.startframe) line.startframe = GS->frameCounter;
        Enable(graphic, true);
        // Closes a tenth of the gap to full alpha per unit of fpsFactor(): from 0 it goes to 0.1,
        // 0.19, 0.271.
        const float k = std::pow(kFadeIn, fpsFactor());
        setAlphaAll(graphic, 1 - k + Alpha(graphic) * k);
        traceLongAimline();
        return;
    }
    // The head is parented first, so it is already under the graphic when the alpha is multiplied.
    // Clearing startframe makes the next showing trace at full length again.
    quickParent(GS->arrowHead.Get(), graphic);
    multiplyAlpha(graphic, std::pow(kFadeOut, fpsFactor()));
    line.startframe.reset();
}

// The bounces argument is the beam's number, counted from 1. A piece is made once per number and
// reused on later frames. The graphic must exist, as the beam is parented to it.
void PlayManager::addBeamAimline(float x, float y, float x2, float y2, int bounces, engine::Color color) {
    aimLineClass& line = GS->longAimLine;
    engine::GameObject* beam = line.beams[bounces].Get();
    if (beam == nullptr) {
        beam = Make(AimTemplates::aimline);
        line.beams[bounces] = beam->handle();
    }
    Enable(beam, true);
    engine::Transform* t = beam->transform();
    // Works out to 4 times the distance, the same ratio as kScalePerUnit: 2 units give 8.
    t->SetLocalScale({dist(x, y, x2, y2) / 0.02f * 2 / 25, 1, 1});
    t->SetPosition({x, y, 0});
    t->SetLocalEulerZ(std::atan2(y2 - y, x2 - x) * kRadToDeg);
    SetColour(beam, color);
    GlowFollows(beam, color.a * (color.r + color.g + color.b) / 3);
    beam->transform()->SetParent(line.graphic.Get()->transform(), true);
    if (engine::SpriteRenderer* glow = SpriteOf(GlowOf(beam))) glow->SetSortingOrder(2 * bounces + 5);
    if (engine::SpriteRenderer* sprite = SpriteOf(beam)) sprite->SetSortingOrder(2 * bounces + 4);
}

// Walks the path from the shooter in equal steps, draws a beam at each reflection and at the end,
// then fits the arrow head to the last beam. The path is traced afresh on each call; lastlength,
// counted in steps, carries over to smooth changes in length.
void PlayManager::traceLongAimline() {
    aimLineClass& line = GS->longAimLine;
    engine::GameObject* graphic = line.graphic.Get();
    const engine::Color front = FrontColour(*this);
    const float A = Alpha(graphic);
    GS->previousBeamColor = front.WithAlpha(A);
    const engine::Color c = front.WithAlpha(A);
    const engine::Vec3 pos = getMousePosition();
    const engine::Vec3 s = Shooter(*GS);
    const float theta = AimAngle(AimState(*GS)->above, pos, s);
    const float stepLength = 0.44f * fpsFactorPlay();
    float dx = stepLength * std::cos(theta);
    float dy = stepLength * std::sin(theta);
    const int most = static_cast<int>(kMostSteps / fpsFactorPlay());
    const bool firstFrame = line.startframe && *line.startframe == GS->frameCounter;
    int n = 0;
    // The first frame may run to the full length at once. Later frames may go only 2 steps beyond
    // the last length, so the line extends gradually when the aim opens a longer path.
    if (firstFrame) {
        line.lastlength = 0;
        n = most;
    } else {
        n = std::min(most, line.lastlength + longAimlineLengthDelta(GS->frameCounter - line.startframe.value_or(0)));
    }
    // Beams this trace needs are enabled again by addBeamAimline; the rest stay hidden but are
    // kept for reuse.
    for (auto& [number, beam] : line.beams) Enable(beam.Get(), false);

    // The number of the next beam to draw, so b - 1 is the last one drawn.
    int b = 1;
    if (n >= 1) {
        // Start of the current beam. The first one begins 1.5 circle sizes out, although the steps
        // are counted from the shooter itself.
        float hx = s.x + kTraceStart * GS->circleSize * std::cos(theta);
        float hy = s.y + kTraceStart * GS->circleSize * std::sin(theta);
        float x = s.x;
        float y = s.y;
        int g = 0;
        bool contactSeen = false;
        const float runOn = kRunOnSteps / fpsFactorPlay();
        for (int i = 1;; ++i) {
            x += dx;
            y += dy;
            // g is the step of the last reflection. A border is met partway through a step, so at
            // fpsFactorPlay() 1 the run-on would end between 5 and 6 steps from it. Cutting to
            // whole steps holds it at 5 * 0.44 = 2.2 units; without this the end would jitter as
            // the aim moves.
            if (b >= 2 && runOn <= static_cast<float>(i - g)) {
                const float K = dist(hx, hy, x, y);
                const float L = std::fmod(K, stepLength);
                if (K > 0) {
                    x = hx + (x - hx) * (K - L) / K;
                    y = hy + (y - hy) * (K - L) / K;
                }
            }
            float wall = 0;
            if (x < GS->borderLeft || x > GS->borderRight) {
                wall = x < GS->borderLeft ? GS->borderLeft : GS->borderRight;
                // t is the fraction of a step back to the border, so it is negative. With x = 5.1,
                // wall = 5 and dx = 0.4, t is -0.25: the beam ends at x = 5, x is mirrored to 4.9
                // and dx becomes -0.4.
                const float t = (wall - x) / dx;
                addBeamAimline(hx, hy, x + t * dx, y + t * dy, b, c);
                hx = x + t * dx;
                hy = y + t * dy;
                x = 2 * wall - x;
                dx = -dx;
                b += 1;
                g = i;
            }
            // Works on the x and dx already mirrored above, so a step into a corner draws two
            // beams and raises b by 2.
            if (y > GS->borderUp || y < GS->borderDown) {
                wall = y > GS->borderUp ? GS->borderUp : GS->borderDown;
                const float t = (wall - y) / dy;
                addBeamAimline(hx, hy, x + t * dx, y + t * dy, b, c);
                hx = x + t * dx;
                hy = y + t * dy;
                y = 2 * wall - y;
                dy = -dy;
                b += 1;
                g = i;
            }
            if (i >= n) {
                // When this very step reflected, its beam already ends at the border and no
                // further piece is drawn.
                if (i > g) {
                    addBeamAimline(hx, hy, x, y, b, c);
                    b += 1;
                }
                line.lastlength = i;
                break;
            }
            if (!contactSeen && hitsGrid(x, y)) {
                // A contact near the last length ends the line there. A much nearer one does not
                // make it snap back: n drops by 5 and the trace runs on through the bubbles, a net
                // loss of 3 steps per frame. With lastlength 30 and contact at step 10, n goes
                // from 32 to 27 and the line ends at 27.
                if (i >= line.lastlength - 2 || firstFrame) {
                    const engine::Vec2 p = binarySearch(x - dx, y - dy, x, y);
                    addBeamAimline(hx, hy, p.x, p.y, b, c);
                    b += 1;
                    line.lastlength = i;
                    break;
                }
                n -= kRetract;
                contactSeen = true;
            }
            if (b >= 2) {
                if (runOn <= static_cast<float>(i - g)) {
                    addBeamAimline(hx, hy, x, y, b, c);
                    b += 1;
                    line.lastlength = i;
                    break;
                }
                // A second reflection ends the line at that border.
                if (b >= 3) {
                    line.lastlength = i;
                    break;
                }
            }
        }
    }

    if (!line.ball) line.ball = Make(AimTemplates::arrowJoint)->handle();
    engine::GameObject* ball = line.ball.Get();
    engine::GameObject* head = GS->arrowHead.Get();
    const auto beamAt = [&line](int number) -> engine::GameObject* {
        const auto it = line.beams.find(number);
        return it != line.beams.end() ? it->second.Get() : nullptr;
    };
    const bool placed = b >= 2;
    // Drops end beams too short for the head, so a stub just after the reflection hands the head
    // back to the first beam.
    while (b >= 2 && beamAt(b - 1) != nullptr && beamAt(b - 1)->transform()->localScale().x < kShortBeam) {
        Enable(beamAt(b - 1), false);
        b -= 1;
    }
    if (placed && b >= 2 && head != nullptr) {
        engine::Transform* last = beamAt(b - 1)->transform();
        const engine::Vec3 scale = last->localScale();
        // Makes room for the head, and so must come before TransformPoint reads the beam's end.
        if (scale.x >= kShortBeam) last->SetLocalScale({scale.x - kShortBeam, scale.y, scale.z});
        head->transform()->SetLocalEulerZ(last->eulerZ());
        head->transform()->SetPosition(last->TransformPoint(kPieceTip));
        Enable(head, true);
        // The ball covers the joint, so it shows only while the second beam is still there.
        if (b >= 3 && beamAt(1) != nullptr) {
            ball->transform()->SetPosition(beamAt(1)->transform()->TransformPoint(kPieceEnd));
            SetColour(ball, c);
            quickParent(ball, graphic);
            // Written again after quickParent, so the position holds whatever the parenting did to
            // it.
            ball->transform()->SetPosition(beamAt(1)->transform()->TransformPoint(kPieceEnd));
            Enable(ball, true);
        } else {
            Enable(ball, false);
        }
    } else {
        Enable(head, false);
        Enable(ball, false);
    }
    SetColour(head, c);
    const float glow = Alpha(graphic) * (c.r + c.g + c.b) / 3;
    GlowFollows(head, glow);
    GlowFollows(ball, glow);
}
