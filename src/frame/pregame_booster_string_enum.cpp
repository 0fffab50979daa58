/*
 * Defines the booster constants and a list of pointers to those same objects.
 */
#include "frame/pregame_booster_string_enum.h"

#include <array>

const PregameBoosterStringEnum PregameBoosterStringEnum::Bomb{"bomb"};
const PregameBoosterStringEnum PregameBoosterStringEnum::FlashBomb{"flashBomb"};
const PregameBoosterStringEnum PregameBoosterStringEnum::ColorBomb{"colorBomb"};

std::span<const PregameBoosterStringEnum* const> PregameBoosterStringEnum::Members() {
    // Static because the returned span only points into the array and does not own it.
    static const std::array<const PregameBoosterStringEnum*, 3> members{&Bomb, &FlashBomb, &ColorBomb};
    return members;
}
