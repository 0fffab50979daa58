/*
 * A set of named string constants for the boosters, each a single static object, with a list for
 * walking through them.
 */
#pragma once

#include <span>

#include "frame/string_enum.h"

class PregameBoosterStringEnum final : public StringEnum<PregameBoosterStringEnum> {
  public:
    using StringEnum::StringEnum;

    static const PregameBoosterStringEnum Bomb;
    static const PregameBoosterStringEnum FlashBomb;
    static const PregameBoosterStringEnum ColorBomb;

    // Every member, in declaration order.
    static std::span<const PregameBoosterStringEnum* const> Members();
};
