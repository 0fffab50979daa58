/*
 * Works out at which level each special kind first appears. It asks the background chooser about
 * every map level, joins neighbouring levels of one kind into bands, and merges the bands' first
 * levels with a fixed list of kinds that have no band. The results are built on first use and
 * kept, so later lookups only scan them.
 */
#include "levelgen/special_schedule.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "board/level_backgrounds.h"

namespace {

using BN = PlayManager::BN;
using Band = SpecialSchedule::Band;
using Introduction = SpecialSchedule::Introduction;

// The play backgrounds named after a special kind.
constexpr std::array<std::pair<std::string_view, BN>, 14> kBackgroundKinds{{
    {"playBackgroundIceBomb", PlayManager::IceBomb},
    {"playBackgroundLockIce", PlayManager::LockIce},
    {"playBackgroundSurprise", PlayManager::ExclamationBubble},
    {"playBackgroundRainbowIce", PlayManager::RainbowIce},
    {"playBackgroundWood", PlayManager::WoodStrength1},
    {"playBackgroundChain", PlayManager::ChainStrength1},
    {"playBackgroundFlashBomb", PlayManager::FlashBomb},
    {"playBackgroundTNT", PlayManager::TNT},
    {"playBackgroundPaintBubble", PlayManager::PaintBubble},
    {"playBackgroundHoneyComb", PlayManager::HoneyComb},
    {"playBackgroundEyeBall", PlayManager::EyeBall},
    {"playBackgroundBlackHole", PlayManager::BlackHole},
    {"playBackgroundMagicChain", PlayManager::MagicChain},
    {"playBackgroundBubbleWrap", PlayManager::BubbleWrap},
}};

// Matches the background's name exactly; a background that isn't in the table belongs to no kind.
std::optional<BN> BackgroundKind(int level) {
    const std::string_view background = LevelBackgrounds::ForLevel(false, false, level, false);
    for (const auto& [name, kind] : kBackgroundKinds) {
        if (name == background) return kind;
    }
    return std::nullopt;
}

// The stretches of map levels whose background belongs to a kind, as the
// level set-up chooses backgrounds.
std::vector<Band> FindBands() {
    std::vector<Band> bands;
    for (int level = 1; level <= SpecialSchedule::kLevelCount; ++level) {
        const auto kind = BackgroundKind(level);
        if (!kind) continue;
        // A band grows only over consecutive levels. A kind on levels 50, 51 and 53 gives the
        // bands 50 to 51 and 53 to 53.
        if (!bands.empty() && bands.back().kind == *kind && bands.back().lastLevel == level - 1) {
            bands.back().lastLevel = level;
        } else {
            bands.push_back({*kind, level, level});
        }
    }
    return bands;
}

// Rainbow bombs leave rainbow ice behind, so they wait for its background.
constexpr std::array<Introduction, 12> kUnbanded{{
    {PlayManager::Rock, 12},
    {PlayManager::Ice, 23},
    {PlayManager::Bomb, 34},
    {PlayManager::Skull, 56},
    {PlayManager::Zombie, 78},
    {PlayManager::DoubleIce, 100},
    {PlayManager::Honey, 133},
    {PlayManager::GreenIce, 166},
    {PlayManager::Cloud, 232},
    {PlayManager::ColorBomb, 320},
    {PlayManager::BirdHouse, 419},
    {PlayManager::RainbowBomb, 892},
}};

}  // namespace

std::span<const Band> SpecialSchedule::Bands() {
    // Built once and kept for the whole run, so the returned span stays valid.
    static const std::vector<Band> bands = FindBands();
    return bands;
}

std::span<const Introduction> SpecialSchedule::UnbandedIntroductions() {
    return kUnbanded;
}

const std::vector<Introduction>& SpecialSchedule::AllIntroductions() {
    static const std::vector<Introduction> all = [] {
        std::vector<Introduction> found(kUnbanded.begin(), kUnbanded.end());
        // Calling Bands() here builds the bands first if nobody has asked for them yet, so callers
        // needn't keep an order.
        for (const Band& band : Bands()) found.push_back({band.kind, band.firstLevel});
        // The stable sort puts an unbanded kind ahead of a banded one when both start on the same
        // level.
        std::stable_sort(found.begin(), found.end(),
                         [](const Introduction& a, const Introduction& b) { return a.level < b.level; });
        return found;
    }();
    return all;
}

std::optional<int> SpecialSchedule::IntroductionLevel(BN kind) {
    for (const Introduction& intro : AllIntroductions()) {
        // The argument is folded to its base kind, so WoodStrength3 finds the entry of
        // WoodStrength1. As the list is sorted by level, the first match is the earliest.
        if (intro.kind == TutorialKind(kind)) return intro.level;
    }
    return std::nullopt;
}

std::optional<Band> SpecialSchedule::BandAt(int level) {
    for (const Band& band : Bands()) {
        // Both ends are inclusive, and bands can't overlap because each level has a single
        // background.
        if (level >= band.firstLevel && level <= band.lastLevel) return band;
    }
    return std::nullopt;
}

// The range tests rely on the strengths of wood and of chain being consecutive enum values. Any
// other value is cast unchanged, without a check that it names a kind.
PlayManager::BN SpecialSchedule::TutorialKind(int layoutValue) {
    if (layoutValue >= PlayManager::WoodStrength1 && layoutValue <= PlayManager::WoodStrength4) {
        return PlayManager::WoodStrength1;
    }
    if (layoutValue >= PlayManager::ChainStrength1 && layoutValue <= PlayManager::ChainStrength3) {
        return PlayManager::ChainStrength1;
    }
    return static_cast<BN>(layoutValue);
}
