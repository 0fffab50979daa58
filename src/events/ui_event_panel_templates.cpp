#include "events/ui_event_panel_templates.h"

#include <vector>

#include "engine/audio/audio_clips.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/ui/rect_mask.h"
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

constexpr float kPillarWidth = 120;
constexpr float kPillarHeight = 600;
// Where a pillar's top stands within its moving part.
constexpr float kPillarTop = 300;

AudioRecipe Recipe(float duration, std::vector<AudioPartial> partials, float sweep, float gain) {
    AudioRecipe recipe;
    recipe.duration = duration;
    recipe.partials = std::move(partials);
    recipe.pitchSweep = sweep;
    recipe.gain = gain;
    recipe.envelope = {0.005f, 0.1f, 0.4f, 0.15f};
    return recipe;
}

void RegisterSounds() {
    const auto add = [](const char* name, const AudioRecipe& recipe) {
        if (!engine::AudioClips::Has(name)) engine::AudioClips::Register(name, recipe);
    };
    add("tq_background", Recipe(1.2f, {{Waveform::Triangle, 110, 0.6f}, {Waveform::Sine, 165, 0.4f}}, 0.9f, 0.18f));
    add("tq_pillar_sink", Recipe(0.8f, {{Waveform::Sawtooth, 140, 0.5f}, {Waveform::Sine, 70, 0.7f}}, 0.5f, 0.25f));
    add("tq_jump", Recipe(0.22f, {{Waveform::Sine, 520, 1}, {Waveform::Triangle, 1040, 0.3f}}, 1.8f, 0.3f));
    add("tq_game_over", Recipe(0.9f, {{Waveform::Square, 220, 0.4f}, {Waveform::Sine, 110, 0.7f}}, 0.6f, 0.3f));
    add("tq_treasure_found",
        Recipe(1.0f, {{Waveform::Sine, 660, 1}, {Waveform::Sine, 990, 0.5f}, {Waveform::Triangle, 1320, 0.3f}}, 1.5f,
               0.32f));
}

// A title or countdown line at the top of the body.
engine::GameObject* Group(engine::RectTransform* section, const char* name, float y, float size, engine::Text** text) {
    engine::RectTransform* rect =
        UIBuilder::Rect(name, section->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 64}, {0, y});
    *text = UIBuilder::Label(rect, "", size, Alignment::MiddleCenter, Color::White(), true);
    (*text)->SetWrapping(false);
    return rect->gameObject();
}

}  // namespace

void UIEventPanelTemplates::RegisterAll() {
    if (!engine::Templates::Has("UITreasureQuestPillar"))
        engine::Templates::Register("UITreasureQuestPillar", &BuildTreasureQuestPillar);
    RegisterSounds();
}

void UIEventPanelTemplates::BuildTreasureQuestPanel(engine::RectTransform* section) {
    auto* panel = section->gameObject()->AddComponent<UITreasureQuestPanelScript>();
    engine::RectTransform* cave = UIBuilder::Fill("Cave", section->transform());
    UIBuilder::Picture(cave, "tq_cave");
    cave->gameObject()->AddComponent<engine::RectMask>();

    engine::RectTransform* pillars =
        UIBuilder::Rect("Pillars", cave->transform(), {0, 0}, {1, 0}, {0.5f, 0}, {-40, kPillarHeight}, {0, 20});
    UIBuilder::Row(pillars, 4, Alignment::LowerCenter);
    panel->itemContainer = pillars->transform();
    panel->itemPrefab = BuildTreasureQuestPillar();
    panel->itemPrefab->transform()->SetParent(pillars->transform(), false);
    panel->itemPrefab->SetActive(false);

    // In front of the pillars' feet, so a sinking pillar goes under. Pinned
    // at the right and wider than the cave by more than one loop, so its
    // slide never shows an edge.
    panel->lava = UIBuilder::Rect("Lava", cave->transform(), {1, 0}, {1, 0}, {1, 0}, {1596, 200}, {0, -20});
    UIBuilder::Picture(panel->lava, "tq_lava");

    panel->groupTitle = Group(section, "Title", -24, 54, &panel->groupTitleText);
    panel->groupTimer = Group(section, "Timer", -90, 40, &panel->groupTimerText);
}

engine::GameObject* UIEventPanelTemplates::BuildTreasureQuestPillar() {
    engine::RectTransform* root = UIBuilder::Centered("TreasureQuestPillar", nullptr, {kPillarWidth, kPillarHeight});
    UIBuilder::Ask(root, kPillarWidth, kPillarHeight);
    auto* pillar = root->gameObject()->AddComponent<UITreasureQuestPillarScript>();
    pillar->container =
        UIBuilder::Rect("Container", root->transform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, kPillarHeight}, {0, 0});
    engine::RectTransform* column = UIBuilder::Rect("Column", pillar->container->transform(), {0.5f, 0}, {0.5f, 0},
                                                    {0.5f, 1}, {kPillarWidth, kPillarHeight}, {0, kPillarTop});
    UIBuilder::Picture(column, "tq_pillar", Color::White(), true);
    UIBuilder::AddPressFeel(column);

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
    engine::RectTransform* pin = UIBuilder::Rect("Pin", holder->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                                 {0.5f, 0}, {96, 120});
    UIBuilder::Picture(pin, "tq_pin");
    pillar->pin = pin->gameObject();

    engine::RectTransform* chestHolder = UIBuilder::Rect("ChestHolder", pillar->container->transform(), {0.5f, 0},
                                                         {0.5f, 0}, {0.5f, 0}, {170, 190}, {0, kPillarTop});
    engine::GameObject* chest = UIWidgetTemplates::BuildClickableRewardItem(chestHolder->transform());
    pillar->chest = chest->GetComponent<UIClickableRewardItemScript>();
    pillar->chestTop = UIBuilder::Rect("ChestTop", chestHolder->transform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 0},
                                       {0, -30});
    return root->gameObject();
}
