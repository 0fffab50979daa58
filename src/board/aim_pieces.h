#pragma once

#include <optional>
#include <string_view>

#include "board/aim_templates.h"
#include "board/aimline_component.h"
#include "board/board_records.h"
#include "board/bubble_component.h"
#include "board/game_state.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/render/sprite_renderer.h"

// What the aim line and the laser sight both read of the board and their pieces.
namespace aim_pieces {

inline engine::SpriteRenderer* SpriteOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
}

inline engine::GameObject* Make(std::string_view templateName) {
    AimTemplates::RegisterAll();
    return engine::Templates::Instantiate(templateName, {0, 0, 0}, nullptr);
}

inline engine::Vec3 Shooter(const PlayManager::gameState& gs) {
    if (gs.newbubbles) {
        if (engine::GameObject* shooter = gs.newbubbles->Group.Get()) return shooter->transform()->position();
    }
    return {};
}

// The side of the shooter on which the current press is held.
inline std::optional<bool> Above(const PlayManager::gameState& gs) {
    engine::GameObject* aim = gs.aimline.Get();
    const auto* state = aim != nullptr ? aim->GetComponent<PlayManager::aimlineComponent>() : nullptr;
    return state != nullptr ? state->above : std::nullopt;
}

inline bubbleComponent* Front(const PlayManager::gameState& gs) {
    if (!gs.newbubbles || gs.newbubbles->table.empty()) return nullptr;
    engine::GameObject* front = gs.newbubbles->table.front().Get();
    return front != nullptr ? front->GetComponent<bubbleComponent>() : nullptr;
}

}  // namespace aim_pieces
