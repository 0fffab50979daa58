/*
 * Builds the bodies of the two event popups and their repeated items, a pillar and a rocket lane,
 * as nested rects placed by anchors, pivots, sizes and offsets. A panel builder adds its script to
 * the given section, fills in the script's part pointers and leaves one inactive sample item in
 * the container. The item builders are also registered as templates, because the star race script
 * instantiates its lanes by name, so RegisterAll has to run before that panel is set up. The
 * sounds are synthesized from short recipes and registered under the clip names that scripts play.
 */
#include "events/ui_event_panel_templates.h"

#include <vector>

#include "engine/audio/audio_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "events/ui_star_race_panel_script.h"
#include "events/ui_treasure_quest_panel_script.h"
#include "ui/ui_builder.h"
#include "ui/ui_clickable_reward_item_script.h"
#include "ui/ui_popup_template.h"
#include "ui/ui_widget_templates.h"

namespace {

using engine::Alignment;
using engine::AudioPartial;
using engine::AudioRecipe;
using engine::Color;
using engine::Waveform;

// These two sizes serve three places: the pillar's root, the space it asks of the row, and the
// column picture. The row in the cave takes its height from here as well.
constexpr float kPillarWidth = 120;
constexpr float kPillarHeight = 600;
// Where a pillar's top stands within its moving part.
constexpr float kPillarTop = 300;
// The star race: room above the lanes for the prize, and the rocket's size.
constexpr float kPrizeRoom = 130;
constexpr float kRocketWidth = 84;
// Used twice in the lane: as the rocket's own height and as the piece cut off the top of its
// track. The two must stay equal, or a rocket at the goal no longer touches the finish line.
constexpr float kRocketHeight = 140;
// The sky panel is made 40 higher than this and the lanes are inset by 20 on each side, so 940 - 2
// * 20 gives the lanes exactly this height.
constexpr float kLaneHeight = 900;

AudioRecipe Recipe(float duration, std::vector<AudioPartial> partials, float sweep, float gain) {
    AudioRecipe recipe;
    recipe.duration = duration;
    recipe.partials = std::move(partials);
    recipe.pitchSweep = sweep;
    recipe.gain = gain;
    // All clips made here share this envelope; they differ in duration, partials, sweep and gain.
    recipe.envelope = {0.005f, 0.1f, 0.4f, 0.15f};
    return recipe;
}

void RegisterSounds() {
    const auto add = [](const char* name, const AudioRecipe& recipe) {
        // The check is made for each name, so a clip that is already registered keeps its recipe
        // and a repeated call changes nothing.
        if (!engine::AudioClips::Has(name)) engine::AudioClips::Register(name, recipe);
    };
    // After the partials come the pitch sweep and then the gain, in the order Recipe takes them.
    add("tq_background", Recipe(1.2f, {{Waveform::Triangle, 110, 0.6f}, {Waveform::Sine, 165, 0.4f}}, 0.9f, 0.18f));
    add("tq_pillar_sink", Recipe(0.8f, {{Waveform::Sawtooth, 140, 0.5f}, {Waveform::Sine, 70, 0.7f}}, 0.5f, 0.25f));
    add("tq_jump", Recipe(0.22f, {{Waveform::Sine, 520, 1}, {Waveform::Triangle, 1040, 0.3f}}, 1.8f, 0.3f));
    add("tq_game_over", Recipe(0.9f, {{Waveform::Square, 220, 0.4f}, {Waveform::Sine, 110, 0.7f}}, 0.6f, 0.3f));
    add("sr_rocket", Recipe(1.2f, {{Waveform::Sawtooth, 90, 0.4f}, {Waveform::Sine, 180, 0.5f}}, 3.0f, 0.22f));
    add("sr_win", Recipe(0.9f, {{Waveform::Sine, 784, 1}, {Waveform::Sine, 1175, 0.5f}}, 1.3f, 0.32f));
    add("te_congratulations",
        Recipe(0.8f, {{Waveform::Triangle, 523, 1}, {Waveform::Sine, 1046, 0.4f}}, 1.5f, 0.3f));
    add("te_butterfly_appear", Recipe(0.4f, {{Waveform::Sine, 1400, 0.6f}, {Waveform::Sine, 2100, 0.3f}}, 1.2f, 0.2f));
    add("tq_treasure_found",
        Recipe(1.0f, {{Waveform::Sine, 660, 1}, {Waveform::Sine, 990, 0.5f}, {Waveform::Triangle, 1320, 0.3f}}, 1.5f,
               0.32f));
}

// A title or countdown line at the top of the body.
engine::GameObject* Group(engine::RectTransform* section, const char* name, float y, float size, engine::Text** text) {
    // The line spans the section's width and hangs from its top edge, so y is negative downwards.
    // The quest's title at -24 is 64 high and ends at -88, just above its timer at -90.
    engine::RectTransform* rect =
        UIBuilder::Rect(name, section->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 64}, {0, y});
    *text = UIBuilder::Label(rect, "", size, Alignment::MiddleCenter, Color::White(), true);
    (*text)->SetWrapping(false);
    // The caller gets two things: this object, to show or hide the whole line, and the label
    // through the text argument, to change the words.
    return rect->gameObject();
}

}  // namespace

void UIEventPanelTemplates::RegisterAll() {
    if (!engine::Templates::Has("UITreasureQuestPillar"))
        engine::Templates::Register("UITreasureQuestPillar", &BuildTreasureQuestPillar);
    if (!engine::Templates::Has("UIStarRaceLane")) engine::Templates::Register("UIStarRaceLane", &BuildStarRaceLane);
    RegisterSounds();
}

// The order of creation matters: the lava has to come after the pillars to cover their feet, and
// the title and timer are added to the section after the whole cave.
void UIEventPanelTemplates::BuildTreasureQuestPanel(engine::RectTransform* section) {
    auto* panel = section->gameObject()->AddComponent<UITreasureQuestPanelScript>();
    engine::RectTransform* cave = UIBuilder::Fill("Cave", section->transform());
    UIBuilder::Picture(cave, "tq_cave");
    // The mask clips what reaches past the cave: the columns' lower halves, which hang below their
    // containers, and the lava, which is far wider than the screen part it fills.
    cave->gameObject()->AddComponent<engine::RectMask>();

    engine::RectTransform* pillars =
        UIBuilder::Rect("Pillars", cave->transform(), {0, 0}, {1, 0}, {0.5f, 0}, {-40, kPillarHeight}, {0, 20});
    UIBuilder::Row(pillars, 4, Alignment::LowerCenter);
    panel->itemContainer = pillars->transform();
    // The builder is called directly, so the sample does not depend on the registry. It comes
    // without a parent, which is why it is attached by hand and then switched off, so that it is
    // not seen among the real pillars.
    panel->itemPrefab = BuildTreasureQuestPillar();
    panel->itemPrefab->transform()->SetParent(pillars->transform(), false);
    panel->itemPrefab->SetActive(false);

    // In front of the pillars' feet, so a sinking pillar goes under. Pinned
    // at the right and wider than the cave by more than one loop, so its
    // slide never shows an edge.
    panel->lava = UIBuilder::Rect("Lava", cave->transform(), {1, 0}, {1, 0}, {1, 0}, {1596, 200}, {0, -20});
    // The lava's foot lies 20 below the cave's edge and it is 200 high, so its surface is at 180.
    // The pillars' row starts at 20 and an unmoved column tops out at 20 + 300 = 320, which leaves
    // 140 of it in sight.
    UIBuilder::Picture(panel->lava, "tq_lava");

    panel->groupTitle = Group(section, "Title", -24, 54, &panel->groupTitleText);
    panel->groupTimer = Group(section, "Timer", -90, 40, &panel->groupTimerText);
}

// The root keeps the place the row gives it, while column, label, pin and chest all hang under
// Container. Moving that single rect therefore raises or sinks the whole pillar without disturbing
// the row.
engine::GameObject* UIEventPanelTemplates::BuildTreasureQuestPillar() {
    engine::RectTransform* root = UIBuilder::Centered("TreasureQuestPillar", nullptr, {kPillarWidth, kPillarHeight});
    UIBuilder::Ask(root, kPillarWidth, kPillarHeight);
    auto* pillar = root->gameObject()->AddComponent<UITreasureQuestPillarScript>();
    pillar->container =
        UIBuilder::Rect("Container", root->transform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, kPillarHeight}, {0, 0});
    // The column hangs from its top edge. With that edge 300 above the container's foot and a
    // height of 600, its lower 300 reach below the foot, so the container can rise by that much
    // before the column's end comes up to the row's foot.
    engine::RectTransform* column = UIBuilder::Rect("Column", pillar->container->transform(), {0.5f, 0}, {0.5f, 0},
                                                    {0.5f, 1}, {kPillarWidth, kPillarHeight}, {0, kPillarTop});
    UIBuilder::Picture(column, "tq_pillar", Color::White(), true);
    UIBuilder::AddPressFeel(column);

    // The label is a child of the column, not of the container, so it also follows whatever the
    // press effect does to the column.
    engine::RectTransform* label = UIBuilder::Rect("Label", column->transform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f},
                                                   {112, 56}, {0, -90});
    UIBuilder::Sliced(label, "ui_badge");
    pillar->label = label->gameObject();
    pillar->labelText = UIBuilder::Label(
        UIBuilder::Rect("Number", label->transform(), {0, 0}, {0.6f, 1}, {0.5f, 0.5f}, {}), "", 38,
        Alignment::MiddleRight, Color::White(), true);
    pillar->labelSymbol = UIBuilder::Picture(
        UIBuilder::Rect("Symbol", label->transform(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {48, 48}, {-4, 0}), "");

    // The pin stands on the pillar's top: it jumps to its holder's origin.
    engine::RectTransform* holder = UIBuilder::Rect("PinHolder", pillar->container->transform(), {0.5f, 0}, {0.5f, 0},
                                                    {0.5f, 0}, {0, 0}, {0, kPillarTop - 16});
    // The holder has no size and stands at 300 - 16 = 284. The pin's pivot is its foot, so it
    // stands 16 inside the pillar's top rather than on the very edge.
    engine::RectTransform* pin = UIBuilder::Rect("Pin", holder->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                                 {0.5f, 0}, {96, 120});
    UIBuilder::Picture(pin, "tq_pin");
    pillar->pin = pin->gameObject();

    engine::RectTransform* chestHolder = UIBuilder::Rect("ChestHolder", pillar->container->transform(), {0.5f, 0},
                                                         {0.5f, 0}, {0.5f, 0}, {170, 190}, {0, kPillarTop});
    engine::GameObject* chest = UIWidgetTemplates::BuildClickableRewardItem(chestHolder->transform());
    pillar->chest = chest->GetComponent<UIClickableRewardItemScript>();
    // A bare point without size or picture, 30 below the holder's top edge. Measured from the
    // container's foot it lies at 300 + 190 - 30 = 460, and it moves with the pillar.
    pillar->chestTop = UIBuilder::Rect("ChestTop", chestHolder->transform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 0},
                                       {0, -30});
    return root->gameObject();
}

void UIEventPanelTemplates::BuildStarRacePanel(engine::RectTransform* section) {
    auto* panel = section->gameObject()->AddComponent<UIStarRacePanelScript>();
    panel->groupTitle = Group(section, "Title", -10, 54, &panel->groupTitleText);
    panel->groupTimer = Group(section, "Timer", -72, 40, &panel->groupTimerText);
    // Group makes white labels. These two lines stand on the section itself, above the sky panel,
    // so they are recoloured with the ink colours.
    panel->groupTitleText->SetColor(UIBuilder::kInk);
    panel->groupTimerText->SetColor(UIBuilder::kSoftInk);

    // The sky starts 130 below the top and is 940 high, so it ends at 1070. In a section of
    // kStarRaceHeight, 1200, that leaves 130 at the bottom for the message, which is 120 high.
    engine::RectTransform* sky = UIBuilder::Rect("Sky", section->transform(), {0, 1}, {1, 1}, {0.5f, 1},
                                                 {0, kLaneHeight + 40}, {0, -130});
    UIBuilder::Sliced(sky, "ui_subpanel");
    // Lane tops lie 20 below the sky's top and the prize room takes 130 more, so the goal is at
    // -150. The line is 28 high and starts at -20 - 130 + 14 = -136, which centres it on that
    // height.
    engine::RectTransform* finish = UIBuilder::Rect("FinishLine", sky->transform(), {0, 1}, {1, 1}, {0.5f, 1},
                                                    {-40, 28}, {0, -20 - kPrizeRoom + 14});
    UIBuilder::Picture(finish, "sr_finish_line");
    engine::RectTransform* lanes = UIBuilder::Fill("Lanes", sky->transform(), 20);
    auto* row = UIBuilder::Row(lanes, 0);
    // Forced expansion lets the lanes share the full width and height evenly, however many racers
    // the record brings.
    row->SetChildForceExpandWidth(true);
    row->SetChildForceExpandHeight(true);
    panel->itemContainer = lanes->transform();
    panel->itemPrefab = BuildStarRaceLane();
    panel->itemPrefab->transform()->SetParent(lanes->transform(), false);
    panel->itemPrefab->SetActive(false);

    engine::RectTransform* message = UIBuilder::Rect("Message", section->transform(), {0, 0}, {1, 0}, {0.5f, 0},
                                                     {-40, 120}, {0, 0});
    panel->messageText = UIBuilder::Label(message, "", 44, Alignment::MiddleCenter, UIBuilder::kInk, true);
    // Messages are whole sentences and may need a second line, unlike the title and timer, where
    // Group turns wrapping off.
    panel->messageText->SetWrapping(true);
}

engine::GameObject* UIEventPanelTemplates::BuildStarRaceLane() {
    engine::RectTransform* root = UIBuilder::Centered("StarRaceLane", nullptr, {200, 600});
    // The lane asks for a width of 100 and takes a flexible share of what is left, so the 200 by
    // 600 it was built with is just a starting size.
    UIBuilder::Ask(root, 100, kLaneHeight)->SetFlexibleWidth(1);
    auto* lane = root->gameObject()->AddComponent<UIStarRaceRocketScript>();
    // The track runs from the lane's foot to a rocket's length below the
    // finish line, so a rocket at the goal touches the line with its nose.
    engine::RectTransform* space = UIBuilder::Fill("Space", root->transform());
    space->SetOffsetMax({0, -kPrizeRoom});
    UIBuilder::Picture(space, "sr_lane");
    engine::RectTransform* track = UIBuilder::Fill("Track", root->transform());
    // With a lane height of 900 the track is 900 - 130 - 140 = 630 high. The rocket's foot moves
    // along it: at height 1 the foot is at 630 and the nose at 770, which is 130 below the lane's
    // top, on the finish line.
    track->SetOffsetMax({0, -kPrizeRoom - kRocketHeight});
    // Each divider is centred on the lane's edge, half of its width on either side. Neighbouring
    // lanes share an edge, so the lane's Setup shows the left one everywhere and the right one on
    // the last lane alone.
    lane->laneDividerLeft =
        UIBuilder::Rect("DividerLeft", root->transform(), {0, 0}, {0, 1}, {0.5f, 0.5f}, {8, 0})->gameObject();
    UIBuilder::Picture(lane->laneDividerLeft->GetComponent<engine::RectTransform>(), "sr_lane_divider");
    lane->laneDividerRight =
        UIBuilder::Rect("DividerRight", root->transform(), {1, 0}, {1, 1}, {0.5f, 0.5f}, {8, 0})->gameObject();
    UIBuilder::Picture(lane->laneDividerRight->GetComponent<engine::RectTransform>(), "sr_lane_divider");

    // The rocket's nose reaches the finish line at the top of the track.
    lane->rocket = UIBuilder::Rect("Rocket", track->transform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0},
                                   {kRocketWidth, kRocketHeight}, {0, 0});
    // The flame hangs from its top edge, 12 above the rocket's foot, so it overlaps the hull a
    // little and reaches 68 below it.
    engine::RectTransform* fire = UIBuilder::Rect("Fire", lane->rocket->transform(), {0.5f, 0}, {0.5f, 0},
                                                  {0.5f, 1}, {54, 80}, {0, 12});
    UIBuilder::Picture(fire, "sr_fire");
    lane->fire = fire->gameObject();
    // Both rocket pictures fill the same rect, and the lane's Setup shows one and hides the other.
    // They are added after the fire, which therefore comes before them in the rocket's children.
    lane->playerRocket = UIBuilder::Fill("PlayerRocket", lane->rocket->transform())->gameObject();
    UIBuilder::Picture(lane->playerRocket->GetComponent<engine::RectTransform>(), "sr_rocket_player");
    lane->npcRocket = UIBuilder::Fill("NpcRocket", lane->rocket->transform())->gameObject();
    UIBuilder::Picture(lane->npcRocket->GetComponent<engine::RectTransform>(), "sr_rocket_npc");

    // As a child of the rocket the counter flies with it, 6 above the nose, and vanishes when the
    // rocket is hidden.
    engine::RectTransform* counter = UIBuilder::Rect("StarCounter", lane->rocket->transform(), {0.5f, 1},
                                                     {0.5f, 1}, {0.5f, 0}, {130, 54}, {0, 6});
    UIBuilder::Sliced(counter, "ui_badge");
    lane->starCounter = counter->gameObject();
    lane->starsText = UIBuilder::Label(UIBuilder::Fill("Stars", counter->transform(), 4), "0", 36,
                                       Alignment::MiddleCenter, Color::White(), true);
    lane->starsText->SetWrapping(false);
    // The rank belongs to the lane's root and stays at its foot while the rocket moves. The lane's
    // Setup shows it in debug mode only.
    lane->rankText = UIBuilder::Label(UIBuilder::Rect("Rank", root->transform(), {0.5f, 0}, {0.5f, 0},
                                                      {0.5f, 0}, {80, 50}, {0, 0}),
                                      "", 34, Alignment::MiddleCenter, UIBuilder::kHighlight, true);

    // The prize above the finish line: the box with its lid and banner (shown
    // together), and the reward icon rising out of it.
    engine::RectTransform* prize = UIBuilder::Rect("Prize", root->transform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1},
                                                   {170, kPrizeRoom}, {0, 0});
    engine::GameObject* gift = UIWidgetTemplates::BuildClickableRewardItem(prize->transform());
    auto* giftRect = gift->GetComponent<engine::RectTransform>();
    giftRect->Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {130, 143}, {0, 10});
    // The pivot is at the top, so shrinking keeps the top edge in place. The icon becomes about 93
    // high and ends 47 above the prize's foot, while the banner reaches up to 74, so the icon
    // overlaps the box by about 27.
    gift->transform()->SetLocalScale({0.65f, 0.65f, 1});
    lane->gift = gift->GetComponent<UIClickableRewardItemScript>();
    // The icon's own quantity sits on its shoulder, clear of the banner's below,
    // scaled back up against the icon's shrink so that it stays readable.
    if (auto* ribbon = lane->gift->multiplier->transform()->parent()->gameObject()->GetComponent<engine::RectTransform>()) {
        ribbon->SetAnchoredPosition({60, 84});
        // Scales multiply down the tree: 1.25 on the ribbon times 0.65 on the gift is about 0.81,
        // so the quantity is still somewhat smaller than at full size.
        ribbon->transform()->SetLocalScale({1.25f, 1.25f, 1});
    }
    engine::RectTransform* banner = UIBuilder::Rect("Banner", prize->transform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0},
                                                    {140, 70}, {0, 4});
    UIBuilder::Picture(banner, "sr_prize_box");
    lane->giftBanner = banner->gameObject();
    // The pivot near the lid's left end acts as its hinge: turning the rect about it lifts the lid
    // open instead of spinning it around its middle.
    lane->giftTop = UIBuilder::Rect("Lid", banner->transform(), {0, 1}, {0, 1}, {0.05f, 0.3f}, {150, 40}, {-2, 0});
    UIBuilder::Picture(lane->giftTop, "sr_prize_lid");
    lane->giftMultiplierText = UIBuilder::Label(
        UIBuilder::Rect("Multiplier", banner->transform(), {0, 0}, {1, 0.8f}, {0.5f, 0.5f}, {}), "", 36,
        Alignment::MiddleCenter, Color::White(), true);
    lane->giftMultiplierText->SetWrapping(false);
    return root->gameObject();
}
