/*
 * Builds a scene that shows the board's bubble kinds at once and keeps them moving. The builder
 * readies the camera and an empty board, rings the centre with jewels, and lays the listed bubbles
 * out on the cells from DemoCells. It then creates a driver component and gives it six outer
 * cells. From there the driver's Update() runs the board each frame, timing its effects by the
 * board's own frame counter. The colour-blind setting lives in the shared progress manager, so the
 * driver remembers its first value and restores it on the way out.
 */
#include "board/board_demo_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "board/bubble_component.h"
#include "board/empty_board.h"
#include "board/game_state.h"
#include "board/grid_group_component.h"
#include "board/play_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "progress/progress_manager.h"

namespace {

using BN = PlayManager::BN;

// The table below fills these fields by position, so their order matters: {BN::Bubble3, {}, false,
// true} is a butterfly with no phase and no stamp.
struct DemoBubble {
    int kind = 0;
    std::optional<int> phase = std::nullopt;
    bool stamp = false;
    bool butterfly = false;
};

// Every kind the builder knows, each layered kind in each of its states.
const std::vector<DemoBubble> kDemoBubbles{
    {BN::Bubble1, {}, true},  {BN::Bubble2},       {BN::Bubble3, {}, false, true}, {BN::Bubble4},
    {BN::Bubble5, {}, true},  {BN::Bubble6},       {BN::Rock},                     {BN::Skull},
    {BN::Zombie},             {BN::Honey},         {BN::ExclamationBubble},        {BN::Bomb},
    {BN::IceBomb},            {BN::RainbowBomb},   {BN::FlashBomb},                {BN::ColorBomb},
    {BN::PaintBubble},        {BN::Meteor},        {BN::Ice},                      {BN::Gold},
    {BN::GreenIce},           {BN::DoubleIce},     {BN::DoubleIce, 1},             {BN::RainbowIce},
    {BN::Cloud},              {BN::LockIce},       {BN::LockIce, 1},               {BN::WoodStrength1},
    {BN::WoodStrength2},      {BN::WoodStrength3}, {BN::WoodStrength4},            {BN::TNT, 1},
    {BN::TNT},                {BN::ChainStrength1, {}, true}, {BN::ChainStrength2}, {BN::ChainStrength3},
    {BN::MagicChain},         {BN::BirdHouse},     {BN::BirdHouse, 1, false, true}, {BN::HoneyComb, 1},
    {BN::HoneyComb},          {BN::BubbleWrap, 1}, {BN::BubbleWrap},             {BN::BlackHole, 1},
    {BN::BlackHole, 2},       {BN::BlackHole},     {BN::EyeBall},                  {BN::EyeBall, 1, false, true},
};

constexpr int kColourBlindPeriodFrames = 90;
constexpr int kEffectEveryFrames = 12;
// Cells far enough out for the edge glow to light: (8, 1) and its turns by
// 60 degrees.
constexpr std::array<std::pair<int, int>, 6> kGlowCells{{{8, 1}, {9, -8}, {1, -9}, {-8, -1}, {-9, 8}, {-1, 9}}};

// Distance from the centre in steps between neighbouring cells. For (9, -8) the three values are
// 9, 8 and 1, giving 9; (8, 1) also gives 9, through its sum.
int HexDistance(int i, int j) {
    return std::max({std::abs(i), std::abs(j), std::abs(i + j)});
}

// Cells of the rings 2 and up around the centre, ring by ring, each ring in
// angle order.
std::vector<std::pair<int, int>> DemoCells(std::size_t count) {
    std::vector<std::pair<int, int>> cells;
    // Whole rings are added until there are enough cells. Ring r has 6r cells, so the 54 asked for
    // by the builder fill rings 2, 3 and 4 exactly (12 + 18 + 24), and one more table entry would
    // open ring 5.
    for (int ring = 2; cells.size() < count; ++ring) {
        std::vector<std::pair<float, std::pair<int, int>>> ringCells;
        for (int i = -ring; i <= ring; ++i)
            for (int j = -ring; j <= ring; ++j)
                if (HexDistance(i, j) == ring) {
                    const engine::Vec3 p = PlayManager::hex2euc(static_cast<float>(i), static_cast<float>(j));
                    // The angle comes first in the pair, so the sort below goes by angle and falls
                    // back to the cell on a tie.
                    ringCells.push_back({std::atan2(p.y, p.x), {i, j}});
                }
        std::sort(ringCells.begin(), ringCells.end());
        for (const auto& [angle, cell] : ringCells) cells.push_back(cell);
    }
    // Cuts the last ring short when the count ends inside it; the loop has already collected at
    // least that many.
    cells.resize(count);
    return cells;
}

// Keeps the demo board turning, throws effects and trails, lights the edge
// glows and flips the colour-blind setting, which it puts back as it was
// when the demo ends.
class BoardDemoDriver final : public engine::Component {
  public:
    std::vector<std::pair<int, int>> glowCells;

  protected:
    void Awake() override { colorBlindAtStart_ = ProgressManager::Instance()->GetColorBlind(); }
    // If both this and the quit handler run, the second finds the setting already restored and
    // changes nothing.
    void OnDestroy() override { RestoreSetting(); }
    void OnApplicationQuit() override { RestoreSetting(); }

    void Update() override {
        PlayManager* play = PlayManager::instance;
        if (play == nullptr || play->GS == nullptr) return;
        PlayManager::gameState& gs = *play->GS;
        // The speed is only ever raised: 0.1 becomes 0.35, while a faster spin is left alone.
        if (auto* spin = gs.gridGroup.Get()->GetComponent<PlayManager::gridGroupComponent>())
            spin->rotationSpeed = std::max(spin->rotationSpeed, 0.35f);
        play->updateRandomStuff();
        play->updateGameElements();

        const int frame = gs.frameCounter;
        const float t = static_cast<float>(frame) / 40.0f;
        // The trail swings between x -10 and -2, while y climbs from -8 to about 0 over 90 frames
        // and then jumps back.
        play->throwCloudEffect(-6.0f + 4.0f * std::sin(t), -8.0f + static_cast<float>(frame % 90) * 0.09f);
        if (frame % kEffectEveryFrames == 0) {
            // Cycles through kinds 1 to 6: frame 0 throws kind 1, frame 60 kind 6, and frame 72
            // kind 1 again.
            const int kind = 1 + (frame / kEffectEveryFrames) % 6;
            play->throwEffect(5.2f, -6.5f, kind);
            play->throwEffect(-5.0f, -5.0f, BN::Ice, 0.05f, 0.1f);
        }
        for (const auto& [i, j] : glowCells) {
            // A cell may have lost its bubble. The position is asked for on each update because
            // the board turns.
            engine::GameObject* bubble = gs.grid[static_cast<std::size_t>(PlayManager::gridName(i, j))].Get();
            if (bubble == nullptr) continue;
            const engine::Vec3 at = play->grid2global(i, j);
            play->handleGlowEffect(bubble, at.x, at.y);
        }
        // Frame 0 counts as well, so the first flip comes at the start rather than after a full
        // period.
        if (frame % kColourBlindPeriodFrames == 0) SetColorBlind(!ProgressManager::Instance()->GetColorBlind());
    }

  private:
    // The setting alone does not redraw bubbles already on the board, so their sprites are updated
    // too, provided there is a board.
    void SetColorBlind(bool on) {
        ProgressManager::Instance()->SetColorBlind(on);
        if (PlayManager::instance != nullptr && PlayManager::instance->GS != nullptr)
            PlayManager::instance->UpdateAllColorBlindSprites();
    }
    // Goes by the static pointer and checks it, since the progress manager may be gone by the time
    // the demo is torn down.
    void RestoreSetting() {
        if (ProgressManager::instance != nullptr && ProgressManager::instance->GetColorBlind() != colorBlindAtStart_)
            ProgressManager::instance->SetColorBlind(colorBlindAtStart_);
    }

    bool colorBlindAtStart_ = false;
};

void BuildBoardDemo() {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->transform()->SetPosition({0, 0, -10});
    auto* view = camera->AddComponent<engine::Camera>();
    view->SetBackgroundColor(engine::Color{0.14f, 0.2f, 0.36f, 1});

    PlayManager* play = PlayManager::instance;
    if (play == nullptr) play = engine::GameObject::Create("PlayManager")->AddComponent<PlayManager>();
    // Has to come before the lines below, which use GS and set cells without checking for a board.
    PrepareEmptyBoard(*play, 5);
    play->GS->butterfliesEnabledOnStartup = true;

    // The centre and its six neighbours take up rings 0 and 1, which is why DemoCells starts at
    // ring 2.
    play->setGrid(0, 0, BN::Empty);
    for (const auto& [i, j] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {-1, 1}, {1, -1}})
        play->setGrid(i, j, BN::JewelColour);

    // The six extra cells take plain bubbles. With 48 table entries n runs from 48 to 53 there,
    // which gives kinds 1 to 6 once each.
    const std::vector<std::pair<int, int>> cells = DemoCells(kDemoBubbles.size() + 6);
    for (std::size_t n = 0; n < cells.size(); ++n) {
        const auto [i, j] = cells[n];
        if (n >= kDemoBubbles.size()) {
            play->setGrid(i, j, 1 + static_cast<int>(n % 6));
            continue;
        }
        const DemoBubble& demo = kDemoBubbles[n];
        engine::GameObject* bubble = play->setGrid(i, j, demo.kind, nullptr, std::nullopt, demo.phase, demo.stamp,
                                                   nullptr, demo.butterfly);
        // Stamps draw only while a sticker event runs; the demo shows them anyway.
        if (demo.stamp) play->AddSeasonalStampGraphic(bubble);
    }

    auto* driver = engine::GameObject::Create("BoardDemoDriver")->AddComponent<BoardDemoDriver>();
    for (const auto& [i, j] : kGlowCells) {
        // Adding 20 keeps the left side of % positive for the lowest i, -9: 11 % 6 gives kind 6,
        // whereas -9 % 6 is -3 and would give -2.
        play->setGrid(i, j, 1 + (i + 20) % 6);
        driver->glowCells.push_back({i, j});
    }
}

}  // namespace

void RegisterBoardDemoScene() {
    // Only the builder is handed over here; nothing is created until the scene is loaded.
    engine::SceneManager::RegisterScene(kBoardDemoSceneName, BuildBoardDemo);
}
