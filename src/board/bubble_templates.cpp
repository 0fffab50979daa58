/*
 * Registers the board's object templates and hands out tables that map a bubble kind to a template
 * name. Light and space colour sprites get a template with a bubbleComponent, other sprites a
 * plain one, and the container and the butterfly have builders of their own. The light and space
 * tables differ only in entries 1 to 6. They hold names alone, so RegisterAll must have run before
 * a name from them is instantiated.
 */
#include "board/bubble_templates.h"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "board/board_sprites.h"
#include "board/bubble_component.h"
#include "board/butterfly_wings.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/render/sprite_renderer.h"

namespace {

// A kind is its own index into a table of this size and the writes are unchecked, so each shared
// kind must be below 50.
constexpr std::size_t kSheetCount = 50;

engine::GameObject* SpriteObject(std::string_view name, std::string_view sprite) {
    engine::GameObject* object = engine::GameObject::Create(std::string(name));
    object->AddComponent<engine::SpriteRenderer>(std::string(sprite));
    return object;
}

// The builder keeps the view itself, not a copy, so sprite must refer to storage that lasts, as
// the BoardSprites literals do. Given a colour, the object becomes a bubble with num set;
// otherwise it has no bubbleComponent.
void RegisterSprite(std::string_view sprite, std::optional<int> colour = std::nullopt) {
    engine::Templates::Register(std::string(sprite), [sprite, colour] {
        engine::GameObject* object = SpriteObject(sprite, sprite);
        if (colour) object->AddComponent<bubbleComponent>()->num = *colour;
        return object;
    });
}

// Kinds whose one template serves both bubble sets.
constexpr std::array<std::pair<int, std::string_view>, 16> kSharedSheets{{
    {PlayManager::Rock, BoardSprites::rock},
    {PlayManager::Ice, BoardSprites::iceShell},
    {PlayManager::Skull, BoardSprites::skull},
    {PlayManager::Zombie, BoardSprites::zombie},
    {PlayManager::Bomb, BoardSprites::bomb},
    {PlayManager::RainbowIce, BoardSprites::rainbowIce},
    {PlayManager::Cloud, BoardSprites::cloud},
    {PlayManager::Honey, BoardSprites::honey},
    {PlayManager::IceBomb, BoardSprites::iceBomb},
    {PlayManager::ExclamationBubble, BoardSprites::exclamation},
    {PlayManager::RainbowBomb, BoardSprites::rainbowBomb},
    {PlayManager::FlashBomb, BoardSprites::flashBomb},
    {PlayManager::PaintBubble, BoardSprites::paint},
    {PlayManager::ColorBomb, BoardSprites::colorBomb},
    {PlayManager::Meteor, BoardSprites::meteor},
    {PlayManager::Gold, BoardSprites::goldShell},
}};

// The first colour, colours[0], goes to sheets[1], so a colour from 1 to 6 is its own index. Kinds
// without a sprite keep an empty name.
std::vector<std::string> Sheets(const std::array<std::string_view, 6>& colours) {
    std::vector<std::string> sheets(kSheetCount);
    for (std::size_t c = 0; c < colours.size(); ++c) sheets[c + 1] = colours[c];
    for (const auto& [kind, sprite] : kSharedSheets) sheets[static_cast<std::size_t>(kind)] = sprite;
    return sheets;
}

}  // namespace

void BubbleTemplates::RegisterAll() {
    // The container stands for the whole set: if it is registered, everything below is skipped.
    if (engine::Templates::Has(container)) return;
    for (int c = 0; c < 6; ++c) {
        RegisterSprite(BoardSprites::lightColours[static_cast<std::size_t>(c)], c + 1);
        RegisterSprite(BoardSprites::spaceColours[static_cast<std::size_t>(c)], c + 1);
    }
    // Must follow the colour loop, because Has then skips the colour sprites; registered here
    // first, they would lack their bubbleComponent and colour.
    for (std::string_view sprite : BoardSprites::All()) {
        if (sprite == BoardSprites::butterfly || engine::Templates::Has(sprite)) continue;
        // Colour-blind pictures are swapped onto colour bubbles, never instantiated.
        bool colorBlind = false;
        for (std::string_view c : BoardSprites::colorBlindColours) colorBlind |= c == sprite;
        if (!colorBlind) RegisterSprite(sprite);
    }
    engine::Templates::Register(std::string(container), [] {
        engine::GameObject* object = SpriteObject(container, "");
        object->AddComponent<bubbleComponent>();
        return object;
    });
    // The wings sit on a child so that the beat narrows the picture without touching the root's
    // scale.
    engine::Templates::Register(std::string(BoardSprites::butterfly), [] {
        engine::GameObject* root = engine::GameObject::Create(std::string(BoardSprites::butterfly));
        engine::GameObject* wings = SpriteObject("wings", BoardSprites::butterfly);
        wings->transform()->SetParent(root->transform(), false);
        ButterflyWings::AddAnimator(*wings);
        return root;
    });
}

std::vector<std::string> BubbleTemplates::LightSheets() {
    return Sheets(BoardSprites::lightColours);
}

std::vector<std::string> BubbleTemplates::SpaceSheets() {
    return Sheets(BoardSprites::spaceColours);
}
