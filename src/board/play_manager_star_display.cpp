// The stars earned so far float over the jewel at the board's centre. A new
// star flies in from its slot on the HUD's score bar; at victory the stars
// spread into an arc and swell one after the other. The league shows no
// star and hands an emptied board to its refill instead.

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "board/board_feedback.h"
#include "board/board_records.h"
#include "board/game_state.h"
#include "board/middle_object_component.h"
#include "board/play_manager.h"
#include "board/star_component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "frame/special_fx_manager.h"
#include "ui/ui_progress_bar_script.h"

namespace {

using Layout = std::array<std::array<PlayManager::starConfiguration, 3>, 3>;

// Rows: stars shown - 1; columns: star slot. Local to the centre object; a
// scale of 0 leaves the slot empty.
constexpr Layout kClusterLayout{{
    {{{0, 0, 1}, {0, 0, 0}, {0, 0, 0}}},
    {{{-0.5f, 0, 0.9f}, {0.5f, 0, 0.9f}, {0, 0, 0}}},
    {{{-0.4f, -0.2f, 0.8f}, {0, 0.4f, 0.8f}, {0.4f, -0.2f, 0.8f}}},
}};

// The victory arc: points on a circle of radius 1.4 about the jewel.
constexpr Layout kArcLayout{{
    {{{0, 1.4f, 0.7f}, {0, 0, 0}, {0, 0, 0}}},
    {{{-0.64644814f, 1.2418151f, 0.7f}, {0.646448f, 1.2418152f, 0.7f}, {0, 0, 0}}},
    {{{-0.98994946f, 0.98994946f, 0.7f}, {0, 1.4f, 0.7f}, {0.98994946f, 0.98994946f, 0.7f}}},
}};

constexpr int kStarSlots = 3;
constexpr float kEnteringScale = 0.06f;
// A star far out to the right eases in more gently.
constexpr float kNearEaseLimitX = 1.2f;
constexpr float kNearEaseSpeed = 0.04f;
constexpr float kEaseSpeed = 0.025f;
// The centre object grows at victory; the arc waits until it is this large.
constexpr float kArcCentreScale = 2.5f;
constexpr float kSwellBoost = 1.5f;
constexpr int kSwellEndFrame = 180;
constexpr int kSwellSlotStep = 28;
constexpr int kSwellFrames = 20;

bool Draws(const GameObjectHandle& part) {
    const engine::GameObject* object = part.Get();
    const auto* sprite = object != nullptr ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
    return sprite != nullptr && sprite->enabled();
}

void SetDrawing(const GameObjectHandle& part, bool on) {
    if (engine::GameObject* object = part.Get()) PlayManager::enableAll(object, on);
}

// A star that was hidden appears: with a sound and a pop at its slot on the
// score bar, tiny, to ease into its place over the jewel.
void EnterStar(PlayManager& play, engine::GameObject* star, int slot) {
    BoardFeedback::PlayLong("newstarClip");
    // The third star clears the rest of the board at once.
    if (slot == 2) play.blastAllBubbles(true);
    // Without a score bar the star appears where it is. The bar's canvas lies
    // on a plane in front of the camera; the star stays on the board's plane.
    if (const UIProgressBarScript* bar = play.GS->progressBarScript.Get()) {
        const engine::Vec3 from = bar->GetStarWorldPosition(slot);
        star->transform()->SetPosition({from.x, from.y, star->transform()->position().z});
    }
    if (SpecialFXManager* fx = SpecialFXManager::instance) fx->PopEffect(star->transform()->position());
    star->transform()->SetLocalScale({kEnteringScale, kEnteringScale, kEnteringScale});
}

}  // namespace

std::array<PlayManager::starConfiguration, 3> PlayManager::getStarConfigurationRow(const Layout& table,
                                                                                   int rowIndex) {
    return table[static_cast<std::size_t>(std::clamp(rowIndex, 0, kStarSlots - 1))];
}

void PlayManager::handleStars() {
    engine::GameObject* centre = GS->grid.size() > 2 ? GS->grid[2].Get() : nullptr;
    const auto* middle = centre != nullptr ? centre->GetComponent<middleObjectComponent>() : nullptr;
    if (middle == nullptr) return;

    int n = getNumStars();
    if (GS->gameVictory) n = GS->victoryStars;
    // A row exists only for one to three stars.
    n = std::clamp(n, 1, kStarSlots);

    const engine::GameObject* group = GS->gridGroup.Get();
    const float gridAngle = group != nullptr ? group->transform()->localEulerZ() : 0;
    const float turn = fpsFactor() * static_cast<float>(GS->frameCounter) / 240;
    const bool league = isChampionsLeague();
    const bool arc = GS->gameVictory && (n == 1 || centre->transform()->localScale().x > kArcCentreScale);
    const auto row = getStarConfigurationRow(arc ? kArcLayout : kClusterLayout, n - 1);

    for (int i = 0; i < kStarSlots && static_cast<std::size_t>(i) < middle->stars.size(); ++i) {
        engine::GameObject* star = middle->stars[static_cast<std::size_t>(i)].Get();
        auto* record = star != nullptr ? star->GetComponent<starComponent>() : nullptr;
        if (record == nullptr) continue;
        engine::Transform* at = star->transform();

        // The subtraction cancels the board's turning; a lone winning star
        // spins with the board instead.
        if (i == 0 && n == 1 && GS->gameVictory)
            at->SetLocalEulerZ(std::sin(turn) * 180 + 3 * gridAngle + 180);
        else
            at->SetLocalEulerZ(std::sin(static_cast<float>(i + 1) * 0.1f + turn) * 180 - gridAngle + 180);

        const starConfiguration& e = row[static_cast<std::size_t>(i)];
        if (e.scale == 0 || league) {
            enableAll(star, false);
        } else {
            if (!Draws(record->bigger) && !Draws(record->smaller)) EnterStar(*this, star, i);
            SetDrawing(record->smaller, true);
        }

        engine::Vec3 p = at->localPosition();
        p = fadeTo(p, {e.x, p.y, p.z}, p.x < kNearEaseLimitX ? kNearEaseSpeed : kEaseSpeed);
        at->SetLocalPosition(p);

        float boost = 1;
        if (GS->gameVictory && n >= i + 1) {
            const int d = GS->frameCounter - GS->victorytime;
            const int f = kSwellEndFrame + kSwellSlotStep * i;
            const int from = scaledFrameCount(f - kSwellFrames);
            if (from <= d && d <= scaledFrameCount(f)) boost = kSwellBoost;
            if (d == from) {
                if (SpecialFXManager* fx = SpecialFXManager::instance) fx->LargePopEffect(at->position());
            }
        }

        p = at->localPosition();
        at->SetLocalPosition(fadeTo(p, {p.x, e.y, p.z}, kEaseSpeed));
        const float size = e.scale * record->origScale * boost;
        at->SetLocalScale(fadeTo(at->localScale(), {size, size, size}, kEaseSpeed));
    }

    if (GS->gameVictory) {
        for (int i = 0; i < n && static_cast<std::size_t>(i) < middle->stars.size(); ++i) {
            engine::GameObject* star = middle->stars[static_cast<std::size_t>(i)].Get();
            const auto* record = star != nullptr ? star->GetComponent<starComponent>() : nullptr;
            if (record == nullptr) continue;
            SetDrawing(record->bigger, true);
            SetDrawing(record->smaller, false);
        }
    }

    if (league && !GS->gameVictory) refillGrid();
}
