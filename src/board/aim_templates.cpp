/*
 * Registers the templates from which the aim line and laser pieces are instantiated. Each template
 * is a function that builds a sprite object and, if a glow sprite is named, a second one parented
 * to it. RegisterAll() can be called before every use, as it returns early once the templates
 * exist.
 */
#include "board/aim_templates.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/render/sprite_renderer.h"

namespace {

// Higher than the piece's order, so the two sprites sort apart.
constexpr int kGlowOrder = 5;
constexpr int kPieceOrder = 4;

engine::GameObject* SpriteObject(std::string_view name, std::string_view sprite, int order) {
    engine::GameObject* object = engine::GameObject::Create(std::string(name));
    auto* renderer = object->AddComponent<engine::SpriteRenderer>(std::string(sprite));
    renderer->SetSortingOrder(order);
    return object;
}

void RegisterPiece(std::string_view name, std::string_view sprite, std::string_view glow) {
    const std::string spriteName(sprite);
    const std::string glowName(glow);
    // The sprite names are captured as copies but name as a view, so it must point to text that
    // outlives the template, as the class's constants do.
    engine::Templates::Register(std::string(name), [name, spriteName, glowName] {
        engine::GameObject* piece = SpriteObject(name, spriteName, kPieceOrder);
        // Pieces registered with an empty glow, such as the ring and the frames, get no child.
        if (!glowName.empty()) {
            engine::GameObject* halo = SpriteObject("glow", glowName, kGlowOrder);
            halo->transform()->SetParent(piece->transform(), false);
        }
        return piece;
    });
}

}  // namespace

void AimTemplates::RegisterAll() {
    // The first template stands for the whole set, so new pieces belong below this check.
    if (engine::Templates::Has(aimline)) return;
    RegisterPiece(aimline, "aim_line", "aim_line_glow");
    RegisterPiece(arrowHead, "aim_arrow_head", "aim_arrow_head_glow");
    RegisterPiece(arrowJoint, "aim_joint", "aim_joint_glow");
    RegisterPiece(laserBeam, "laser_beam", "laser_beam_glow");
    RegisterPiece(laserBall, "laser_ball", "laser_ball_glow");
    RegisterPiece(laserRing, "laser_ring", "");
    RegisterPiece(laserFrame, "laser_frame", "");
    RegisterPiece(laserFrameRounded, "laser_frame_rounded", "");
}
