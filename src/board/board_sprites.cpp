/*
 * Gathers the sprite constants into one list, built on the first call and shared by later ones.
 * BubbleTemplates walks it to register templates, so a constant left out here gets no template
 * from that walk.
 */
#include "board/board_sprites.h"

#include <vector>

std::span<const std::string_view> BoardSprites::All() {
    static const std::vector<std::string_view> all = [] {
        std::vector<std::string_view> names;
        // Accepts the named arrays as well as the temporary ones made at the call; the views are
        // copied and point at string literals, so nothing dangles.
        const auto add = [&names](auto&& group) { names.insert(names.end(), group.begin(), group.end()); };
        add(lightColours);
        add(spaceColours);
        add(colorBlindColours);
        add(std::array{rock, skull, zombie, honey, exclamation, bomb, iceBomb, rainbowBomb, flashBomb, colorBomb,
                       paint, meteor, rainbowIce});
        add(std::array{iceShell, goldShell, greenIceShell, doubleIce, cloud, lockUnlocked, lockLocked});
        add(wood);
        add(tnt);
        add(chain);
        add(std::array{magicChain, birdHouseClosed, birdHouseOpen, honeyCombOff, honeyCombOn, bubbleWrapOff,
                       bubbleWrapOn});
        add(blackHole);
        add(std::array{eyeOpen, eyeClosed, seasonalStamp, butterfly});
        add(std::array{glassBox, goldGlassBox, star, mediumStar, collectedStar, collectedMediumStar, pinkStar,
                       mediumPinkStar, warningSignLight, warningSignSpace, cloudPuff, starGlowBall, winningStar,
                       spinWhirl});
        return names;
    }();
    return all;
}
