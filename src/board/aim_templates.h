#pragma once

#include <string_view>

// The object templates of the aiming aids: the arrow (also each segment of
// the long aim line), its head, the joint ball at a reflection, and the laser
// sight's beam, ball, ring and screen frames. A line piece is 0.25 (laser:
// 0.2) world units long at scale 1 and drawn from its left end; each piece
// carries its glow as its first child.
class AimTemplates {
  public:
    AimTemplates() = delete;

    static constexpr std::string_view aimline = "aimline";
    static constexpr std::string_view arrowHead = "arrowHead";
    static constexpr std::string_view arrowJoint = "arrowJoint";
    static constexpr std::string_view laserBeam = "laserBeam";
    static constexpr std::string_view laserBall = "laserBall";
    static constexpr std::string_view laserRing = "laserRing";
    static constexpr std::string_view laserFrame = "laserFrame";
    static constexpr std::string_view laserFrameRounded = "laserFrameRounded";

    // Registers the templates unless they are registered already.
    static void RegisterAll();
};
