#pragma once

#include <string_view>

#include "board/board_sprites.h"

// The one-sprite effect objects of the board: the winning star that bursts
// out of the jewel when the glass breaks at victory (2.4 world units wide,
// white, grown and faded by the level frame) and the Super Spin's whirl that
// turns and fades over the spinning cluster.
class BoardEffectTemplates {
  public:
    BoardEffectTemplates() = delete;

    static constexpr std::string_view winningStar = "winningStar";
    static constexpr std::string_view winningStarSprite = BoardSprites::winningStar;
    static constexpr std::string_view whirl = "whirl";
    static constexpr std::string_view whirlSprite = BoardSprites::spinWhirl;

    // Registers both unless they are registered already (a run reset drops
    // every template).
    static void RegisterAll();
};
