/*
 * Builds the object in the middle of the board: three stars and a glass box under one parent. The
 * kind of level and the stars already earned choose the sprites. Each star holds a bigger and a
 * smaller picture, of which the smaller starts visible, and only the first star is left enabled.
 * Handles to all the pieces are kept in components on the star and on the parent, so that other
 * code can switch them later without searching the hierarchy.
 */
#include <array>

#include "board/board_sprites.h"
#include "board/bubble_layers.h"
#include "board/game_state.h"
#include "board/middle_object_component.h"
#include "board/play_manager.h"
#include "board/star_component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "progress/progress_manager.h"

namespace {

constexpr float kStarFitWidth = 10;
constexpr int kStarSlots = 3;

// Gives 0 for an object without a sprite; the caller must check for that before dividing.
float WorldWidth(engine::GameObject* object) {
    const auto* sprite = object->GetComponent<engine::SpriteRenderer>();
    return sprite != nullptr ? sprite->bounds().size.x : 0;
}

}  // namespace

engine::GameObject* PlayManager::getMiddleObject() {
    const bool dailyPuzzle = isDailyPuzzle();
    const bool championsLeague = isChampionsLeague();
    // Stays 0 for the daily puzzle and the Champions League, where progress is not consulted and
    // the sprites do not depend on it.
    int starsEarned = 0;
    if (!dailyPuzzle && !championsLeague) {
        ProgressManager* progress = ProgressManager::Instance();
        starsEarned = progress->GetStarCount(progress->GetActiveLevel());
    }

    std::array<engine::GameObject*, kStarSlots> stars{};
    for (int slot = 0; slot < kStarSlots; ++slot) {
        // With two stars earned, slots 0 and 1 show the collected sprites and slot 2 the plain
        // ones.
        const bool collected = slot < starsEarned;
        std::string_view big = championsLeague ? BoardSprites::star
                               : dailyPuzzle   ? BoardSprites::pinkStar
                               : collected     ? BoardSprites::collectedStar
                                               : BoardSprites::star;
        std::string_view small = championsLeague ? BoardSprites::mediumStar
                                 : dailyPuzzle   ? BoardSprites::mediumPinkStar
                                 : collected     ? BoardSprites::collectedMediumStar
                                                 : BoardSprites::mediumStar;
        engine::GameObject* star = engine::GameObject::Create("star");
        auto* record = star->AddComponent<starComponent>();
        engine::GameObject* bigger = BubbleLayers::Instance(big);
        scaleToPix(bigger, kStarFitWidth);
        quickParent(bigger, star);
        engine::GameObject* smaller = BubbleLayers::Instance(small);
        scaleToPix(smaller, kStarFitWidth);
        quickParent(smaller, star);
        if (auto* sprite = bigger->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
        record->bigger = bigger->handle();
        record->smaller = smaller->handle();
        const float width = WorldWidth(bigger);
        // The width has to be measured before the star itself is scaled below, or the new scale
        // would feed into the result. With circleSize 0.5 and a width of 10 the factor is about
        // 0.154. A width of 0 falls back to 1 instead of dividing by zero.
        record->origScale = width > 0 ? GS->circleSize * 2 * 1.025f / width * 1.5f : 1;
        star->transform()->SetLocalScale(star->transform()->localScale() * record->origScale);
        star->transform()->SetPosition({0, 0, 0});
        if (slot > 0) enableAll(star, false);
        stars[static_cast<std::size_t>(slot)] = star;
    }

    engine::GameObject* jewel = BubbleLayers::Instance(championsLeague ? BoardSprites::goldGlassBox : BoardSprites::glassBox);
    // The factors multiply out to about 5.82 times circleSize.
    scaleToPix(jewel, GS->circleSize * 1.1305f * 2 * 3 * 1.7320508f * 0.5f / 1.01f);

    engine::GameObject* group = engine::GameObject::Create("group");
    for (engine::GameObject* star : stars) quickParent(star, group);
    quickParent(jewel, group);
    auto* middle = group->AddComponent<middleObjectComponent>();
    // Pushed in slot order, so the first handle belongs to the star that was left enabled.
    for (engine::GameObject* star : stars) middle->stars.push_back(star->handle());
    middle->jewel = jewel->handle();
    return group;
}
