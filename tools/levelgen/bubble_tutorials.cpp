/*
 * Keeps the popup texts of the special bubbles in a constant table and turns them into the
 * tutorial file. The texts are written here by hand, but the level of each entry is looked up in
 * the special schedule, so the two cannot drift apart. The resulting definitions keep the table's
 * order, and the writer puts them out as JSON in the order it is given.
 */
#include "levelgen/bubble_tutorials.h"

#include <array>

#include "board/board_sprites.h"
#include "board/play_manager.h"
#include "engine/io/json.h"
#include "levelgen/special_schedule.h"

namespace {

using BN = PlayManager::BN;
using Definition = BubbleTutorials::Definition;

// One row of the table. The views point at text with static lifetime, which is what lets the table
// be constexpr; the definitions built from it get strings of their own.
struct Text {
    BN kind;
    std::string_view name;
    std::string_view description;
    std::string_view sprite;
};

// The size has to follow the rows: one row too many does not compile, but one too few leaves an
// entry with empty texts at the end. Kinds with several strengths have a row for their first
// strength only, as the design check rejects wood and chain entries for the higher ones.
constexpr std::array<Text, 27> kTexts{{
    {PlayManager::Rock, "Rock", "Rocks can't be popped. Clear the bubbles around them to drop them!",
     BoardSprites::rock},
    {PlayManager::Ice, "Ice", "Hit the ice or pop bubbles next to it to free the bubble inside.",
     BoardSprites::iceShell},
    {PlayManager::Bomb, "Bomb", "Hit a Bomb to blast it together with every bubble around it!",
     BoardSprites::bomb},
    {PlayManager::Skull, "Skull", "Careful! Touching a Skull with your bubble ends the level.",
     BoardSprites::skull},
    {PlayManager::Zombie, "Zombie", "Every bubble that touches a Zombie turns into a Zombie too!",
     BoardSprites::zombie},
    {PlayManager::DoubleIce, "Double Ice", "Two layers of ice! Hit it twice to free the bubble inside.",
     BoardSprites::doubleIce},
    {PlayManager::Honey, "Honey",
     "Sticky! Bubbles that touch Honey turn into Honey. Pop bubbles next to it to wash it away.",
     BoardSprites::honey},
    {PlayManager::GreenIce, "Green Ice",
     "Green Ice spreads to a neighbour every time you miss. Melt it fast!", BoardSprites::greenIceShell},
    {PlayManager::Cloud, "Cloud",
     "While a Cloud is on the board, every miss hides another bubble in a cloud.", BoardSprites::cloud},
    {PlayManager::ColorBomb, "Color Bomb",
     "Hit a Color Bomb to paint it and everything around it in your bubble's color!",
     BoardSprites::colorBomb},
    {PlayManager::BirdHouse, "Bird House",
     "Hit the Bird House to open it, then again to free the bubble inside. It closes when you miss!",
     BoardSprites::birdHouseClosed},
    {PlayManager::IceBomb, "Ice Bomb", "Hit an Ice Bomb to freeze every bubble around it in double ice.",
     BoardSprites::iceBomb},
    {PlayManager::LockIce, "Lock Ice",
     "Lock Ice opens and locks again with every miss. Melt it while it is open!", BoardSprites::lockLocked},
    {PlayManager::ExclamationBubble, "Surprise Bubble",
     "Hit a Surprise Bubble to pop it, but watch out: it calls in an extra wave!", BoardSprites::exclamation},
    {PlayManager::RainbowIce, "Rainbow Ice",
     "Rainbow Ice takes the color of the bubble that hits it, or of a group popped next to it.",
     BoardSprites::rainbowIce},
    {PlayManager::RainbowBomb, "Rainbow Bomb",
     "Hit a Rainbow Bomb to turn every bubble around it into Rainbow Ice!", BoardSprites::rainbowBomb},
    {PlayManager::WoodStrength1, "Wood", "Wooden blocks lose a layer with every hit. Break through them all!",
     BoardSprites::wood[0]},
    {PlayManager::ChainStrength1, "Chains",
     "Chained bubbles still match by their color. Pop them in a group to break the chains!",
     BoardSprites::chain[0]},
    {PlayManager::FlashBomb, "Flash Bomb",
     "Hit a Flash Bomb to strike three bubbles anywhere on the board with lightning!",
     BoardSprites::flashBomb},
    {PlayManager::TNT, "TNT", "Hit a TNT crate twice and it turns into a Bomb!", BoardSprites::tnt[1]},
    {PlayManager::PaintBubble, "Paint Bubble",
     "Hit a Paint Bubble to paint the bubbles around it in your bubble's color!", BoardSprites::paint},
    {PlayManager::HoneyComb, "Honeycomb",
     "Every hit peels a layer off the whole Honeycomb. Peel it bare to pop it!", BoardSprites::honeyCombOn},
    {PlayManager::EyeBall, "Eyeball",
     "Hit an Eyeball to open it, then hit it while it is open to pop it. It closes when you miss!",
     BoardSprites::eyeClosed},
    {PlayManager::BlackHole, "Black Hole",
     "A Black Hole swallows every bubble you shoot into it. Feed it three times to close it!",
     BoardSprites::blackHole[2]},
    {PlayManager::MagicChain, "Magic Chain",
     "A Magic Chain changes its color every time you miss. Match it quickly!", BoardSprites::magicChain},
    {PlayManager::BubbleWrap, "Bubble Wrap",
     "Hit the wrap to pop its cover, then hit it again to free every bubble inside!",
     BoardSprites::bubbleWrapOn},
    {PlayManager::Gold, "Gold", "Gold hides a bubble inside. Hit it or pop bubbles next to it to melt it!",
     BoardSprites::goldShell},
}};

}  // namespace

std::vector<Definition> BubbleTutorials::Definitions() {
    std::vector<Definition> definitions;
    for (const Text& text : kTexts) {
        // A kind the schedule does not introduce gets level 0. The design check reads 0 as no
        // level: it skips the rules about shared levels and popups, but still reports the kind if
        // a level of the catalogue holds it.
        definitions.push_back({text.kind, SpecialSchedule::IntroductionLevel(text.kind).value_or(0),
                               std::string(text.name), std::string(text.description),
                               std::string(text.sprite)});
    }
    return definitions;
}

// The frame around the entries is written by hand to control the line breaks, while the JSON
// library quotes and escapes the texts. An empty list still gives valid JSON, with nothing between
// the brackets.
std::string BubbleTutorials::Write(const std::vector<Definition>& definitions) {
    std::string out = "{\"bubbleTutorialDefinitions\":[\n";
    for (std::size_t k = 0; k < definitions.size(); ++k) {
        const Definition& d = definitions[k];
        engine::Json entry = engine::Json::object();
        // The cast stores the kind as a plain number.
        entry["numCode"] = static_cast<int>(d.numCode);
        entry["levelNum"] = d.levelNum;
        entry["name"] = d.name;
        entry["description"] = d.description;
        entry["sprite"] = d.sprite;
        // Without an indent argument the dump has no line breaks, which keeps each entry on one
        // line.
        out += entry.dump();
        // JSON allows no comma after the last element. With three entries, the first two end in a
        // comma and a line break, the third in a line break alone.
        out += k + 1 < definitions.size() ? ",\n" : "\n";
    }
    out += "]}\n";
    return out;
}
