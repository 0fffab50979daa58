#pragma once

#include <optional>
#include <span>
#include <vector>

#include "board/play_manager.h"
#include "progress/star_borders.h"

// When each special kind enters the catalogue. Kinds with a background of
// their own start with it and are featured while it lasts; the others are
// brought in one at a time on levels chosen for a gentle pace, away from the
// levels that already open with a popup (laser, meteor, first pregame bombs).
class SpecialSchedule {
  public:
    SpecialSchedule() = delete;

    using BN = PlayManager::BN;

    static constexpr int kLevelsPerWorld = 11;
    // The star-border table covers every world the map can open.
    static constexpr int kLevelCount = static_cast<int>(kStarBorderCount) * kLevelsPerWorld;

    struct Band {
        BN kind;
        int firstLevel;
        int lastLevel;
    };
    struct Introduction {
        BN kind;
        int level;
    };

    // The stretches of levels whose play background belongs to a special
    // kind, in level order.
    static std::span<const Band> Bands();
    // Kinds without a background, in the order they are introduced.
    static std::span<const Introduction> UnbandedIntroductions();
    // Every kind a layout holds, banded or not, in the order they first appear.
    static const std::vector<Introduction>& AllIntroductions();
    // The first level whose layout holds the kind; none for kinds that never
    // appear in layouts (gold, the meteor).
    static std::optional<int> IntroductionLevel(BN kind);
    static std::optional<Band> BandAt(int level);
    // Layout values that are strengths of one kind count as that kind.
    static BN TutorialKind(int layoutValue);
};
